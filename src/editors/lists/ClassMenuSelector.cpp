/*
 * Edits the class, creature and race menu lists in one window that is switched from list to list.
 * OpenOnList finds the list's look and calls Retarget, which settles unsaved changes to the old
 * list before loading the new one. CharacterClassFileName holds the current list and decides which
 * file is read and written; it is empty until the first Retarget. Edits live only in the list box
 * rows, and leaving the list, by switching, closing or quitting, compares them with the snapshot
 * in m_opened through SaveOrAsk.
 */
#include "editors/lists/ClassMenuSelector.h"

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "editors/lists/ListEditorSupport.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "rulesdata/MenuList.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "shell/Wire.h"
#include "shell/dialogs/HelpInfoWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using namespace ControlTable;

// The size the layout below is drawn for. The list box ends at 20 + 377 = 397 across and 116 + 319
// = 435 down, leaving margins of 18 and 17 that its anchors keep as the window grows. Changing
// either number here changes those margins.
constexpr int kWidth = 415, kHeight = 452;

// Opens centred across the screen at the usual top edge; the list grows with the window.
const ToolWindow::Frame kFrame = {
    .title = "Customize Class Menus",
    .design = {kWidth, kHeight},
    .minimum = {64, 64},
    .maximum = {32000, 32000},
    .usualSize = 10,
    .placement = ToolWindow::Placement::CentredAtTop,
};

// name, kind, page, left, top, width, height, text, size, flags, anchors
// BEGIN layout
constexpr Row kControls[] = {
    {"MessageText", Kind::Label, 0, 104, 14, 251, 32,
     "Remember to Enable your Class/Race File by checking the appropriate boxes.", 0, Wrap | Hidden, 0, kNoIndex,
     nullptr, 0xA80000},
    {"ClassNameEdit", Kind::Edit, 0, 107, 84, 290, 22},
    // The list keeps its distance to every edge: it grows with the window.
    {"ClassMenuList", Kind::ListBox, 0, 20, 116, 377, 319, "", 11, 0, kLTRB},
    {"MoveArrows", Kind::LittleArrows, 0, 20, 15, 13, 23},
    {"ChooseClassFile", Kind::PushButton, 0, 21, 52, 77, 20, "Choose"},
    {"StaticText1", Kind::Label, 0, 37, 9, 45, 20, "Move up"},
    {"StaticText2", Kind::Label, 0, 37, 23, 60, 20, "Move down"},
    {"AddSeparatorButton", Kind::PushButton, 0, 301, 50, 96, 22, "Add Separator"},
    {"StaticText3", Kind::Label, 0, 107, 63, 60, 20, "Class Name"},
    {"AddtoListButton", Kind::PushButton, 0, 21, 82, 77, 20, "Add to List"},
    {"DeleteRowButton", Kind::PushButton, 0, 229, 50, 60, 22, "Delete"},
    {"HelpButton", Kind::PushButton, 0, 362, 14, 35, 20, "?", 12},
};
// END layout

const QStringList kClassHeadings{QStringLiteral("Random"), QStringLiteral("Multi"), QStringLiteral("ClassName")};
// Used by the constructor and by lists whose look leaves the widths empty. It sizes the two check
// box columns and names no width for the name column.
const QString kClassWidths = QStringLiteral("14%,14%");

// How the shared window presents one menu list. An empty string in widths or headings is a request
// for the class layout, not for blank columns; Retarget makes that substitution.
struct ListLook {
    const char* list;
    const char* title;
    const char* widths;   // "" = the class lists' layout
    const char* headings; // tab-separated; "" = the class lists' headings
};
// The list name is the key OpenOnList searches by, so a new menu list needs a row here to be
// opened. The race list gives its first column a width of 0, which hides it, yet the cell still
// exists: Entries() reads its check box, so a flag loaded from the file is kept when the list is
// written.
constexpr ListLook kLooks[] = {
    {MenuList::kClassList, "Customize Class Menus", "", ""},
    {MenuList::kCreatureList, "Customize Creature Menus", "", ""},
    {MenuList::kRaceList, "Customize Race Menus", "0,15%", "-\tEnable\tRace Name"},
};

