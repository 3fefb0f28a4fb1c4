// The whole-file Load of the three rules editors, met with a file the user may not read.
#include "shell/ShellTestEnv.h"

#include "common/PermissionBits.h"
#include "editors/common/RulesEditorWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class RulesEditorLoadTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }

    // Everything the editor shows: every field, list row, menu choice and button state.
    static QStringList Shown(QWidget* editor)
    {
        QStringList shown;
        for (QWidget* c : editor->findChildren<QWidget*>()) {
            const QString name = c->objectName() + c->property("index").toString();
            if (const auto* edit = qobject_cast<QLineEdit*>(c))
                shown << name + QLatin1Char('=') + edit->text();
            else if (const auto* area = qobject_cast<QTextEdit*>(c))
                shown << name + QLatin1Char('=') + area->toPlainText();
            else if (const auto* menu = qobject_cast<QComboBox*>(c))
                shown << name + QLatin1Char('=') + menu->currentText();
            else if (const auto* button = qobject_cast<QAbstractButton*>(c))
                shown << name + (button->isChecked() ? u" on"_s : u" off"_s)
                             + (button->isEnabled() ? u""_s : u" disabled"_s);
            else if (const auto* list = qobject_cast<ListBox*>(c))
                for (int row = 0; row < list->ListCount(); ++row)
                    shown << name + QLatin1Char(':') + list->RowText(row);
        }
        return shown;
    }
};

// A file the user may not read is refused at each editor's Load with the message that says so, and
// the editor keeps what it shows: its fields, its lists and whether Save is enabled.
TEST_F(RulesEditorLoadTest, AFileTheUserMayNotReadIsRefusedAndTheEditorKeepsWhatItShows)
{
    struct Case {
        const char* menuItem;
        const char* loadButton;
        const char* shipped;    // a file of the kind, loaded first
        const char* userFolder; // where the unreadable copy lies
    };
    const Case cases[] = {
        {"CustomizeClassFile", "LoadClassFileButton", "ClassFiles/Fighter", "UserData/ClassFiles"},
        {"CustomizeRaceFile", "LoadRaceButton", "RaceFiles/Dwarf", "UserData/RaceFiles"},
        {"CustomizeCreatureClassFile", "LoadButton", "CreatureClassFiles/Dragon", "UserData/CreatureClassFiles"},
    };
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        App::ChooseMenuItem(QString::fromLatin1(c.menuItem));
        auto* editor = qobject_cast<RulesEditorWindow*>(App::FrontWindow());
        ASSERT_NE(editor, nullptr);
        editor->DontSave = true;
        QPushButton* load = Control<QPushButton>(editor, QString::fromLatin1(c.loadButton));
        const QString shipped = DataDir() + QLatin1Char('/') + QString::fromLatin1(c.shipped);
        dialogs->AnswerOpenFile(shipped);
        load->click();
        ASSERT_EQ(dialogs->messages, QStringList());
        const QStringList shown = Shown(editor);

        const QString locked = DataDir() + QLatin1Char('/') + QString::fromLatin1(c.userFolder) + u"/Locked"_s;
        TestEnv::WriteFile(locked, TestEnv::ReadFile(shipped));
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        {
            const PermissionBits asAnOrdinaryUser;
            ASSERT_FALSE(QFile(locked).open(QIODevice::ReadOnly)) << "the file must be unreadable to the test";
            dialogs->AnswerOpenFile(locked);
            load->click();
        }
        EXPECT_EQ(dialogs->messages, QStringList{u"The file \"Locked\" was not read: it could not be opened."_s});
        EXPECT_EQ(Shown(editor), shown);
        dialogs->messages.clear();
    }
}

} // namespace
