#pragma once
// Appending styled pieces to a styled edit field (the stat block text, a sheet's race information).
#include <QList>
#include <QString>

class QTextCursor;
class QTextEdit;

namespace StyledTextStuff {

// Appends `text` at the end of `field` (lines separated by CR) in the style named by `style`: the
// words "bold", "italic" and "underline" turn those attributes on; an empty style or "plain" turns
// all three off; an attribute the style does not name stays as the field's last character has it.
// The field's selection becomes an insertion point after the new text; nothing already in the
// field is overwritten.
void AddStyledText(QTextEdit* field, const QString& text, const QString& style);
// The same through `cursor`, which is moved to the end of its document first and left after the
// new text; the field's own selection is not touched. For many pieces in a row (one edit block),
// where moving the field's selection after each piece would lay the text out each time.
void AddStyledText(QTextCursor& cursor, const QString& text, const QString& style);

// Appends `text` at the end of `field` in exactly the style given: nothing is taken over from the
// text before it. It is one AddRuns, so it clears the field's undo record as AddRuns does.
void AddRun(QTextEdit* field, const QString& text, bool bold, bool italic, bool underline);

// A piece of text (lines separated by CR) in one style.
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
// Appends each of `runs` at the end of `field`, in order, in exactly its style, as one edit: the
// field's text changes once however many runs and lines are added, and, as when the program sets
// a field's text, the field's undo record is cleared rather than given the new text. So a sheet
// opened from a file keeps no undo record of its race information, and applying a race on an open
// sheet (the race information it appends, run by run through the record's AppendStyled) clears
// that field's undo history too: what the user typed there before can no longer be undone. The
// field's selection becomes an insertion point after the new text. An insertion point that stood
// at the end of the text moves on with it; only a selection elsewhere is set anew, which has the
// field lay out its whole text at once to show it (a field left alone lays out a long text as it
// is shown).
void AddRuns(QTextEdit* field, const QList<Run>& runs);

} // namespace StyledTextStuff
