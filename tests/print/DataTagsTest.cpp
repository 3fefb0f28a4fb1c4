// The data tags: the table against a real sheet, and what one tag prints.
#include "common/TestEnv.h"
#include "core/MemoryRecord.h"
#include "core/StartupItems.h"
#include "platform/TextArea.h"
#include "platform/WindowRecord.h"
#include "print/DataTags.h"
#include "sheet/layout/CharacterW.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <gtest/gtest.h>

namespace {
using DataTags::GatherDataText;
using DataTags::Kind;
using DataTagsTest = OakTest;
} // namespace

// One pass over the table fills three sets and four counters, which are then compared with fixed
// numbers. Adding, removing or retyping an entry therefore means updating the numbers here as
// well.
TEST(DataTags, TheTableHoldsEveryTagOnce)
{
    const QList<DataTags::Entry>& table = DataTags::Table();
    EXPECT_EQ(table.size(), 172);
    QSet<QString> tags, controls, members;
    int edits = 0, labels = 0, checks = 0, slotMembers = 0;
    for (const DataTags::Entry& e : table) {
        EXPECT_FALSE(tags.contains(e.tag.toLower())) << e.tag.toStdString(); // unequal even without case
        tags.insert(e.tag.toLower());
        controls.insert(e.control);
        // Control name and index together make the key, so slot 3 of ArmorBonusEdit counts as
        // "ArmorBonusEdit3". The controls set above counts that control once, however many slots
        // it has.
        members.insert(e.control + QString::number(e.index));
        // A true comparison adds 1 and a false one 0. The three kinds must add up to the whole
        // table: 154 + 15 + 3 = 172.
        edits += e.kind == Kind::Edit;
        labels += e.kind == Kind::StaticText;
        checks += e.kind == Kind::CheckBox;
        slotMembers += e.index > 0;
        if (e.index > 0) // a slot tag ends in its slot number
            EXPECT_TRUE(e.tag.endsWith(QLatin1Char(' ') + QString::number(e.index))) << e.tag.toStdString();
    }
    EXPECT_EQ(controls.size(), 130);
    // As many distinct members as entries means no two tags read the same member.
    EXPECT_EQ(members.size(), 172);
    EXPECT_EQ(edits, 154);
    EXPECT_EQ(labels, 15);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(slotMembers, 63);
}

// Looks up each table entry among the widgets of a real sheet, then prints a few tags from that
// sheet's record. An unreadable startup file ends the test before the sheet is built.
TEST_F(DataTagsTest, EveryTagNamesAControlOfItsKindOnTheSheet)
{
    CopyShippedData();
    ASSERT_TRUE(StartupItems::ReadStartupFile());
    CharacterW sheet;
    for (const DataTags::Entry& e : DataTags::Table()) {
        SCOPED_TRACE(e.tag.toStdString());
        // The slots of one control share an object name, so this can return several widgets; the
        // "index" property tells them apart.
        const QList<QWidget*> found = sheet.findChildren<QWidget*>(e.control);
        QWidget* w = nullptr;
        // A negative index accepts any widget of that name. A slot entry needs an equal "index",
        // and a widget without that property reads as 0, so it never matches slot 1 or higher.
        for (QWidget* c : found)
            if (e.index < 0 || c->property("index").toInt() == e.index)
                w = c;
        // Must be an ASSERT: the checks below dereference w.
        ASSERT_TRUE(w) << e.control.toStdString();
        switch (e.kind) {
        case Kind::Edit:
            EXPECT_TRUE(qobject_cast<QLineEdit*>(w) || qobject_cast<TextArea*>(w)) << w->metaObject()->className();
            break;
        case Kind::StaticText:
            EXPECT_TRUE(qobject_cast<QLabel*>(w)) << w->metaObject()->className();
            break;
        case Kind::CheckBox:
            EXPECT_TRUE(qobject_cast<QCheckBox*>(w)) << w->metaObject()->className();
            break;
        }
    }
    // Printed from the sheet's own record: a label's text, a field's, a slot's check mark.
    sheet.Record().SetText("STRbaseEdit", "15");
    sheet.Record().SetText("ArmorNameEdit", "Chain shirt", 2);
    sheet.Record().SetFlag("ArmorInUseCheck", true, 2);
    EXPECT_EQ(GatherDataText(sheet.Record(), "Strength Total Score"), "15");
    // Compared with what the record itself holds, so no modifier value is fixed here.
    EXPECT_EQ(GatherDataText(sheet.Record(), "Strength Modifier"), sheet.Record().Text("STRmodEdit"));
    EXPECT_EQ(GatherDataText(sheet.Record(), "Armor Name 2"), "Chain shirt");
    EXPECT_EQ(GatherDataText(sheet.Record(), "Armor In Use (checkbox) 2"), "X");
    EXPECT_EQ(GatherDataText(sheet.Record(), "Armor In Use (checkbox) 1"), "");
}

