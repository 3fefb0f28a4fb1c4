#include "print/preferences/PreferencesD.h"

#include "core/EasyPrefs.h"
#include "core/MacRoman.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogDefault.h"
#include "platform/DialogService.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/ListBox.h"
#include "platform/RememberedControls.h"
#include "print/PageQueue.h"
#include "print/design/PrintDesignFile.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace ControlTable;

constexpr const char* kTabs = "TabPanel1";
constexpr const char* kHitPoints = "GroupBox3";
constexpr const char* kSkills = "GroupBox1";
constexpr int kGeneral = 1, kPrinting = 2, kRules = 3;

// BEGIN controls, in creation order; positions in the content area's pixels
constexpr Row kControls[] = {
    {"SaveButton", Kind::PushButton, 0, 269, 395, 69, 20, "Save", 12},
    {"CancelButton", Kind::PushButton, 0, 173, 395, 69, 20, "Cancel", 12},
    {"TabPanel1", Kind::TabPanel, 0, 20, 14, 456, 367, "General|Printing|Rules", 12},
    {"ShowSplashCB", Kind::CheckBox, kGeneral, 136, 150, 235, 20, "Show Splash Screen when Oakenmirror opens", 10, 0, 0,
     kNoIndex, kTabs},
    {"GroupBox3", Kind::GroupBox, kRules, 35, 52, 147, 183, "Hit Point Rolls", 12, 0, 0, kNoIndex, kTabs},
    {"HPadjustRadio", Kind::RadioButton, kRules, 49, 97, 105, 20, "Unadjusted Rolls", 10, 0, 0, 0, kHitPoints},
    {"HPadjustRadio", Kind::RadioButton, kRules, 49, 118, 96, 20, "25%  (1/4)", 10, 0, 0, 1, kHitPoints},
    {"HPadjustRadio", Kind::RadioButton, kRules, 49, 139, 105, 20, "33%  (1/3)", 10, 0, 0, 2, kHitPoints},
    {"HPadjustRadio", Kind::RadioButton, kRules, 49, 161, 80, 20, "50%  (1/2)", 10, 0, 0, 3, kHitPoints},
    {"StaticText37", Kind::Label, kRules, 50, 183, 125, 43, "Rolls below the percentage listed above will be thrown out.",
     10, Wrap, 0, kNoIndex, kHitPoints},
    {"StaticText1", Kind::Label, kRules, 42, 68, 133, 31, "(When leveling a character up to a higher level)", 10, Wrap, 0,
     kNoIndex, kHitPoints},
    {"TemplateListBox", Kind::ListBox, kPrinting, 39, 107, 299, 154, "", 11, 0, 0, kNoIndex, kTabs},
    {"AddPageButton", Kind::BevelButton, kPrinting, 39, 267, 60, 22, "Add Page", 10, 0, 0, kNoIndex, kTabs},
    {"RemovePageButton", Kind::BevelButton, kPrinting, 111, 267, 81, 22, "Remove Page", 10, 0, 0, kNoIndex, kTabs},
    {"StaticText2", Kind::Label, kPrinting, 39, 56, 188, 20, "Page Template Queue", 12, 0, 0, kNoIndex, kTabs},
    {"StaticText3", Kind::Label, kPrinting, 40, 75, 227, 41,
     "All enabled page templates listed will be printed when you print a character record", 10, Wrap, 0, kNoIndex,
     kTabs},
    {"PageSetupButton", Kind::BevelButton, kPrinting, 354, 106, 104, 22, "Page Setup", 12, 0, 0, kNoIndex, kTabs},
    {"AutoOpenMenu", Kind::PopupMenu, kGeneral, 136, 202, 235, 20, "None (Do not open a window)", 10, 0, 0, kNoIndex,
     kTabs},
    {"StaticText4", Kind::Label, kGeneral, 136, 182, 235, 20, "Auto open the following window at Launch.", 10, 0, 0,
     kNoIndex, kTabs},
    {"GroupBox1", Kind::GroupBox, kPrinting, 35, 307, 303, 55, "Print which skills", 10, 0, 0, kNoIndex, kTabs},
    {"SkillsRB", Kind::RadioButton, kPrinting, 43, 329, 88, 20, "All skills", 10, 0, 0, 0, kSkills},
    {"SkillsRB", Kind::RadioButton, kPrinting, 153, 329, 156, 20, "Ranked and untrained only", 10, 0, 0, 1, kSkills},
};
// END controls

