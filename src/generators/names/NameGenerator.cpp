#include "generators/names/NameGenerator.h"

#include "core/AppCore.h"
#include "core/EasyPrefs.h"
#include "generators/names/NameList.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/TitleCase.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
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
constexpr int kMaxHeight = 32000;
constexpr int kWindowTop = 165;
constexpr int kUsualSize = 12;

const QString kTitle = QStringLiteral("Name Generator");
const QString kPlacement = QStringLiteral("NameGeneratorWindow3.1.3");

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

NameGenerator::NameGenerator() : QMainWindow(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("NameGenerator"));
    setWindowTitle(kTitle);
    auto* content = new QWidget(this);
    // Only the height can change.
    content->setMinimumSize(kWidth, kHeight);
    content->setMaximumSize(kWidth, kMaxHeight);
    content->resize(kWidth, kHeight);
    setCentralWidget(content);
    resize(kWidth, kHeight);

    m_table = new ControlTable::Table(content, {kWidth, kHeight}, kUsualSize);
    m_table->SetCustomMaker([this](const Row&, QWidget* parent) -> QWidget* {
        auto* list = new NameDragList(parent);
        list->dragRow = [this](QMimeData* drag, int row) {
            bool go = false;
            App::Guard([&] { go = NameListBox_DragRow(drag, row); });
            return go;
        };
        return list;
    });
    m_table->Build(kControls);
    BindControls();
    MoreButton->setDefault(true); // drawn as the default button; Return and Enter reach it (keyPressEvent)
    LimitText->setText(QStringLiteral("%1 at most").arg(QLocale(QLocale::English).toString(NameList::kMostNames)));
    NumberNamesEdit->setToolTip(
        QStringLiteral("At most %1 names at a time").arg(QLocale(QLocale::English).toString(NameList::kMostNames)));
    m_table->Connect(this, kHandlers, &App::Guard);

    App::Guard([this] { AddMenuHandlers(); });
    App::SetEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
    m_table->RunOpenHandlers();
    App::Guard([this] { Event_Open(); });
}

NameGenerator::~NameGenerator()
{
    // The controls die after this body; none of their last signals may reach a handler.
    m_table->Disconnect(this);
}

NameGenerator* NameGenerator::Instance()
{
    return qobject_cast<NameGenerator*>(WindowFactory::Instance(QStringLiteral("NameGenerator")));
}

void NameGenerator::BindControls()
{
    m_table->Bind(NameTypeMenu, "NameTypeMenu");
    m_table->Bind(MoreButton, "MoreButton");
    m_table->Bind(NameListBox, "NameListBox");
    m_table->Bind(CopyButton, "CopyButton");
    m_table->Bind(NumberNamesEdit, "NumberNamesEdit");
    m_table->Bind(LimitText, "LimitText");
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
    // The list is hidden while it fills: one redraw at the end, not one per name.
    NameListBox->hide();
    for (int i = 0; i < batch.names; ++i)
        NameListBox->AddRow(TitleCase(App::RandomNameGen(file)));
    NameListBox->show();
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

void NameGenerator::AddMenuHandlers()
{
    // The window handles no menu item of its own.
}

void NameGenerator::Event_EnableMenuItems()
{
    if (QAction* close = App::MenuItem(QStringLiteral("FileCloseWindow")))
        close->setEnabled(true);
}

void NameGenerator::Event_Open()
{
    move(x(), kWindowTop);
    App::AddMenu(kTitle);
    // Without a stored placement the window keeps its top edge: restoring "the current bounds"
    // would place the client area, not the frame, at that edge.
    if (!EasyPrefs::GetPrefString(kPlacement, QString()).isEmpty())
        EasyPrefs::GetPrefWindow(kPlacement, this);
}

void NameGenerator::Event_Close()
{
    App::DeleteMenu(kTitle);
    EasyPrefs::SetPrefWindow(kPlacement, this);
}

void NameGenerator::closeEvent(QCloseEvent* event)
{
    // The closing steps run once, also when a close is asked for twice.
    if (!m_closed) {
        m_closed = true;
        App::Guard([this] { Event_Close(); });
    }
    event->accept();
}

void NameGenerator::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter push "Go" wherever the focus is, as the default button of the window.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        event->accept();
        MoreButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
