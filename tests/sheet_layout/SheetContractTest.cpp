// The sheet's control-name contract, walked from the same tables the window is built from: every
// name (and index) is found with its kind, initial text, page and state; arrays hold exactly the
// members 1 to 3; every handled event is bound; creating a sheet runs no handler.
#include "common/TestEnv.h"
#include "core/Exceptions.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/layout/SheetLayout.h"
#include "shell/App.h"
#include "shell/MenuText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace SheetLayout;

namespace {

// Sheets close themselves with WA_DeleteOnClose; the guard deletes one a test leaves open.
struct SheetGuard {
    QPointer<CharacterW> sheet{CharacterW::OpenNew()};
    ~SheetGuard() { delete sheet.data(); }
    CharacterW* operator->() const { return sheet.data(); }
    CharacterW* get() const { return sheet.data(); }
};

QString Name(const Row& row) { return QString::fromLatin1(row.name); }
int IndexArg(const Row& row) { return row.index; }
std::string Trace(const Row& row)
{
    return row.name + (row.index != kNoIndex ? "(" + std::to_string(row.index) + ")" : std::string());
}

// Looks the row's control up with the Qt class its kind stands for; a wrong kind throws.
QWidget* LookUp(const CharacterW* sheet, const Row& row)
{
    const QString n = Name(row);
    const int i = IndexArg(row);
    switch (row.kind) {
    case K::Edit: return Control<QLineEdit>(sheet, n, i);
    case K::TextArea: return Control<TextArea>(sheet, n, i);
    case K::Label: return Control<QLabel>(sheet, n, i);
    case K::ListBox: return Control<ListBox>(sheet, n, i);
    case K::PushButton:
    case K::BevelButton: return Control<QPushButton>(sheet, n, i);
    case K::CheckBox: return Control<QCheckBox>(sheet, n, i);
    case K::LittleArrows: return Control<LittleArrows>(sheet, n, i);
    case K::SeparatorH:
    case K::SeparatorV: return Control<QFrame>(sheet, n, i);
    case K::GroupBox: return Control<QGroupBox>(sheet, n, i);
    case K::PopupMenu: return Control<QComboBox>(sheet, n, i);
    case K::TabPanel: return Control<QTabWidget>(sheet, n, i);
    case K::RadioButton:
    case K::Canvas:
    case K::ScrollBar:
    case K::Custom: break; // the sheet has none
    }
    return nullptr;
}

// The page (1 to 8) of TabPanel1 holding `w`, or 0 when it lies on the window itself.
int PageOf(const CharacterW* sheet, const QWidget* w)
{
    auto* tabs = Control<QTabWidget>(sheet, QStringLiteral("TabPanel1"));
    for (int t = 0; t < tabs->count(); ++t)
        if (tabs->widget(t)->isAncestorOf(w))
            return t + 1;
    return 0;
}

class SheetContract : public OakTest {};

} // namespace

// How many members the control (or control array) `name` has in the tables.
int Members(std::string_view name)
{
    int n = 0;
    for (const Row* row : AllRows())
        n += row->name == name ? 1 : 0;
    return n;
}

TEST_F(SheetContract, TablesListEveryControlOnceInCreationOrder)
{
    const auto rows = AllRows();
    ASSERT_EQ(rows.size(), 435u);
    QSet<QString> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->order, int(i) + 1);
        const QString key = Name(*rows[i]) + QLatin1Char('#') + QString::number(rows[i]->index);
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
    }
    int bindings = 0;
    QSet<QString> handlers;
    for (const ControlTable::Handler<CharacterW>& h : kHandlers) {
        SCOPED_TRACE(h.name);
        const int members = Members(h.name);
        ASSERT_GE(members, 1);
        // A handler of an array takes the member's index; one of a plain control takes none.
        EXPECT_EQ(h.indexed != nullptr, members > 1);
        bindings += members;
        handlers.insert(QLatin1String(h.name) + QString::number(int(h.on)));
    }
    EXPECT_EQ(bindings, 112);
    EXPECT_EQ(handlers.size(), 94); // one handler per array and event, shared by its members
    EXPECT_EQ(kHandlers.size(), 94u);
}

