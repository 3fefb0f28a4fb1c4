#pragma once
// The validator of every one-line text control (the sheet's one-line fields, list cells being
// edited): a text with line breaks or tabs is made one line by OneLineInput (core/TextUtil.h), the
// cursor staying after the same text. Characters a control refuses (a list cell refuses what the
// file that keeps its list puts between cells) make the edit invalid, so it does not happen.
//
// The fields (ValueField) make what is pasted, dropped or committed one line before it goes in, so
// that Undo keeps what it can take back (Qt's field forgets it when a validator rewrites a text);
// the rewrite here is for any way in they do not see.
#include <QString>
#include <QValidator>

class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(QObject* parent = nullptr, QString refused = QString());
    State validate(QString& input, int& pos) const override;

private:
    QString m_refused;
};