using W = ClassMenuSelector;
// Ties controls to methods by name, so each string has to match a row in kControls. Return in the
// name field and the Add to List button both end in AddClassNameToList. The arrows need no method
// here, as MoveRow links them directly to the list box.
constexpr Handler<W> kHandlers[] = {
    OnReturn("ClassNameEdit", &W::AddClassNameToList),
    MoveRow("MoveArrows", "ClassMenuList"),
    OnClick("ChooseClassFile", &W::ChooseClassFile_Action),
    OnClick("AddSeparatorButton", &W::AddSeparatorButton_Action),
    OnClick("AddtoListButton", &W::AddtoListButton_Action),
    OnClick("DeleteRowButton", &W::DeleteRowButton_Action),
    OnClick("HelpButton", &W::HelpButton_Action),
};
} // namespace

// Builds an empty window: no list is loaded and CharacterClassFileName stays empty until Retarget
// runs. The controls have to be built before they are bound, and bound before ClassMenuList is
// used.
ClassMenuSelector::ClassMenuSelector() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    BindControls();
    ClassMenuList->SetHeadings(kClassHeadings);
    ClassMenuList->SetColumnWidths(kClassWidths);
    // A heading click never sorts: the row order is the menu's order.
    ClassMenuList->setSortingEnabled(false);
    // Columns 0 and 1 hold the two flags and column 2 the name. AppendRow, Entries and the
    // duplicate test rely on these positions, whatever the headings say.
    ClassMenuList->SetColumnType(0, ListBox::CellType::CheckBox);
    ClassMenuList->SetColumnType(1, ListBox::CellType::CheckBox);
    Connect(this, kHandlers);
    Open();
}

// Fills the typed control members, such as ClassMenuList, from the built table; until it has run
// they cannot be used.
void ClassMenuSelector::BindControls()
{
    OAK_BIND_CONTROLS(CLASS_MENU_CONTROLS, Table());
}

// Returns null when the factory has no window to give. For a list name not found in kLooks, the
// window comes back without being switched or brought to the front.
ClassMenuSelector* ClassMenuSelector::OpenOnList(const QString& listFileName)
{
    auto* w = WindowFactory::Get<ClassMenuSelector>();
    if (!w)
        return nullptr;
    for (const ListLook& look : kLooks) {
        if (!TextEquals(listFileName, QString::fromLatin1(look.list)))
            continue;
        const QString headings = QString::fromLatin1(look.headings);
        // An empty heading text must become an empty list by hand: splitting an empty string
        // yields one empty entry, which Retarget would take for real headings instead of falling
        // back to the class ones.
        w->Retarget(listFileName, QString::fromLatin1(look.title),
                    headings.isEmpty() ? QStringList() : headings.split(QLatin1Char('\t')),
                    QString::fromLatin1(look.widths));
        // Runs even if Retarget kept the old list, for instance because the user chose not to lose
        // changes; the window then comes forward still showing that list.
        App::ShowInFront(w);
        return w;
    }
    return w;
}

// Switches the window to another list, or saves and reloads the current one if the same name is
// passed. Each early return leaves name, title and rows as they were.
void ClassMenuSelector::Retarget(const QString& listFileName, const QString& title, const QStringList& headings,
                                 const QString& widths)
{
    // The list name becomes a file name under UserData.
    if (!Paths::IsBareFileName(listFileName))
        return;
    // The old list is settled while its rows and file name still belong together, because saving
    // takes its path from CharacterClassFileName. Assigning the new name first would write the old
    // rows into the new list's file. On first use the name is empty and there is nothing to save.
    if (!CharacterClassFileName.isEmpty()
        && !SaveOrAsk(ListEditorSupport::Leaving::GoingOn,
                      QStringLiteral("Open the other list anyway and lose your changes?")))
        return;
    CharacterClassFileName = listFileName;
    setWindowTitle(title);
    ClassMenuList->SetHeadings(headings.isEmpty() ? kClassHeadings : headings);
    ClassMenuList->SetColumnWidths(widths.isEmpty() ? kClassWidths : widths);
    // Loading only appends, so rows left here would be mixed into the new list.
    ClassMenuList->DeleteAllRows();
    OpenClassMenuList();
}

// Adds a row at the end and returns its index. The flag cells get empty text because their content
// is the check mark, set separately.
int ClassMenuSelector::AppendRow(const QString& name, bool first, bool second)
{
    const int row = ClassMenuList->AddRow({QString(), QString(), name});
    ClassMenuList->SetCellCheck(row, 0, first);
    ClassMenuList->SetCellCheck(row, 1, second);
    return row;
}