TEST_F(SheetContract, EveryControlIsFoundByNameWithItsKindTextPageAndState)
{
    SheetGuard sheet;
    for (const Row* row : AllRows()) {
        SCOPED_TRACE(Trace(*row));
        QWidget* w = nullptr;
        ASSERT_NO_THROW(w = LookUp(sheet.get(), *row));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(PageOf(sheet.get(), w), row->page);
        EXPECT_EQ(w->isHidden(), bool(row->flags & Hidden));
        EXPECT_EQ(w->isEnabled(), !(row->flags & Disabled));
        if (row->kind == K::Label && row->size > 0) {
            // A caption too wide for its box at the platform's font may step down a little.
            EXPECT_LE(w->font().pixelSize(), row->size);
            EXPECT_GE(w->font().pixelSize(), qMax(6, row->size * 2 / 3));
        } else if (row->size > 0 && row->kind != K::TabPanel) {
            EXPECT_EQ(w->font().pixelSize(), row->size);
        }
        if (row->size > 0 && row->kind != K::TabPanel) {
            EXPECT_EQ(w->font().bold(), bool(row->flags & Bold));
        }
        if (row->parent) {
            EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(row->parent));
        }
        // Text-holding controls read back their initial text (CR between lines). Opening the sheet
        // writes the base armour class of the startup rules, the armour class worked out from the
        // empty parts and the skill points used, so those are left out
        // (ANewSheetWorksOutOnlyItsArmourClassAndSkillPointsUsed).
        const bool holdsText = row->kind == K::Edit || row->kind == K::TextArea || row->kind == K::Label
                               || row->kind == K::PushButton || row->kind == K::BevelButton
                               || row->kind == K::CheckBox || row->kind == K::GroupBox || row->kind == K::PopupMenu;
        const bool workedOut = qstrcmp(row->name, "BaseACstatic") == 0 || qstrcmp(row->name, "ACtotalEdit") == 0
                               || qstrcmp(row->name, "TouchST") == 0 || qstrcmp(row->name, "FlatFootedST") == 0
                               || qstrcmp(row->name, "SkillPointsUsedEdit") == 0;
        if (holdsText && !workedOut)
            EXPECT_EQ(LfToCr(Controls::Text(w)), QString::fromUtf8(row->text));
        if (auto* check = qobject_cast<QCheckBox*>(w))
            EXPECT_FALSE(check->isChecked());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            EXPECT_EQ(edit->hasFrame(), !(row->flags & NoBorder));
    }
}

TEST_F(SheetContract, ControlArraysHoldExactlyTheMembersOneToThree)
{
    SheetGuard sheet;
    QSet<QString> arrays;
    for (const Row* row : AllRows())
        if (row->index != kNoIndex)
            arrays.insert(Name(*row));
    ASSERT_EQ(arrays.size(), 26);
    for (const QString& name : arrays) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(sheet->findChildren<QWidget*>(name).size(), 3);
        QSet<QObject*> members;
        for (int i = 1; i <= 3; ++i) {
            QObject* m = Controls::FindControl(sheet.get(), name, i);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(Controls::IndexOf(m), i);
            members.insert(m);
        }
        EXPECT_EQ(members.size(), 3);
        EXPECT_EQ(Controls::FindControl(sheet.get(), name, 0), nullptr);
        EXPECT_EQ(Controls::FindControl(sheet.get(), name, 4), nullptr);
        EXPECT_EQ(Controls::FindControl(sheet.get(), name), nullptr); // never by name alone
    }
    EXPECT_EQ(sheet->WeaponNameEdit[2], Control<QLineEdit>(sheet.get(), QStringLiteral("WeaponNameEdit"), 2));
    EXPECT_EQ(sheet->WeaponNameEdit[0], nullptr);
    EXPECT_THROW(Control<QLineEdit>(sheet.get(), QStringLiteral("NoSuchEdit")), NilObjectException);
}

