/*
 * Reads the untagged character files, where only a line's position says what it means. Sniff must
 * run first: it uses up the opening lines and the name, and leaves the stream at the body.
 * ReadBody then walks one static table of steps, passes over those the layout does not hold, and
 * lets each remaining step take its lines from the shared stream. A step that takes one line too
 * many or too few shifts the values after it. Some steps also use what earlier ones put into the
 * record: the race type needs the race, and the spell rows need the class rows.
 */
#include "charfile/OlderLayouts.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

namespace OlderLayouts {

namespace {

// Which layouts hold a step; Make turns it into the three flags of Step. Not308 stands for both
// the headerless layout and 3.0.3, and no choice here gives a step to the headerless layout alone.
enum Only { All, Only308, Only303, Not308 };

Step Make(StepKind kind, std::vector<QString> controls, Only only = All)
{
    Step s;
    s.kind = kind;
    s.controls = std::move(controls);
    s.headerless = only == All || only == Not308;
    s.v303 = only == All || only == Only303 || only == Not308;
    s.v308 = only == All || only == Only308;
    return s;
}
Step Values(std::vector<QString> controls, Only only = All, int index = -1)
{
    Step s = Make(StepKind::Values, std::move(controls), only);
    s.index = index;
    return s;
}
Step Block(const char* control, const char* endLine, Only only = All)
{
    Step s = Make(StepKind::TextBlock, {QString::fromLatin1(control)}, only);
    s.endLine = QString::fromLatin1(endLine);
    return s;
}
Step Semicolons(const char* list, const char* endLine, bool emptyFirst)
{
    Step s = Make(StepKind::SemicolonRows, {QString::fromLatin1(list)}, Only308);
    s.endLine = QString::fromLatin1(endLine);
    s.emptyFirst = emptyFirst;
    return s;
}

// The order of the calls is the order of the lines in the file, so a step cannot be moved for
// tidiness. After the alignment, a 3.0.3 file has the speed line and then the class, while the
// other two go straight on to the class.
std::vector<Step> BuildSteps()
{
    std::vector<Step> s;
    s.push_back(Values({"RaceEdit", "AlignmentEdit"}));
    s.push_back(Make(StepKind::Speed, {"MovementModeList"}, Only303));
    s.push_back(Values({"ClassEdit", "LevelEdit"}));
    s.push_back(Make(StepKind::ClassRows, {"ClassListBox"}));
    s.push_back(Values({"SizeEdit", "AgeEdit", "GenderEdit", "HeightEdit", "WeightEdit"}));
    s.push_back(Values({"RaceTypeEdit"}, Only308));
    // Must stay after the step that fills RaceEdit, because the rule reads the race back from the
    // record. A 3.0.8 file has a line for the race type instead, read by the step above.
    s.push_back(Make(StepKind::RaceTypeRule, {"RaceTypeEdit"}, Not308));
    s.push_back(Values({"STRadjustEdit", "DEXadjustEdit", "CONadjustEdit", "INTadjustEdit", "WISadjustEdit",
                        "CHAadjustEdit"},
                       Only308));
    s.push_back(Values({"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"}));
    s.push_back(Values({"STRengthEdit", "DEXerityEdit", "CONstitutionEdit", "INTelligenceEdit", "WISdomEdit",
                        "CHArismaEdit"},
                       Only308));
    s.push_back(Values({"BonusAbilityEdit"}));
    s.push_back(Values({"FortBaseSaveEdit", "FortMagicModEdit", "FortMiscModEdit", "FortTempModEdit",
                        "RefBaseSaveEdit", "RefMagicModEdit", "RefMiscModEdit", "RefTempModEdit",
                        "WillBaseSaveEdit", "WillMagicModEdit", "WillMiscModEdit", "WillTempModEdit"}));
    s.push_back(Values({"ACnaturalArEdit", "ACmiscModEdit", "ACMonkLvLEdit", "ACMonkWisEdit"}));
    s.push_back(Values({"HitPointsTotalEdit", "HitPointsCurrentEdit", "SubdualDamageEdit", "DamageReductionEdit",
                        "InitMiscModEdit"}));
    // The conditional saves are added to the rows the list already has, while the movement modes
    // below replace theirs.
    s.push_back(Semicolons("CondSaveList", "CondSaveListEnd", false));
    s.push_back(Semicolons("MovementModeList", "MovementModeListEnd", true));
    s.push_back(Values({"MeleeMiscModEdit", "MeleeTempModEdit", "RangeMiscModEdit", "RangeTempModEdit",
                        "BaseAttackBonusEdit", "NumberAttacksEdit"}));
    s.push_back(Values({"SpecialAttackEdit", "SAfeatBonusEdit", "SAdamageEdit", "SAdamageBonusEdit", "SArangeEdit",
                        "SAweightEdit", "SAtypeEdit", "SAcriticalEdit"}));
    s.push_back(Make(StepKind::Flag, {"SArangedCheckBox"}));
    s.push_back(Values({"SAspecialpropEdit"}));
    s.push_back(Values({"ChallengeRatingEdit", "FaceReachEdit"}));
    s.push_back(Block("WeaponProfEdit", "WeaponProfEnd"));
    s.push_back(Block("ArmorProfEdit", "ArmorProfEnd"));
    // A slot's lines stand together: eight values, the ranged flag and one line of special
    // properties, so 10 lines a weapon and 30 for the three.
    for (int i = 1; i <= 3; ++i) {
        s.push_back(Values({"WeaponNameEdit", "WeaponFeatBonusEdit", "WeaponDamageEdit", "WeaponDamageBonusEdit",
                            "WeaponRangeEdit", "WeaponWeightEdit", "WeaponTypeEdit", "WeaponCriticalEdit"},
                           All, i));
        Step ranged = Make(StepKind::Flag, {"WeaponRangedCheckBox"});
        ranged.index = i;
        s.push_back(ranged);
        s.push_back(Values({"WeaponSpecialPropertiesEdit"}, All, i));
    }
    for (int i = 1; i <= 3; ++i) {
        s.push_back(Values({"ArmorNameEdit", "ArmorBonusEdit", "ArmorMagicBonusEdit", "ArmorSpeedEdit",
                            "ArmorCheckPenaltyEdit", "ArmorMaxDexBonusEdit", "ArmorWeightEdit", "ArmorTypeEdit",
                            "ArmorSpellFailureEdit"},
                           All, i));
        Step shield = Make(StepKind::Flag, {"ArmorShieldCheck"});
        shield.index = i;
        s.push_back(shield);
        s.push_back(Values({"ArmorSpecialPropEdit"}, All, i));
        // Takes no line from the file, so an armor slot is 11 lines long: nine values, the shield
        // flag and the special properties.
        Step inUse = Make(StepKind::ArmorInUse, {"ArmorInUseCheck"});
        inUse.index = i;
        s.push_back(inUse);
    }
    s.push_back(Block("EquipmentEdit", "EquipmentEnd"));
    s.push_back(Block("TreasureEdit", "TreasureEnd"));
    s.push_back(Values({"PlatinumEdit", "GoldEdit", "SilverEdit", "CopperEdit", "ClimateTerrainEdit",
                        "SocialStatusEdit"}));
    s.push_back(Make(StepKind::SkillRows, {"SkillsListBox"}));
    s.push_back(Block("SpecialAbilEdit", "SpecialAbilitiesEnd"));
    s.push_back(Block("FeatsEdit", "FeatsEnd"));
    s.push_back(Values({"MaxRanksCSEdit", "MaxRanksMainEdit", "SkillPointsEdit", "NumberOfFeatsEdit"}));
    s.push_back(Make(StepKind::SpellRows, {"SpellListBox"}));
    s.push_back(Block("SpellListEdit", "SpellsEnd"));
    s.push_back(Block("DescriptionEdit", "DescriptionEnd"));
    s.push_back(Make(StepKind::CreatureSkip, {"PsionicPointsTotalEdit", "PsionicPointsRemainEdit"}));
    s.push_back(Block("RaceInfoEdit", "RaceInfoEditEnd", Only308));
    s.push_back(Block("RaceandClassNotesEdit", "RaceAndClassNotesEditEnd", Only308));
    return s;
}


// A value line: "" once the file has ended.
QString ValueLine(TextInputStream_QZ& in)
{
    // The result does not tell an empty line from the end of the file, so loops that must stop at
    // the end call NextLine themselves.
    QString line;
    in.NextLine(line);
    return line;
}

bool Holds(const Step& s, Layout layout)
{
    switch (layout) {
    case Layout::Headerless:
        return s.headerless;
    case Layout::V303:
        return s.v303;
    case Layout::V308:
        return s.v308;
    case Layout::Tagged:
        // A tagged file has no steps here, so ReadBody would read nothing from it;
        // TaggedFormat::Read handles that layout.
        return false;
    }
    return false;
}

void ReadClassRows(ControlRecord& r, TextInputStream_QZ& in, const QString& list)
{
    r.DeleteAllRows(list);
    QString line;
    bool got = in.NextLine(line);
    while (got && !TextEquals(line, u"ClassListBoxEnd")) {
        // A class whose level is not above 0 is overwritten by the next class.
        const int rows = r.RowCount(list);
        int row = rows - 1;
        // With the lines "Fighter", "0", "Wizard", "3", the first pair makes row 0. Its level is
        // not above 0, so the second pair reuses row 0 and the list ends with Wizard 3 alone.
        if (rows == 0 || Val(r.Cell(list, row, 1)) > 0)
            row = r.AddRow(list, QStringList{QString()});
        r.SetCell(list, row, 0, line);
        r.SetCell(list, row, 1, ValueLine(in));
        got = in.NextLine(line);
    }
    // The last class has no successor to overwrite it, so a level below 1 is dropped here.
    const int rows = r.RowCount(list);
    if (rows > 0 && Val(r.Cell(list, rows - 1, 1)) < 1)
        r.RemoveRow(list, rows - 1);
}

void ReadSemicolonRows(ControlRecord& r, TextInputStream_QZ& in, const Step& s)
{
    const QString& list = s.controls.front();
    if (s.emptyFirst)
        r.DeleteAllRows(list);
    QString line;
    while (in.NextLine(line) && !TextEquals(line, s.endLine)) {
        const QStringList fields = line.split(QLatin1Char(';'));
        // QStringList::value gives an empty text for a missing field, so a line without ";" still
        // makes a row of two cells. Fields after the second are dropped.
        r.AddRow(list, QStringList{fields.value(0), fields.value(1)});
    }
}

void ReadSkillRows(ControlRecord& r, TextInputStream_QZ& in, const QString& list)
{
    QString line;
    bool got = in.NextLine(line);
    r.DeleteAllRows(list);
    // The first line always starts a row; the end line is looked for only after a row.
    while (got) {
        QStringList cells{line};
        // Six more lines complete the row of seven cells. They are not compared with the end line,
        // and a file that ends inside the row leaves the remaining cells empty.
        for (int c = 1; c <= 6; ++c)
            cells.append(ValueLine(in));
        r.AddRow(list, cells);
        got = in.NextLine(line);
        if (TextEquals(line, u"SkillsEnd"))
            break;
    }
}

void ReadSpellRows(ControlRecord& r, TextInputStream_QZ& in, const QString& list, Layout layout)
{
    static const QString classList = QStringLiteral("ClassListBox");
    r.DeleteAllRows(list);
    QString line;
    bool got = in.NextLine(line);
    // Counts the rows added; as the list was emptied first, it is also the number of the next row.
    // Rows come in groups of four, headed by a row with the class name in its first cell.
    int index = 0;
    while (got && !TextEquals(line, u"SpellListBoxEnd")) {
        // Twelve cells; a file that ends inside the row leaves the rest empty.
        QStringList cells;
        for (int c = 0; c < 12; ++c) {
            cells.append(line);
            // Reads one line ahead: after the twelfth cell, `line` holds the start of the next row
            // or the end line, which the outer loop then tests. An end line inside a row is taken
            // as a cell.
            got = in.NextLine(line);
        }
        if (layout == Layout::V303 && index % 4 == 2) {
            // The caster level row: the level of the class that heads the group.
            const QString className = r.Cell(list, index - 2, 0);
            const int classes = r.RowCount(classList);
            for (int k = 0; k < classes; ++k) {
                // For row 6 the group's head is row 4. If that names "Wizard" and the class list
                // has Wizard at 5, the first cell becomes "Spell Level:5". When several classes
                // match, the last one counts; with no match the file's own text stays. The class
                // rows must have been read by then.
                if (TextEquals(r.Cell(classList, k, 0), className))
                    cells[0] = QStringLiteral("Spell Level:") + r.Cell(classList, k, 1);
            }
        }
        const int row = r.AddRow(list, cells);
        if (index % 4 == 0)
            r.SetCellBold(list, row, 0, true);
        ++index;
    }
}

void ReadBlock(ControlRecord& r, TextInputStream_QZ& in, const Step& s)
{
    const QString& control = s.controls.front();
    // The block is added to what the control already holds, so an empty block does not clear it.
    const QString before = r.Text(control, s.index);
    QString text = before;
    QString line;
    while (in.NextLine(line) && !TextEquals(line, s.endLine)) {
        // No CR is put in while the text is empty, so blank lines at the start vanish but later
        // ones stay: "", "A", "", "B" becomes "A", CR, CR, "B".
        if (!text.isEmpty())
            text += kCR;
        text += line;
    }
    // A block that added nothing causes no write to the control.
    if (text != before)
        r.SetText(control, text, s.index);
}

} // namespace

const std::vector<Step>& Steps()
{
    // Built once, at the first call, and kept until the program ends, so the reference stays valid
    // for callers.
    static const std::vector<Step> steps = BuildSteps();
    return steps;
}

Layout Sniff(TextInputStream_QZ& in, QString* name)
{
    const QString line1 = ValueLine(in);
    Layout layout = Layout::Headerless;
    QString n;
    if (TextEquals(line1, u"Version 3.0.3")) {
        layout = Layout::V303;
        n = ValueLine(in);
    } else if (TextEquals(line1, u"Oakenmirror Character Record")) {
        const QString line2 = ValueLine(in);
        if (TextEquals(line2, u"Version 3.0.8"))
            layout = Layout::V308;
        else if (TextEquals(line2, u"Version 3.0.8 Tagged"))
            layout = Layout::Tagged;
        // In a tagged file the name is an element of its own, so the stream is left right after
        // the version line for the tagged reader.
        if (layout != Layout::Tagged)
            n = ValueLine(in);
    } else {
        // Without a header the first line is already the name. It has been taken from the stream,
        // so it is used here and not read again.
        n = line1;
    }
    if (name)
        *name = n;
    return layout;
}

void ReadBody(ControlRecord& r, TextInputStream_QZ& in, Layout layout)
{
    for (const Step& s : Steps()) {
        if (!Holds(s, layout))
            continue;
        switch (s.kind) {
        case StepKind::Values:
            // A file cut short sets the remaining controls to empty texts; it does not leave them
            // as they were, as the tagged reader does for its fixed elements.
            for (const QString& c : s.controls)
                r.SetText(c, ValueLine(in), s.index);
            break;
        case StepKind::Flag:
            // Any text other than True clears the box, and so does the end of the file.
            r.SetFlag(s.controls.front(), TextEquals(ValueLine(in), u"True"), s.index);
            break;
        case StepKind::TextBlock:
            ReadBlock(r, in, s);
            break;
        case StepKind::ClassRows:
            ReadClassRows(r, in, s.controls.front());
            break;
        case StepKind::SemicolonRows:
            ReadSemicolonRows(r, in, s);
            break;
        case StepKind::SkillRows:
            ReadSkillRows(r, in, s.controls.front());
            break;
        case StepKind::SpellRows:
            ReadSpellRows(r, in, s.controls.front(), layout);
            break;
        case StepKind::Speed: {
            const QString line = ValueLine(in);
            const qsizetype space = line.indexOf(QLatin1Char(' '));
            const QString& list = s.controls.front();
            // "30 feet" gives "30", and a line without a blank is taken whole. The speed goes into
            // the second cell of row 0 if the list has a row; otherwise the line is used up and
            // nothing is stored.
            if (r.RowCount(list) > 0)
                r.SetCell(list, 0, 1, space < 0 ? line : line.left(space));
            break;
        }
        case StepKind::RaceTypeRule:
            r.SetText(s.controls.front(), TextEquals(r.Text(QStringLiteral("RaceEdit")), u"Hengeyokai")
                                              ? QStringLiteral("ShapeChanger")
                                              : QStringLiteral("Humanoid"));
            break;
        case StepKind::CreatureSkip: {
            QString line = ValueLine(in);
            // The extra line is optional: if it is there, the next line is the psionic total,
            // otherwise the line just read is the total itself. Either way the line after the
            // total gives the remaining points.
            if (TextContains(line, u"Creature"))
                line = ValueLine(in);
            r.SetText(s.controls[0], line);
            r.SetText(s.controls[1], ValueLine(in));
            break;
        }
        case StepKind::ArmorInUse:
            r.SetFlag(s.controls.front(), true, s.index);
            break;
        }
    }
}

} // namespace OlderLayouts
