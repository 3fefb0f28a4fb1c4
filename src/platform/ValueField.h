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
// holds a character the field refuses: one of its refused characters (a list cell refuses what its
// file puts between cells), one whose plain form holds one of them (what the file would hold in its
// place, MacRoman::Plain), or one the field's keys would not type (a field that takes only digits
// from the keys takes only digits from a paste or a drop). A refusal says why at the field, by
// every way in: a tip under it names the character and the reason (Tell). What the field takes goes
// in as one step that Undo takes back, leaving what came before it to undo too, also in a field
// emptied just before.
//
// The program's own texts (setText, insert) are made one line too: Qt's line field offers no other
// place than its validator that sees them all, so the field keeps one of its own that joins the lines
// of a text. Nothing the user gives reaches it with a line break (it is made one line before it goes
// in), so it never rewrites the user's text, which would make Qt forget all the field could undo.
//
// A drop the field cannot take whole (a refused character, more than its length allows) never
// loses a word: a drag the field refuses is refused while it hovers over the field (the pointer
// shows that it cannot drop there, and the tip says why), so a moved text stays where it came
// from, in this program or another; a text cut to the field's length is taken as a copy.
#include <QLineEdit>

class QMimeData;
class RefusalTip;

#include <functional>
#include <optional>

class ValueField : public QLineEdit {
    Q_OBJECT
public:
    // `refused`: characters the field never takes, and `refusedWhy` why, said of one of them ("the
    // file that keeps the list puts it between the values of a row"); `called`: the field as its
    // tips name it ("This field", "A cell of this list").
    explicit ValueField(QWidget* parent = nullptr, QString refused = QString(), QString refusedWhy = QString(),
                        QString called = QStringLiteral("This field"));

    // The rule of the field's keys: true for a key the field does not type, given as the text the
    // key types (one character, or the control table's codes for keys that type nothing). A pure
    // rule: it only judges, and is asked for every key typed and every character of a text coming
    // in. `why` says why, of a character it refuses ("it takes digits only"). Unset, every key types.
    using KeysRefuse = std::function<bool(const QString& key)>;
    void SetKeysRefuse(KeysRefuse rule, QString why);
    // True when the field's keys do not type `key`. A character that stands for characters the keys
    // do type (a full-width digit, in a field that takes digits) is taken in their form, as its file
    // would hold it, so it is not refused.
    bool KeyRefused(const QString& key) const
    {
        return m_keysRefuse && m_keysRefuse(key) && KeysPlainForm(key).isEmpty();
    }
    // The characters the field never takes.
    const QString& Refused() const { return m_refused; }

    // A character the field refuses, and what the field says of it.
    struct Refusal {
        QString character; // one character: a UTF-16 unit or a surrogate pair
        QString message;   // the tip under the field
    };
    // The first character of `text` (as the field would take it, on one line) that the field
    // refuses, and why; none when the field takes the text.
    std::optional<Refusal> Refuses(QStringView text) const;
    // What the field says of `key`, a key its keys do not type.
    Refusal KeyRefusal(const QString& key) const;
    // Says why at the field: a tip under it (RefusalTip), which stays until the user goes on and
    // which the menus closing and giving the keys back to the field do not take away; and
    // CharacterRefused.
    void Tell(const Refusal& refusal);

    // What the field takes of `text` coming in: the text on one line, or nothing when the field
    // refuses it.
    std::optional<QString> Taken(const QString& text) const;
    // Pastes the clipboard's text (`selection`: the window system's selection, as the middle
    // button does), or nothing when the field refuses it and says why; one step for Undo.
    void Paste(bool selection = false);

    // Replaces the whole text with `text` (made one line) as an edit the user can take back by Undo
    // (only the part that differs is replaced), for the program's own changes of a value the user
    // typed.
    void ReplaceAsEdit(const QString& text);

    // The editor of a list cell shows what is typed: from now on the field is at least `least`
    // wide (the cell's width) and grows with its text up to its parent's right edge (the list's),
    // as Qt's own cell editor does. The list's delegate calls it each time it places the editor.
    void GrowFrom(int least);

signals:
    // A text coming in held `character`, which the field refuses for the reason `message` says
    // (none of the text went in). The field shows it in a tip itself.
    void CharacterRefused(const QString& character, const QString& message);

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
    // The plain form (MacRoman::Plain) of `character`, a character the keys do not type, when the
    // keys type every character of it ("5" for a full-width "５" in a field of digits); "" otherwise.
    QString KeysPlainForm(QStringView character) const;
    // `line` with each character the keys do not type in its KeysPlainForm.
    QString InKeysForm(const QString& line) const;
    // Inserts `text` in place of the selection as a step of its own for Undo.
    void InsertAsStep(const QString& text);
    // Makes what comes next a step of its own for Undo.
    void PartUndoSteps();
    // Taken, and when the field refuses the text, Tell why.
    std::optional<QString> TakenOrTold(const QString& text);
    // The sentence of a refusal of `character` for the reason `why`.
    QString Sentence(QStringView character, const QString& why) const;
    // What a drop of a drag's text would do: refused, and why; or taken (`taken`), whole or only
    // the part that fits (`cut`, a copy).
    struct Drop {
        std::optional<Refusal> refusal;
        QString taken;
        bool cut = false;
    };
    Drop JudgeDrop(const QDropEvent* e) const;
    // Judges a drag hovering over the field (`entering` it first): refused while it hovers, or
    // taken as the drop will take it.
    void DragOver(QDragMoveEvent* e, bool entering);
    // The tip of the field's refusals (a child of the field).
    RefusalTip& Tip();
    // Says why the field refuses the drag over it, once a drag.
    void RefuseDrag(const Refusal& refusal);
    // The width the text needs, margins and frame included.
    int WidthForText() const;
    // Grows or shrinks the field to its text, within the width it was given and its parent's edge.
    void FitToText();

    QString m_refused;
    QString m_refusedWhy;
    QString m_called;
    KeysRefuse m_keysRefuse;
    QString m_keysWhy;
    RefusalTip* m_tip = nullptr; // made at the first refusal (Tip)
    bool m_dragRefused = false; // the drag over the field is refused, and the tip says why
    int m_least = 0;           // GrowFrom: the least width; 0 for a field of fixed width
    int m_input = 0;           // user input being handled (events may nest)
    bool m_touched = false;    // the user worked in the field since the program set its cursor
    bool m_pending = false;    // the cursor goes back to the start at the next turn of the event loop
};
