#pragma once
// The stat block text as it is made: runs of text, each in one style (plain, bold or italic), in
// the order they were appended. This is the source of what the stat block window shows, saves and
// prints; the window's field only displays it. Lines inside the runs end with CR, as everywhere in
// the program. No widgets: the builders append to it from a character record, tests read it run by
// run.
#include <QString>

#include <QtGlobal>

#include <vector>

class QFont;
class QTextDocument;

enum class RunStyle { Plain, Bold, Italic };

struct Run {
    QString text;
    RunStyle style = RunStyle::Plain;

    bool operator==(const Run&) const = default;
};

class StyledText {
public:
    // Appends one run at the end, also an empty one (the blocks are made of a fixed sequence of
    // runs, and a run that came out empty is still part of it).
    void Append(const QString& text, RunStyle style);
    void Append(const StyledText& more);
    void Clear() { m_runs.clear(); }

    const std::vector<Run>& Runs() const { return m_runs; }
    bool IsEmpty() const;
    // The text of all runs, without styles.
    QString PlainText() const;
    // The text after the last CR (all of it when there is none).
    QString LastLine() const;

    // The runs split after every occurrence of `separator` in the text (styles kept): each piece
    // ends with the separator, and what follows the last one belongs to the last piece. A text
    // without the separator is one piece; an empty text gives none.
    std::vector<StyledText> SplitAfter(const QString& separator) const;

    bool operator==(const StyledText&) const = default;

private:
    std::vector<Run> m_runs;
};

// The style's name as the styled-text calls take it: "plain", "bold", "italic".
QString StyleName(RunStyle style);

// Fills `document` with the runs in `font` (bold and italic by run), black on white, CR as
// paragraph ends: the form the window shows and a word processor reads.
void FillDocument(QTextDocument& document, const StyledText& text, const QFont& font);

// Where the display lines of `document` that a soft wrap began start: their positions in the
// document's text, in order (a line that begins after a line end is not one). Lays the document
// out first where it is not laid out yet.
std::vector<qsizetype> SoftWraps(const QTextDocument& document);
