/*
 * Gathers the changes to the record's text fields and writes them back together, answering
 * questions about each text from the copy held here. A field is read from the record at its first
 * touch; appends, prepends and styled runs then change only that copy until Write hands it over.
 * Searches use a TextIndex, which must receive the same characters as the body in the same order,
 * or be dropped as a prepend does. Inside the index, Extend adds one character and Contains
 * follows transitions from state 0.
 */
#include "classapply/CollectedTexts.h"

#include "core/TextUtil.h"

namespace ClassApply {

// --- TextIndex --------------------------------------------------------------------------------
// A suffix automaton: every piece of the text is a path from state 0. Adding a character extends
// it in constant time on average; a piece is held when its path exists.

namespace {

// A transition's key: never 0, which marks an empty slot.
quint64 Key(int state, char16_t c)
{
    // The low 16 bits take the character, the bits above the state: state 1 with 'A' (65) gives
    // 65536 + 65 + 1 = 65602.
    return ((quint64(quint32(state)) << 16) | c) + 1;
}

std::size_t Slot(quint64 key, std::size_t mask)
{
    // The mask works as a remainder only because the table size is a power of two: 64, then
    // doubled.
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

} // namespace

TextIndex::TextIndex() : m_keys(64, 0), m_targets(64, -1)
{
    // State 0 stands for the empty piece; its link of -1 ends the walks in Extend.
    m_states.push_back({0, -1});
}

void TextIndex::Add(QStringView text)
{
    for (const QChar c : text)
        Extend(c.unicode());
}

bool TextIndex::Contains(QStringView part) const
{
    int state = 0;
    for (const QChar c : part) {
        state = Next(state, c.unicode());
        if (state < 0)
            return false;
    }
    return true;
}

int TextIndex::Next(int state, char16_t c) const
{
    const State& s = m_states[std::size_t(state)];
    if (s.to >= 0 && s.c == c)
        return s.to;
    if (s.moreEdges < 0)
        return -1;
    const quint64 key = Key(state, c);
    const std::size_t mask = m_keys.size() - 1;
    for (std::size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        if (m_keys[i] == key)
            return m_targets[i];
        if (m_keys[i] == 0)
            return -1;
    }
}

void TextIndex::SetNext(int state, char16_t c, int to)
{
    State& s = m_states[std::size_t(state)];
    if (s.to < 0 || s.c == c) {
        s.c = c;
        s.to = to;
        return;
    }
    const quint64 key = Key(state, c);
    const std::size_t mask = m_keys.size() - 1;
    for (std::size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        // Redirecting a known transition leaves m_edges alone, since that list holds only
        // characters and the target lives in the table.
        if (m_keys[i] == key) {
            m_targets[i] = to;
            return;
        }
        if (m_keys[i] == 0) {
            m_keys[i] = key;
            m_targets[i] = to;
            break;
        }
    }
    m_edges.push_back({c, s.moreEdges});
    s.moreEdges = int(m_edges.size()) - 1;
    // At most half full, so a search meets an empty slot soon.
    if (++m_used * 2 > m_keys.size())
        Grow();
}

void TextIndex::Grow()
{
    std::vector<quint64> keys(m_keys.size() * 2, 0);
    std::vector<int> targets(keys.size(), -1);
    const std::size_t mask = keys.size() - 1;
    for (std::size_t j = 0; j < m_keys.size(); ++j) {
        if (m_keys[j] == 0)
            continue;
        // The mask has changed, so each key must be placed anew; the old slot numbers mean nothing
        // here.
        std::size_t i = Slot(m_keys[j], mask);
        while (keys[i] != 0)
            i = (i + 1) & mask;
        keys[i] = m_keys[j];
        targets[i] = m_targets[j];
    }
    m_keys.swap(keys);
    m_targets.swap(targets);
}

void TextIndex::Extend(char16_t c)
{
    const int added = int(m_states.size());
    m_states.push_back({m_states[std::size_t(m_last)].length + 1, -1});
    int p = m_last;
    // Every ending of the old text that could not yet be followed by c now leads to the new state.
    while (p >= 0 && Next(p, c) < 0) {
        SetNext(p, c, added);
        p = m_states[std::size_t(p)].link;
    }
    if (p < 0) {
        m_states[std::size_t(added)].link = 0;
    } else {
        const int q = Next(p, c);
        if (m_states[std::size_t(p)].length + 1 == m_states[std::size_t(q)].length) {
            m_states[std::size_t(added)].link = q;
        } else {
            // State q also stands for longer pieces that do not end here, so its short ones are
            // split off. For "abb", the second b finds state 2 (length 2) from state 0, and clone
            // 4 of length 1 takes over "b".
            const int clone = int(m_states.size());
            State copy = m_states[std::size_t(q)];
            copy.length = m_states[std::size_t(p)].length + 1;
            // Table entries are keyed by state number, so the clone cannot share q's list; its
            // further transitions are entered one by one below.
            copy.moreEdges = -1;
            m_states.push_back(copy);
            for (int e = m_states[std::size_t(q)].moreEdges; e >= 0; e = m_edges[std::size_t(e)].nextEdge) {
                // Copied out first, because SetNext may grow m_edges and move its elements.
                const char16_t edge = m_edges[std::size_t(e)].c;
                SetNext(clone, edge, Next(q, edge));
            }
            while (p >= 0 && Next(p, c) == q) {
                SetNext(p, c, clone);
                p = m_states[std::size_t(p)].link;
            }
            m_states[std::size_t(q)].link = clone;
            m_states[std::size_t(added)].link = clone;
        }
    }
    m_last = added;
}

// --- CollectedTexts ---------------------------------------------------------------------------

CollectedTexts::Field& CollectedTexts::At(const QString& control)
{
    auto it = m_fields.find(control);
    if (it == m_fields.end()) {
        it = m_fields.emplace(control, Field{}).first;
        it->second.body = m_record.Text(control);
        m_order.push_back(control);
    }
    return it->second;
}

QString CollectedTexts::Whole(const Field& field)
{
    QString text;
    // Prepending A, then B, to a body C reads B, CR, A, CR, C.
    for (auto line = field.front.crbegin(); line != field.front.crend(); ++line)
        text += *line + kCR;
    return text + field.body;
}

TextIndex& CollectedTexts::IndexOf(Field& field)
{
    if (!field.index) {
        field.index = std::make_unique<TextIndex>();
        field.index->Add(Whole(field));
    }
    return *field.index;
}

void CollectedTexts::AppendOne(Field& field, const QString& line)
{
    // Tested before the body changes, and lines in front count too. An empty line added to an
    // empty text leaves it empty, so the next line still gets no CR.
    if (!Empty(field)) {
        field.body += kCR;
        if (field.index)
            field.index->Add(QStringView(&kCR, 1));
    }
    field.body += line;
    if (field.index)
        field.index->Add(line);
}

QString CollectedTexts::Text(const QString& control)
{
    return Whole(At(control));
}

bool CollectedTexts::IsEmpty(const QString& control)
{
    return Empty(At(control));
}

bool CollectedTexts::Contains(const QString& control, QStringView part)
{
    return IndexOf(At(control)).Contains(part);
}

void CollectedTexts::Append(const QString& control, const QStringList& lines)
{
    // Returns before At, so the record is not even read for an empty list.
    if (lines.isEmpty())
        return;
    Field& field = At(control);
    for (const QString& line : lines)
        AppendOne(field, line);
    field.changed = true;
}

void CollectedTexts::AppendMissing(const QString& control, const QStringList& lines)
{
    Field& field = At(control);
    TextIndex& index = IndexOf(field);
    for (const QString& line : lines) {
        // The index grows with each AppendOne, so a line repeated within the list is added once;
        // an empty line is always skipped.
        if (index.Contains(line))
            continue;
        AppendOne(field, line);
        field.changed = true;
    }
}

void CollectedTexts::Prepend(const QString& control, const QString& line)
{
    Field& field = At(control);
    field.front << line;
    // The index only follows appends: a new beginning needs a new one.
    field.index.reset();
    field.changed = true;
}

void CollectedTexts::AppendStyled(const QString& control, const QString& text, bool bold)
{
    Field& field = At(control);
    // The body follows the run so that later questions see it, but changed stays false: Write
    // sends the runs themselves, not the whole text.
    field.body += text;
    if (field.index)
        field.index->Add(text);
    if (!field.runs.isEmpty() && field.runs.back().second == bold)
        field.runs.back().first += text;
    else
        field.runs.append({text, bold});
}

void CollectedTexts::Write()
{
    for (const QString& control : m_order) {
        Field& field = m_fields.at(control);
        for (const auto& [text, bold] : field.runs)
            m_record.AppendStyled(control, text, bold);
        // Without this a second Write would append the same runs again.
        field.runs.clear();
        if (!field.changed)
            continue;
        // Folding the front lines into the body leaves the whole text as it was, so an existing
        // index stays valid.
        field.body = Whole(field);
        field.front.clear();
        field.changed = false;
        m_record.SetText(control, field.body);
    }
}

} // namespace ClassApply
