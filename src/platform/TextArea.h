#pragma once
// A multi-line edit field. The rest of the program sees CR between lines, as in the files; Qt's
// editor uses LF, so Text() and SetText() convert at this boundary. Tab and Shift-Tab move the
// keyboard focus on and back, as in a one-line field; they type nothing.
//
// Lines wrap at word boundaries, and a word too long for a line of the field wraps anywhere. Qt
// lays out a word that is longer than a line in time that grows with the square of its length,
// so a field that holds a word longer than kLongestWord (a stretch with no line-break opportunity,
// by Qt's own rules) wraps all its lines anywhere instead, which Qt lays out in time linear in the
// text. The text itself is never changed for it. SetText chooses again from the whole new text;
// an edit that makes such a word (a paste, two words joined) switches at once, and the field goes
// on wrapping anywhere until its next SetText.
#include <QTextEdit>

#include <functional>

class TextArea : public QTextEdit {
    Q_OBJECT
public:
    // No line of any field is this wide, so ordinary text keeps its word wrap.
    static constexpr qsizetype kLongestWord = 1024;

    explicit TextArea(QWidget* parent = nullptr);
    QString Text() const;             // lines joined by CR
    void SetText(const QString& text); // CR, LF or CR LF between lines
    void AppendText(const QString& text); // at the end; CR, LF or CR LF between lines
    // Qt's own setters guess whether a text is HTML, and rich text loads the pictures it names by
    // itself: a field takes its text as plain only, through the two above.
    void setText(const QString&) = delete;
    void append(const QString&) = delete;

    // From now on every line for which `isBold` holds shows in bold and every other line does not,
    // whatever put the text there: typing, a paste, a deletion, undo and redo, or the program. For
    // a field whose file keeps no styles and gives back bold exactly such lines, so what the field
    // shows as the user types is what it opens as. Only what is shown follows the rule: the text's
    // own styles and the undo record stay as the edits left them. A text whose lines have the
    // weights the rule gives them costs what it costs in a field without the rule.
    void SetBoldLines(std::function<bool(QStringView line)> isBold);

    // Whether `text` holds a stretch of more than kLongestWord characters with no line-break
    // opportunity. Linear in the text.
    static bool HasLongWord(QStringView text);

signals:
    void TextChange();

protected:
    // A paste or a drop brings its plain text only. Qt takes a markdown text as rich text even in a
    // field that accepts no rich text, and rich text loads the pictures it names by itself.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The document changed at `from`, `added` characters now stand there: wrap anywhere once the
    // blocks touched hold a long word.
    void CheckLongWords(int from, int removed, int added);
    void SetWrapAnywhere(bool anywhere);
    class BoldLines;
    BoldLines* m_boldLines = nullptr; // none: the field shows the styles its text has (owned by the document)

    bool m_checked = false; // the text being put in was checked already (SetText)
};
