// The sheet the import builds from one race line, stage by stage, on a real sheet (its own change
// handling runs on every write): identity, abilities, movement, armour and hit points; description,
// saves, skills and notes; attacks, resistances, advancement, spells and template; feat effects.
#include "pcgenimport/ImportTestEnv.h"

#include "core/BoundedField.h"
#include "pcgenimport/RaceSheetBuilder.h"
#include "sheet/logic/RecordSupport.h"

#include <QAction>

#include <array>
#include <limits>

namespace {

// ---- Identity, abilities, size, movement, armour and hit points ---------------------------------

TEST_F(ImportTest, WorkedExampleGnollLineToSheet)
{
    // MOVE's "Walk" shows as "Standard" in the movement list, and the stat bonuses are added to
    // 10, so STR|4 gives 14 and the unnamed DEX stays 10.
    CharacterW* gnoll = Build(QStringLiteral("Gnoll\tSIZE:M\tMOVE:Walk,30\tBONUS:STAT|STR|4\tBONUS:STAT|CON|2\t"
                                             "BONUS:COMBAT|BAB|1\tBONUS:COMBAT|AC|1|TYPE=NaturalArmor\tHITDICE:2,8\t"
                                             "MONSTERCLASS:Humanoid:2\tTYPE:Humanoid\tCR:1"));
    EXPECT_EQ(Text(gnoll, "NameEdit"), "Gnoll");
    EXPECT_EQ(Text(gnoll, "RaceEdit"), "Gnoll");
    EXPECT_EQ(Text(gnoll, "RaceTypeEdit"), "Humanoid");
    EXPECT_EQ(Text(gnoll, "ClassEdit"), "Humanoid");
    EXPECT_EQ(Text(gnoll, "LevelEdit"), "2");
    EXPECT_EQ(Rows(gnoll, "ClassListBox"), QStringList{"Humanoid|2"});
    EXPECT_EQ(Text(gnoll, "STRbaseEdit"), "14");
    EXPECT_EQ(Text(gnoll, "CONbaseEdit"), "12");
    EXPECT_EQ(Text(gnoll, "CONmodEdit"), "1");
    EXPECT_EQ(Text(gnoll, "DEXbaseEdit"), "10");
    EXPECT_EQ(Text(gnoll, "SizeEdit"), "Medium");
    EXPECT_EQ(Rows(gnoll, "MovementModeList"), QStringList{"Standard|30"});
    EXPECT_EQ(Text(gnoll, "BaseAttackBonusEdit"), "1");
    EXPECT_EQ(Text(gnoll, "ACnaturalArEdit"), "1");
    EXPECT_EQ(Text(gnoll, "DescriptionEdit"), "Natural Armor +1");
    // Two dice of 8 sides give 2 * 8 / 2 = 8, half a point per die makes 9, and the +1 modifier of
    // CON 12 adds 1 per die: 11. The "+2" in the notes line is that same modifier times the two
    // dice.
    EXPECT_EQ(Text(gnoll, "HitPointsTotalEdit"), "11");
    EXPECT_EQ(Text(gnoll, "HitPointsCurrentEdit"), "11");
    EXPECT_EQ(Text(gnoll, "RaceandClassNotesEdit"), "Hit Dice:2D8+2");
    EXPECT_EQ(Text(gnoll, "ChallengeRatingEdit"), "1");
    // The line has no HANDS field, and an empty number of attacks becomes 1.
    EXPECT_EQ(Text(gnoll, "NumberAttacksEdit"), "1");
    // Shown in front with its Window-menu entry.
    EXPECT_TRUE(gnoll->isVisible());
    EXPECT_EQ(gnoll->windowTitle(), "Character Record:Gnoll");
    EXPECT_EQ(App::FrontWindow(), gnoll);
    EXPECT_EQ(EntryTexts(), QStringList{"Character Record:Gnoll"});
}

TEST_F(ImportTest, NameRaceAndClassRow)
{
    // The race is the part of the name before the bracket, while the name field and the window
    // title keep the whole. A class without a level still gives a class row, with its second cell
    // empty.
    CharacterW* drow = Build(QStringLiteral("Elf (Drow)\tMONSTERCLASS:Giant"));
    EXPECT_EQ(Text(drow, "NameEdit"), "Elf (Drow)");
    EXPECT_EQ(Text(drow, "RaceEdit"), "Elf "); // the blank before the bracket stays
    EXPECT_EQ(drow->windowTitle(), "Character Record:Elf (Drow)");
    EXPECT_EQ(Text(drow, "ClassEdit"), "Giant");
    EXPECT_EQ(Text(drow, "LevelEdit"), "");
    EXPECT_EQ(Rows(drow, "ClassListBox"), QStringList{"Giant|"});

    CharacterW* bare = Build(QStringLiteral("Kobold"));
    // Even a line without a class adds one row, with both cells empty.
    EXPECT_EQ(Rows(bare, "ClassListBox"), QStringList{"|"});
    EXPECT_EQ(Text(bare, "RaceTypeEdit"), "");
    EXPECT_EQ(Text(bare, "SizeEdit"), "");
    EXPECT_EQ(Text(bare, "BaseAttackBonusEdit"), "0");
    EXPECT_TRUE(Rows(bare, "MovementModeList").isEmpty()); // the new sheet's five rows go
    EXPECT_EQ(Text(bare, "HitPointsTotalEdit"), "0");
    EXPECT_EQ(Text(bare, "RaceandClassNotesEdit"), "Hit Dice:");
    // Each Build opens a further sheet and leaves the earlier one open, so the menu lists both in
    // the order they were built.
    EXPECT_EQ(EntryTexts(), (QStringList{"Character Record:Elf (Drow)", "Character Record:Kobold"}));
}

TEST_F(ImportTest, MovementRowsReplaceTheNewSheetsRows)
{
    // MOVE is read in pairs of mode and distance. An empty distance, as after Fly in the second
    // line, or one missing at the end, as after Walk, leaves an empty cell and does not shift the
    // pairs that follow.
    EXPECT_EQ(Rows(Build(QStringLiteral("X\tMOVE:Walk,30,Fly,60")), "MovementModeList"),
              (QStringList{"Standard|30", "Fly|60"}));
    EXPECT_EQ(Rows(Build(QStringLiteral("X\tMOVE:Fly,,Walk")), "MovementModeList"),
              (QStringList{"Fly|", "Standard|"}));
}

TEST_F(ImportTest, NaturalArmourAndDeflectionShareTheNaturalArmourField)
{
    // The two bonuses are summed into one field, 3 + 2 = 5, while each positive one gets its own
    // line in the description. A negative bonus still lowers the field but writes no line, so -1
    // shows as "-1" with an empty description.
    struct Case {
        const char* fields;
        const char* armour;
        const char* notes;
    };
    const Case cases[] = {
        {"BONUS:COMBAT|AC|3|TYPE=NaturalArmor\tBONUS:COMBAT|AC|2|TYPE=Deflection", "5",
         "Natural Armor +3\rDeflection +2"},
        {"BONUS:COMBAT|AC|2|TYPE=Deflection", "2", "Deflection +2"},
        {"BONUS:COMBAT|AC|-1|TYPE=NaturalArmor", "-1", ""},
        {"", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        CharacterW* sheet = Build(QStringLiteral("X\t") + QString::fromLatin1(c.fields));
        EXPECT_EQ(Text(sheet, "ACnaturalArEdit"), c.armour);
        EXPECT_EQ(Text(sheet, "DescriptionEdit"), c.notes);
    }
}

TEST_F(ImportTest, HitPointsFromHitDiceAndConstitution)
{
    // The current hit points show red at 0 or below, also when the sheet held "0" before.
    struct Case {
        const char* fields;
        const char* hitPoints;
        const char* notes;
        bool red;
    };
    // The notes carry the CON bonus for all dice together and only when it is positive: +2 on two
    // dice writes "+4", while CON 8 writes nothing after "4D10". An empty HITDICE field still
    // writes the "D" between its two empty numbers; with no such field at all, only the label
    // stands.
    const Case cases[] = {
        {"HITDICE:4,10\tBONUS:STAT|CON|-2", "18", "Hit Dice:4D10", false}, // 20, 22, then -1 per die
        {"HITDICE:2,8", "9", "Hit Dice:2D8", false},                         // modifier 0
        {"HITDICE:3,8", "13", "Hit Dice:3D8", false},                        // 12 + 1.5 made whole
        {"HITDICE:3,7", "11", "Hit Dice:3D7", false},                        // 10.5 made whole before adding 1.5
        {"HITDICE:2,8\tBONUS:STAT|CON|4", "13", "Hit Dice:2D8+4", false},   // +2 per die
        {"HITDICE:1,4\tBONUS:STAT|CON|-9", "-3", "Hit Dice:1D4", true},     // no minimum
        {"HITDICE:", "0", "Hit Dice:D", true},
        {"", "0", "Hit Dice:", true},
        {"HITDICE:200000000,200000000", "2147483647", "Hit Dice:200000000D200000000", false}, // saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        CharacterW* sheet = Build(QStringLiteral("X\t") + QString::fromLatin1(c.fields));
        EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), c.hitPoints);
        EXPECT_EQ(Text(sheet, "HitPointsCurrentEdit"), c.hitPoints);
        EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), c.notes);
        EXPECT_EQ(RecordSupport::TextColour(Control<QWidget>(sheet, "HitPointsCurrentEdit")),
                  c.red ? RecordSupport::kRed : QColor(0, 0, 0));
    }
}

