#include "shell/MenuText.h"

#include "platform/PlainText.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QVariant>

namespace {

const char* const kCaptionProperty = "caption";

// The caption as a menu shows it, shortened in the middle to `room` pixels (0: not shortened).
QString MenuTextOf(QString caption, int room)
{
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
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
    item->setToolTip(shown == MenuTextOf(caption, 0) ? QString() : PlainText::AsHtml(caption));
}

QString Caption(const QAction* item)
{
    const QVariant caption = item->property(kCaptionProperty);
    return caption.isValid() ? caption.toString() : item->text();
}

} // namespace MenuText
