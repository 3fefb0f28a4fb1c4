#pragma once
// The multi-line texts one application of a rules file adds to (special abilities, feats,
// proficiencies, notes, racial spells, the race information), gathered while the file is read and
// written into the record once at the end, so that a file repeating a section a thousand times
// costs what its lines add, not a thousand writes of the whole growing text.
//
// The texts read and change exactly as the record's writes would have, in the order the sections
// came: a text is read from the record when an applier first touches it, and every question about
// it (is it empty, does it hold a piece) is answered from the text as it stands with what was
// gathered. Write() hands each changed text to the record in one write; the application writes
// before it asks the record's window to recompute anything (Application::Recomputing) and when the
// applier ends.
#include "core/ControlRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <memory>
#include <vector>

namespace ClassApply {

// Whether a text holds a piece anywhere, answered in time proportional to the piece while the text
// grows at its end (a suffix automaton over the text's characters). Letter case counts, as in
// TextContains; the empty piece is always held.
class TextIndex {
public:
    TextIndex();
    void Add(QStringView text);
    bool Contains(QStringView part) const;

private:
    // A state's first transition is held in the state itself (most states have one); the others
    // are in an open-addressed table by (state, character), and listed through m_edges.
    struct State {
        int length;
        int link;
        int to = -1; // the first transition's state, -1 for none
        char16_t c = 0;
        int moreEdges = -1; // the other transitions, as a list through m_edges
    };
    struct Edge {
        char16_t c;
        int nextEdge;
    };
    int Next(int state, char16_t c) const;
    void SetNext(int state, char16_t c, int to);
    void Grow();
    void Extend(char16_t c);

    std::vector<State> m_states;
    std::vector<Edge> m_edges;
    std::vector<quint64> m_keys; // 0 where empty
    std::vector<int> m_targets;
    std::size_t m_used = 0;
    int m_last = 0;
};

class CollectedTexts {
public:
    explicit CollectedTexts(ControlRecord& record) : m_record(record) {}
    CollectedTexts(const CollectedTexts&) = delete;
    CollectedTexts& operator=(const CollectedTexts&) = delete;

    // The text as it stands, with what was gathered.
    QString Text(const QString& control);
    bool IsEmpty(const QString& control);
    // True when the text holds `part` anywhere (TextContains).
    bool Contains(const QString& control, QStringView part);

    // Each line as a line of its own: a CR before it when the text is not empty (AppendLine).
    // No lines change nothing.
    void Append(const QString& control, const QStringList& lines);
    // Each line the text does not hold yet anywhere (as a whole entry or inside a longer one, the
    // lines added before it included), appended as by Append.
    void AppendMissing(const QString& control, const QStringList& lines);
    // `line` and a CR in front of the whole text (the CR also when the text is empty).
    void Prepend(const QString& control, const QString& line);
    // A run appended to a styled field, bold or plain (ControlRecord::AppendStyled). A field takes
    // either styled runs or lines, never both.
    void AppendStyled(const QString& control, const QString& text, bool bold);

    // Writes every text changed since the last Write into the record, one write each (styled runs
    // of the same style joined into one).
    void Write();

private:
    struct Field {
        QStringList front;  // lines put in front, the latest last (it stands first)
        QString body;       // the text read, with what was appended
        std::unique_ptr<TextIndex> index; // over the whole text, built when first asked
        QList<std::pair<QString, bool>> runs; // styled runs not yet written
        bool changed = false;
    };
    Field& At(const QString& control);
    static QString Whole(const Field& field);
    static bool Empty(const Field& field) { return field.front.isEmpty() && field.body.isEmpty(); }
    static TextIndex& IndexOf(Field& field);
    static void AppendOne(Field& field, const QString& line);

    ControlRecord& m_record;
    std::map<QString, Field> m_fields;
    std::vector<QString> m_order; // controls in the order first touched, so writes keep that order
};

} // namespace ClassApply
