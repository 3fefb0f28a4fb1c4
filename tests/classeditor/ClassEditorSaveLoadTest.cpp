// What the class editor saves loads back: a class saved, loaded into a new editor and saved again
// gives the same file, also when a part is switched off while it holds values or is only half
// chosen (a spell chart without a spell type, psionic points with spells off); the loaded editor
// shows the state that was saved.
#include "ClassEditorTestEnv.h"

#include "platform/Controls.h"

#include <QComboBox>
#include <QPointer>

#include <functional>

namespace {

// Runs a table of editor states through one round trip. For each state a first editor is filled
// and saved, the file is searched for telling lines, a second editor loads it and is checked, and
// its own save must reproduce the same text. The file on disk is the sole link between the two
// editors, so whatever the save leaves out cannot reach the second one. The menu list has to be in
// place before an editor is made, because the editor's class menu is filled from it and one case
// picks Mystic there.
class ClassEditorSaveLoadTest : public ClassEditorTest {
protected:
    void SetUp() override
    {
        ClassEditorTest::SetUp();
        // The class is in the class menu list: no menu-list editor opens at the save.
        TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    }

    // Latin-1 maps each byte to one character, and the file's carriage returns become line feeds
    // so that a failed comparison prints line by line.
    static QString Text(const QByteArray& file) { return QString::fromLatin1(file).replace(u'\r', u'\n'); }
};

// Every psionic points cell typed: level n has n + 1 points.
void TypePsionicPoints(QWidget* w)
{
    // Row r stands for level r + 1 and so gets r + 2: row 0 holds 2 and row 19, level 20, holds
    // 21. These are the values the first case looks for in the file and in the loaded list.
    ListBox* points = Control<ListBox>(w, QStringLiteral("PsionicPointsListBox"));
    for (int r = 0; r < points->ListCount(); ++r)
        points->SetCell(r, 1, QString::number(r + 2));
}

TEST_F(ClassEditorSaveLoadTest, WhatIsSavedLoadsBackAndSavesAgainUnchanged)
{
    // One state and its two proofs. fileHolds is matched as one unbroken run of bytes, so it also
    // fixes the order of neighbouring sections and shows that nothing stands between them.
    struct Case {
        const char* what;
        std::function<void(W*)> make;  // the state, made in a new editor as a user makes it
        std::function<void(W*)> check; // what an editor that loaded the file shows
        const char* fileHolds;         // lines the saved file holds
    };
    const Case cases[] = {
        {"psionics chosen, custom points typed, then spells switched off",
         [](W* w) {
             Check(w, "EnableSpells")->click();
             Radio(w, "SpellTypeRadio", 2)->click();
             // Index 2 is the custom progression, and choosing it empties the points column while
             // the clear box is ticked. The points must therefore be typed after this click.
             Radio(w, "PsionicPointsRadio", 2)->click();
             TypePsionicPoints(w);
             Radio(w, "NoBonusPsionicPoints")->click();
             Check(w, "EnableSpells")->click();
         },
         [](W* w) {
             EXPECT_FALSE(Check(w, "EnableSpells")->isChecked());
             EXPECT_TRUE(Radio(w, "SpellTypeRadio", 2)->isChecked());
             // Spells are off here, yet the psionic controls are enabled: with psionics as the
             // loaded spell type they do not follow the spells switch.
             EXPECT_TRUE(List(w, "PsionicPointsListBox")->isEnabled());
             EXPECT_TRUE(Radio(w, "PsionicPointsRadio", 0)->isEnabled());
             EXPECT_EQ(List(w, "PsionicPointsListBox")->Cell(19, 1), QStringLiteral("21"));
             EXPECT_TRUE(Radio(w, "NoBonusPsionicPoints")->isChecked());
         },
         "PsionSpecialStart\r2\r3\r"},
        {"spells on with a chart and a key ability, no spell type",
         [](W* w) {
             Check(w, "EnableSpells")->click();
             List(w, "SpellListbox")->SetCell(1, 1, QStringLiteral("3"));
             // Row 22 is the first level of the chart's lower half, below that half's title in row
             // 21. One value in each half shows that both are saved.
             List(w, "SpellListbox")->SetCell(22, 1, QStringLiteral("4"));
             Radio(w, "KeySpellAbilityRadio", 4)->click();
         },
         [](W* w) {
             EXPECT_TRUE(Check(w, "EnableSpells")->isChecked());
             EXPECT_TRUE(List(w, "SpellListbox")->isEnabled());
             EXPECT_EQ(List(w, "SpellListbox")->Cell(22, 1), QStringLiteral("4"));
             EXPECT_TRUE(Radio(w, "KeySpellAbilityRadio", 4)->isChecked());
             // No spell type was chosen, so loading must not fall back on one of the four.
             for (int i = 0; i < 4; ++i)
                 EXPECT_FALSE(Radio(w, "SpellTypeRadio", i)->isChecked()) << i;
         },
         "AbilityForSpellsStart\rWIS\rAbilityForSpellsEnd\rSpellsChartStart\r3,-,"},
        {"spells on with nothing chosen",
         [](W* w) { Check(w, "EnableSpells")->click(); },
         [](W* w) {
             // With nothing chosen, the file still holds an ability section with no line in it,
             // and the loaded editor shows the switch on.
             EXPECT_TRUE(Check(w, "EnableSpells")->isChecked());
             EXPECT_FALSE(Radio(w, "KeySpellAbilityRadio", 0)->isChecked());
         },
         "AbilityForSpellsStart\rAbilityForSpellsEnd\r"},
        {"psionics with spells on, points copied from the psychic warrior",
         [](W* w) {
             Check(w, "EnableSpells")->click();
             Radio(w, "SpellTypeRadio", 2)->click();
             Radio(w, "PsionicPointsRadio", 1)->click();
         },
         [](W* w) {
             EXPECT_TRUE(Check(w, "EnableSpells")->isChecked());
             EXPECT_TRUE(Radio(w, "SpellTypeRadio", 2)->isChecked());
             EXPECT_TRUE(List(w, "PsionicPointsListBox")->isEnabled());
             EXPECT_EQ(List(w, "PsionicPointsListBox")->Cell(19, 1), QStringLiteral("12"));
             // Nobody clicked this button: copying the shipped progression chose it, and the
             // choice survives the load.
             EXPECT_TRUE(Radio(w, "AllowBonusPsionicPoints")->isChecked());
         },
         "SpellTypeStart\rPsionics\rSpellTypeEnd\r"},
        {"an arcane chart switched off",
         [](W* w) {
             Check(w, "EnableSpells")->click();
             List(w, "SpellListbox")->SetCell(1, 1, QStringLiteral("3"));
             Radio(w, "SpellTypeRadio", 0)->click();
             // The second click turns spells off again, with the chart value and the arcane choice
             // still in the editor.
             Check(w, "EnableSpells")->click();
         },
         [](W* w) {
             EXPECT_FALSE(Check(w, "EnableSpells")->isChecked());
             // An arcane choice is not written while spells are off, so the loaded editor has no
             // psionic type that would enable this list. In the file the starting gold follows the
             // attack chart directly, with no spell section between them.
             EXPECT_FALSE(List(w, "PsionicPointsListBox")->isEnabled());
         },
         "AttackRolls/SaveChartEnd\rStartingGoldStart\r"},
        {"spell level and speed adjustments on, the monk table without its Wisdom mark",
         [](W* w) {
             Check(w, "EnableSLA")->click();
             // Index 0 is the menu's prompt, so index 1 is Mystic, the one class in the list that
             // SetUp wrote.
             Control<QComboBox>(w, QStringLiteral("SLAClassMenu"))->setCurrentIndex(1);
             List(w, "SpellLevelAdjustmentList")->SetListIndex(4);
             Control<LittleArrows>(w, QStringLiteral("SLAarrows"))->ClickUp();
             Check(w, "EnableSpeedAdj")->click();
             List(w, "SpeedAdjustmentList")->SetListIndex(0);
             Control<LittleArrows>(w, QStringLiteral("SpeedAdjArrows"))->ClickUp();
             Check(w, "EnableMonkSpecial")->click();
             // The box is ticked by the time the table is switched on, so a single click takes the
             // mark away.
             Check(w, "MonkWISmodACcheck")->click();
         },
         [](W* w) {
             EXPECT_TRUE(Check(w, "EnableSLA")->isChecked());
             EXPECT_EQ(Column(List(w, "SLAclassList"), 0), QStringList{QStringLiteral("Mystic")});
             EXPECT_EQ(List(w, "SpellLevelAdjustmentList")->Cell(4, 1), QStringLiteral("1"));
             EXPECT_TRUE(Check(w, "EnableSpeedAdj")->isChecked());
             EXPECT_TRUE(Check(w, "EnableMonkSpecial")->isChecked());
             EXPECT_FALSE(Check(w, "MonkWISmodACcheck")->isChecked());
         },
         "SLAclassListStart\rMystic\rSLAclassListEnd\r"},
        {"a negative base attack typed into the custom column",
         [](W* w) {
             Radio(w, "BaseAttackRadio", 4)->click();
             List(w, "BaseAttackListBox")->SetCell(0, 1, QStringLiteral("-1"));
             // The second value of a chart line is the base attack. Rows 0 and 1 give -1 and -6,
             // and row 2, left untyped, gives the empty value that ends the expected text.
             List(w, "BaseAttackListBox")->SetCell(1, 1, QStringLiteral("-6"));
         },
         [](W* w) { EXPECT_EQ(List(w, "BaseAttackListBox")->Cell(1, 1), QStringLiteral("-6")); },
         "AttackRolls/SaveChartStart\r1,-1,0,0,0\r1,-6,0,0,0\r1,,"},
        {"special proficiencies ticked with nothing typed",
         [](W* w) {
             Check(w, "SpecialWP")->click();
             Check(w, "SpecialAPCheck")->click();
         },
         [](W* w) { EXPECT_TRUE(Check(w, "SpecialWP")->isChecked() && Check(w, "SpecialAPCheck")->isChecked()); },
         "WeaponPStart\r\rWeaponPEnd\rArmorPStart\r\rArmorPEnd\r"},
    };
    const QString path = UserFile(QStringLiteral("Mystic"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a file from the case before, the first save meets no overwrite question, for
        // which no answer is prepared.
        QFile::remove(path);
        // A QPointer turns null if the window is deleted, so the clean-up never works from a
        // dangling pointer here.
        QPointer<W> first = new W();
        Edit(first, "ClassNameEdit")->setText(QStringLiteral("Mystic"));
        c.make(first);
        first->SaveButton_Action();
        const QByteArray saved = TestEnv::ReadFile(path);
        EXPECT_TRUE(saved.contains(c.fileHolds)) << Text(saved).toStdString();

        QPointer<W> second = new W();
        LoadFile(second, path);
        // The loaded state is checked before the second save, so that it is purely what the load
        // produced.
        c.check(second);
        // The first save left a file of this name, so the second one asks. The answer has to be
        // waiting before the save starts, as the question comes up inside that call.
        AnswerPrompt(QStringLiteral("A Class File named Mystic already exists. Do you wish to overwrite this file?"),
                     "Save");
        second->SaveButton_Action();
        EXPECT_EQ(Text(TestEnv::ReadFile(path)).toStdString(), Text(saved).toStdString());
        for (W* w : {first.data(), second.data()}) {
            // Set before close(), so that the unsaved state does not hold the window open.
            w->DontSave = true;
            w->close();
        }
    }
}

} // namespace
