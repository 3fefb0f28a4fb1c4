// The weapon picker (melee and ranged lines, "Variable" natural attack damage) and the natural
// attack damage reader.
#include "RecordFixture.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Drives the sheet's weapon slots through a scripted list browser and calls the natural attack
// reader directly. SetUp writes small data files and fixes the attack and Strength numbers. Pick
// then queues the answer to the next modal window and clicks the slot's button, in that order,
// because the click opens the window. The last test uses the plain fixture with its own files and
// changes race type and size between calls on one sheet.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
} // namespace

class WeaponPicker : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // Both rows give Variable as their damage, so the picker has to find the real figure in
        // the creature class file.
        WriteData("UserData/Weapons/Natural", "<ListHeader>\nNumColumns:2\nColumnSeparator:,\nFields:Name;Damage\n"
                                               "</ListHeader>\nClaw,Variable,x2,-,-,Slashing\nBite,Variable,x2,-,-,Piercing\n");
        // There is a Claw section but none for Bite, so one attack resolves and the other cannot.
        // The Large row is marked O and is still used below, so the mark does not decide which row
        // counts.
        WriteData("CreatureClassFiles/Animal",
                  "CreatureClass\nClawAttackStart\nO;Small;1d3\nX;Medium;1d4\nO;Large;1d6\nClawAttackEnd\n");
        sheet->RaceTypeEdit->setText("Animal");
        sheet->SizeEdit->setText("Medium");
        sheet->BaseAttackBonusEdit->setText("4");
        sheet->RangeMiscModEdit->setText("2"); // melee 4, ranged 6
        // With +2 from Strength the melee total becomes 4 + 2 = 6, the same as the ranged one. The
        // check box, label colour and damage bonus are therefore what tell the two kinds apart in
        // the tests.
        sheet->STRbaseEdit->setText("14");    // +2
    }
    void Pick(int slot, const char* category, const char* item)
    {
        // The answer runs inside the click below. A failed ASSERT leaves only this lambda, not the
        // test.
        dialogs->AnswerModal([=](QWidget* w) {
            auto* lb = static_cast<ListBrowserWindow*>(w);
            ASSERT_TRUE(lb->SelectCategory(category));
            ASSERT_TRUE(lb->SelectRowContaining(item));
            lb->Choose();
        });
        sheet->ChooseWeaponButton[size_t(slot)]->click();
    }
};

TEST_F(WeaponPicker, AChosenWeaponFillsTheSlotAndItsRangeDecidesMeleeOrRanged)
{
    Pick(1, "Standard Weapons/Simple Weapons", "Heavy mace");
    EXPECT_EQ(sheet->WeaponNameEdit[1]->text(), "Heavy mace");
    EXPECT_EQ(sheet->WeaponDamageEdit[1]->text(), "1d8");
    EXPECT_EQ(sheet->WeaponCriticalEdit[1]->text(), "x2");
    EXPECT_EQ(sheet->WeaponRangeEdit[1]->text(), "-");
    EXPECT_EQ(sheet->WeaponWeightEdit[1]->text(), "8 lb.");
    EXPECT_EQ(sheet->WeaponTypeEdit[1]->text(), "Bludgeoning");
    EXPECT_FALSE(sheet->WeaponRangedCheckBox[1]->isChecked());
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[1]->text(), "6");
    EXPECT_EQ(sheet->WeaponDamageBonusEdit[1]->text(), "2");

    // Starting from 0 makes it visible if a ranged pick were to write the Strength bonus of 2
    // here.
    sheet->WeaponDamageBonusEdit[2]->setText("0");
    Pick(2, "Standard Weapons/Simple Weapons", "Dagger");
    EXPECT_TRUE(sheet->WeaponRangedCheckBox[2]->isChecked());
    EXPECT_EQ(RecordSupport::TextColour(sheet->DmgStaticText[2]), kRed);
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[2]->text(), "6") << "feat 0 + ranged 4 + 2";
    EXPECT_EQ(sheet->WeaponDamageBonusEdit[2]->text(), "0") << "a ranged weapon keeps its damage bonus";

    // A melee weapon picked over the ranged one: box off, black label, melee total, STR damage.
    Pick(2, "Standard Weapons/Simple Weapons", "Sickle");
    EXPECT_FALSE(sheet->WeaponRangedCheckBox[2]->isChecked());
    EXPECT_EQ(RecordSupport::TextColour(sheet->DmgStaticText[2]), kBlack);
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[2]->text(), "6");
    EXPECT_EQ(sheet->WeaponDamageBonusEdit[2]->text(), "2");

    // A Strength change reaches every damage bonus, ranged slots included.
    sheet->WeaponRangedCheckBox[3]->setChecked(true);
    // Strength 18 gives +4. Slot 3 has no weapon picked and is only ticked as ranged, yet it must
    // follow too.
    sheet->STRbaseEdit->setText("18");
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(sheet->WeaponDamageBonusEdit[i]->text(), "4") << "slot " << i;
}