// Fills an already emptied list from the current menu file, then sets the state that later saving
// depends on: m_refused and m_opened.
void ClassMenuSelector::OpenClassMenuList()
{
    const MenuList::Loaded loaded = MenuList::Load(MenuList::FilePath(CharacterClassFileName));
    for (const MenuListEntry& e : loaded.entries)
        AppendRow(e.name, e.first, e.second);
    // Has to follow the loop above, since it finds new files by comparing with the names already
    // in the rows.
    AutoAddFiles();
    // The rules files listed afresh are no change of the user's.
    m_refused = OutsideFiles::Refused(loaded.refusal) ? loaded.refusal : OutsideFiles::Refusal::None;
    // The snapshot is taken after the automatic additions. With three entries in the file and one
    // unlisted rules file, it holds four entries, equal to Entries(), so closing at once counts as
    // unchanged.
    m_opened = Entries();
    if (m_refused != OutsideFiles::Refusal::None)
        MsgBox(ListEditorSupport::NotReadMessage(ListFile(), m_refused), this);
}

// Reads the rows from top to bottom, the order in which they are saved. Moving a row therefore
// counts as a change just as ticking a box does.
QList<MenuListEntry> ClassMenuSelector::Entries() const
{
    QList<MenuListEntry> entries;
    for (int r = 0; r < ClassMenuList->ListCount(); ++r)
        entries << MenuListEntry{ClassMenuList->CellCheck(r, 0), ClassMenuList->CellCheck(r, 1), ClassMenuList->Cell(r, 2)};
    return entries;
}

QString ClassMenuSelector::ListFile() const
{
    return Paths::Native(MenuList::FilePath(CharacterClassFileName));
}

// Writes the rows as they stand now to the current list's file; a failure's reason is passed back
// through why.
bool ClassMenuSelector::SaveClassMenuList(OutsideFiles::Refusal* why)
{
    return MenuList::Write(Entries(), MenuList::FilePath(CharacterClassFileName), why);
}

// Appends rules files that the menu does not mention yet, with both boxes clear, so they take
// effect only once the user ticks them.
void ClassMenuSelector::AutoAddFiles()
{
    QStringList listed;
    for (int r = 0; r < ClassMenuList->ListCount(); ++r)
        listed << ClassMenuList->Cell(r, 2);
    const QStringList added = MenuList::UnlistedFiles(CharacterClassFileName, listed);
    for (const QString& name : added)
        AppendRow(name, false, false);
    // Jumps to the end only if something was added: five rows plus two new ones make seven, and
    // index 6 is selected. Otherwise selection and scroll position are left alone.
    if (!added.isEmpty()) {
        ClassMenuList->SetListIndex(ClassMenuList->ListCount() - 1);
        ClassMenuList->scrollToBottom();
    }
}

bool ClassMenuSelector::VerifyValidFile(const QString& path) const
{
    return MenuList::VerifyValidFile(CharacterClassFileName, path);
}

bool ClassMenuSelector::VerifyExistance(const QString& name) const
{
    return MenuList::VerifyExistance(CharacterClassFileName, name);
}

// Shared by typing a name and choosing a file. The tests run from name to existence to duplicate,
// and the row is appended only after all have passed.
void ClassMenuSelector::AddClassNameToList()
{
    const QString name = ClassNameEdit->text();
    if (name.isEmpty())
        return;
    // The name is a field of a comma-separated MacRoman line and the name of a file: refuse what
    // either cannot hold.
    const RulesFile::Kind kind = MenuList::KindOf(CharacterClassFileName).value_or(RulesFile::Kind::CharacterClass);
    // An empty answer means the name is usable. After a problem the text stays in the field so
    // that it can be corrected, whereas a name without a file is cleared below.
    if (const QString problem = RulesFile::NameProblem(kind, name); !problem.isEmpty()) {
        MsgBox(problem, this);
        return;
    }
    if (!VerifyExistance(name)) {
        MsgBox(QStringLiteral("This is an invalid file or the file does not exist. Please choose a valid class file."),
               this);
        ClassNameEdit->clear();
        return;
    }
    for (int r = 0; r < ClassMenuList->ListCount(); ++r) {
        if (TextEquals(ClassMenuList->Cell(r, 2), name)) {
            MsgBox(QStringLiteral("A Class by that name already exists in the menu list. A duplicate will not be added."),
                   this);
            return;
        }
    }
    const int row = AppendRow(name, false, false);
    ClassNameEdit->clear();
    ClassMenuList->SetListIndex(row);
    // Hidden by the layout until a name is added: the new row has both boxes clear, so the user is
    // reminded to tick them.
    MessageText->show();
    ClassMenuList->scrollToBottom();
}

