// Starting and preferred gear under the generator's options, random armour from the armour lists,
// and the armour slot check.
#include "ClassApplySupport.h"

#include "classapply/StartingGear.h"

using namespace Qt::StringLiterals;

namespace {

// The same text serves as the queued answer and as the expected message list in the shield list
// test, so a change of wording in the application has to be followed here letter for letter.
const QString kMissingArmorList = QStringLiteral(
    "Armor Data has been moved, renamed or deleted from the DataFolder, some armor was not randomly selected.");

// Expected state of one kind of gear. The two strings hold one character per slot with slot 1
// first, so "010" means that slot 2 alone is ticked. An empty names list makes Run skip the whole
// group.
struct Slots {
    QStringList names;  // slots 1 to 3
    QString ticks;      // "1"/"0" per slot: the ranged box (weapons) or in use (armour)
    QString shields;    // "1"/"0" per slot (armour only)
};

// One row of a gear table, filled by position, so a new member in the middle shifts every
// initialiser below. The rolls are the scripted dice in the order the application asks for them,
// and Run expects all of them to be used up.
struct GearCase {
    const char* what;
    QStringList file;
    bool randomWeapons;
    bool randomArmor;
    bool startingGearWins;
    std::deque<int> rolls;
    Slots weapons;
    Slots armor;
    QStringList messages;
};

// Reads the check boxes of slots 1 to 3 into one string, so that a single comparison covers the
// three boxes and a failure shows them side by side.
QString Ticks(CharacterW* sheet, const char* control)
{
    QString ticks;
    for (int slot = 1; slot <= 3; ++slot)
        ticks += Control<QCheckBox>(sheet, QString::fromLatin1(control), slot)->isChecked() ? u'1' : u'0';
    return ticks;
}

// An empty slot yields an empty string, not a shorter list, so expected names need three entries
// even when one weapon is worn.
QStringList Names(CharacterW* sheet, const char* control)
{
    QStringList names;
    for (int slot = 1; slot <= 3; ++slot)
        names << ControlText(sheet, QString::fromLatin1(control), slot);
    return names;
}

// Puts the kind line in front, because a class file is applied as a standard class only when its
// first line that is not a comment says so. The section markers are left to the caller.
QStringList File(std::initializer_list<const char*> lines)
{
    QStringList out{u"StandardCharacterClass"_s};
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// The fourth field is the range, which decides the ranged box: "10 ft." and "100 ft." tick it,
// while the "-" of the axe and the empty field of the club both leave it clear.
const char* const kDagger = "Dagger,1d4,19-20/x2,10 ft.,1 lb.,Piercing";
const char* const kAxe = "Axe,1d8,x3,-,6 lb.,Slashing";
const char* const kClub = "Club,1d6,x2,,3 lb.,Bludgeoning";
const char* const kBow = "Bow,1d8,x3,100 ft.,3 lb.,Piercing";
// Armour rows have nine fields. Mail and Plate end in a weight class and "No", Buckler in "Shield"
// and "Yes"; the cases expect the shield box for a starting Buckler and not for a starting Mail.
const char* const kMail = "Mail,5,2,-5,30%,20 ft.,40 lb.,Medium,No";
const char* const kPlate = "Plate,8,1,-6,35%,20 ft.,50 lb.,Heavy,No";
const char* const kBuckler = "Buckler,1,-,-1,5%,-,5 lb.,Shield,Yes";

} // namespace

class GearTest : public ClassApplyTest {
protected:
    // The Plain race has a type and a speed and nothing else, so the gear on a sheet in these
    // tests comes from the class file.
    void SetUp() override
    {
        ClassApplyTest::SetUp();
        WriteRace(u"Plain"_s, {u"RaceFile"_s, u"Humanoid"_s, u"MovementListStart"_s, u"Standard;30"_s, u"MovementListEnd"_s});
    }
    // Plays one case from class file to finished sheet. The class file, the message answers and
    // the dice must all be in place before Create, which reads the file, rolls and shows messages
    // in one go.
    void Run(const GearCase& c)
    {
        SCOPED_TRACE(c.what);
        WriteClass(u"Outfitted"_s, c.file);
        // Starts from options without draws and turns on just what the case names, so no other
        // random choice can use up the scripted dice.
        GenerationOptions options = NoDraws();
        options.randomWeapons = c.randomWeapons;
        options.randomArmor = c.randomArmor;
        options.startingGearWins = c.startingGearWins;
        for (const QString& m : c.messages)
            dialogs->AnswerMessage(m);
        Random::Script(c.rolls);
        CharacterW* sheet = Create({u"Outfitted"_s, u"Plain"_s, 1}, options);
        // Has to come before ClearScript, which drops what is left. A leftover number means that
        // the application drew less often than the case says, even if the names happen to match.
        EXPECT_EQ(Random::ScriptLeft(), 0) << "dice left unrolled";
        Random::ClearScript();
        // Weapon cases leave the armour part empty and armour cases the weapon part, so each table
        // checks its own half of the sheet.
        if (!c.weapons.names.isEmpty()) {
            EXPECT_EQ(Names(sheet, "WeaponNameEdit"), c.weapons.names);
            EXPECT_EQ(Ticks(sheet, "WeaponRangedCheckBox"), c.weapons.ticks);
        }
        if (!c.armor.names.isEmpty()) {
            EXPECT_EQ(Names(sheet, "ArmorNameEdit"), c.armor.names);
            EXPECT_EQ(Ticks(sheet, "ArmorInUseCheck"), c.armor.ticks);
            EXPECT_EQ(Ticks(sheet, "ArmorShieldCheck"), c.armor.shields);
        }
        EXPECT_EQ(dialogs->Pending(), 0);
    }
};

TEST_F(GearTest, WeaponsFromTheStartingAndPreferredLists)
{
    // Rolls count the preferred rows from 1. With Club and Bow preferred and rolls 1 and 2, slots
    // 1 and 2 are drawn for; Axe and Dagger stay if starting gear wins, yet both dice are used.
    // With Axe, Club and Bow and rolls 1, 2 and 3, the third roll reaches the empty slot 3 and
    // puts Bow there, so the ticks read "011".
    const GearCase cases[] = {
        {"four starting weapons fill three slots; a range ticks the ranged box",
         File({"StartingWeaponsStart", kAxe, kDagger, kClub, kBow, "StartingWeaponsEnd"}), true, true, true, {},
         {{"Axe", "Dagger", "Club"}, "010", ""}, {}, {}},
        {"starting weapons win: both considered slots keep theirs, the die still rolls for each",
         File({"StartingWeaponsStart", kAxe, kDagger, "StartingWeaponsEnd", "PreferredWeaponsStart", kClub, kBow,
               "PreferredWeaponsEnd"}),
         true, true, true, {1, 2}, {{"Axe", "Dagger", ""}, "010", ""}, {}, {}},
        {"draws replace the starting weapons when they do not win; a weapon without range clears the box",
         File({"StartingWeaponsStart", kAxe, kDagger, "StartingWeaponsEnd", "PreferredWeaponsStart", kClub, kAxe,
               "PreferredWeaponsEnd"}),
         true, true, false, {1, 2}, {{"Club", "Axe", ""}, "000", ""}, {}, {}},
        {"a drawn weapon with a range ticks the box as a starting one does, over a ranged weapon or not",
         File({"StartingWeaponsStart", kDagger, kAxe, "StartingWeaponsEnd", "PreferredWeaponsStart", kBow, kBow,
               "PreferredWeaponsEnd"}),
         true, true, false, {1, 2}, {{"Bow", "Bow", ""}, "110", ""}, {}, {}},
        {"a ranged weapon drawn into the empty slot beside starting ones is ranged",
         File({"StartingWeaponsStart", kAxe, kDagger, "StartingWeaponsEnd", "PreferredWeaponsStart", kAxe, kClub, kBow,
               "PreferredWeaponsEnd"}),
         true, true, true, {1, 2, 3}, {{"Axe", "Dagger", "Bow"}, "011", ""}, {}, {}},
        {"a drawn weapon with an empty range clears the box of the ranged weapon it replaces",
         File({"StartingWeaponsStart", kDagger, "StartingWeaponsEnd", "PreferredWeaponsStart", kClub,
               "PreferredWeaponsEnd"}),
         true, true, false, {1}, {{"Club", "", ""}, "000", ""}, {}, {}},
        {"three equal lines fill three empty slots", File({"PreferredWeaponsStart", kAxe, kAxe, kAxe, "PreferredWeaponsEnd"}),
         true, true, true, {1, 3, 2}, {{"Axe", "Axe", "Axe"}, "000", ""}, {}, {}},
        {"a line beginning with # is a row like any other",
         File({"PreferredWeaponsStart", "#Odd,1d4,x2,-,1 lb.,Piercing", "PreferredWeaponsEnd"}), true, true, true, {1},
         {{"#Odd", "", ""}, "000", ""}, {}, {}},
        {"random weapons off: the section passes by", File({"PreferredWeaponsStart", kAxe, "PreferredWeaponsEnd"}), false,
         true, true, {}, {{"", "", ""}, "000", ""}, {}, {}},
        {"an empty preferred list draws nothing", File({"PreferredWeaponsStart", "PreferredWeaponsEnd"}), true, true, true,
         {}, {{"", "", ""}, "000", ""}, {}, {}},
    };
    for (const GearCase& c : cases)
        Run(c);
}

TEST_F(GearTest, ArmourFromTheStartingAndPreferredListsWithARandomShield)
{
    // RandomShields counts as a switch when it is the first line of the section and is then no
    // row. With RandomShields, Mail, Plate and rolls 1 and 2, the shield is rolled first and gives
    // Buckler in slot 2; the 2 then picks Plate for slot 1. With Mail first, RandomShields is row
    // 2 and a roll of 2 puts that very word in slot 1. A shield already in slot 2 saves the shield
    // roll, so a single number is scripted there.
    const GearCase cases[] = {
        {"starting armour: in use, a shield marked",
         File({"StartingArmorStart", kMail, kBuckler, "StartingArmorEnd"}), true, true, true, {}, {},
         {{"Mail", "Buckler", ""}, "110", "010"}, {}},
        {"a drawn armour over a starting shield keeps the shield mark",
         File({"StartingArmorStart", kBuckler, "StartingArmorEnd", "PreferredArmorStart", kMail, "PreferredArmorEnd"}), true,
         true, false, {1}, {}, {{"Mail", "", ""}, "100", "100"}, {}},
        {"a starting shield in slot 2 keeps out the random shield",
         File({"StartingArmorStart", kMail, kBuckler, "StartingArmorEnd", "PreferredArmorStart", "RandomShields", kPlate,
               "PreferredArmorEnd"}),
         true, true, true, {1}, {}, {{"Mail", "Buckler", ""}, "110", "010"}, {}},
        {"only the random shield: a shield in slot 2, slot 1 untouched",
         File({"PreferredArmorStart", "RandomShields", "PreferredArmorEnd"}), true, true, true, {2}, {},
         {{"", "Light wooden shield", ""}, "010", "010"}, {}},
        {"a shield and an armour drawn", File({"PreferredArmorStart", "RandomShields", kMail, kPlate, "PreferredArmorEnd"}),
         true, true, true, {1, 2}, {}, {{"Plate", "Buckler", ""}, "110", "010"}, {}},
        {"RandomShields anywhere else is an ordinary row",
         File({"PreferredArmorStart", kMail, "RandomShields", "PreferredArmorEnd"}), true, true, true, {2}, {},
         {{"RandomShields", "", ""}, "100", "000"}, {}},
        {"random armour off: neither armour nor shield",
         File({"PreferredArmorStart", "RandomShields", kMail, "PreferredArmorEnd"}), true, false, true, {}, {},
         {{"", "", ""}, "000", "000"}, {}},
    };
    for (const GearCase& c : cases)
        Run(c);
}

TEST_F(GearTest, StartingGoldIsCopiedAsItStands)
{
    // The gold text looks like a dice formula, but it is not rolled or reduced: the sheet shows it
    // unchanged.
    WriteClass(u"Rich"_s, File({"StartingGoldStart", "5d4 x 10 gp", "StartingGoldEnd"}));
    EXPECT_EQ(Text(Create({u"Rich"_s, u"Plain"_s, 1}), "GoldEdit"), "5d4 x 10 gp");
}

TEST_F(GearTest, TheShieldListAtItsEdges)
{
    const QString shipped = DataDir() + u"/Armor/Shields"_s;
    struct Case {
        const char* what;
        QStringList shippedList; // empty: no shipped list
        QStringList userList;    // empty: no user list
        std::deque<int> rolls;
        const char* shield;      // slot 2 afterwards
        bool message;
    };
    // The rolls count real rows: in the first case 2 gives Tall, whereas counting the "#skip"
    // lines would give Small. A list that has no rows takes no roll. In the last case the single 1
    // belongs to the armour draw, since without a list no shield is rolled.
    const Case cases[] = {
        {"comment lines inside and after the header are never rows",
         {"#Shields", "<ListHeader>", "#not the end", "NumColumns:9", "</ListHeader>", "#skip", "Small,1,-,-1,5%,-,5 lb.,Shield,Yes",
          "#skip", "Tall,4,2,-10,50%,-,45 lb.,Shield,Yes"},
         {}, {2}, "Tall", false},
        {"the shipped list wins over the user's", {"<ListHeader>", "</ListHeader>", "Shipped,1,-,-1,5%,-,5 lb.,Shield,Yes"},
         {"<ListHeader>", "</ListHeader>", "Users,1,-,-1,5%,-,5 lb.,Shield,Yes"}, {1}, "Shipped", false},
        {"a list only in the user's folder", {}, {"Users,1,-,-1,5%,-,5 lb.,Shield,Yes"}, {1}, "Users", false},
        {"a list without rows draws nothing", {"#Shields", "<ListHeader>", "NumColumns:9", "</ListHeader>"}, {}, {}, "", false},
        {"no list at all: the message, and the armour carries on", {}, {}, {1}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists go before each case, so that a list written by the case before cannot stand
        // in for one that this case leaves out.
        QFile::remove(shipped);
        QFile::remove(DataDir() + u"/UserData/Armor/Shields"_s);
        if (!c.shippedList.isEmpty())
            WriteData(u"Armor/Shields"_s, c.shippedList);
        if (!c.userList.isEmpty())
            WriteData(u"UserData/Armor/Shields"_s, c.userList);
        if (c.message)
            dialogs->AnswerMessage(kMissingArmorList);
        QStringList file = File({"PreferredArmorStart", "RandomShields"});
        // Mail is added for the missing list alone: it shows that the section goes on to the
        // armour draw after the message. The other cases have no armour row and so need no roll
        // for one.
        if (c.message)
            file << QString::fromLatin1(kMail);
        WriteClass(u"Guarded"_s, file << u"PreferredArmorEnd"_s);
        Random::Script(c.rolls);
        GenerationOptions options = NoDraws();
        options.randomArmor = true;
        CharacterW* sheet = Create({u"Guarded"_s, u"Plain"_s, 1}, options);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        Random::ClearScript();
        EXPECT_EQ(Text(sheet, "ArmorNameEdit", 2), c.shield);
        EXPECT_EQ(dialogs->Pending(), 0);
        if (c.message) {
            // Compares the whole list, so a second showing of the message would fail as well.
            EXPECT_EQ(dialogs->messages, QStringList{kMissingArmorList});
            EXPECT_EQ(Text(sheet, "ArmorNameEdit", 1), "Mail");
        }
    }
}

TEST_F(GearTest, TheSlotCheckKeepsTheFirstArmourAndTheFirstShield)
{
    // A slot: "A" armour or "S" shield in use with a bonus of 2, "a" / "s" the same not in use,
    // "0" an armour in use with the bonus "0", "-" empty.
    struct Case {
        const char* kinds;
        const char* inUseAfter;
        const char* armorBonus;
        const char* shieldBonus;
    };
    // In "AAS" the second armour loses its tick and the shield stays, giving "101" with 2 and 2.
    // In "0A-" the armour with bonus 0 does not take the armour place, so slot 2 stays in use and
    // supplies the 2. In "aA-" an unticked armour does not take it either.
    const Case cases[] = {
        {"AAS", "101", "2", "2"}, {"SSA", "101", "2", "2"}, {"ASA", "110", "2", "2"}, {"AAA", "100", "2", "0"},
        {"SSS", "100", "0", "2"}, {"0A-", "110", "2", "0"}, {"aA-", "010", "2", "0"}, {"---", "000", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        auto* sheet = new CharacterW();
        sheets.emplace_back(sheet);
        for (int slot = 1; slot <= 3; ++slot) {
            const QChar kind = QLatin1Char(c.kinds[slot - 1]);
            if (kind == u'-')
                continue;
            SetText(sheet, "ArmorNameEdit", u"Item"_s, slot);
            SetText(sheet, "ArmorBonusEdit", kind == u'0' ? u"0"_s : u"2"_s, slot);
            // Upper-casing lets "s" count as a shield too, while "0" stays an armour.
            Control<QCheckBox>(sheet, u"ArmorShieldCheck"_s, slot)->setChecked(kind.toUpper() == u'S');
            // A digit is not upper case, so the "0" slot needs its own test to be in use.
            Control<QCheckBox>(sheet, u"ArmorInUseCheck"_s, slot)->setChecked(kind.isUpper() || kind == u'0');
        }
        SheetRecompute recompute(*sheet);
        // Calls the check directly on a filled sheet, with no class file or dice, so the ticks and
        // the two armour class totals are the result of this step.
        App::CheckArmorSlots(sheet->Record(), recompute);
        EXPECT_EQ(Ticks(sheet, "ArmorInUseCheck"), c.inUseAfter);
        EXPECT_EQ(Text(sheet, "ACarmorBonusEdit"), c.armorBonus);
        EXPECT_EQ(Text(sheet, "ACshieldBonusEdit"), c.shieldBonus);
    }
}
