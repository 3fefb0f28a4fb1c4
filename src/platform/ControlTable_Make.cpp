// The builders: the control each kind of row makes, and the lists' first columns and rows.
#include "platform/ControlTable.h"

#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "platform/PlainText.h"
#include "platform/TextArea.h"
#include "platform/ValueField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include <limits>

namespace ControlTable {

namespace {

QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void SetTextColor(QWidget* w, QPalette::ColorRole role, std::int32_t rgb)
{
    QPalette p = w->palette();
    const QColor c = QColor::fromRgb(QRgb(rgb));
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

Qt::Alignment HorizontalAlignment(unsigned flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight;
    if (flags & AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// A pop-up menu whose value is wider than the room beside its arrow (a user's class or name list of
// a hundred letters, where the window has no more room to give it) draws the value shortened with
// "…", in whole letters, and shows it whole as its tip, as the text it is. The value itself stays
// whole: only what is drawn is shortened.
class ValuePopup : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override
    {
        QComboBox::initStyleOption(option);
        if (!isEditable())
            option->currentText = option->fontMetrics.elidedText(option->currentText, Qt::ElideRight, Room(*option));
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip && !isEditable()) {
            QStyleOptionComboBox whole;
            QComboBox::initStyleOption(&whole);
            if (whole.fontMetrics.elidedText(whole.currentText, Qt::ElideRight, Room(whole)) != whole.currentText) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), PlainText::AsHtml(whole.currentText), this,
                                   rect());
                return true;
            }
        }
        return QComboBox::event(e);
    }

private:
    // The room the style gives the value: beside the arrow and inside the frame, a pixel in from
    // either side, and after the value's picture when it has one.
    int Room(const QStyleOptionComboBox& option) const
    {
        int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + 4;
        return qMax(0, room);
    }
};

// A group box that leaves its frame out where a text lies on it: a heading or a control placed on
// the box's edge, drawn transparent over the box, would otherwise have the line run through its
// letters.
class FramingBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        // Where the frame draws its lines (drawn once aside for each size and look of the box).
        const QString look = QStringLiteral("%1x%2|%3|%4|%5")
                                 .arg(width())
                                 .arg(height())
                                 .arg(font().toString(), title())
                                 .arg(int(opt.state));
        if (look != m_look) {
            m_look = look;
            QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter p(&drawn);
                QStyleOptionGroupBox frameOnly = opt;
                frameOnly.subControls = QStyle::SC_GroupBoxFrame;
                style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &p, this);
            }
            // Every pixel of the frame's lines (a faint shade inside the box is no line).
            constexpr int kLineAlpha = 16;
            std::vector<QRect> runs;
            for (int y = 0; y < drawn.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                for (int x = 0; x < drawn.width();) {
                    if (qAlpha(line[x]) <= kLineAlpha) {
                        ++x;
                        continue;
                    }
                    const int from = x;
                    while (x < drawn.width() && qAlpha(line[x]) > kLineAlpha)
                        ++x;
                    runs.emplace_back(from, y, x - from, 1);
                }
            }
            m_lines = QRegion();
            m_lines.setRects(runs.data(), int(runs.size()));
        }
        QRegion keep(rect());
        // Its children and its siblings, each placed in the box's coordinates.
        const auto leaveOut = [&](const QWidget* w, QPoint offset) {
            if (w == this || w->isWindow() || !w->isVisible())
                return;
            const QRect box = w->geometry().translated(offset);
            if (!m_lines.intersects(box))
                return;
            const QRect text = TextOf(w);
            if (!text.isEmpty())
                keep -= m_lines & text.translated(box.topLeft()).adjusted(-2, -1, 2, 1);
        };
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o))
                leaveOut(w, QPoint(0, 0));
        if (QWidget* parent = parentWidget())
            for (QObject* o : parent->children())
                if (auto* w = qobject_cast<QWidget*>(o))
                    leaveOut(w, -pos());
        QStylePainter painter(this);
        painter.setClipRegion(keep);
        painter.drawComplexControl(QStyle::CC_GroupBox, opt);
    }

private:
    // Where a control draws its text (a check box's or radio button's mark with it), in its own
    // coordinates; empty for other controls.
    static QRect TextOf(const QWidget* w)
    {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                return QRect();
            int flags = int(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        }
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if (!button || qobject_cast<const QPushButton*>(w))
            return QRect();
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const QRect mark = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button);
        const QRect contents = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
        const QRect text = button->text().isEmpty()
                               ? QRect()
                               : button->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter
                                                                                  | Qt::TextShowMnemonic,
                                                                    button->text());
        return mark | text;
    }

    QString m_look;
    QRegion m_lines;
};

} // namespace

