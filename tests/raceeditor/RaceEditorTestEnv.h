#pragma once
// Surroundings of the race editor tests: a copy of the shipped data, the startup rules (the size
// chart), a memory record shaped as a new editor holds the race, and short ways to reach the
// editor's controls by name and to act as the user.
#include "shell/ShellTestEnv.h"

#include "core/MemoryRecord.h"
#include "core/StartupItems.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "rulesdata/RaceFile.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// A new race editor's values, without a window.
inline MemoryRecord NewRaceRecord(const QStringList& skills = {})
{
    using namespace RaceFile::Names;
    MemoryRecord r;
    r.SetText(RaceType, QStringLiteral("Humanoid"));
    for (const QString& skill : skills)
        r.AddRow(SkillList, {QString(), skill, QStringLiteral("0")});
    for (const QString& field : {SkillPointsL1, SkillPointsL2, BonusFeats, NaturalArmor, MiscAC})
        r.SetText(field, QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        r.SetText(SaveBonuses, QStringLiteral("0"), i);
    r.SetText(Size, QStringLiteral("Medium"));
    r.AddRow(Movement, {QStringLiteral("Standard"), QStringLiteral("30")});
    for (const char* mode : {"Burrow", "Climb", "Fly", "Swim"})
        r.AddRow(Movement, {QString::fromLatin1(mode), QString()});
    for (const char* ability : RaceFile::kAbilities)
        r.AddRow(Abilities, {QString::fromLatin1(ability), QStringLiteral("0")});
    for (int level = 1; level <= 20; ++level)
        r.AddRow(PowersPerLevel, {QString::number(level), QStringLiteral("0")});
    return r;
}

class RaceEditorTest : public ShellTest {
protected:
    using W = CustomRaceWindow;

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

    // Customize > Race File, as the user chooses it.
    W* Open()
    {
        App::ChooseMenuItem(QStringLiteral("CustomizeRaceFile"));
        W* w = WindowFactory::Existing<W>();
        EXPECT_NE(w, nullptr);
        return w;
    }

    static QLineEdit* Edit(QWidget* w, const char* name, int index = -1)
    {
        return Control<QLineEdit>(w, QString::fromLatin1(name), index);
    }
    static TextArea* Area(QWidget* w, const char* name)
    {
        return Control<TextArea>(w, QString::fromLatin1(name));
    }
    static QPushButton* Button(QWidget* w, const char* name, int index = -1)
    {
        return Control<QPushButton>(w, QString::fromLatin1(name), index);
    }
    static QCheckBox* Check(QWidget* w, const char* name, int index = -1)
    {
        return Control<QCheckBox>(w, QString::fromLatin1(name), index);
    }
    static QComboBox* Menu(QWidget* w, const char* name)
    {
        return Control<QComboBox>(w, QString::fromLatin1(name));
    }
    static ListBox* List(QWidget* w, const char* name)
    {
        return Control<ListBox>(w, QString::fromLatin1(name));
    }
    static LittleArrows* Arrows(QWidget* w, const char* name, int index = -1)
    {
        return Control<LittleArrows>(w, QString::fromLatin1(name), index);
    }
    static QRadioButton* Radio(QWidget* w, const char* name)
    {
        return Control<QRadioButton>(w, QString::fromLatin1(name));
    }
    // Column `column` of every row.
    static QStringList Column(ListBox* list, int column)
    {
        QStringList cells;
        for (int r = 0; r < list->ListCount(); ++r)
            cells << list->Cell(r, column);
        return cells;
    }
    // Fills the five fields Save needs.
    static void MakeSaveable(W* w, const QString& name)
    {
        Edit(w, "RaceNameEdit")->setText(name);
        Edit(w, "HeightFeetEdit", 0)->setText(QStringLiteral("4"));
        Edit(w, "HeightFeetEdit", 1)->setText(QStringLiteral("5"));
        Edit(w, "WeightEdit", 0)->setText(QStringLiteral("90"));
        Edit(w, "WeightEdit", 1)->setText(QStringLiteral("150"));
    }
    // Answers the next save-changes question with `button` after checking its text.
    void AnswerPrompt(const QString& question, const char* button)
    {
        dialogs->AnswerModal([question, button](QWidget* prompt) {
            EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(), question);
            Control<QPushButton>(prompt, QString::fromLatin1(button))->click();
        });
    }
    QString UserFile(const QString& name) const { return DataDir() + QStringLiteral("/UserData/RaceFiles/") + name; }
    QString StandardFile(const QString& name) const { return DataDir() + QStringLiteral("/RaceFiles/") + name; }
    // A file of `lines` (CR line ends) at `path`, for a load.
    static void WriteLines(const QString& path, const QStringList& lines)
    {
        TestEnv::WriteFile(path, (lines.join(QChar(13)) + QChar(13)).toLatin1());
    }
};

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save this Race File?");
inline const QString kInvalidQuestion =
    QStringLiteral("This is not a VALID race file. Click Save to return to the file to make changes.");
