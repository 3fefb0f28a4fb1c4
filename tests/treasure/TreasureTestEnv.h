#pragma once
// Surroundings of the treasure tests: a temporary data folder whose "Magic Item Lists" a test fills
// with the few lists it needs, and scripted dice.
#include "TreasureLists.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class TreasureTest : public OakTest {
protected:
    void TearDown() override
    {
        Random::ClearScript();
        OakTest::TearDown();
    }

    QString ListsDir() const { return TreasureLists::Folder(DataDir()); }
    void WriteList(const QString& name, const QStringList& lines) const { TreasureLists::Write(DataDir(), name, lines); }
    static void Dice(const std::deque<int>& rolls) { TreasureLists::Dice(rolls); }
    static int DiceLeft() { return TreasureLists::DiceLeft(); }
};
