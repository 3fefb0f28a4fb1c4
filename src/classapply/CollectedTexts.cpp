#include "classapply/CollectedTexts.h"

#include "core/TextUtil.h"

namespace ClassApply {

// --- TextIndex --------------------------------------------------------------------------------
// A suffix automaton: every piece of the text is a path from state 0. Adding a character extends
// it in constant time on average; a piece is held when its path exists.

TextIndex::TextIndex()
{
    m_states.push_back({0, -1, -1});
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

void TextIndex::SetNext(int state, char16_t c, int to)
{
    const auto it = m_to.find(Key(state, c));
    if (it != m_to.end()) {
        *it = to;
        return;
    }
    m_to.insert(Key(state, c), to);
    m_edges.push_back({c, m_states[std::size_t(state)].firstEdge});
    m_states[std::size_t(state)].firstEdge = int(m_edges.size()) - 1;
}

void TextIndex::Extend(char16_t c)
{
    const int added = int(m_states.size());
    m_states.push_back({m_states[std::size_t(m_last)].length + 1, -1, -1});
    int p = m_last;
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
            const int clone = int(m_states.size());
            m_states.push_back({m_states[std::size_t(p)].length + 1, m_states[std::size_t(q)].link, -1});
            for (int e = m_states[std::size_t(q)].firstEdge; e >= 0; e = m_edges[std::size_t(e)].nextEdge) {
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
        field.runs.clear();
        if (!field.changed)
            continue;
        field.body = Whole(field);
        field.front.clear();
        field.changed = false;
        m_record.SetText(control, field.body);
    }
}

} // namespace ClassApply