// ---- Description, saves, skills, race notes, languages and proficiencies ------------------------

TEST_F(ImportTest, DescriptionSavesAndNotes)
{
    // The ranges come from a base plus the lowest and highest roll of the dice named after it. AGE
    // ends in 4:6, so 110 + 4 to 110 + 24 gives 114-134. The male weight is 85 plus one die of 6,
    // 86-91, and the height 53 plus two dice of 6, 55-65.
    CharacterW* elf = Build(QStringLiteral(
        "Elf\tAGE:110:1:1:1:4:6\tWEIGHT:M:85:1:6:F:80:1:6\tHEIGHT:M:53:2:6:0:F:53:2:6:0\tPREALIGN:6\t"
        "BONUS:CHECKS|BASE.Reflex|-1\tBONUS:CHECKS|BASE.Fortitude,BASE.Willpower|2\tFAVCLASS:Wizard\t"
        "VISION:Low-light\tLANGAUTO:Common,Elven\tLANGBONUS:Draconic, Gnoll\tSTARTFEATS:2\tREACH:5\t"
        "WEAPONAUTO:Longsword|Rapier"));
    EXPECT_EQ(Text(elf, "AgeEdit"), "114-134");
    EXPECT_EQ(Text(elf, "WeightEdit"), "M:86-91/F:81-86");
    EXPECT_EQ(Text(elf, "HeightEdit"), "M:55-65/F:55-65");
    EXPECT_EQ(Text(elf, "AlignmentEdit"), "Chaotic Good");
    EXPECT_EQ(Text(elf, "RefBaseSaveEdit"), "-1");
    // One BONUS:CHECKS field may name several saves parted by a comma, and each of them gets the
    // full 2.
    EXPECT_EQ(Text(elf, "FortBaseSaveEdit"), "2");
    EXPECT_EQ(Text(elf, "WillBaseSaveEdit"), "2");
    EXPECT_EQ(Text(elf, "REFtotalEdit"), "-1"); // the sheet recomputed the total
    // Each comma of a language list is written as a comma and a blank. The bonus list already had
    // a blank after its comma, so two blanks stand before "Gnoll".
    EXPECT_EQ(Text(elf, "RaceInfoEdit"),
              "Favored Class: Wizard\rVision Modes: Low-light\rLanguages: Common, Elven\r"
              "Bonus Languages: Draconic,  Gnoll");
    EXPECT_EQ(Text(elf, "RaceandClassNotesEdit"), "Hit Dice:\rStarting Feats:2");
    EXPECT_EQ(Text(elf, "FaceReachEdit"), "5'");
    EXPECT_EQ(Text(elf, "WeaponProfEdit"), "Longsword\rRapier");

    CharacterW* bare = Build(QStringLiteral("Y"));
    EXPECT_EQ(Text(bare, "RaceInfoEdit"), "");
    // The foot mark is written even when the line gives no reach.
    EXPECT_EQ(Text(bare, "FaceReachEdit"), "'");
    EXPECT_EQ(Text(bare, "WeaponProfEdit"), "");
    EXPECT_EQ(Text(bare, "AgeEdit"), "");
}

