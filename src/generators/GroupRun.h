#pragma once
// A generator's group: how many members its count field asks for, the question before a large
// group, and the progress of a group of more than a few, whose Cancel stops the run before the next
// member and keeps those made. The character and the monster generator make every group through it,
// so both make as many as asked, ask and show their progress alike.
//
// A group has no upper limit. The question and the progress name the same number, the whole part
// of the count ("99999999999" is asked about and counted as 99999999999). The count field is read
// again before every member: the run never writes it.
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

class Progress;
class QLineEdit;
class QWidget;

class GroupRun {
public:
    // More members than this in one Generate are confirmed first.
    static constexpr int kLargestUnconfirmed = 50;

    // The generator's words for what it makes.
    struct Words {
        QString title;   // the progress window's title ("Character Generator")
        QString member;  // one member ("character")
        QString members; // more than one ("characters")
    };

    // The members a count text asks for: the whole part of the number it begins with; 0 below 1,
    // for letters and for an empty text. A number too large to hold is the largest there is.
    static double Members(const QString& countText);

    GroupRun(QLineEdit* countField, QWidget* generator, Words words);
    ~GroupRun();
    GroupRun(const GroupRun&) = delete;
    GroupRun& operator=(const GroupRun&) = delete;

    // Reads the count; a group of more than kLargestUnconfirmed asks whether to make it. False when
    // the count asks for none or the user answered Cancel: then nothing is made. A group of more
    // than a few shows its progress from here on.
    bool Start();
    // Before member `number` (1 and up; the same number again when a member is made again): true
    // when the count field, read again, still asks for it and Cancel was not pressed; the progress
    // shows the step.
    bool Next(qint64 number);

private:
    QPointer<QLineEdit> m_count;
    QPointer<QWidget> m_generator;
    Words m_words;
    double m_members = 0;
    std::unique_ptr<Progress> m_progress;
};
