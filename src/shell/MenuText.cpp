#include "shell/MenuText.h"

#include "core/BoundedField.h"
#include "platform/PlainText.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QScreen>
#include <QVariant>

namespace {

const char* const kCaptionProperty = "caption";
// The letter the item showed underlined before its first caption made by SetCaption ("" for none).
const char* const kMnemonicProperty = "mnemonic";

QString Escaped(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The first `count` characters of `text`, or one fewer where the last would be half a character.
QString Head(const QString& text, qsizetype count)
{
    return text.left(count > 0 && text.at(count - 1).isHighSurrogate() ? count - 1 : count);
}

// The last `count` characters of `text`, or one fewer where the first would be half a character.
QString Tail(const QString& text, qsizetype count)
{
    const qsizetype from = text.size() - count;
    return text.mid(from < text.size() && text.at(from).isLowSurrogate() ? from + 1 : from);
}

// The caption as a menu shows it, shortened in the middle to `room` pixels (0: not shortened), with
// `letter` underlined at its first place in it. A character that shows takes a pixel at least, so
// of a caption longer than twice its room in characters no more than that many from either end can
// show: only those are measured, the middle left out first (measuring a name of a million
// characters, one from a file, would take as long as laying all of it out).
QString MenuTextOf(QString caption, int room, QChar letter)
{
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (room > 0 && caption.size() > 2 * qsizetype(room) + 1)
        caption = Head(caption, room) + QChar(0x2026) + Tail(caption, room);
    if (room > 0)
        caption = QFontMetrics(QApplication::font("QMenu")).elidedText(caption, Qt::ElideMiddle, room);
    const qsizetype at = letter.isNull() ? -1 : caption.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at < 0)
        return Escaped(caption);
    return Escaped(caption.left(at)) + QLatin1Char('&') + Escaped(caption.mid(at));
}

// The caption as a menu shows it, shortened to a third of the screen's width.
QString Shown(const QString& caption, QChar letter)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return MenuTextOf(caption, screen ? screen->availableGeometry().width() / 3 : 0, letter);
}

} // namespace

namespace MenuText {

void SetCaption(QAction* item, const QString& caption)
{
    if (!item->property(kMnemonicProperty).isValid()) {
        const QChar had = Mnemonic(item->text());
        item->setProperty(kMnemonicProperty, had.isNull() ? QString() : QString(had));
    }
    const QString letter = item->property(kMnemonicProperty).toString();
    const QChar underlined = letter.isEmpty() ? QChar() : letter.at(0);
    const QString shown = Shown(caption, underlined);
    item->setProperty(kCaptionProperty, caption);
    item->setText(shown);
    item->setToolTip(shown == MenuTextOf(caption, 0, underlined) ? QString() : PlainText::AsHtml(BoundedField(caption)));
}

QString Caption(const QAction* item)
{
    const QVariant caption = item->property(kCaptionProperty);
    return caption.isValid() ? caption.toString() : WithoutMarker(item->text());
}

QString WithoutMarker(const QString& marked)
{
    QString out;
    out.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked.at(i) == QLatin1Char('&') && ++i == marked.size())
            break;
        out += marked.at(i);
    }
    return out;
}

QChar Mnemonic(const QString& marked)
{
    const QKeySequence keys = QKeySequence::mnemonic(marked);
    if (keys.isEmpty())
        return QChar();
    return QChar(char16_t(keys[0].key())).toUpper();
}

} // namespace MenuText