TEST_F(ImportTest, RacialRanksAndClassSkillsGoToTheFirstMatchingSkill)
{
    // Of the columns read here, 0 holds the class-skill mark, 3 the total and 5 the ranks. Ranks
    // for the same skill add up, so Hide gets 4 + 2 = 6. A SKILLRANK field without a number adds
    // nothing, which leaves Spot at 0.
    CharacterW* sheet = Build(QStringLiteral(
        "X\tBONUS:STAT|DEX|4\tBONUS:SKILLRANK|Hide|4\tBONUS:SKILLRANK|Listen|2\tBONUS:SKILLRANK|Hide|2\t"
        "BONUS:SKILLRANK|Knowledge|3\tBONUS:SKILLRANK|Nonesuch|5\tBONUS:SKILLRANK|Spot\t"
        "CSKILL:Hide|Spot|Nonesuch||"));
    EXPECT_EQ(SkillCell(sheet, "Hide", 5), "6");
    EXPECT_EQ(SkillCell(sheet, "Hide", 3), "8"); // DEX 14: +2, and the total was recomputed
    EXPECT_EQ(SkillCell(sheet, "Listen", 5), "2");
    EXPECT_EQ(SkillCell(sheet, "Spot", 5), "0");
    // "Knowledge" is not the full name of a skill in the list. It goes to the first one it matches
    // and to no other, so the next Knowledge skill keeps 0.
    EXPECT_EQ(SkillCell(sheet, "Knowledge (arcana)", 5), "3");
    EXPECT_EQ(SkillCell(sheet, "Knowledge (architecture and engineering)", 5), "0");
    EXPECT_EQ(SkillCell(sheet, "Hide", 0), "C");
    EXPECT_EQ(SkillCell(sheet, "Spot", 0), "C");
    EXPECT_EQ(SkillCell(sheet, "Listen", 0), "");
    // CSKILL ends in "||", which leaves empty keys after the split. An empty text matches the
    // start of any name, so the key must be skipped before names are compared.
    EXPECT_EQ(SkillCell(sheet, "Appraise", 0), ""); // empty keys mark nothing
    // Only ranks that found a skill count: 6 for Hide, 2 for Listen and 3 for Knowledge make 11.
    // The 5 ranks of "Nonesuch" are left out of both fields.
    EXPECT_EQ(Text(sheet, "SkillPointsUsedEdit"), "11");
    EXPECT_EQ(Text(sheet, "SkillPointsEdit"), "11");
}