QWidget* Table::Make(const Row& row, QWidget* parent)
{
    const QString text = Text(row.text);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Edit: {
        auto* e = new ValueField(parent);
        if (row.flags & NoBorder)
            e->setFrame(false);
        if (row.flags & (AlignRight | AlignCenter))
            e->setAlignment(HorizontalAlignment(row.flags) | Qt::AlignVCenter);
        if (row.flags & ReadOnly)
            e->setReadOnly(true);
        if (!text.isEmpty())
            e->setText(text);
        if (row.color != kUsual)
            SetTextColor(e, QPalette::Text, row.color);
        w = e;
        break;
    }
    case Kind::TextArea: {
        auto* t = new TextArea(parent);
        if (row.flags & ReadOnly)
            t->setReadOnly(true);
        if (!text.isEmpty())
            t->SetText(text);
        if (row.color != kUsual)
            SetTextColor(t, QPalette::Text, row.color);
        w = t;
        break;
    }
    case Kind::Label:
    case Kind::Canvas: {
        auto* l = new QLabel(parent);
        // Whatever text a label gets later is shown as it is, never read as HTML.
        l->setTextFormat(Qt::PlainText);
        if (row.kind == Kind::Label)
            l->setText(CrToLf(text));
        l->setAlignment(HorizontalAlignment(row.flags) | ((row.flags & Middle) ? Qt::AlignVCenter : Qt::AlignTop));
        l->setWordWrap(row.flags & Wrap);
        // Labels take no clicks: where a label's box overlaps a field, the click reaches the field.
        if (!(row.flags & TakesMouse))
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (row.color != kUsual)
            SetTextColor(l, QPalette::WindowText, row.color);
        w = l;
        break;
    }
    case Kind::ListBox:
        w = new ListBox(parent);
        break;
    case Kind::PushButton:
    case Kind::BevelButton: {
        auto* b = new QPushButton(CrToLf(text), parent);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case Kind::CheckBox:
        w = new QCheckBox(CrToLf(text), parent);
        break;
    case Kind::RadioButton:
        w = new QRadioButton(CrToLf(text), parent);
        break;
    case Kind::LittleArrows:
        w = new LittleArrows(parent);
        break;
    case Kind::SeparatorH:
    case Kind::SeparatorV: {
        auto* f = new QFrame(parent);
        f->setFrameShape(row.kind == Kind::SeparatorH ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = f;
        break;
    }
    case Kind::GroupBox: {
        auto* g = new FramingBox(text, parent);
        // A box may frame controls that are not its children: it stays beneath them.
        g->lower();
        w = g;
        break;
    }
    case Kind::PopupMenu: {
        auto* c = new ValuePopup(parent);
        if (!text.isEmpty())
            c->addItem(text);
        w = c;
        break;
    }
    case Kind::TabPanel: {
        auto* tabs = new QTabWidget(parent);
        if (row.size > 0)
            tabs->tabBar()->setFont(Font(row.size, false));
        std::vector<QWidget*>& pages = m_pages[tabs];
        for (const QString& caption : text.split(QLatin1Char('|'))) {
            auto* page = new QWidget;
            tabs->addTab(page, caption);
            pages.push_back(page);
        }
        tabs->setCurrentIndex(0);
        m_lastTabPanel = tabs;
        w = tabs;
        break;
    }
    case Kind::ScrollBar:
        w = new QScrollBar(row.height > row.width ? Qt::Vertical : Qt::Horizontal, parent);
        break;
    case Kind::Custom:
        if (m_customMaker)
            w = m_customMaker(row, parent);
        if (!w)
            ThrowMissing(row.name, row.index, "custom control (no maker)");
        if (w->parentWidget() != parent)
            w->setParent(parent);
        break;
    }
    if (row.index != kNoIndex)
        Controls::SetIndex(w, row.index);
    w->setObjectName(QLatin1String(row.name));
    // A control inherits its parent's font; it gets its own only where the size or weight differs
    // (a bold row without a size of its own is bold at the size it inherits).
    const bool bold = row.flags & Bold;
    if (row.kind != Kind::TabPanel && (row.size > 0 || bold)) {
        const int px = row.size > 0 ? row.size : w->font().pixelSize();
        if (px > 0 && (w->font().pixelSize() != px || w->font().bold() != bold)) {
            w->setFont(Font(px, bold));
        } else if (px <= 0 && w->font().bold() != bold) {
            QFont f = w->font();
            f.setBold(bold);
            w->setFont(f);
        }
    }
    if (row.flags & Disabled)
        w->setEnabled(false);
    if (row.flags & Hidden)
        w->setHidden(true);
    return w;
}

void Table::SetUpLists(std::span<const ListSetup> lists)
{
    for (const ListSetup& setup : lists) {
        auto* list = Find<ListBox>(setup.name);
        list->SetColumnCount(setup.columns);
        list->SetHeadings(QString::fromUtf8(setup.headings).split(QLatin1Char('|')));
        list->SetColumnWidths(QString::fromUtf8(setup.widths));
        list->SetColumnsFitTexts(setup.fitTexts);
        const QString rows = QString::fromUtf8(setup.rows);
        if (rows.isEmpty())
            continue;
        for (const QString& r : rows.split(QLatin1Char('\n')))
            list->AddRow(r.split(QLatin1Char('|')));
    }
}

} // namespace ControlTable