constexpr ListSetup kLists[] = {
    {"TemplateListBox", 2, "17%", "Enable|Page Name",
     "|Print Design 1st Page\n|Print Design Second Page\n|Print Design Race and Class Page\n"
     "|Print Design Spell List Page"},
};

// The window each row of AutoOpenMenu opens at start-up; "Master Dice" is chosen as built.
const char* const kAutoOpenRows[] = {"None (Do not open a window)", "Master Dice", "Character Generator",
                                     "Monster Generator", "Combat Manager"};

// The options kept as they are (the captions are the stored values: never reword them).
constexpr RememberedControls::Row kRemembered[] = {
    {"ShowSplashCB", "SplashScreen", "true"},
    {"HPadjustRadio", "HProllAdjust", "Unadjusted Rolls"},
    {"SkillsRB", "PrintWhichSkills", "All skills"},
};

constexpr Handler<PreferencesD> kHandlers[] = {
    OnClick("SaveButton", &PreferencesD::SaveButton_Action),
    OnClick("CancelButton", &PreferencesD::CancelButton_Action),
    OnOpen("TemplateListBox", &PreferencesD::TemplateListBox_Open),
    OnClose("TemplateListBox", &PreferencesD::TemplateListBox_Close),
    OnClick("AddPageButton", &PreferencesD::AddPageButton_Action),
    OnClick("RemovePageButton", &PreferencesD::RemovePageButton_Action),
    OnClick("PageSetupButton", &PreferencesD::PageSetupButton_Action),
    OnOpen("AutoOpenMenu", &PreferencesD::AutoOpenMenu_Open),
    OnClose("AutoOpenMenu", &PreferencesD::AutoOpenMenu_Close),
};

constexpr QSize kDesign(495, 429);
const QString kSave = QStringLiteral("Save");
const QString kCancel = QStringLiteral("Cancel");
const QString kFirstRunKey = QStringLiteral("FirstRunTemplateCheck");
const QString kListKey = QStringLiteral("TemplateListBox");

// The first line of a file, read without reading the rest ("" for a file that cannot be read or is
// no regular file).
QString FirstLine(const QString& path)
{
    QByteArray start = OutsideFiles::ReadStart(path, 4096).bytes;
    const qsizetype end = start.indexOf('\r') >= 0 ? start.indexOf('\r') : start.indexOf('\n');
    if (const qsizetype lf = start.indexOf('\n'); lf >= 0 && (end < 0 || lf < end))
        start.truncate(lf);
    else if (end >= 0)
        start.truncate(end);
    return MacRoman::Decode(start);
}

// The names of the ticked rows, in order: the queue the list stands for.
QStringList TickedPages(const ListBox* list)
{
    QStringList names;
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->CellCheck(r, 0))
            names << list->Cell(r, 1);
    return names;
}

// Ticks, in order, the pages the queue file names, when its names are not the ticked rows already:
// the file is what prints, and the list may hold an older queue (a build added pages to the file, the
// preferences hold the list of an earlier version, the file was edited). The queued pages become the
// first rows, ticked in queue order; the list's other rows follow, unticked, in their order. Without
// a queue file that reads (there is none before the first Save) the list stays as it is.
void ShowTheQueueThatPrints(ListBox* list)
{
    if (OutsideFiles::Check(PageQueue::QueueFile(), OutsideFiles::Kind::PageQueue) != OutsideFiles::Refusal::None)
        return;
    const QStringList queue = PageQueue::Read().mid(0, EasyPrefs::kMaxRestoredRows);
    if (TickedPages(list) == queue)
        return;
    QStringList others;
    QStringList unplaced = queue;
    for (int r = 0; r < list->ListCount(); ++r)
        if (!unplaced.removeOne(list->Cell(r, 1)))
            others << list->Cell(r, 1);
    list->DeleteAllRows();
    for (const QString& name : queue)
        list->SetCellCheck(list->AddRow({QString(), name}), 0, true);
    for (const QString& name : others)
        list->AddRow({QString(), name});
}

} // namespace