// ---- Attacks, feats, special abilities, resistances, advancement, CR, spells, template ----------

TEST_F(ImportTest, NaturalAttacksFillTheWeaponSlotsAndTheSpecialAttack)
{
    // Attacks are parted by "|", and each gives a name, a second item that shows nowhere in these
    // fields, a count and a damage. The first three fill the weapon slots in order and the fourth
    // goes to the special attack.
    CharacterW* four = Build(QStringLiteral(
        "X\tHANDS:2\tNATURALATTACKS:Claw,N,*2,1d4|Bite,N,*1,1d6|Gore,N,*1,1d8|Tail,N,*1,2d6|Wing,N,*2,1d3"));
    EXPECT_EQ(Text(four, "NumberAttacksEdit"), "2");
    const char* names[] = {"Claw X2", "Bite X1", "Gore X1"};
    const char* damages[] = {"1d4", "1d6", "1d8"};
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(Text(four, "WeaponNameEdit", slot), names[slot - 1]);
        EXPECT_EQ(Text(four, "WeaponDamageEdit", slot), damages[slot - 1]);
        // The race line names no critical. "X2" is filled in along with the attack, so a slot
        // without an attack has to keep the field empty, as slot 2 of the next sheet does.
        EXPECT_EQ(Text(four, "WeaponCriticalEdit", slot), "X2");
    }
    EXPECT_EQ(Text(four, "SpecialAttackEdit"), "Tail X1");
    EXPECT_EQ(Text(four, "SAdamageEdit"), "2d6");
    EXPECT_EQ(Text(four, "SAcriticalEdit"), "X2");

    // The count has no asterisk here and still gives "X1", so the asterisk is optional and is not
    // copied into the name.
    CharacterW* one = Build(QStringLiteral("Y\tHANDS:0\tNATURALATTACKS:Slam,N,1,2d6"));
    EXPECT_EQ(Text(one, "NumberAttacksEdit"), "0"); // only an empty count becomes 1
    EXPECT_EQ(Text(one, "WeaponNameEdit", 1), "Slam X1");
    EXPECT_EQ(Text(one, "WeaponNameEdit", 2), "");
    EXPECT_EQ(Text(one, "WeaponCriticalEdit", 2), "");
    EXPECT_EQ(Text(one, "SpecialAttackEdit"), "");
}

TEST_F(ImportTest, FeatsAbilitiesResistancesAndChallengeRating)
{
    CharacterW* sheet = Build(QStringLiteral("X\tFEAT:Dodge|Run\tSA:Scent,Stench\tSR:11\tDR:5/silver\tCR:1/2"));
    EXPECT_EQ(Text(sheet, "FeatsEdit"), "Dodge\rRun");
    // Spell resistance is written twice, as the last line of the special abilities and as a line
    // of the notes. With no abilities before it, as in the second sheet, no CR may stand in front.
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), "Scent\rStench\rSpell Resistance:11");
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), "Hit Dice:\rSpell Resistance:11");
    EXPECT_EQ(Text(sheet, "DamageReductionEdit"), "5/silver");
    EXPECT_EQ(Text(sheet, "ChallengeRatingEdit"), "1/2");

    CharacterW* bare = Build(QStringLiteral("Y\tSR:7"));
    EXPECT_EQ(Text(bare, "SpecialAbilEdit"), "Spell Resistance:7");
    // A missing damage reduction shows as "0", while a missing challenge rating stays empty.
    EXPECT_EQ(Text(bare, "DamageReductionEdit"), "0");
    EXPECT_EQ(Text(bare, "ChallengeRatingEdit"), "");
}

