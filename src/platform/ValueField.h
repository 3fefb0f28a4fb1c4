#pragma once
// The one-line text field of every window built from a control table, and the editor of every list
// cell.
//
// It shows a value the program sets from its first character: setting a text, even the same text
// again, leaves the cursor after its end, which scrolls a long value to its end. Once the program's
// work is done (at the next turn of the event loop) the cursor goes back to the start, unless the
// user has been working in the field meanwhile: a key, a click, a drop or an input method's text,
// or the keyboard focus.
//
// It holds a value of any length: Qt's line field keeps at most 32,767 characters unless told
// otherwise, and would cut a longer name read from a file, or pasted, without a word. A field with
// a length of its own (the dice roller's expression) sets it after.
//
// Whatever comes in meets one rule, however it comes: typed, pasted (the keys, the field's own
// menu, the Edit menu, the middle button), dropped or committed by an input method. The field takes
// it on one line (OneLineInput: a tab or a line break is a blank), and refuses all of it when it
// holds a character the field refuses (a list cell refuses what its file puts between cells) or one
// the field's keys would not type (a field that takes only digits from the keys takes only digits
// from a paste or a drop). What it takes goes in as one step that Undo takes back, leaving what
// came before it to undo too: Qt's own field forgets everything it could undo when its validator
// rewrites a text, so the text is made one line before it goes in.
//
// A drop the field cannot take whole (a refused character, more than its length allows) never
// loses a word: a refused one is not taken, so a moved text stays where it came from, and one cut
// to the field's length is taken as a copy.
#include <QLineEdit>

class QMimeData;

#include <functional>
#include <optional>

class ValueField : public QLineEdit {
    Q_OBJECT
public:
    // `refused`: characters the field never takes.
    explicit ValueField(QWidget* parent = nullptr, QString refused = QString());

    // True for a character the field's keys refuse to type (its key handlers' rule). Unset, every
    // key types.
    using KeysRefuse = std::function<bool(QChar)>;
    void SetKeysRefuse(KeysRefuse rule) { m_keysRefuse = std::move(rule); }
    // The characters the field never takes.
    const QString& Refused() const { return m_refused; }

    // What the field takes of `text` coming in: the text on one line, or nothing when the field
    // refuses it.
    std::optional<QString> Taken(const QString& text) const;
    // Pastes the clipboard's text (`selection`: the window system's selection, as the middle
    // button does), or nothing when the field refuses it; one step for Undo.
    void Paste(bool selection = false);

    // Replaces the whole text with `text` as an edit the user can take back by Undo (only the part
    // that differs is replaced), for the program's own changes of a value the user typed.
    void ReplaceAsEdit(const QString& text);

signals:
    // A text coming in held `refused`, a character the field never takes (none of it went in):
    // for the field's owner to say why.
    void CharacterRefused(QChar refused);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // Inserts `text` in place of the selection as a step of its own for Undo.
    void InsertAsStep(const QString& text);
    // Makes what comes next a step of its own for Undo.
    void PartUndoSteps();
    bool TakesDrag(const QMimeData* data) const;
    // Taken, and when a character the field never takes refused the text, says so (CharacterRefused).
    std::optional<QString> TakenOrTold(const QString& text);

    QString m_refused;
    KeysRefuse m_keysRefuse;
    int m_input = 0;        // user input being handled (events may nest)
    bool m_touched = false; // the user worked in the field since the program set its cursor
    bool m_pending = false; // the cursor goes back to the start at the next turn of the event loop
};
