#pragma once
// The spell lists by class and the cleric domains, read from the spell files when the stat block
// window opens and kept for its life; the spell line of a block finds a spell's level in them.
//
// A spell list entry is one text per spell file: the class key (the file's first column title less
// " Spells" or " Powers": "Cleric", "Sorcerer and Wizard", "Psionic"), then one ";" field per
// level line of the file, the level's digit, "." and the names of its spells separated by ",":
// "Cleric;0.Light,Guidance;1.Bless". A domain entry is the domain's name, its granted power and its
// nine spells of levels 1 to 9, separated by ";". Both lists begin with the empty text at position
// 0, in which nothing is found.
//
// Spell files are list files lying directly in ":OakenmirrorData:Spells" (the shipped "Psionic
// Combat Modes" left out) and then ":OakenmirrorData:UserData:Spells"; the domains are read from
// the shipped "Cleric Spells", after its line "CLERIC DOMAINS". A file that cannot be read is
// empty. No widgets.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class SpellLists {
public:
    // Position 0 holds the empty text, in which no spell is found.
    QStringList SpellListbyClass{QString()};
    QStringList SpellsByDomain{QString()};

    // What one line of a spell file adds to its entry: "Cleric;" for the column titles, ";1." for a
    // level line, "Bless," for a spell line, "" for anything else, and kBailOut at "CLERIC DOMAINS".
    static QString ExtractSpellString(const QString& line);
    static inline const QString kBailOut = QStringLiteral("BAIL OUT");
    // The entry of one spell file's text.
    static QString ReadSpellFile(const QByteArray& bytes);
    // The domain entries of the cleric spell file's text.
    static QStringList ReadDomains(const QByteArray& bytes);
    // The level of the first field of `entry` that lists `spell`, or -1.
    static int FindSpellInList(const QString& entry, const QString& spell);

    // Reads every spell file of the two folders, shipped first, each folder in name order.
    void PopulateSpellLists();
    // Reads the domains of the shipped "Cleric Spells".
    void PopulateDomainSpellsLists();

    // The position of the first entry (from 1) whose class key is `key`, or 0.
    int EntryOf(const QString& key) const;
    // FindSpellInList on the entry at `position`, answered from an index built once per entry.
    int LevelIn(int position, const QString& spell) const;
    // The position of the first domain entry (from 1) named `domain`, or 0 for none.
    int DomainOf(const QString& domain) const;

private:
    mutable std::vector<QHash<QString, int>> m_levels; // by entry position, built on first use
};
