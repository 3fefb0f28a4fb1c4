#include "generators/names/NameGenerator.h"

#include "core/AppCore.h"
#include "generators/names/NameList.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/PlainText.h"
#include "platform/TitleCase.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>

#include <functional>

namespace {

using namespace ControlTable;

constexpr int kWidth = 289;
constexpr int kHeight = 378;

// Only the height can change. Without a stored placement the window opens with its top edge at
// the usual height; a stored one is restored as it was stored.
const ToolWindow::Frame kFrame = {
    .title = "Name Generator",
    .design = {kWidth, kHeight},
    .minimum = {kWidth, kHeight},
    .maximum = {kWidth, 32000},
    .usualSize = 12,
    .boundsKey = "NameGeneratorWindow3.1.3",
    .kept = ToolWindow::KeptBounds::AsStored,
    .ownMenuEntry = true,
};

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors
constexpr Row kControls[] = {
    {"NameTypeMenu", Kind::PopupMenu, 0, 100, 14, 169, 20, "Random"},
    {"MoreButton", Kind::PushButton, 0, 191, 47, 78, 20, "Go"},
    {"StaticText1", Kind::Label, 0, 20, 46, 110, 20, "Number to generate:", 10, Middle},
    {"NameListBox", Kind::Custom, 0, 20, 79, 249, 249, "", 0, 0, kLTB},
    {"StaticText2", Kind::Label, 0, 20, 14, 73, 20, "Name List:", 0, Middle},
    {"CopyButton", Kind::PushButton, 0, 20, 338, 170, 18, "Copy Names to Clipboard", 10, Disabled, kL | kB},
    {"NumberNamesEdit", Kind::Edit, 0, 129, 47, 51, 20, "20"},
    // Shown after a batch was cut to the most names a batch holds.
    {"LimitText", Kind::Label, 0, 196, 338, 73, 18, "", 10, Hidden | Middle | AlignRight, kL | kB},
};
// END layout

constexpr Handler<NameGenerator> kHandlers[] = {
    OnOpen("NameTypeMenu", &NameGenerator::NameTypeMenu_Open),
    OnChange("NameTypeMenu", &NameGenerator::NameTypeMenu_Change),
    OnClick("MoreButton", &NameGenerator::MoreButton_Action),
    OnClick("CopyButton", &NameGenerator::CopyButton_Action),
    OnKeyDown(kWindow, &NameGenerator::Event_KeyDown),
};

// The name list: one column without a heading, one selected row, rows that can be dragged out as
// plain text (copied, never moved out of the list) but not reordered.
class NameDragList : public ListBox {
public:
    explicit NameDragList(QWidget* parent) : ListBox(parent)
    {
        SetColumnCount(1);
        SetHasHeading(false);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::CopyAction);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    std::function<bool(QMimeData*, int)> dragRow;

protected:
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }

    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        if (items.isEmpty() || !dragRow)
            return nullptr;
        auto* drag = new QMimeData;
        if (!dragRow(drag, indexOfTopLevelItem(items.first()))) {
            delete drag;
            return nullptr;
        }
        return drag;
    }

    // A drop elsewhere copies the name: a "move" would take the row out of the list.
    void startDrag(Qt::DropActions) override { ListBox::startDrag(Qt::CopyAction); }
};

} // namespace

OAK_REGISTER_WINDOW(NameGenerator)

NameGenerator::NameGenerator() : ToolWindow(kFrame)
{
    Table().SetCustomMaker([this](const Row&, QWidget* parent) -> QWidget* {
        auto* list = new NameDragList(parent);
        list->dragRow = [this](QMimeData* drag, int row) {
            bool go = false;
            App::Guard([&] { go = NameListBox_DragRow(drag, row); });
            return go;
        };
        return list;
    });
    Table().Build(kControls);
    BindControls();
    MoreButton->setDefault(true); // drawn as the default button; Return and Enter reach it (keyPressEvent)
    LimitText->setText(QStringLiteral("%1 at most").arg(QLocale(QLocale::English).toString(NameList::kMostNames)));
    NumberNamesEdit->setToolTip(PlainText::AsHtml(
        QStringLiteral("At most %1 names at a time").arg(QLocale(QLocale::English).toString(NameList::kMostNames))));
    Connect(this, kHandlers);
    Open();
}

NameGenerator* NameGenerator::Instance()
{
    return WindowFactory::Get<NameGenerator>();
}

void NameGenerator::BindControls()
{
    Table().Bind(NameTypeMenu, "NameTypeMenu");
    Table().Bind(MoreButton, "MoreButton");
    Table().Bind(NameListBox, "NameListBox");
    Table().Bind(CopyButton, "CopyButton");
    Table().Bind(NumberNamesEdit, "NumberNamesEdit");
    Table().Bind(LimitText, "LimitText");
}

void NameGenerator::NameTypeMenu_Open()
{
    m_fileRows = Orlek::NameFileRows();
    for (const Orlek::NameFileRow& row : std::as_const(m_fileRows))
        NameTypeMenu->addItem(row.text);
}

void NameGenerator::NameTypeMenu_Change()
{
    MoreButton->click();
}

QString NameGenerator::ChosenFile() const
{
    const int row = NameTypeMenu->currentIndex();
    if (row == 0)
        return Orlek::DrawNameFile(m_fileRows);
    if (row >= 1 && row <= m_fileRows.size())
        return m_fileRows.at(row - 1).path;
    return QString();
}

void NameGenerator::MoreButton_Action()
{
    NameListBox->DeleteAllRows();
    const QString file = ChosenFile();
    const NameList::BatchSize batch = NameList::NamesFor(NumberNamesEdit->text());
    // The list is hidden while it fills: one redraw at the end, not one per name. Hiding it
    // passes its keyboard focus on (Return in the list runs this): the focus comes back to it.
    const QWidget* focused = focusWidget();
    const bool listFocused = focused && (focused == NameListBox || NameListBox->isAncestorOf(focused));
    NameListBox->hide();
    // The file is read once for the whole batch.
    App::NameDraws names;
    for (int i = 0; i < batch.names; ++i)
        NameListBox->AddRow(TitleCase(names.Draw(file)));
    NameListBox->show();
    if (listFocused)
        NameListBox->setFocus(Qt::OtherFocusReason);
    LimitText->setVisible(batch.capped);
    CopyButton->setEnabled(NameListBox->ListCount() > 0);
}

bool NameGenerator::NameListBox_DragRow(QMimeData* drag, int row)
{
    if (row < 0 || row >= NameListBox->ListCount())
        return false;
    drag->setText(NameListBox->List(row));
    return true;
}

void NameGenerator::CopyButton_Action()
{
    QStringList names;
    names.reserve(NameListBox->ListCount());
    for (int r = 0; r < NameListBox->ListCount(); ++r)
        names << NameListBox->List(r);
    QGuiApplication::clipboard()->setText(NameList::JoinForClipboard(names));
}

bool NameGenerator::Event_KeyDown(const QString& key)
{
    if (key != QStringLiteral("\r") && key != QString(QChar(3)))
        return false;
    MoreButton->click();
    return true;
}
