#include "tools/ToolWindowFrame.h"

#include "core/EasyPrefs.h"
#include "platform/ControlTable.h"
#include "shell/App.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

ToolWindowFrame::ToolWindowFrame(const QString& title, QSize design, QSize minimum, QSize maximum, int usualSize)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    m_content = new QWidget(this);
    m_content->setMinimumSize(minimum);
    m_content->setMaximumSize(maximum);
    m_content->resize(design);
    setCentralWidget(m_content);
    resize(design);
    m_table = new ControlTable::Table(m_content, design, usualSize);
    App::SetEnableMenuItemsHandler(this, [] { EnableCloseWindowItem(); });
}

ToolWindowFrame::~ToolWindowFrame()
{
    // The controls go after this body; none of their last signals may reach a handler.
    m_table->Disconnect(this);
}

void ToolWindowFrame::RestoreBounds(const QString& prefName)
{
    EasyPrefs::GetPrefWindow(prefName, this);
    // The bounds are the content's, as stored; the top is moved the same way, so what is stored is
    // what comes back.
    QRect bounds = geometry();
    if (bounds.top() < kWindowTop) {
        bounds.moveTop(kWindowTop);
        setGeometry(bounds);
    }
}

void ToolWindowFrame::StoreBounds(const QString& prefName) const
{
    EasyPrefs::SetPrefWindow(prefName, this);
}

void ToolWindowFrame::PlaceAtTop()
{
    int left = x();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        left = area.x() + qMax(0, (area.width() - width()) / 2);
    }
    move(left, kWindowTop);
}

void ToolWindowFrame::EnableCloseWindowItem()
{
    if (QAction* close = App::MenuItem(MenuItemId::FileCloseWindow))
        close->setEnabled(true);
}