TEST_F(ImportTest, AFieldGivesTheSheetAtMostTheBoundOfOneField)
{
    // One race line whose every value runs far past the bound (a name, then each tag with a value
    // of one long word), and one whose special abilities come in two fields that together do.
    const QString huge(3 * kMostFieldChars / 2, QLatin1Char('x'));
    const char* const tags[] = {"FAVCLASS:",   "MOVE:Walk,", "REACH:",      "VISION:",  "AGE:",
                                "LANGAUTO:",   "LANGBONUS:", "WEAPONAUTO:", "FEAT:",    "NATURALATTACKS:",
                                "SA:",         "HITDICE:",   "SR:",         "DR:",      "MONSTERCLASS:",
                                "TYPE:",       "HITDICEADVANCEMENT:",       "CR:",      "SPELL:",
                                "TEMPLATE:",   "RACENAME:"};
    QString everyTag = huge;
    for (const char* tag : tags)
        everyTag += QLatin1Char('\t') + QString::fromLatin1(tag) + huge;
    // One half is within the bound by itself. Two of them with the CR between them come to at
    // least one character more than the bound, so only a limit applied to the joined text catches
    // this.
    const QString half(kMostFieldChars / 2 + 1, QLatin1Char('s'));
    const QString twoFields = QStringLiteral("Y\tSA:") + half + QStringLiteral("\tSA:") + half;

    const MemoryRecord newSheet = NewSheetRecord();
    MemorySheet sheet(newSheet);
    RaceSheetBuilder::Fill(RaceFileReader::ReadRaceLine(everyTag), sheet);
    // Each line of every text and every cell comes from one value, with a few words of its own.
    const qsizetype most = BoundedField(huge).size() + 40;
    for (auto text = sheet.record.texts.cbegin(); text != sheet.record.texts.cend(); ++text)
        for (const QString& line : text->split(QChar(13)))
            EXPECT_LE(line.size(), most) << text.key().toStdString();
    for (auto list = sheet.record.lists.cbegin(); list != sheet.record.lists.cend(); ++list)
        for (const QStringList& row : *list)
            for (const QString& cell : row)
                EXPECT_LE(cell.size(), most) << list.key().toStdString();
    // The value's first characters, then how long it was.
    const QString name = sheet.record.Text(QStringLiteral("NameEdit"));
    EXPECT_EQ(name, BoundedField(huge));
    EXPECT_TRUE(name.startsWith(QString(kMostFieldChars, QLatin1Char('x')) + QStringLiteral(" [\u2026 ")));
    EXPECT_TRUE(name.endsWith(QStringLiteral("%1 characters in all; the rest is not shown]").arg(huge.size())));

    MemorySheet two(newSheet);
    RaceSheetBuilder::Fill(RaceFileReader::ReadRaceLine(twoFields), two);
    EXPECT_EQ(two.record.Text(QStringLiteral("SpecialAbilEdit")), BoundedField(half + QChar(13) + half));
}

TEST_F(ImportTest, HitDiceAdvancementNamesTheSizesFromTheSheetsSize)
{
    // The first figure takes the sheet's own size and each further one the next size up, so SIZE:M
    // with 4,7,10 reads Medium, Large, Huge.
    struct Case {
        const char* fields;
        const char* line; // the notes' last line
    };
    // The sizes end at Colossal, so from Huge only three of five figures are written and 4 and 5
    // are dropped. Without a size the list starts at Colossal. A comma at the end makes one more,
    // empty figure, which still takes its size name.
    const Case cases[] = {
        {"SIZE:M\tHITDICEADVANCEMENT:4,7,10", "Hit Dice Advancement: Medium: 4, Large: 7, Huge: 10"},
        {"SIZE:G\tHITDICEADVANCEMENT:20,40", "Hit Dice Advancement: Gargantuan: 20, Colossal: 40"},
        {"HITDICEADVANCEMENT:12", "Hit Dice Advancement: Colossal: 12"},
        {"SIZE:L\tHITDICEADVANCEMENT:*", "Hit Dice Advancement: Large: *"},
        {"SIZE:M\tHITDICEADVANCEMENT:4,7,", "Hit Dice Advancement: Medium: 4, Large: 7, Huge: "},
        {"SIZE:H\tHITDICEADVANCEMENT:1,2,3,4,5", "Hit Dice Advancement: Huge: 1, Gargantuan: 2, Colossal: 3"},
        {"SIZE:M\tHITDICEADVANCEMENT:", "Hit Dice:"}, // no items: no line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const QString notes = Text(Build(QStringLiteral("X\t") + QString::fromLatin1(c.fields)), "RaceandClassNotesEdit");
        // The advancement is the last thing written to the notes in these sheets. With no figures,
        // the last line is the hit dice label itself.
        EXPECT_EQ(notes.split(QChar(13)).last(), c.line);
    }
}

TEST_F(ImportTest, SpellsInGroupsOfThree)
{
    // Each group is a name, a number per day and a kind. The number is compared as text: "-1"
    // becomes "at will", but " -1" with its blank does not and is written as it stands, which
    // gives two blanks after the comma.
    struct Case {
        const char* spells;
        const char* lines;
    };
    // Both "Psionic" and "MetaPsionics" add the Psionic Power ending, while "Innate" and "x" add
    // nothing. A group cut short at the end of the line is still written, with its missing number
    // left empty before "per day".
    const Case cases[] = {
        {"Darkness|-1|Innate|Detect Thoughts|3|Psionic", "Darkness, at will\rDetect Thoughts, 3 per day, Psionic Power"},
        {"Light", "Light,  per day"},
        {"A|1|x|B", "A, 1 per day\rB,  per day"},
        {"A| -1|MetaPsionics", "A,  -1 per day, Psionic Power"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spells);
        EXPECT_EQ(Text(Build(QStringLiteral("X\tSPELL:") + QString::fromLatin1(c.spells)), "SpellListEdit"), c.lines);
    }
}

