#pragma once
// A character held in plain maps, without a window: for building a character before any sheet
// exists (a generator, the import), for comparing characters, and for testing the file layouts.
// Unknown controls read as empty and come into being when written; nothing runs on a write.
#include "charfile/CharacterRecord.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <vector>

class MemoryRecord : public CharacterRecord {
public:
    using Rows = std::vector<QStringList>;

    QMap<QString, QString> texts;
    QMap<QString, bool> flags;
    QMap<QString, Rows> lists;
    QSet<QString> bold; // "list:row:column"
    QStringList styled; // "b:" or "p:" + text, in order

    static QString Key(const QString& c, int i) { return i < 0 ? c : c + "#" + QString::number(i); }

    QString Text(const QString& c, int i = -1) const override { return texts.value(Key(c, i)); }
    void SetText(const QString& c, const QString& t, int i = -1) override { texts[Key(c, i)] = t; }
    bool Flag(const QString& c, int i = -1) const override { return flags.value(Key(c, i)); }
    void SetFlag(const QString& c, bool v, int i = -1) override { flags[Key(c, i)] = v; }
    int RowCount(const QString& l) const override { return int(lists.value(l).size()); }
    QString Cell(const QString& l, int r, int c) const override { return lists.value(l).at(r).value(c); }
    void SetCell(const QString& l, int r, int c, const QString& t) override
    {
        QStringList& row = lists[l].at(r);
        while (row.size() <= c)
            row.append(QString());
        row[c] = t;
    }
    int AddRow(const QString& l, const QStringList& cells) override
    {
        lists[l].push_back(cells);
        return int(lists[l].size()) - 1;
    }
    void RemoveRow(const QString& l, int r) override { lists[l].erase(lists[l].begin() + r); }
    void DeleteAllRows(const QString& l) override { lists[l].clear(); }
    void SetCellBold(const QString& l, int r, int c, bool b) override
    {
        const QString k = l + ":" + QString::number(r) + ":" + QString::number(c);
        if (b)
            bold.insert(k);
        else
            bold.remove(k);
    }
    void AppendStyled(const QString& c, const QString& t, bool b) override
    {
        texts[c] += t;
        styled.append((b ? "b:" : "p:") + t);
    }
};
