#pragma once
// What the tests of the three rules editors share: a copy of the shipped data with the startup rules
// read, the editor opened from its Customize menu item as the user chooses it, no close question left
// for teardown, short ways to reach the editor's controls by name, and the answers to its
// save-changes question.
#include "shell/ShellTestEnv.h"

#include "classapply/ReadClassFile.h"
#include "core/StartupItems.h"
#include "editors/lists/ClassMenuSelector.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RulesFile.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

template <class Window>
class RulesEditorTest : public ShellTest {
protected:
    using W = Window;

    // `menuItem` opens the editor; `folder` is where its files lie in the data folder and, below
    // UserData, the user's own.
    RulesEditorTest(const char* menuItem, const char* folder)
        : m_menuItem(QString::fromLatin1(menuItem)), m_folder(QString::fromLatin1(folder))
    {
    }

    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }

    void TearDown() override
    {
        // Whatever a test left in the editor goes without the question a close asks.
        if (W* w = WindowFactory::Existing<W>())
            w->DontSave = true;
        ShellTest::TearDown();
    }

    // The editor's Customize menu item, as the user chooses it.
    W* Open()
    {
        App::ChooseMenuItem(m_menuItem);
        W* w = WindowFactory::Existing<W>();
        EXPECT_NE(w, nullptr);
        return w;
    }

    static QLineEdit* Edit(QWidget* w, const char* name, int index = -1)
    {
        return Control<QLineEdit>(w, QString::fromLatin1(name), index);
    }
    static QRadioButton* Radio(QWidget* w, const char* name, int index = -1)
    {
        return Control<QRadioButton>(w, QString::fromLatin1(name), index);
    }
    static QCheckBox* Check(QWidget* w, const char* name, int index = -1)
    {
        return Control<QCheckBox>(w, QString::fromLatin1(name), index);
    }
    static QPushButton* Button(QWidget* w, const char* name, int index = -1)
    {
        return Control<QPushButton>(w, QString::fromLatin1(name), index);
    }
    static ListBox* List(QWidget* w, const char* name, int index = -1)
    {
        return Control<ListBox>(w, QString::fromLatin1(name), index);
    }
    // Column `column` of every row.
    static QStringList Column(ListBox* list, int column)
    {
        QStringList cells;
        for (int r = 0; r < list->ListCount(); ++r)
            cells << list->Cell(r, column);
        return cells;
    }

    // Answers the next save-changes question with `button` after checking its text.
    void AnswerPrompt(const QString& question, const char* button)
    {
        dialogs->AnswerModal([question, button](QWidget* prompt) {
            EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(), question);
            Control<QPushButton>(prompt, QString::fromLatin1(button))->click();
        });
    }

    QString UserFile(const QString& name) const { return DataDir() + QStringLiteral("/UserData/") + m_folder + u'/' + name; }
    QString StandardFile(const QString& name) const { return DataDir() + u'/' + m_folder + u'/' + name; }

    // The open-file dialogs of the Load buttons (`loadButtons`, enabled ones) open in the kind's
    // folder that the "Standard"/"User" choice names; while the user folder holds no file yet, in
    // the standard folder. `valid` is a file of the editor's kind.
    void ExpectTheLoadsOpenInTheKindsFolder(W* w, std::initializer_list<const char*> loadButtons,
                                           const QByteArray& valid)
    {
        const QString standard = QDir::cleanPath(StandardFile(QString()));
        const QString user = QDir::cleanPath(UserFile(QString()));
        struct Case {
            const char* what;
            bool userChosen;
            bool userFile;
            QString folder;
        };
        const Case cases[] = {
            {"\"User\" with no user file yet", true, false, standard},
            {"\"Standard\"", false, false, standard},
            {"\"User\" with a user file", true, true, user},
            {"\"Standard\" with a user file", false, true, standard},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.userFile)
                TestEnv::WriteFile(UserFile(QStringLiteral("Mine")), valid);
            Radio(w, c.userChosen ? "UserDataFile" : "StandardDataFile")->setChecked(true);
            for (const char* button : loadButtons) {
                SCOPED_TRACE(button);
                dialogs->AnswerOpenFile(QString()); // cancelled
                Button(w, button)->click();
                ASSERT_FALSE(dialogs->openFolders.isEmpty());
                EXPECT_EQ(QDir::cleanPath(dialogs->openFolders.last()), c.folder);
            }
        }
    }

    // What the three editors' whole-file loads agree on: the "Standard"/"User" choice names the
    // folder the loaded file lies in, else the folder holding a file of its name (the standard one
    // first), else "User"; so a shipped file loaded and saved again is rewritten in place after the
    // overwrite question. `loadButton` is the editor's Load; `valid` a file of the editor's kind;
    // `shipped` the name of a shipped file; `overwrite` the overwrite question's first words;
    // `strangerRefusal` the message with which the editor refuses a file of no folder ("" when it
    // reads one).
    void ExpectTheLoadChoosesTheFolder(W* w, const char* loadButton, const QByteArray& valid, const QString& shipped,
                                       const char* overwrite, const char* strangerRefusal)
    {
        const QString elsewhere = DataDir() + QStringLiteral("/Elsewhere/");
        const QString mine = QStringLiteral("Mine");
        TestEnv::WriteFile(UserFile(mine), valid);
        struct Case {
            const char* what;
            QString path;
            bool standard;
        };
        const Case cases[] = {
            {"a shipped file", StandardFile(shipped), true},
            {"a user file", UserFile(mine), false},
            {"a file elsewhere named like a shipped one", elsewhere + shipped, true},
            {"a file elsewhere named like a user one", elsewhere + mine, false},
            {"a file under another folder named UserData, named like a shipped one",
             elsewhere + QStringLiteral("UserData/") + shipped, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (!QFile::exists(c.path))
                TestEnv::WriteFile(c.path, valid);
            // The other choice first: the load must set it.
            Radio(w, c.standard ? "UserDataFile" : "StandardDataFile")->setChecked(true);
            dialogs->AnswerOpenFile(c.path);
            Button(w, loadButton)->click();
            EXPECT_EQ(Radio(w, "StandardDataFile")->isChecked(), c.standard);
            EXPECT_NE(Radio(w, "UserDataFile")->isChecked(), c.standard);
        }

        // A file of no folder goes to the user's own files, unless the editor refuses it: then the
        // choice stays as it was.
        SCOPED_TRACE("a file elsewhere named like no file of the kind");
        TestEnv::WriteFile(elsewhere + QStringLiteral("Nobody"), valid);
        Radio(w, "StandardDataFile")->setChecked(true);
        dialogs->AnswerOpenFile(elsewhere + QStringLiteral("Nobody"));
        if (*strangerRefusal)
            dialogs->AnswerMessage(QString::fromLatin1(strangerRefusal));
        Button(w, loadButton)->click();
        EXPECT_EQ(Radio(w, "StandardDataFile")->isChecked(), *strangerRefusal != 0);

        // The shipped file loaded with "User" chosen and saved: the overwrite question, not the
        // other folder's clash.
        Radio(w, "UserDataFile")->setChecked(true);
        dialogs->AnswerOpenFile(StandardFile(shipped));
        Button(w, loadButton)->click();
        AnswerPrompt(QString::fromLatin1(overwrite) + shipped
                         + QStringLiteral(" already exists. Do you wish to overwrite this file?"),
                     "DontSave");
        const qsizetype shown = dialogs->messages.size();
        w->SaveButton_Action();
        EXPECT_EQ(dialogs->messages.size(), shown);
    }

    // Types `name` into the line edit as a user does: a click into it, Ctrl+A, then the letters (a
    // letter beyond ASCII as a keyboard holding it sends it), or (`paste`) Ctrl+V of the clipboard
    // holding it.
    static void TypeName(QLineEdit* edit, const QString& name, bool paste)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (paste) {
            QGuiApplication::clipboard()->setText(name);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        for (const QChar c : name) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else // a letter of a keyboard that has it: its key, and the letter as the key's text
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

    // What the three editors' Save does with a name no file of the kind can take: one beginning with
    // "." (a hidden file, which no folder walk of the program finds, so that a later save of the
    // name would replace it unasked) and one longer than a file name may be, counted in the bytes
    // the disk takes ("é" takes two). Each is typed into the name field `nameEdit` (the longest
    // pasted) and Save clicked: the message says why, a few lines long and naming a long name by its
    // ends, and nothing in the kind's folders changes. The longest name that fits is saved. The
    // editor must be one that Save saves once it is named.
    void ExpectNamesNoFileCanTakeRefusedAtSave(W* w, const char* nameEdit, const char* saveButton)
    {
        QLineEdit* edit = Edit(w, nameEdit);
        QPushButton* save = Button(w, saveButton);
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        // A hidden file of the kind that an earlier build let through.
        TestEnv::WriteFile(UserFile(QStringLiteral(".Secret")), "kept\r");
        const auto folders = [this] {
            QStringList entries;
            for (const QString& folder : {UserFile(QString()), StandardFile(QString())}) {
                QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                QDirIterator::Subdirectories);
                while (it.hasNext())
                    entries << it.next();
            }
            entries.sort();
            return entries;
        };
        const QStringList before = folders();
        const QString e = QString::fromUtf8("\xC3\xA9");
        const QString tooLong = QStringLiteral("We") + QString(40000, u'e') + QStringLiteral("Go");
        struct Case {
            const char* what;
            QString name;
            bool paste;
            const char* why; // "" when saved
        };
        const Case cases[] = {
            {"a hidden file's name", QStringLiteral(".Secret"), false, "cannot begin with \".\""},
            {"a name of one dot", QStringLiteral("."), false, "cannot be \".\""},
            {"256 plain letters", QString(256, u'w'), false, "is too long"},
            {"128 accented letters: 256 bytes", e.repeated(128), false, "is too long"},
            {"forty thousand letters, pasted", tooLong, true, "is too long"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TypeName(edit, c.name, c.paste);
            ASSERT_TRUE(edit->text() == c.name) << edit->text().size() << " characters";
            ASSERT_TRUE(save->isEnabled());
            dialogs->AnswerMessage();
            QTest::mouseClick(save, Qt::LeftButton);
            ASSERT_EQ(dialogs->Pending(), 0);
            ASSERT_FALSE(dialogs->messages.isEmpty());
            const QString told = dialogs->messages.last();
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.why))) << told.toStdString();
            // The name by its ends, the message a few lines long.
            EXPECT_TRUE(told.contains(u'"' + c.name.left(5))) << told.left(200).toStdString();
            EXPECT_TRUE(told.contains(c.name.right(2) + u'"')) << told.right(200).toStdString();
            EXPECT_LT(told.size(), 500);
            EXPECT_EQ(folders(), before);
        }
        EXPECT_EQ(TestEnv::ReadFile(UserFile(QStringLiteral(".Secret"))), QByteArray("kept\r"));

        // 127 accented letters and one plain one take 255 bytes: the longest name that fits.
        const QString longest = e.repeated(127) + u'e';
        TypeName(edit, longest, false);
        const qsizetype shown = dialogs->messages.size();
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(dialogs->messages.size(), shown);
        EXPECT_TRUE(QFileInfo(UserFile(longest)).isFile());
    }

    // A name typed into an editor's name field and saved with a click on Save: `why` is a part of the
    // message refusing it, "" when the name must be saved.
    struct NameAtSave {
        const char* what;
        QString name;
        const char* why;
    };

    // Each name typed into the name field `nameEdit` as a user types it, with "User" chosen, and Save
    // clicked. A refused name is told with its reason and the name, and no file under the data folder
    // changes (the rules files of every kind, the menu lists). A name that can be used is saved
    // without a word into the user folder, is the file the program's lookup of the kind finds, and
    // comes back from the kind's menu list as typed once the menu-list editor Save opened on it is
    // closed. The editor must be one that Save saves once it is named.
    void ExpectNamesSavedOnlyWhenFoundAgain(W* w, const char* nameEdit, const char* saveButton, RulesFile::Kind kind,
                                            std::initializer_list<NameAtSave> cases)
    {
        QLineEdit* edit = Edit(w, nameEdit);
        QPushButton* save = Button(w, saveButton);
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        QTest::mouseClick(Radio(w, "UserDataFile"), Qt::LeftButton);
        ASSERT_TRUE(Radio(w, "UserDataFile")->isChecked());
        const auto everything = [this] {
            QMap<QString, QByteArray> files;
            QDirIterator it(DataDir(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                files.insert(path, TestEnv::ReadFile(path));
            }
            return files;
        };
        for (const NameAtSave& c : cases) {
            SCOPED_TRACE(c.what);
            if (auto* menus = WindowFactory::Existing<ClassMenuSelector>())
                menus->close();
            w->activateWindow();
            TypeName(edit, c.name, false);
            ASSERT_EQ(edit->text(), c.name);
            ASSERT_TRUE(save->isEnabled());
            const QMap<QString, QByteArray> before = everything();
            const qsizetype shown = dialogs->messages.size();
            if (*c.why)
                dialogs->AnswerMessage();
            QTest::mouseClick(save, Qt::LeftButton);
            ASSERT_EQ(dialogs->Pending(), 0);
            if (*c.why) {
                ASSERT_EQ(dialogs->messages.size(), shown + 1);
                const QString told = dialogs->messages.last();
                EXPECT_TRUE(told.contains(QString::fromUtf8(c.why))) << told.toStdString();
                EXPECT_TRUE(told.contains(u'"' + c.name + u'"')) << told.toStdString();
                EXPECT_TRUE(everything() == before) << "a file changed";
                continue;
            }
            EXPECT_EQ(dialogs->messages.size(), shown);
            EXPECT_TRUE(QFileInfo(UserFile(c.name)).isFile());
            const QString found = kind == RulesFile::Kind::Race
                                      ? RulesFile::FindRulesFile(kind, c.name).path
                                      : App::FindClassFileToApply(c.name).path;
            EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(UserFile(c.name)).canonicalFilePath());
            auto* menus = WindowFactory::Existing<ClassMenuSelector>();
            ASSERT_NE(menus, nullptr) << "the menu-list editor opens on the new name";
            const QString list = MenuList::FilePath(menus->CharacterClassFileName);
            menus->close();
            QStringList listed;
            for (const MenuListEntry& e : MenuList::Read(list))
                listed << e.name;
            EXPECT_TRUE(listed.contains(c.name)) << listed.join(u'|').toStdString();
        }
    }

private:
    QString m_menuItem;
    QString m_folder;
};