TEST_F(ImportTest, ATemplateMarksTheRaceRedAndAddsAConditionRow)
{
    CharacterW* sheet = Build(QStringLiteral("Half-Fiend Orc\tTEMPLATE:Half-Fiend"));
    // The colour is the only mark on the race field itself. The template's name goes into a row of
    // the condition list, whose second cell stays empty.
    EXPECT_EQ(RecordSupport::TextColour(Control<QWidget>(sheet, "RaceEdit")), QColor(200, 0, 0));
    EXPECT_EQ(Rows(sheet, "CondSaveList"), QStringList{"Half-Fiend|"});

    CharacterW* plain = Build(QStringLiteral("Orc"));
    EXPECT_EQ(RecordSupport::TextColour(Control<QWidget>(plain, "RaceEdit")), QColor(0, 0, 0));
    EXPECT_TRUE(Rows(plain, "CondSaveList").isEmpty());
}

// ---- Feat effects and attack adjustments ----------------------------------------------------------

TEST_F(ImportTest, FeatsChangeSavesInitiativeAndSkills)
{
    // A feat's effect is added once for each time it is listed, so Alertness twice gives 2 + 2 = 4
    // on Listen and on Spot. Names have to match exactly, which is why the second Iron Will does
    // not raise the Will save to 4.
    CharacterW* sheet = Build(QStringLiteral("X\tFEAT:Great Fortitude|Lightning Reflexes|Iron Will|Iron Will |"
                                             "Improved Initiative|Alertness|Alertness"));
    EXPECT_EQ(Text(sheet, "FortMiscModEdit"), "2");
    EXPECT_EQ(Text(sheet, "RefMiscModEdit"), "2");
    EXPECT_EQ(Text(sheet, "WillMiscModEdit"), "2"); // "Iron Will " with its blank is no feat of the list
    EXPECT_EQ(Text(sheet, "InitMiscModEdit"), "4");
    EXPECT_EQ(Text(sheet, "FORTtotalEdit"), "2");
    EXPECT_EQ(SkillCell(sheet, "Listen", 6), "4");
    EXPECT_EQ(SkillCell(sheet, "Spot", 6), "4");
    EXPECT_EQ(SkillCell(sheet, "Listen", 3), "4"); // the totals follow the Misc mod the feats gave
    EXPECT_EQ(SkillCell(sheet, "Hide", 6), "0");
}

TEST_F(ImportTest, ToughnessEndsTheHitDiceLine)
{
    // Alone in the notes, the hit dice line gets "+3" at its end, once.
    CharacterW* alone = Build(QStringLiteral("X\tHITDICE:2,8\tBONUS:STAT|CON|2\tFEAT:Toughness"));
    // The hit dice give 9, the modifier of CON 12 adds 1 for each of the two dice, and Toughness
    // adds 3: 14.
    EXPECT_EQ(Text(alone, "RaceandClassNotesEdit"), "Hit Dice:2D8+2+3");
    EXPECT_EQ(Text(alone, "HitPointsTotalEdit"), "14");
    EXPECT_EQ(Text(alone, "HitPointsCurrentEdit"), "14");

    CharacterW* twice = Build(QStringLiteral("X\tHITDICE:2,8\tSTARTFEATS:1\tFEAT:Toughness|Toughness"));
    // Starting Feats is a second line of the notes, so each "+3" has to go in before the first CR
    // and not at the end of the text. Each listing counts: 9 + 3 + 3 = 15.
    EXPECT_EQ(Text(twice, "RaceandClassNotesEdit"), "Hit Dice:2D8+3+3\rStarting Feats:1");
    EXPECT_EQ(Text(twice, "HitPointsTotalEdit"), "15");
    EXPECT_EQ(Text(twice, "HitPointsCurrentEdit"), "15");
}

