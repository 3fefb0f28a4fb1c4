#pragma once
// A multi-line edit field. The rest of the program sees CR between lines, as in the files; Qt's
// editor uses LF, so Text() and SetText() convert at this boundary. Tab and Shift-Tab move the
// keyboard focus on and back, as in a one-line field; they type nothing.
//
// The field gives back every character it was given, typed, pasted or set, as it holds it (a
// no-break space stays one), and every line break, however it came, is a line of its own: Return,
// Shift+Return, Enter and Shift+Enter (the keypad's too), and CR, LF, CR LF and Unicode's line and
// paragraph separators typed, in a paste or in a text set. Qt's own editor would type Shift+Return as a line
// separator, which breaks the line on screen inside one line of the field (its other lines, such
// as the bold ones below, then show otherwise than the file gives them back), and its plain text
// turns no-break spaces into blanks.
//
// Lines wrap at word boundaries, and a word too long for a line of the field wraps anywhere. Qt
// lays out a word that is longer than a line in time that grows with the square of its length,
// so a field that holds a word longer than kLongestWord (a stretch with no line-break opportunity,
// by Qt's own rules) wraps all its lines anywhere instead, which Qt lays out in time linear in the
// text. The text itself is never changed for it. SetText chooses again from the whole new text;
// an edit that makes such a word (a paste, two words joined) switches at once, and the field goes
// on wrapping anywhere until its next SetText.
//
// A drag of the selected text ends the press that started it, however it started: by a move of the
// pointer, or by a move of Qt's auto-scroll timer, which follows a pointer held still outside the
// field with moves of its own that claim the button is held (the field scrolls under the pointer
// until the drag starts). Once the drop is made (in the field, in another field or window, outside
// the program's windows) or Escape cancelled the drag, the field stops following the pointer and
// the program takes the next key or click at once. Qt's own editor takes a release for the end of
// a press, and the drag took the release; even given one, it remembers a press on the selection
// until the next press, and its timer, which sets itself going again after the step that started
// the drag, would start a new drag at every step (of the selection, where the drop left one),
// which holds every key and click of the program (Escape ends one drag, the next step starts
// another) and drops the text wherever the user clicks next, until a click into the field itself.
// So once a drag took the press, the timer stops and no move that claims the button is held
// reaches Qt's editor until the next press. The cursor and the selection stay as the drop or the
// cancel left them: after the text moved elsewhere the cursor where it was, after a drop into the
// field itself after the text dropped, after a cancel or a drop nowhere the selection as it was.
#include <QTextEdit>

#include <functional>

class TextArea : public QTextEdit {
    Q_OBJECT
public:
    // No line of any field is this wide, so ordinary text keeps its word wrap.
    static constexpr qsizetype kLongestWord = 1024;

    explicit TextArea(QWidget* parent = nullptr);
    QString Text() const;             // lines joined by CR, every other character as the field holds it
    void SetText(const QString& text); // any line end between lines (DocumentText)
    void AppendText(const QString& text); // at the end; any line end between lines
    // Replaces the text with `text` (any line end between lines) as one edit Undo takes back; only
    // the part that differs is replaced, so the cursor and the rest of the text stay.
    void ReplaceAsEdit(const QString& text);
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

    // `text` as a field's document takes it: one LF for each line end (LfToCr's), and Qt's frame
    // marks (U+FDD0, U+FDD1), which the document would take for line ends, as the replacement
    // character, which a file writes as it would write them. For whatever puts text into a field.
    static QString DocumentText(const QString& text);

signals:
    void TextChange();

protected:
    // A paste or a drop brings its plain text only. Qt takes a markdown text as rich text even in a
    // field that accepts no rich text, and rich text loads the pictures it names by itself.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // A copy, a cut or a drag takes the selected text as the field holds it, as plain text with LF
    // between lines (Qt's own would turn no-break spaces into blanks).
    QMimeData* createMimeDataFromSelection() const override;
    // Shift+Return and Shift+Enter break the line as Return does; typed or committed text with a
    // line end in it is put in as a paste is.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // A drag of the selection starts within a mouse move (one of the pointer's, or one of Qt's
    // auto-scroll timer's); the press ends with it, and the next press begins anew.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Whether a drag is over the field, which Qt's auto-scroll timer then scrolls for the drag.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The document changed at `from`, `added` characters now stand there: wrap anywhere once the
    // blocks touched hold a long word.
    void CheckLongWords(int from, int removed, int added);
    void SetWrapAnywhere(bool anywhere);
    class BoldLines;
    BoldLines* m_boldLines = nullptr; // none: the field shows the styles its text has (owned by the document)

    // Gives Qt's editor the release the drag took: it stops its timer and the selecting.
    void EndPress();

    bool m_checked = false; // the text being put in was checked already (SetText)
    bool m_inMouseMove = false;       // a drag of the selection may start now (it runs within the move)
    mutable bool m_pressTaken = false; // a drag took the press: no move belongs to it any more
    bool m_dragOver = false;           // a drag (any) is over the field
};