TEST_F(SheetContract, ANewSheetHasItsFrameAndPropertiesAndWorksOutOnlyItsArmourClassAndSkillPointsUsed)
{
    StartupItems::BaseAC = 10;
    SheetGuard sheet;
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Character Record: "));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->CharacterFileName, QString());
    EXPECT_EQ(sheet->NamePosition, -1);
    EXPECT_EQ(sheet->CcloseWin, QString());
    EXPECT_EQ(CharacterW::FromWindow(sheet.get()), sheet.get());
    QWidget other;
    EXPECT_EQ(CharacterW::FromWindow(&other), nullptr);

    auto* tabs = Control<QTabWidget>(sheet.get(), QStringLiteral("TabPanel1"));
    const QStringList captions{"Combat", "Attacks", "Weapons", "Armor", "Equip.", "Skills", "Spells/Powers",
                               "Race / Class Info"};
    ASSERT_EQ(tabs->count(), captions.size());
    for (int t = 0; t < tabs->count(); ++t)
        EXPECT_EQ(tabs->tabText(t), captions[t]);
    EXPECT_EQ(tabs->currentIndex(), 0);

    // No handler ran while the controls were made: nothing derived from the initial texts but the
    // armour class, which the empty parts give as the base armour class of the rules (its parts
    // stay as the table gives them), and the skill points used, 0 also for a list without rows.
    EXPECT_EQ(sheet->MaxRanksMainEdit->text(), QString());
    EXPECT_EQ(sheet->MaxRanksCSEdit->text(), QString());
    EXPECT_EQ(sheet->CombatTrackerEdit->text(), QStringLiteral("1"));
    EXPECT_FALSE(sheet->LevelUpButton->isEnabled());
    EXPECT_EQ(sheet->ClassEdit->text(), QString());
    EXPECT_EQ(sheet->ACtotalEdit->text(), QStringLiteral("10"));
    EXPECT_EQ(sheet->FlatFootedST->text(), QStringLiteral("10"));
    EXPECT_EQ(sheet->TouchST->text(), QStringLiteral("10"));
    EXPECT_EQ(sheet->ACarmorBonusEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet->ACdexModEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("0"));
}

TEST_F(SheetContract, CreatingASheetDoesNotShowItTheFactoryDoes)
{
    // Built, open events run, but hidden and out of the Window menu: a generator fills it first.
    QPointer<CharacterW> hidden = new CharacterW();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->y(), 165);
    EXPECT_TRUE(App::Windows().isEmpty());
    EXPECT_EQ(App::ViewWindowName(0), nullptr);
    hidden->NameEdit->setText(QStringLiteral("Aldo"));
    hidden->Present();
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(App::FrontWindow(), hidden.data());
    ASSERT_NE(App::ViewWindowName(0), nullptr);
    EXPECT_EQ(MenuText::Caption(App::ViewWindowName(0)), QStringLiteral("Character Record:Aldo"));

    // The user's commands: created, shown in front, and in the Window menu.
    SheetGuard opened;
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(App::FrontWindow(), opened.get());
    ASSERT_NE(App::ViewWindowName(1), nullptr);
    EXPECT_EQ(MenuText::Caption(App::ViewWindowName(1)), QStringLiteral("Character Record: "));
    delete hidden.data();
}

