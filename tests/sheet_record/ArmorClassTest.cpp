// The armour class row from the armour slots: armour and shield parts, total, touch, flat-footed,
// and the DEX part capped by the items in use, in red while capped. Also the armour picker.
#include "RecordFixture.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Types slot values, ability scores and bonuses into a fresh sheet and reads back the derived
// armour class fields, with no call to recompute in between. The table test fills the slots from
// these rows through FillSlots; the later tests edit single fields or answer the modal picker
// through a handler set up before the click. Values carry over from step to step within a test, so
// the order of edits matters.
struct SlotState {
    bool inUse;
    // Sends bonus plus magic to the shield part when set, otherwise to the armour part.
    bool shield;
    const char* bonus;
    const char* magic;
    // Kept as text because the spelling matters: empty or "-" sets no cap, while other text
    // without a number, such as "none", caps at 0.
    const char* maxDex;
};

// Overwrites all three slots, so nothing of the case before survives. A slot given as {} has null
// strings, which Qt turns into empty text, and both boxes unticked.
void FillSlots(CharacterW* s, const SlotState (&items)[3])
{
    for (size_t i = 1; i <= 3; ++i) {
        const SlotState& st = items[i - 1];
        s->ArmorBonusEdit[i]->setText(st.bonus);
        s->ArmorMagicBonusEdit[i]->setText(st.magic);
        s->ArmorMaxDexBonusEdit[i]->setText(st.maxDex);
        s->ArmorShieldCheck[i]->setChecked(st.shield);
        s->ArmorInUseCheck[i]->setChecked(st.inUse);
    }
}

const QColor kCapRed(200, 0, 0);
const QColor kBlack(0, 0, 0);

} // namespace

