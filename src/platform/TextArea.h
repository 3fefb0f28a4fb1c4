#pragma once
// A multi-line edit field. The rest of the program sees CR between lines, as in the files; Qt's
// editor uses LF, so Text() and SetText() convert at this boundary.
#include <QTextEdit>

class TextArea : public QTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    QString Text() const;             // lines joined by CR
    void SetText(const QString& text); // CR, LF or CR LF between lines
    void AppendText(const QString& text); // at the end; CR, LF or CR LF between lines
signals:
    void TextChange();
};
