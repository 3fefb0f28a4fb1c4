#pragma once
// Class files that look like class files but name no kind of class: their kind line (the first line
// that is not a "#" comment) is misspelt, has a blank after the word, holds other text, is a blank
// line before the word, or begins with the NUL bytes a crash can leave. None of them may be applied,
// leveled or added to a character: each goes as a missing file goes, and the user is told why in
// the message given here. A last row, the control, holds the same class in another form that must
// still be used: a comment line first and CR LF line ends.
#include <QByteArray>
#include <QString>

#include <vector>

namespace UnusableClassFiles {

struct Content {
    const char* what;
    QByteArray bytes;
    QString told; // the one message about the file; "" for the control row, whose file is used
};

// The rows for a class file named `name` whose usable form is `valid`: CR line ends, its kind line
// the first line that is not a comment.
std::vector<Content> Rows(const QByteArray& valid, const QString& name);

} // namespace UnusableClassFiles