TEST_F(RecordTest, ArmourSlotsGiveArmourShieldTotalTouchFlatFootedAndTheDexCap)
{
    struct Case {
        const char* what;
        SlotState items[3];
        const char* dexBase; // score; shipped formula (score-10)/2
        const char* misc;
        const char* armour;
        const char* shield;
        // The DEX part after the cap. Flat-footed drops it when positive but keeps it when
        // negative, so DEX 8 gives 9 in total, touch and flat-footed alike.
        const char* dexPart;
        // True only when the cap really lowers the modifier: +2 against a maximum of 2 stays
        // black, -1 against -2 turns red.
        bool capped;
        const char* total;
        const char* touch;
        const char* flat;
    };
    // Worked example: slot 1 gives armour 5+1=6, slot 2 gives shield 2+0=2, slot 3 is ignored. DEX
    // 16 is +3, capped to 1. Total 10+6+2+1=19, touch 10+1=11, flat-footed 10+6+2=18.
    const Case cases[] = {
        {"worked example: armour, shield, unused slot",
         {{true, false, "5", "1", "1"}, {true, true, "2", "0", ""}, {false, false, "8", "", "0"}},
         "16", "", "6", "2", "1", true, "19", "11", "18"},
        {"no slot in use", {{false, false, "5", "", "1"}, {false, true, "2", "", ""}, {false, false, "", "", ""}},
         "16", "", "0", "0", "3", false, "13", "13", "10"},
        {"several armours add into the armour part",
         {{true, false, "4", "", ""}, {true, false, "2", "1", "-"}, {true, true, "1", "", ""}}, "10", "", "7", "1",
         "0", false, "18", "10", "18"},
        {"max DEX 0 caps at 0", {{true, false, "1", "", "0"}, {}, {}}, "14", "", "1", "0", "0", true, "11", "10", "11"},
        {"equal to the maximum stays black", {{true, false, "1", "", "2"}, {}, {}}, "14", "", "1", "0", "2", false,
         "13", "12", "11"},
        {"negative DEX stays in full in flat-footed", {{false, false, "", "", ""}, {}, {}}, "8", "", "0", "0", "-1",
         false, "9", "9", "9"},
        {"a negative maximum lowers a negative modifier", {{true, false, "", "", "-2"}, {}, {}}, "8", "", "0", "0",
         "-2", true, "8", "8", "8"},
        {"a maximum that is no number caps at 0", {{true, false, "", "", "none"}, {}, {}}, "14", "", "0", "0", "0",
         true, "10", "10", "10"},
        {"fractional misc", {{true, false, "1.5", "", ""}, {}, {}}, "10", "0.5", "1", "0", "0", false, "11.5",
         "10.5", "11.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sheet->ACmiscModEdit->setText(c.misc);
        FillSlots(sheet, c.items);
        sheet->DEXbaseEdit->setText(c.dexBase);
        EXPECT_EQ(sheet->ACarmorBonusEdit->text(), c.armour);
        EXPECT_EQ(sheet->ACshieldBonusEdit->text(), c.shield);
        EXPECT_EQ(sheet->ACdexModEdit->text(), c.dexPart);
        EXPECT_EQ(RecordSupport::TextColour(sheet->ACdexModEdit), c.capped ? kCapRed : kBlack);
        EXPECT_EQ(sheet->ACtotalEdit->text(), c.total);
        EXPECT_EQ(sheet->TouchST->text(), c.touch);
        EXPECT_EQ(sheet->FlatFootedST->text(), c.flat);
    }
}

// One slot goes from in use to out of use and back with "-" as its maximum: 10+8+1=19, then
// 10+4=14, then 10+8+4=22. Both the box and the maximum must trigger a recompute.
TEST_F(RecordTest, UntickingTheOnlyCappingSlotRestoresThePlainModifierInBlack)
{
    sheet->DEXbaseEdit->setText("18"); // +4
    sheet->ArmorBonusEdit[2]->setText("8");
    sheet->ArmorMaxDexBonusEdit[2]->setText("1");
    sheet->ArmorInUseCheck[2]->setChecked(true);
    EXPECT_EQ(sheet->ACdexModEdit->text(), "1");
    EXPECT_EQ(RecordSupport::TextColour(sheet->ACdexModEdit), kCapRed);
    EXPECT_EQ(sheet->ACtotalEdit->text(), "19");

    sheet->ArmorInUseCheck[2]->setChecked(false);
    EXPECT_EQ(sheet->ACdexModEdit->text(), "4");
    EXPECT_EQ(RecordSupport::TextColour(sheet->ACdexModEdit), kBlack);
    EXPECT_EQ(sheet->ACtotalEdit->text(), "14");

    sheet->ArmorInUseCheck[2]->setChecked(true);
    sheet->ArmorMaxDexBonusEdit[2]->setText("-");
    EXPECT_EQ(sheet->ACdexModEdit->text(), "4");
    EXPECT_EQ(RecordSupport::TextColour(sheet->ACdexModEdit), kBlack);
    EXPECT_EQ(sheet->ACtotalEdit->text(), "22");
}

TEST_F(RecordTest, EveryArmourClassPartRecomputesTheTotal)
{
    QLineEdit* parts[] = {sheet->ACsizeModEdit, sheet->ACnaturalArEdit, sheet->ACmiscModEdit, sheet->ACMonkLvLEdit,
                          sheet->ACMonkWisEdit};
    // Each part stays filled as the loop goes on, so the expectation climbs from 10 to 20. This
    // needs a fresh sheet whose other parts add nothing.
    int expected = 10;
    for (QLineEdit* part : parts) {
        SCOPED_TRACE(part->objectName().toStdString());
        part->setText("2");
        expected += 2;
        EXPECT_EQ(sheet->ACtotalEdit->text(), QString::number(expected));
    }
    // Touch leaves out natural armour; DEX, size, misc and the monk parts stay in.
    EXPECT_EQ(sheet->TouchST->text(), "18");
}

TEST_F(RecordTest, TheArmourPickerFillsTheSlotAndOnlyEverTicksShield)
{
    sheet->DEXbaseEdit->setText("16"); // +3
    sheet->ArmorInUseCheck[1]->setChecked(true);
    sheet->ArmorMagicBonusEdit[1]->setText("1");
    auto pick = [this](const char* category, const char* item) {
        // Registered before the click, because click() runs the button's handler at once and the
        // picker must find its answer waiting. A failed ASSERT leaves only this handler, before
        // Choose(), and not the test.
        dialogs->AnswerModal([=](QWidget* w) {
            auto* lb = static_cast<ListBrowserWindow*>(w);
            ASSERT_TRUE(lb->SelectCategory(category));
            ASSERT_TRUE(lb->SelectRowContaining(item));
            lb->Choose();
        });
        sheet->ChooseArmorButton[1]->click();
    };

    // Armour 4 plus the kept magic 1 is 5; the maximum of 4 leaves DEX +3 alone, so the total is
    // 10+5+3=18.
    pick("Standard Armor/Light Armor", "Chain shirt");
    EXPECT_EQ(sheet->ArmorNameEdit[1]->text(), "Chain shirt");
    EXPECT_EQ(sheet->ArmorBonusEdit[1]->text(), "4");
    EXPECT_EQ(sheet->ArmorMaxDexBonusEdit[1]->text(), "4");
    EXPECT_EQ(sheet->ArmorCheckPenaltyEdit[1]->text(), "-2");
    EXPECT_EQ(sheet->ArmorSpellFailureEdit[1]->text(), "20%");
    EXPECT_EQ(sheet->ArmorSpeedEdit[1]->text(), "30 ft./20 ft.");
    EXPECT_EQ(sheet->ArmorWeightEdit[1]->text(), "25 lb.");
    EXPECT_EQ(sheet->ArmorTypeEdit[1]->text(), "Light");
    EXPECT_FALSE(sheet->ArmorShieldCheck[1]->isChecked());
    EXPECT_EQ(sheet->ArmorMagicBonusEdit[1]->text(), "1") << "the magic bonus is kept";
    EXPECT_EQ(sheet->ACarmorBonusEdit->text(), "5");
    EXPECT_EQ(sheet->ACtotalEdit->text(), "18");

    // The same slot now counts as a shield: 4+1=5 moves to the shield part, the armour part falls
    // to 0 and the maximum of 2 cuts DEX +3. Total 10+5+2=17.
    pick("Standard Armor/Shields", "Tower shield");
    EXPECT_TRUE(sheet->ArmorShieldCheck[1]->isChecked());
    EXPECT_EQ(sheet->ACarmorBonusEdit->text(), "0");
    EXPECT_EQ(sheet->ACshieldBonusEdit->text(), "5");
    EXPECT_EQ(sheet->ACdexModEdit->text(), "2");
    EXPECT_EQ(RecordSupport::TextColour(sheet->ACdexModEdit), kCapRed);
    EXPECT_EQ(sheet->ACtotalEdit->text(), "17");

    pick("Standard Armor/Light Armor", "Padded");
    EXPECT_TRUE(sheet->ArmorShieldCheck[1]->isChecked()) << "an armour never unticks Shield?";

    // Cancel leaves the slot as it was.
    dialogs->AnswerModal([](QWidget* w) { static_cast<ListBrowserWindow*>(w)->Cancel(); });
    sheet->ChooseArmorButton[1]->click();
    EXPECT_EQ(sheet->ArmorNameEdit[1]->text(), "Padded");
    // Padded's 1 plus magic 1 still lands in the shield part, as the box stayed ticked.
    EXPECT_EQ(sheet->ACshieldBonusEdit->text(), "2");
}

TEST_F(RecordTest, APickedLineWithFewFieldsEmptiesTheRest)
{
    WriteData("UserData/Armor/Odd", "<ListHeader>\nNumColumns:2\nColumnSeparator:,\nFields:Name;Bonus\n</ListHeader>\n"
                                   "Rag,1\n");
    dialogs->AnswerModal([](QWidget* w) {
        auto* lb = static_cast<ListBrowserWindow*>(w);
        ASSERT_TRUE(lb->SelectCategory("User Armor/Odd"));
        ASSERT_TRUE(lb->SelectRowContaining("Rag"));
        lb->Choose();
    });
    // Filled beforehand to show the difference: a pick without these fields empties the type but
    // leaves the special properties.
    sheet->ArmorTypeEdit[3]->setText("Heavy");
    sheet->ArmorSpecialPropEdit[3]->SetText("Glows");
    sheet->ChooseArmorButton[3]->click();
    EXPECT_EQ(sheet->ArmorNameEdit[3]->text(), "Rag");
    EXPECT_EQ(sheet->ArmorBonusEdit[3]->text(), "1");
    EXPECT_EQ(sheet->ArmorTypeEdit[3]->text(), "");
    EXPECT_EQ(sheet->ArmorSpecialPropEdit[3]->Text(), "Glows");
}
