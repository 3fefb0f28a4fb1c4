/*
 * Builds a window's child controls from a table, row by row, and holds the placing, quitting and
 * asking helpers that go with it. Nothing is kept between calls, and each control belongs to its
 * Qt parent.
 */
#include "rulesdata/ListEditorSupport.h"

#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/AppShell.h"
#include "shell/dialogs/ConfirmD.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace ListEditorSupport {

void Build(QWidget* window, std::span<const Row> rows, int fontPixelSize)
{
    for (const Row& row : rows) {
        QWidget* parent = window;
        QPoint origin(0, 0);
        // A box is found by the object name its own row gave it, so that row must come first. Qt
        // counts a child's position from its parent, hence the subtraction: with the box at 10,20,
        // a row at 25,50 lands at 15,30.
        if (row.parent && *row.parent) {
            parent = Control<QGroupBox>(window, QString::fromLatin1(row.parent));
            origin = parent->pos();
        }
        const QString caption = QString::fromLatin1(row.caption);
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::Label: {
            auto* l = new QLabel(caption, parent);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case Kind::LineEdit: w = new QLineEdit(caption, parent); break;
        case Kind::PushButton: {
            auto* b = new QPushButton(caption, parent);
            // In a dialog, an auto-default button would be pressed by Enter typed in a line edit.
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case Kind::RadioButton: w = new QRadioButton(caption, parent); break;
        case Kind::GroupBox: w = new QGroupBox(caption, parent); break;
        case Kind::ListBox: w = new ListBox(parent); break;
        case Kind::LittleArrows: w = new LittleArrows(parent); break;
        }
        w->setObjectName(QString::fromLatin1(row.name));
        if (row.index >= 0)
            Controls::SetIndex(w, row.index);
        QFont f = w->font();
        f.setPixelSize(fontPixelSize);
        w->setFont(f);
        w->setGeometry(row.x - origin.x(), row.y - origin.y(), row.w, row.h);
    }
}

void PlaceAtTop(QWidget* window, int top)
{
    int left = window->x();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // An area 1920 wide and a window 800 wide give an offset of 560; a window wider than the
        // area starts at its left edge.
        left = area.x() + qMax(0, (area.width() - window->width()) / 2);
    }
    window->move(left, top);
}

bool Quitting()
{
    // Exists comes first so that Instance is not reached without a shell.
    return AppShell::Exists() && AppShell::Instance().quitting;
}

bool AskToGoOnWithoutSaving(QWidget* parent, const QString& message, const QString& goOnCaption,
                            const QString& keepCaption)
{
    return ConfirmD::Ask(parent, message, goOnCaption, keepCaption);
}

} // namespace ListEditorSupport