PreferencesD::PreferencesD() : QDialog(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Oakenmirror Preference"));
    setSizeGripEnabled(false);
    resize(kDesign);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    m_table = new Table(this, kDesign, 12);
    m_table->Build(kControls);
    m_table->SetUpLists(kLists);
    m_table->Bind(SaveButton, "SaveButton");
    m_table->Bind(CancelButton, "CancelButton");
    m_table->Bind(TabPanel1, "TabPanel1");
    m_table->Bind(ShowSplashCB, "ShowSplashCB");
    m_table->Bind(HPadjustRadio, "HPadjustRadio");
    m_table->Bind(TemplateListBox, "TemplateListBox");
    m_table->Bind(AddPageButton, "AddPageButton");
    m_table->Bind(RemovePageButton, "RemovePageButton");
    m_table->Bind(PageSetupButton, "PageSetupButton");
    m_table->Bind(AutoOpenMenu, "AutoOpenMenu");
    m_table->Bind(SkillsRB, "SkillsRB");

    // As built, before the preferences are read.
    (new DialogDefault(this))->Set(SaveButton); // Return saves, unless Tab took the focus to another button
    for (QPushButton* bevel : {AddPageButton, RemovePageButton, PageSetupButton})
        bevel->setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it is; Tab reaches them
    AutoOpenMenu->clear();
    for (const char* row : kAutoOpenRows)
        AutoOpenMenu->addItem(QString::fromLatin1(row));
    AutoOpenMenu->setCurrentIndex(1);
    HPadjustRadio[0]->setChecked(true);
    TemplateListBox->SetHasHeading(true);
    TabPanel1->setCurrentIndex(0);

    m_table->Connect(this, kHandlers, &App::Guard);
    App::Guard([this] { RememberedControls::Restore(*m_table, kRemembered); });
    m_table->RunOpenHandlers();
}

void PreferencesD::SaveButton_Action()
{
    ButtonPressed = kSave;
    close();
}

void PreferencesD::CancelButton_Action()
{
    ButtonPressed = kCancel;
    close();
}

void PreferencesD::reject()
{
    CancelButton_Action();
}

void PreferencesD::closeEvent(QCloseEvent* event)
{
    // The frame's closing steps, once: the remembered options are stored only after Save (the
    // close handlers store the queue and the start-up window the same way), then Event_Close
    // writes the preferences file.
    const std::span<const RememberedControls::Row> remembered =
        ButtonPressed == kSave ? std::span<const RememberedControls::Row>(kRemembered) : std::span<const RememberedControls::Row>();
    m_closing.Run(*m_table, remembered, [this] { Event_Close(); });
    event->accept();
}

void PreferencesD::Event_Close()
{
    if (ButtonPressed != kSave)
        return;
    if (!m_pageSettings.isEmpty())
        EasyPrefs::SetPrefString(QStringLiteral("PrinterSettings"), m_pageSettings);
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    if (!EasyPrefs::WritePrefsFile(&why))
        DialogService::Instance().Message(EasyPrefs::NotSavedMessage(why), nullptr);
}

void PreferencesD::AutoOpenMenu_Open()
{
    EasyPrefs::GetPrefPopupMenuReplace(QStringLiteral("AutoOpenMenu"), AutoOpenMenu);
}

void PreferencesD::AutoOpenMenu_Close()
{
    if (ButtonPressed != kSave)
        return;
    EasyPrefs::SetPrefPopupMenu(QStringLiteral("AutoOpenMenu"), AutoOpenMenu);
    EasyPrefs::SetPrefString(QStringLiteral("AutoOpenMenuSelection"), AutoOpenMenu->currentText());
}

void PreferencesD::PageSetupButton_Action()
{
    // The page setup starts from the platform's defaults, as File > Page Setup does; what the user
    // confirms is kept for Save.
    const QString settings = DialogService::Instance().PageSetup(QString(), this);
    if (!settings.isEmpty())
        m_pageSettings = settings;
}