TEST_F(WeaponPicker, VariableDamageIsTheNaturalAttackForTheSheetsSizeEvenOnCancel)
{
    Pick(1, "User Weapons/Natural", "Claw");
    EXPECT_EQ(sheet->WeaponDamageEdit[1]->text(), "1d4");

    Pick(2, "User Weapons/Natural", "Bite");
    EXPECT_EQ(sheet->WeaponDamageEdit[2]->text(), "Error") << "no bite section";

    // This slot is filled by hand and the browser is cancelled, so the 1d6 can only come from
    // resolving Variable for the new size, Large.
    sheet->WeaponNameEdit[3]->setText("Claw");
    sheet->WeaponDamageEdit[3]->setText("Variable");
    sheet->SizeEdit->setText("Large");
    dialogs->AnswerModal([](QWidget* w) { static_cast<ListBrowserWindow*>(w)->Cancel(); });
    sheet->ChooseWeaponButton[3]->click();
    EXPECT_EQ(sheet->WeaponDamageEdit[3]->text(), "1d6");
}

TEST_F(RecordTest, NaturalAttackDamageIsReadFromTheRaceTypesCreatureClassFile)
{
    // The first Claw section has two Medium rows, so 1d4 is read and then replaced by 1d5. Gore
    // runs to the end of the file.
    WriteData("CreatureClassFiles/Beast", "CreatureClass\nSlamAttackStart\nO;Medium;1d8\nSlamAttackEnd\n"
                                          "ClawAttackStart\nO;Small;1d3\nO;Medium;1d4\nX;Medium;1d5\nClawAttackEnd\n"
                                          "ClawAttackStart\nO;Tiny;9d9\nClawAttackEnd\n"
                                          "GoreAttackStart\nO;Medium;2d6\n");
    // The word "user" would come back as the damage if this file were read before the shipped one.
    WriteData("UserData/CreatureClassFiles/Beast", "GoreAttackStart\nO;Medium;user\nGoreAttackEnd\n");
    WriteData("UserData/CreatureClassFiles/Mudling", "BiteAttackStart\nO;Medium;1d2\nBiteAttackEnd\n");
    struct Case {
        const char* what;
        const char* raceType;
        const char* size;
        const char* attack;
        const char* damage;
    };
    // Empty and Error are different results: empty means the section was found but has no row for
    // the size, Error means that the file or section was not found or the race type is no plain
    // file name.
    const Case cases[] = {
        {"the row of the sheet's size", "Beast", "Medium", "Slam", "1d8"},
        {"the last of two rows wins, first section only", "Beast", "Medium", "Claw", "1d5"},
        {"no row for the size", "Beast", "Tiny", "Slam", ""},
        {"no such section", "Beast", "Medium", "Tail", "Error"},
        {"a section without its end line", "Beast", "Medium", "Gore", "2d6"},
        {"the shipped folder first", "Beast", "Medium", "Gore", "2d6"},
        {"found in the user folder", "Mudling", "Medium", "Bite", "1d2"},
        {"no such file", "Wyrmkin", "Medium", "Bite", "Error"},
        {"an empty race type", "", "Medium", "Bite", "Error"},
        {"a path is not a file name", "../CreatureClassFiles/Beast", "Medium", "Slam", "Error"},
        {"a colon path is not a file name", ":OakenmirrorData:CreatureClassFiles:Beast", "Medium", "Slam", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reader is given only the attack name and takes race type and size from the sheet, so
        // both are set before the call.
        sheet->RaceTypeEdit->setText(c.raceType);
        sheet->SizeEdit->setText(c.size);
        EXPECT_EQ(sheet->FindNaturalAttackDamage(c.attack), c.damage);
    }
}
