#include "classapply/ReadClassFile.h"

#include "classapply/Application.h"
#include "classapply/ClassAppliers.h"
#include "classapply/CreatureClassApplier.h"
#include "classapply/RaceAppliers.h"
#include "classapply/SharedSteps.h"
#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"
#include "rulesdata/RulesFile.h"
#include "shell/App.h"
#include "shell/CharacterWindow.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// A new sheet holds one template spell group; a sheet whose class filled none keeps no spell list.
void RemoveUnusedSpellGroup(ControlRecord& r)
{
    const QString spells = u"SpellListBox"_s;
    if (r.RowCount(spells) > 0 && r.Cell(spells, 0, 0).isEmpty())
        r.DeleteAllRows(spells);
}

// The race file found at `file` ("" for none), unless the program refuses to read it: then no
// file, and why.
App::RulesFileToApply RaceFileToApply(const QString& file)
{
    App::RulesFileToApply found;
    if (file.isEmpty())
        return found;
    if (const OutsideFiles::Refusal refusal = OutsideFiles::Check(file, OutsideFiles::Kind::RulesData);
        OutsideFiles::Refused(refusal))
        found.refusal = OutsideFiles::RefusalMessage(file, OutsideFiles::Kind::RulesData, refusal);
    else
        found.path = file;
    return found;
}

// How a message shows a kind line that names no kind of class.
QString KindLineShown(const QString& line)
{
    if (line.trimmed().isEmpty())
        return u"is blank"_s;
    for (const QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return u"holds control characters, such as the NUL bytes a crash can leave"_s;
    // A line may be as long as the file: the message shows its start.
    constexpr qsizetype kShown = 60;
    return u"reads \"%1\""_s.arg(line.size() > kShown ? line.left(kShown) + u'\u2026' : line);
}

// Why the class file at `file`, read whole as `bytes`, cannot be used; "" when it can, and then
// `kind` is its kind line.
QString ClassContentRefusal(const QString& file, const QByteArray& bytes, QString& kind)
{
    using Verdict = RulesFile::ClassKindLine::Verdict;
    const RulesFile::ClassKindLine found = RulesFile::ReadClassKindLine(bytes);
    const QString name = OutsideFiles::ShownName(file);
    const QString kinds = u"\"%1\", \"%2\" or \"%3\""_s.arg(QLatin1String(RulesFile::kStandardClassType),
                                                           QLatin1String(RulesFile::kPrestigeClassType),
                                                           QLatin1String(RulesFile::kCreatureClassType));
    switch (found.verdict) {
    case Verdict::Class: kind = found.line; return QString();
    case Verdict::Empty: return u"The class file \"%1\" cannot be used: it is empty."_s.arg(name);
    case Verdict::CommentsOnly:
        return u"The class file \"%1\" cannot be used: every line of it is a comment, so none names its kind of "
               u"class (%2)."_s
            .arg(name, kinds);
    case Verdict::NoKind:
        return u"The class file \"%1\" cannot be used: line %2, its first line that is not a comment, %3; that "
               u"line must name the kind of class, %4, and nothing else."_s
            .arg(name, QString::number(found.number), KindLineShown(found.line), kinds);
    }
    return QString();
}

// The class file found at `file` ("" for none), unless it cannot be used: then no file, and why.
// It is read whole here, through the one way in, so that a file the program refuses (too large, no
// regular file), one the user may not read, and one that holds no class are all told before anything
// is applied, and go as a missing file goes. A file gone since it was found is a missing one.
App::RulesFileToApply ClassFileToApply(const QString& file)
{
    App::RulesFileToApply found;
    if (file.isEmpty())
        return found;
    const OutsideFiles::Result read = OutsideFiles::Read(file, OutsideFiles::Kind::RulesData);
    if (read.refusal == OutsideFiles::Refusal::Missing)
        return found;
    if (!read.ok()) {
        found.refusal = OutsideFiles::RefusalMessage(file, OutsideFiles::Kind::RulesData, read.refusal);
        return found;
    }
    found.refusal = ClassContentRefusal(file, read.bytes, found.kind);
    found.holdsNoClass = !found.refusal.isEmpty();
    if (!found.holdsNoClass)
        found.path = file;
    return found;
}

} // namespace

namespace App {

QString MissingClassFileMessage(const QString& className)
{
    return u"The class file \"%1\" was not found in the data folder (ClassFiles, CreatureClassFiles or their "
           u"twins in UserData). The character was not completed."_s
        .arg(className);
}

RulesFileToApply FindClassFileToApply(const QString& className)
{
    // The class name may have been typed: it only ever names a file inside the data folders.
    return ClassFileToApply(Paths::IsBareFileName(className) ? Orlek::FindClassFile(className) : QString());
}

RulesFileToApply FindRaceFileToApply(const QString& raceName)
{
    return RaceFileToApply(ClassApply::FindRaceFile(raceName));
}

ClassFileOutcome ReadClassFile(CharacterWindow* window, const GenerationOptions& options)
{
    return ReadClassFile(window->Record(), window->Recomputing(), options);
}

ClassFileOutcome ReadClassFile(ControlRecord& character, CharacterRecompute& recompute,
                               const GenerationOptions& options)
{
    ClassFileOutcome outcome;
    ClassApply::Application target(character, recompute, options);
    const QString className = character.Text(u"ClassEdit"_s);
    const RulesFileToApply found = FindClassFileToApply(className);
    const QString& classFile = found.path;
    if (classFile.isEmpty()) {
        outcome.completed = false;
        outcome.noClassFile = true;
        outcome.failure = found.refusal.isEmpty() ? MissingClassFileMessage(className) : found.refusal;
        return outcome;
    }

    outcome.kind = found.kind;
    try {
        if (outcome.kind == QLatin1String(RulesFile::kStandardClassType)) {
            ClassApply::ReadInitalRaceItems(target);
            ClassApply::ReadCHclassFile(target, classFile);
            ClassApply::ReadFinalRaceItems(target);
        } else if (outcome.kind == QLatin1String(RulesFile::kCreatureClassType)) {
            if (!ClassApply::ValidBaseAttackMultiplier(classFile)) {
                outcome.completed = false;
                outcome.failure = ClassApply::InvalidMultiplierMessage(className);
                return outcome;
            }
            ClassApply::ReadCRclassFile(target, classFile);
        }
    } catch (const ExpressionError& error) {
        outcome.completed = false;
        outcome.failure = u"The class \"%1\" could not be applied: a skill point formula of the startup rules "
                          u"could not be evaluated (%2)."_s
                              .arg(className, error.getText());
        return outcome;
    } catch (const std::exception&) {
        outcome.completed = false;
        outcome.failure = UnhandledExceptionMessage(std::current_exception());
        return outcome;
    }
    RemoveUnusedSpellGroup(character);
    outcome.extraHitPoints = target.extraHitPoints;
    return outcome;
}

} // namespace App