TEST_F(ImportTest, WeaponFinesseMarksTheNamedWeaponsRanged)
{
    // The fourth attack repeats the name Claw with another count and lands in the special attack.
    // Naming Claw must therefore mark both slot 1 and the special attack, whatever count follows
    // the name there.
    const QString attacks = QStringLiteral("NATURALATTACKS:Claw,N,*2,1d4|Bite,N,*1,1d6|Gore,N,*1,1d8|Claw,N,*1,1d3");
    struct Case {
        const char* feat;
        std::array<bool, 3> marked;
        bool special;
    };
    const Case cases[] = {
        {"Weapon Finesse (Claw)", {true, false, false}, true},
        {"Weapon Finesse (Bite)", {false, true, false}, false},
        {"Weapon Finesse", {false, false, false}, false},    // no weapon named: nothing marked
        {"Weapon Finesse ()", {false, false, false}, false}, // an empty name marks no slot
        {"Weapon Finesse )Claw(", {false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feat);
        // Multiattack stands first so that the finesse feat is the second of the list, and has to
        // be found there.
        CharacterW* sheet = Build(QStringLiteral("X\tFEAT:Multiattack|") + QString::fromLatin1(c.feat) + "\t" + attacks);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(Flag(sheet, "WeaponRangedCheckBox", slot), c.marked[size_t(slot - 1)]) << slot;
        EXPECT_EQ(Flag(sheet, "SArangedCheckBox"), c.special);
    }
}

TEST_F(ImportTest, SecondaryNaturalAttacksOrNotesOfTheFightingFeats)
{
    // STR 16: the sheet keeps every damage bonus at +3 until the adjustments halve it.
    const QString line = QStringLiteral("X\tBONUS:STAT|STR|6\tNATURALATTACKS:Claw,N,*2,1d4|Bite,N,*1,1d6|"
                                        "Gore,N,*1,1d8|Tail,N,*1,2d6\tFEAT:");
    struct Case {
        const char* feats;
        const char* secondary; // feat bonus of slots 2, 3 and the special attack; "" when untouched
        const char* notes;     // lines after the hit dice line
    };
    // Either of Multiweapon Fighting and Multidexterity turns the sheet changes into three lines
    // of notes. Multiattack moves the secondary figure from -5 to -2 in both forms. Multidexterity
    // lifts the off hand by 4, from -8 to -4, and Multiweapon Fighting then lifts both hands by 2,
    // from -6 to -4.
    const Case cases[] = {
        {"", "-5", ""},
        {"Multiattack", "-2", ""},
        {"Multiweapon Fighting", "",
         "Primary Hand Weapon (to hit adjustment): -4\rOff Hand Weapon (to hit adjustment): -8\r"
         "Secondary Natural Attacks (to hit adjustment): -5"},
        {"Multidexterity|Multiweapon Fighting|Multiattack", "",
         "Primary Hand Weapon (to hit adjustment): -4\rOff Hand Weapon (to hit adjustment): -4\r"
         "Secondary Natural Attacks (to hit adjustment): -2"},
        {"Multidexterity", "",
         "Primary Hand Weapon (to hit adjustment): -6\rOff Hand Weapon (to hit adjustment): -6\r"
         "Secondary Natural Attacks (to hit adjustment): -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feats);
        CharacterW* sheet = Build(line + QString::fromLatin1(c.feats));
        const bool adjusted = *c.secondary != 0;
        // Slot 1 holds the primary attack, so its feat bonus must equal that of a sheet built from
        // a bare name and its damage bonus stays whole in each case.
        EXPECT_EQ(Text(sheet, "WeaponFeatBonusEdit", 1), Text(Build(QStringLiteral("Y")), "WeaponFeatBonusEdit", 1));
        EXPECT_EQ(Text(sheet, "WeaponDamageBonusEdit", 1), "3");
        for (int slot = 2; slot <= 3; ++slot) {
            if (adjusted)
                EXPECT_EQ(Text(sheet, "WeaponFeatBonusEdit", slot), c.secondary);
            EXPECT_EQ(Text(sheet, "WeaponDamageBonusEdit", slot), adjusted ? "1" : "3");
        }
        if (adjusted)
            EXPECT_EQ(Text(sheet, "SAfeatBonusEdit"), c.secondary);
        EXPECT_EQ(Text(sheet, "SAdamageBonusEdit"), adjusted ? "1" : "3");
        const QString notes = Text(sheet, "RaceandClassNotesEdit");
        // Without a CR indexOf gives -1, so mid(0) returns the whole text. That is why an empty
        // expectation is compared with the bare "Hit Dice:" label.
        EXPECT_EQ(notes.mid(notes.indexOf(QChar(13)) + 1), *c.notes ? c.notes : "Hit Dice:");
    }
}

TEST_F(ImportTest, HalvingTheDamageBonusTruncatesTowardZero)
{
    struct Case {
        int strength;
        const char* halved;
    };
    // The modifiers are -1, -3, 10, 5 and 1. Rounding down would give -1 for strength 8 and -2 for
    // strength 4, so those two rows tell the ways of halving apart.
    const Case cases[] = {{8, "0"}, {4, "-1"}, {30, "5"}, {20, "2"}, {13, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        // The bonus in the line is added to 10, so the wanted strength has to be given less 10:
        // strength 8 is written as STR|-2.
        CharacterW* sheet = Build(QStringLiteral("X\tBONUS:STAT|STR|%1\tNATURALATTACKS:A,N,1,1|B,N,1,1")
                                      .arg(c.strength - 10));
        EXPECT_EQ(Text(sheet, "WeaponDamageBonusEdit", 2), c.halved);
        // There are only two attacks, so slot 3 has no weapon and must keep the full strength
        // modifier.
        EXPECT_EQ(Text(sheet, "WeaponDamageBonusEdit", 3), Text(sheet, "STRmodEdit")); // empty slot untouched
    }
}

// ---- The shared PCGen race files, built in memory ------------------------------------------------

using SharedRaceFilesCorpus = ImportTest;

// GoogleTest names the suite after the alias, so these tests can be chosen by their own name while
// they share the ImportTest fixture.
TEST_F(SharedRaceFilesCorpus, EveryRaceOfTheSharedFilesBuildsItsSheet)
{
    // The record of a new sheet is taken once, and each race starts from it again, so nothing that
    // one race writes can show in the next. No window is built for the races, of which one file
    // alone has 527.
    const MemoryRecord newSheet = NewSheetRecord();
    // With an empty skill list the racial ranks and class skills would have nothing to match, and
    // the builds below would pass over those steps.
    ASSERT_GT(newSheet.RowCount(QStringLiteral("SkillsListBox")), 0);
    struct Case {
        const char* file;
        int races;
        const char* race;     // one race of the file
        const char* size;     // its SizeEdit
        const char* movement; // its first movement row
        const char* level;    // its ClassEdit and LevelEdit
        const char* note;     // a line of its notes
    };
    // The level column joins class and level with "|", so "|" alone means that both fields are
    // empty.
    const Case cases[] = {
        {"srd_races__phb.lst", 7, "Dwarf", "Medium", "Standard|20", "|", "Starting Feats:1"},
        {"rsrd_races__base.lst", 7, "Halfling", "Small", "Standard|20", "|", "Starting Feats:1"},
        {"rsrd_races_y_z.lst", 10, "Yeth Hound", "Medium", "Standard|40", "Outsider|3",
         "Hit Dice Advancement: Medium: 6, Large: 9"},
        {"srd_races_abc.lst", 43, "Aboleth", "Huge", "Standard|10", "Aberration|8", "Hit Dice:8D8"},
        {"msrd_races.lst", 63, "Ape", "Large", "Standard|30", "Animal|4", "Hit Dice Advancement: Large: 8"},
        {"pcgen_ogc_races_psicrystals.lst", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"rsrd_races.lst", 527, "Aboleth", "Huge", "Standard|10", "Aberration|8",
         "Hit Dice Advancement: Huge: 16, Gargantuan: 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes =
            TestEnv::ReadFile(TestEnv::FixturesFolder() + QStringLiteral("/pcgen-races/") + QString::fromLatin1(c.file));
        ASSERT_FALSE(bytes.isEmpty());
        int races = 0;
        bool found = false;
        // The return inside the callback leaves only that one call, and the reading goes on to the
        // next race. The count is raised first, so races that are not the named one are still
        // counted and have their name and hit dice label checked.
        RaceFileReader::Read(bytes, std::numeric_limits<int>::max(), [&](const CharacterRec& rec) {
            ++races;
            MemorySheet sheet(newSheet);
            RaceSheetBuilder::Fill(rec, sheet);
            const ControlRecord& r = sheet.record;
            EXPECT_EQ(r.Text(QStringLiteral("NameEdit")), rec.MainName);
            EXPECT_TRUE(r.Text(QStringLiteral("RaceandClassNotesEdit")).startsWith(QStringLiteral("Hit Dice:")));
            if (!c.race || rec.MainName != QLatin1String(c.race))
                return;
            found = true;
            EXPECT_EQ(r.Text(QStringLiteral("SizeEdit")), c.size);
            EXPECT_EQ(r.Cell(QStringLiteral("MovementModeList"), 0, 0) + QLatin1Char('|')
                          + r.Cell(QStringLiteral("MovementModeList"), 0, 1),
                      c.movement);
            EXPECT_EQ(r.Text(QStringLiteral("ClassEdit")) + QLatin1Char('|') + r.Text(QStringLiteral("LevelEdit")),
                      c.level);
            // The notes are split so that the expected text must be a whole line; part of a longer
            // line does not count.
            EXPECT_TRUE(r.Text(QStringLiteral("RaceandClassNotesEdit")).split(QChar(13)).contains(QLatin1String(c.note)))
                << r.Text(QStringLiteral("RaceandClassNotesEdit")).toStdString();
        });
        EXPECT_EQ(races, c.races);
        // If the named race never came up, its closer checks would be skipped without a failure.
        // This makes that case fail, and for the file without races it expects that none was
        // found.
        EXPECT_EQ(found, c.race != nullptr);
    }
}

} // namespace
