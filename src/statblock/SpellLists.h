#pragma once
// The spell lists by class and the cleric domains, read from the spell files when the stat block
// window opens and kept for its life.
#include <QString>
#include <QStringList>

class SpellLists {
public:
    // Position 0 holds the empty text, in which no spell is found.
    QStringList SpellListbyClass{QString()};
    QStringList SpellsByDomain{QString()};
};