// If the list has no known kind, the dialog gets an empty start folder. Choosing a file only fills
// in the name field and runs the usual tests, so a file picked from elsewhere is accepted only if
// its name is also found in the kind's folders.
void ClassMenuSelector::ChooseClassFile_Action()
{
    QString start;
    if (const auto kind = MenuList::KindOf(CharacterClassFileName))
        start = Paths::Native(RulesFile::StandardFolder(*kind));
    const QString path = DialogService::Instance().OpenFile(QStringLiteral("Choose a rules file"),
                                                            QStringLiteral("All files (*)"), start, this);
    if (path.isEmpty())
        return;
    // Only the name counts: the existence test looks it up in the kind's folders.
    ClassNameEdit->setText(QFileInfo(path).fileName());
    AddClassNameToList();
}

// Goes past the tests in AddClassNameToList, so a menu can hold several separators. The row lands
// at the end with both flags set, and the arrows move it into place.
void ClassMenuSelector::AddSeparatorButton_Action()
{
    AppendRow(MenuList::Separator(), true, true);
}

void ClassMenuSelector::AddtoListButton_Action()
{
    AddClassNameToList();
}

// Removes only the menu row. If the rules file still exists, AutoAddFiles lists it again,
// unticked, at the next opening.
void ClassMenuSelector::DeleteRowButton_Action()
{
    ListEditorSupport::DeleteSelectedRow(ClassMenuList);
}

void ClassMenuSelector::HelpButton_Action()
{
    HelpInfoWindow* help = HelpInfoWindow::Instance();
    help->ShowInFront();
    help->InfoTextEdit->SetText(
        QStringLiteral("Classes included in the 'Random' List will be available when Creating a character from scratch. "
                       "Do not include a Class in this list if you do not want to randomly genterate this type of "
                       "class. (ie Prestige Classes)")
        + kCR
        + QStringLiteral("Classes included in the 'Multi' List will be available when you wish to add another class "
                         "to a character."));
}

// True means the caller may go on, false that the user wants to stay. The writing is handed over
// as a function, so WriteOrAsk decides whether it runs, given the earlier refusal and whether the
// rows differ from m_opened.
bool ClassMenuSelector::SaveOrAsk(ListEditorSupport::Leaving leaving, const QString& goOnQuestion)
{
    // The rules files listed afresh are no change: they are listed again at the next opening.
    return ListEditorSupport::WriteOrAsk(this, ListFile(), m_refused, Entries() != m_opened,
                                         [this](OutsideFiles::Refusal* why) { return SaveClassMenuList(why); },
                                         leaving, goOnQuestion);
}

DocumentWindow::Question ClassMenuSelector::UnsavedQuestion()
{
    // A window that was never opened on a list has nothing to write.
    if (CharacterClassFileName.isEmpty())
        return {};
    // The function compares and writes the rows as they are when it is called, not when the
    // question is made. It holds a pointer to this window, which must still exist by then.
    return {QString(), [this] { return SaveOrAsk(ListEditorSupport::Leaving::Quitting); }};
}

// The result is reversed from SaveOrAsk: true here stops the closing, so a false answer there
// keeps the window open.
bool ClassMenuSelector::Event_CancelClose(bool /*appQuitting*/)
{
    // Nothing to write: the window was never opened on a list, or the quit wrote it before anything
    // closed.
    if (!CloseQuestion().Writes())
        return false;
    return !SaveOrAsk(ListEditorSupport::Leaving::GoingOn,
                      QStringLiteral("Close the window anyway and lose your changes?"));
}

OAK_REGISTER_WINDOW(ClassMenuSelector)

namespace {
// Customize > Class / Creature / Race Menu open this window on their list.
const bool kMenuListEditorHooked = [] {
    // The constant exists so that this runs during program start-up, before any menu choice can
    // need the handler. The shell then opens the editor by list name without knowing this class.
    App::SetMenuListEditorHandler([](const QString& listFileName) { ClassMenuSelector::OpenOnList(listFileName); });
    return true;
}();
} // namespace
