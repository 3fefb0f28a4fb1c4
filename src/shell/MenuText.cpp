#include "shell/MenuText.h"

#include "core/BoundedField.h"
#include "platform/PlainText.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QVariant>

namespace {

const char* const kCaptionProperty = "caption";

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

// The caption as a menu shows it, shortened in the middle to `room` pixels (0: not shortened). A
// character that shows takes a pixel at least, so of a caption longer than twice its room in
// characters no more than that many from either end can show: only those are measured, the middle
// left out first (measuring a name of a million characters, one from a file, would take as long as
// laying all of it out).
QString MenuTextOf(QString caption, int room)
{
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (room > 0 && caption.size() > 2 * qsizetype(room) + 1)
        caption = Head(caption, room) + QChar(0x2026) + Tail(caption, room);
    if (room > 0)
        caption = QFontMetrics(QApplication::font("QMenu")).elidedText(caption, Qt::ElideMiddle, room);
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

// The caption as a menu shows it, shortened to a third of the screen's width.
QString Shown(const QString& caption)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return MenuTextOf(caption, screen ? screen->availableGeometry().width() / 3 : 0);
}

} // namespace

namespace MenuText {

void SetCaption(QAction* item, const QString& caption)
{
    const QString shown = Shown(caption);
    item->setProperty(kCaptionProperty, caption);
    item->setText(shown);
    item->setToolTip(shown == MenuTextOf(caption, 0) ? QString() : PlainText::AsHtml(BoundedField(caption)));
}

QString Caption(const QAction* item)
{
    const QVariant caption = item->property(kCaptionProperty);
    return caption.isValid() ? caption.toString() : item->text();
}

} // namespace MenuText
