#pragma once
// Surroundings of the race editor tests: a copy of the shipped data, the startup rules (the size
// chart), a memory record shaped as a new editor holds the race, and short ways to reach the
// editor's controls by name and to act as the user.
#include "shell/RulesEditorTestEnv.h"

#include "common/ListTicks.h"
#include "core/MemoryRecord.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "platform/TextArea.h"
#include "rulesdata/RaceFile.h"

#include <QComboBox>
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

class RaceEditorTest : public RulesEditorTest<CustomRaceWindow> {
protected:
    RaceEditorTest() : RulesEditorTest("CustomizeRaceFile", "RaceFiles") {}

    static TextArea* Area(QWidget* w, const char* name)
    {
        return Control<TextArea>(w, QString::fromLatin1(name));
    }
    static QComboBox* Menu(QWidget* w, const char* name)
    {
        return Control<QComboBox>(w, QString::fromLatin1(name));
    }
    static LittleArrows* Arrows(QWidget* w, const char* name, int index = -1)
    {
        return Control<LittleArrows>(w, QString::fromLatin1(name), index);
    }
    // Fills the five fields Save needs.
    // Types "5" by hand into both heights in feet and both weights, the fields Save needs besides a
    // name.
    static void TypeBothHeightsAndWeights(W* w)
    {
        const std::pair<const char*, int> figures[] = {{"HeightFeetEdit", 0}, {"HeightFeetEdit", 1}, {"WeightEdit", 0},
                                                       {"WeightEdit", 1}};
        for (const auto& [name, index] : figures) {
            QLineEdit* field = Edit(w, name, index);
            ASSERT_TRUE(ListTicks::ShowForHand(field));
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClicks(field, QStringLiteral("5"));
            ASSERT_EQ(field->text(), QStringLiteral("5")) << name;
        }
    }

    static void MakeSaveable(W* w, const QString& name)
    {
        Edit(w, "RaceNameEdit")->setText(name);
        Edit(w, "HeightFeetEdit", 0)->setText(QStringLiteral("4"));
        Edit(w, "HeightFeetEdit", 1)->setText(QStringLiteral("5"));
        Edit(w, "WeightEdit", 0)->setText(QStringLiteral("90"));
        Edit(w, "WeightEdit", 1)->setText(QStringLiteral("150"));
    }
    // A file of `lines` (CR line ends) at `path`, for a load.
    static void WriteLines(const QString& path, const QStringList& lines)
    {
        TestEnv::WriteFile(path, (lines.join(QChar(13)) + QChar(13)).toLatin1());
    }
};

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save this Race File?");
inline const QString kInvalidQuestion =
    QStringLiteral("This is not a VALID race file. Click Save to return to the file to make changes.");
