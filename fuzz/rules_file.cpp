// Rules files (class, creature class and race files): the lines, the type line, the Open Gaming
// Content line, the sections the editors and the sheet look up, and whether a file holds a class.
#include "FuzzSupport.h"

#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::AsFile(data, size);
    const QStringList lines = RulesFile::ReadLines(path);
    (void)RulesFile::TypeLine(lines);
    // What a generator, Level+ or Multi Class makes of the file found as a class file: a class only
    // when its kind line is one of the kinds, and that line is the type line every other reader sees.
    {
        const RulesFile::ClassKindLine kind =
            RulesFile::ReadClassKindLine(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        using Verdict = RulesFile::ClassKindLine::Verdict;
        FUZZ_CHECK((kind.verdict == Verdict::Class)
                   == (RulesFile::IsTypeLineOf(RulesFile::Kind::CharacterClass, kind.line)
                       || RulesFile::IsTypeLineOf(RulesFile::Kind::CreatureClass, kind.line)));
        if (kind.verdict == Verdict::Class || kind.verdict == Verdict::NoKind)
            FUZZ_CHECK(kind.number >= 1 && kind.line == RulesFile::TypeLine(lines));
        else
            FUZZ_CHECK(kind.number == 0 && kind.line.isEmpty());
    }
    (void)RulesFile::IsOpenContent(lines);
    for (RulesFile::Kind kind : {RulesFile::Kind::CharacterClass, RulesFile::Kind::CreatureClass, RulesFile::Kind::Race})
        (void)RulesFile::VerifyValidFile(kind, path);
    for (const char* section : {"HitDie", "BaseAttack", "Saves", "SpellsPerDay", "SpellsKnown", "SkillPoints",
                                "Proficiencies", "Abilities", "Size", "HitPointAdjustment", "SpecialAbilities"}) {
        const QString name = QString::fromLatin1(section);
        (void)Sections::FindSection(lines, RulesFile::StartLine(name), RulesFile::EndLine(name));
        (void)Sections::ValueLines(lines, RulesFile::StartLine(name), 20);
    }
    (void)Sections::FindSection(lines, u"StartClassSkills", u"EndClassSkills");
    for (const QString& line : lines)
        (void)Sections::Field(line, u',', 3);
    // The multi-line texts the editors keep read back as they were written.
    const QString text = Sections::LinesToText(lines);
    FUZZ_CHECK(Sections::LinesToText(Sections::TextToLines(text)) == text);
    // The lines written out read back as they were.
    TextInputStream_QZ written(Sections::Writer().Lines(lines).Bytes());
    QStringList back;
    while (!written.AtEOF())
        back << written.ReadLine();
    FUZZ_CHECK(back == lines);
    return 0;
}