// Runs the lookup on a plain in-memory record, without a sheet. Pairs such as "Reflex Abil
// Modifier" and "Reflex Ability Modifier" show that only the table's exact spelling finds a
// control; a near miss prints nothing.
TEST(DataTags, ATagPrintsItsControlsValueAsItIs)
{
    MemoryRecord r;
    r.SetText("NameEdit", "Mialee");
    r.SetText("ArmorBonusEdit", "1", 1);
    // Slots 1 and 3 hold different texts, so reading the wrong slot would show.
    r.SetText("ArmorBonusEdit", "3", 3);
    r.SetText("RefAbilModEdit", "+2");
    r.SetText("WillBaseSaveEdit", "4");
    r.SetText("RangedAttackBonusEdit", "+5");
    r.SetText("LevelEdit", "7");
    r.SetText("SpecialAttackEdit", "Breath");
    r.SetText("WeightEdit", "180\rlb.");
    r.SetText("HeightEdit", " 5 ft. ");
    // Only slot 2 is ticked; slot 1 has to print an empty text, not some mark for "off".
    r.SetFlag("ArmorInUseCheck", true, 2);
    struct Case {
        const char* tag;
        const char* printed;
    };
    // An unknown tag and a known tag with an empty field both give "", so the result alone can't
    // tell them apart.
    const Case cases[] = {
        {"Name", "Mialee"},
        {"   Name", "Mialee"},   // blanks before the tag are dropped
        {"\tName", "Mialee"},
        {"Name ", ""},           // a blank after it is part of the tag
        {"name", ""},            // letter case counts
        {"", ""},
        {"Armor Bonus 3", "3"},  // the slot's own member
        {"Armor Bonus 1", "1"},
        {"Armor Bonus 4", ""},   // no fourth slot
        {"Armor In Use (checkbox) 2", "X"},
        {"Armor In Use (checkbox) 1", ""},
        {"Reflex Abil Modifier", "+2"},
        {"Reflex Ability Modifier", ""},
        {"Will Base Modifier", "4"},
        {"Will Base Save", ""},
        {"Range Attack Bonus Total", "+5"},
        {"Ranged Attack Bonus Total", ""},
        {"Level (Total)", "7"},
        {"Level Total", ""},
        {"Special Attack (Name)", "Breath"},
        {"Height", " 5 ft. "},   // not trimmed
        {"Age", ""},             // an empty field
        {"Weight", "180\rlb."}, // line breaks kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(GatherDataText(r, c.tag), c.printed);
    }
    // Each call reads the control afresh.
    r.SetText("NameEdit", "Lidda");
    EXPECT_EQ(GatherDataText(r, "Name"), "Lidda");
}

// A bare widget has no children to find, so both the text path and the check mark path must end in
// an empty text rather than a failure.
TEST(DataTags, AControlTheWindowLacksPrintsNothing)
{
    QWidget empty;
    WindowRecord r(&empty);
    EXPECT_EQ(GatherDataText(r, "Name"), "");
    EXPECT_EQ(GatherDataText(r, "Armor In Use (checkbox) 1"), "");
}
