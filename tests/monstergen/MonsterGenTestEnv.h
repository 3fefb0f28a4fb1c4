#pragma once
// Surroundings of the monster generator tests: the shipped data (copied, so a test may add or
// remove files), the startup rules and the name files as start-up reads them, and short ways to
// reach the window's controls by name.
#include "shell/ShellTestEnv.h"

#include "core/Orlek.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "generators/monster/MonsterGenWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class MonsterGenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        Orlek::ResetNameFiles();
        Load::NameFilesSetup();
    }

    // Generate > Create Monster, as the user chooses it.
    MonsterGenWindow* Open()
    {
        App::ChooseMenuItem(QStringLiteral("GenerateCreateMonster"));
        auto* w = MonsterGenWindow::Existing();
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Writes a file under the data folder (a path below OakenmirrorData), CR line ends.
    void WriteData(const QString& path, const QString& text)
    {
        QByteArray bytes = text.toLatin1();
        bytes.replace('\n', '\r');
        TestEnv::WriteFile(DataDir() + QLatin1Char('/') + path, bytes);
    }

    static QLineEdit* Edit(QWidget* w, const char* name, int index = -1)
    {
        return index < 0 ? Control<QLineEdit>(w, QString::fromLatin1(name))
                         : Control<QLineEdit>(w, QString::fromLatin1(name), index);
    }
    static QComboBox* Menu(QWidget* w, const char* name) { return Control<QComboBox>(w, QString::fromLatin1(name)); }
    static QCheckBox* Check(QWidget* w, const char* name, int index = -1)
    {
        return index < 0 ? Control<QCheckBox>(w, QString::fromLatin1(name))
                         : Control<QCheckBox>(w, QString::fromLatin1(name), index);
    }
    static QRadioButton* Radio(QWidget* w, const char* name, int index)
    {
        return Control<QRadioButton>(w, QString::fromLatin1(name), index);
    }
    static QString Label(QWidget* w, const char* name) { return Control<QLabel>(w, QString::fromLatin1(name))->text(); }
    static LittleArrows* Arrows(QWidget* w, const char* name)
    {
        return Control<LittleArrows>(w, QString::fromLatin1(name));
    }
    static ListBox* List(QWidget* w, const char* name) { return Control<ListBox>(w, QString::fromLatin1(name)); }

    // Chooses the menu row whose text is `text`, as the user would.
    static void ChooseRow(QComboBox* menu, const QString& text)
    {
        const int row = menu->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        menu->setCurrentIndex(row);
    }

    static QStringList Rows(QComboBox* menu)
    {
        QStringList out;
        for (int i = 0; i < menu->count(); ++i)
            out << menu->itemText(i);
        return out;
    }

    // The texts of the six cells of one column: "STR...CHA" + suffix, index `index`.
    static QStringList Column(QWidget* w, const char* suffix, int index)
    {
        static const char* const kAbilities[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
        QStringList out;
        for (const char* a : kAbilities) {
            const QString name = QString::fromLatin1(a) + QString::fromLatin1(suffix);
            out << (index < 0 ? ControlText(w, name) : ControlText(w, name, index));
        }
        return out;
    }
    static QStringList Totals(QWidget* w) { return Column(w, "totalEdit", -1); }
};
