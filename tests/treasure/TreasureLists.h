#pragma once
// Writing the few magic item lists a treasure test needs into a temporary data folder, and scripting
// the dice that come next.
#include "common/TestEnv.h"

#include "core/MacRoman.h"
#include "core/Random.h"

#include <QDir>
#include <QStringList>

#include <deque>

namespace TreasureLists {

inline QString Folder(const QString& dataDir)
{
    return dataDir + QStringLiteral("/Magic Item Lists");
}

// Writes the list `name` into the data folder `dataDir`: its lines in MacRoman, each ended by CR.
inline void Write(const QString& dataDir, const QString& name, const QStringList& lines)
{
    QDir().mkpath(Folder(dataDir));
    TestEnv::WriteFile(Folder(dataDir) + u'/' + name, MacRoman::Encode(lines.join(u'\r') + u'\r'));
}

// The dice that come next, in order, and how many of them are still to come.
inline void Dice(const std::deque<int>& rolls)
{
    Random::Script(rolls);
}
inline int DiceLeft()
{
    return Random::ScriptLeft();
}

} // namespace TreasureLists