TEST_F(SheetContract, ListBoxesAreCreatedWithTheirHeadingsAndRows)
{
    SheetGuard sheet;
    struct Case {
        const char* name;
        QStringList headings;
        QList<QStringList> rows; // empty: the rows are not checked here
    };
    const Case cases[] = {
        {"ClassListBox", {"Multi Class", "LVL"}, {}},
        {"CondSaveList", {"Condition", "Adj."}, {}},
        {"MovementModeList",
         {"Movement Mode", "Speed"},
         {{"Standard", "0"}, {"Burrow", ""}, {"Climb", ""}, {"Fly", ""}, {"Swim", ""}}},
        {"SkillsListBox", {"XC", "Skills", "Key Ability", "Skill Mod", "Ability Mod", "Ranks", "Misc mod"}, {}},
        {"SpellListBox",
         {"Info", " ", "0", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"},
         {{"", "Spells per Day"}, {"", "Bonus Spells"}, {"", "Spells Known"}, {"", "Spell Save DC"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = Control<ListBox>(sheet.get(), QLatin1String(c.name));
        ASSERT_EQ(list->ColumnCount(), c.headings.size());
        for (int col = 0; col < c.headings.size(); ++col)
            EXPECT_EQ(list->Heading(col), c.headings[col]);
        EXPECT_TRUE(list->HasHeading());
        if (c.rows.isEmpty())
            continue;
        ASSERT_EQ(list->ListCount(), c.rows.size());
        for (int r = 0; r < c.rows.size(); ++r)
            for (int col = 0; col < list->ColumnCount(); ++col)
                EXPECT_EQ(list->Cell(r, col), c.rows[r].value(col)) << r << "," << col;
    }
    EXPECT_EQ(sheet->ClassListBox->ListCount(), 0);
    EXPECT_EQ(sheet->CondSaveList->ListCount(), 0);
}

// Each handled event of a control is bound to the sheet, and no other signal of a control is:
// disconnecting a bound signal from the sheet succeeds, any other fails. (Got focus and open are
// not signals: the sheet reacts to them itself.)
TEST_F(SheetContract, EveryHandledEventIsBoundToTheSheetAndNoOther)
{
    SheetGuard sheet;
    CharacterW* s = sheet.get();
    using ControlTable::On;
    int bound = 0;
    for (const Row* row : AllRows()) {
        SCOPED_TRACE(Trace(*row));
        QWidget* w = LookUp(s, *row);
        bool text = false, click = false, change = false, up = false, down = false, sort = false;
        for (const ControlTable::Handler<CharacterW>& h : kHandlers) {
            if (h.name != std::string_view(row->name))
                continue;
            text |= h.on == On::Text;
            click |= h.on == On::Click;
            change |= h.on == On::Change;
            // A step row and an arrows row bind both arrows.
            up |= h.on == On::Arrows || h.on == On::Step;
            down |= h.on == On::Arrows || h.on == On::Step;
            sort |= h.on == On::Sort;
        }
        bound += text + click + change + up + down + sort;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            EXPECT_EQ(QObject::disconnect(e, &QLineEdit::textChanged, s, nullptr), text);
        if (auto* c = qobject_cast<QCheckBox*>(w))
            EXPECT_EQ(QObject::disconnect(c, &QCheckBox::toggled, s, nullptr), click);
        if (auto* b = qobject_cast<QPushButton*>(w))
            EXPECT_EQ(QObject::disconnect(b, &QPushButton::clicked, s, nullptr), click);
        if (auto* l = qobject_cast<ListBox*>(w)) {
            EXPECT_EQ(QObject::disconnect(l, &ListBox::Change, s, nullptr), change);
            EXPECT_EQ(QObject::disconnect(l, &ListBox::HeadingClick, s, nullptr), sort);
        }
        if (auto* a = qobject_cast<LittleArrows*>(w)) {
            EXPECT_EQ(QObject::disconnect(a, &LittleArrows::Up, s, nullptr), up);
            EXPECT_EQ(QObject::disconnect(a, &LittleArrows::Down, s, nullptr), down);
        }
    }
    // All but got focus (NameEdit) and open (SkillsListBox); the three step rows bind two each.
    EXPECT_EQ(bound, 112 - 2 + 3);
}

TEST_F(SheetContract, OneLineFieldsHoldNoLineBreaksMultiLineFieldsKeepThemAsCr)
{
    SheetGuard sheet;
    sheet->NameEdit->setText(QStringLiteral("\rAnn\n\nLee\r"));
    EXPECT_EQ(sheet->NameEdit->text(), QStringLiteral("Ann Lee"));
    sheet->WeaponNameEdit[2]->clear();
    sheet->WeaponNameEdit[2]->insert(QStringLiteral("Long\r\nsword")); // as a paste does
    EXPECT_EQ(sheet->WeaponNameEdit[2]->text(), QStringLiteral("Long sword"));
    EXPECT_EQ(sheet->WeaponNameEdit[2]->cursorPosition(), 10);
    SetControlText(sheet.get(), QStringLiteral("FeatsEdit"), QStringLiteral("Alertness\nDodge\r\nToughness"));
    EXPECT_EQ(ControlText(sheet.get(), QStringLiteral("FeatsEdit")), QStringLiteral("Alertness\rDodge\rToughness"));
}
