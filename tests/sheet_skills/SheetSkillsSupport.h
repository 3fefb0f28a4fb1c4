#pragma once
// Shared surroundings of the sheet's skills, spells, pickers and life tests.
#include "common/TestEnv.h"
#include "sheet/layout/CharacterW.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

// Sheets delete themselves when closed; the guard deletes one a test leaves open.
struct SheetGuard {
    QPointer<CharacterW> sheet{CharacterW::OpenNew()};
    ~SheetGuard() { delete sheet.data(); }
    CharacterW* operator->() const { return sheet.data(); }
    CharacterW* get() const { return sheet.data(); }
};

// A skill list file's bytes: the Open Gaming Content line, then `lines`, CR line ends.
inline QByteArray SkillFile(const QStringList& lines)
{
    QByteArray bytes = "#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a\r";
    for (const QString& line : lines)
        bytes += line.toLatin1() + '\r';
    return bytes;
}