void PreferencesD::TemplateListBox_Open()
{
    ListBox* list = TemplateListBox;
    list->SetColumnType(0, ListBox::CellType::CheckBox);
    if (EasyPrefs::GetPrefBoolean(kFirstRunKey, true)) {
        for (int r = 0; r < list->ListCount(); ++r)
            list->SetCellCheck(r, 0, true);
    } else {
        list->DeleteAllRows();
        EasyPrefs::GetPrefListBox(kListKey, list);
        list->SetColumnCount(2);
        list->SetColumnType(0, ListBox::CellType::CheckBox);
    }
    ShowTheQueueThatPrints(list);
    // Designs that came into the print template folder and are not listed yet join the end,
    // unticked; sub-folders (the Graphics folder) are not entered.
    const QFileInfoList files =
        QDir(PageQueue::TemplateFolder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        // A copy that a save or a build stopped part-way left beside a design is no page.
        if (OutsideFiles::IsNewFileName(file.fileName()))
            continue;
        if (!FirstLine(file.absoluteFilePath()).contains(QLatin1String(PrintDesignFile::kHeader), Qt::CaseSensitive))
            continue;
        bool listed = false;
        for (int r = 0; r < list->ListCount() && !listed; ++r)
            listed = TextEquals(list->Cell(r, 1), file.fileName());
        if (!listed)
            list->AddRow({QString(), file.fileName()});
    }
}

void PreferencesD::AddPageButton_Action()
{
    const QString path = DialogService::Instance().OpenFile(QStringLiteral("Select Print Format File to Print From."),
                                                            QStringLiteral("All files (*)"), PageQueue::TemplateFolder(),
                                                            this);
    if (path.isEmpty())
        return;
    // What is no regular file, or a design too large to print, is refused now, with the reason.
    if (const OutsideFiles::Refusal refusal = OutsideFiles::Check(path, OutsideFiles::Kind::PrintDesign);
        refusal == OutsideFiles::Refusal::NotAFile || refusal == OutsideFiles::Refusal::TooLarge) {
        DialogService::Instance().Beep();
        DialogService::Instance().Message(OutsideFiles::RefusalMessage(path, OutsideFiles::Kind::PrintDesign, refusal),
                                          this);
        return;
    }
    if (FirstLine(path) == QLatin1String(PrintDesignFile::kHeader)) {
        TemplateListBox->AddRow({QString(), QFileInfo(path).fileName()});
        return;
    }
    DialogService::Instance().Beep();
    DialogService::Instance().Message(QStringLiteral("This is not a valid Print Template File!"), this);
}

void PreferencesD::RemovePageButton_Action()
{
    const int row = TemplateListBox->ListIndex();
    if (row >= 0)
        TemplateListBox->RemoveRow(row);
}

void PreferencesD::TemplateListBox_Close()
{
    if (ButtonPressed != kSave)
        return;
    EasyPrefs::SetPrefBoolean(kFirstRunKey, false);
    EasyPrefs::SetPrefListBox(kListKey, TemplateListBox);
    WriteTemplateList();
}

bool PreferencesD::WriteTemplateList()
{
    // The queue names each page by its file's name, one a line. A name the queue file cannot hold as
    // it is would come back as another name, which finds no page (a line break in a file's name
    // would make two): such a page is left out of the queue, and the user is told which and why.
    QStringList names = TickedPages(TemplateListBox);
    QStringList unheld;
    names.removeIf([&unheld](const QString& name) {
        if (MacRoman::Holds(name) && !HasLineBreak(name))
            return false;
        unheld << QStringLiteral("\"%1\"").arg(name);
        return true;
    });
    if (!unheld.isEmpty()) {
        DialogService::Instance().Message(
            QStringLiteral("The page queue cannot hold every character of the names %1, so these pages were left out "
                           "of it. Rename their files in the print template folder to queue them.")
                .arg(unheld.join(QStringLiteral(", "))),
            this);
    }
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    if (PageQueue::Write(names, &why))
        return true;
    DialogService::Instance().Message(
        OutsideFiles::NotSavedMessage(PageQueue::QueueFile(), OutsideFiles::Kind::PageQueue, why), this);
    return false;
}

OAK_REGISTER_WINDOW(PreferencesD)
