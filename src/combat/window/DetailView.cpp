// The single record detail page: filling it from the shown record, storing edits back, its
// buttons, its scroll bar's hover tip and the tips of its pop-up arrows.
#include "combat/window/DetailView.h"

#include "combat/roster/CombatRoster.h"
#include "combat/views/CombatViewText.h"
#include "combat/window/CombatManager.h"
#include "combat/window/CombatQuestions.h"
#include "combat/window/CombatantSheet.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "shell/App.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The text colours of the current hit points and the subdual damage; ColorCurrentHitPoints and
// ColorSubdual choose between them at each change.
const QColor kWarning(200, 0, 0);
const QColor kNormal(0, 0, 0);

// The record's own fields in the order the page writes them (the percentage label goes between
// the class and the total hit points).
struct RecordEdit {
    // The control's name in the page's table, by which BindControls finds it.
    const char* control;
    RecordField field;
};
// m_recordEdits runs parallel to this array, and the two constants below are positions in it. A
// row added or moved among the first four therefore means changing those constants too.
constexpr RecordEdit kRecordEdits[] = {
    {"SRD_NameEdit", RecordField::Name},
    {"SRD_ClassEdit", RecordField::CharClass},
    {"SRD_TotalHPedit", RecordField::HPtotal},
    {"SRD_DmgEdit", RecordField::HPDamage},
    {"SRD_SubdualEdit", RecordField::HPSubd},
    {"SRD_DamageReductionEdit", RecordField::DamageReduction},
    {"SRD_FortEdit", RecordField::SAVEfort},
    {"SRD_RefEdit", RecordField::SAVEref},
    {"SRD_WillEdit", RecordField::SAVEwill},
    {"SRD_NattacksEdit", RecordField::Nattacks},
    {"SRD_ACedit", RecordField::ArmorClass},
    {"SRD_TouchACEdit", RecordField::TouchAC},
    {"SRD_FlatACEdit", RecordField::FlatAC},
    {"SRD_InitEdit", RecordField::Initiative},
    {"SRD_SpeedEdit", RecordField::Speed},
};
constexpr int kNamesWrittenFirst = 2; // name and class, then the percentage, then the rest
// The position of SRD_DmgEdit, counted from 0: name 0, class 1, total 2, current hit points 3.
// BindControls uses it to leave that field out of the stores made on losing the focus.
constexpr int kDmgEdit = 3;

// The six edit fields of an attack block, after the block's prefix.
struct WeaponEdit {
    // Appended to the block's prefix to form the control's name: "SRD_W2" and "ToHit" give
    // "SRD_W2ToHit".
    const char* suffix;
    WeaponField field;
};
constexpr WeaponEdit kWeaponEdits[] = {
    {"Name", WeaponField::Name},     {"ToHit", WeaponField::ToHit}, {"Damage", WeaponField::Damage},
    {"DamageBonus", WeaponField::DamageBonus}, {"Range", WeaponField::Range}, {"Critical", WeaponField::Critical},
};
// The position here is the attack slot: 0 to 2 are the weapons and 3, the last, is the special
// attack. The roster calls and AttackSlot take the same numbers, so the order must not change.
constexpr const char* kAttackPrefixes[kAttackSlots] = {"SRD_W1", "SRD_W2", "SRD_W3", "SRD_SA"};

const QString kDeleteQuestion = QStringLiteral("Delete this Character? This action cannot be undone.");

// The palette is copied, changed and set back whole, so the widget's other colours stay as they
// are.
void SetTextColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

// The small triangle of a pop-up arrow, pointing down.
QPixmap PopupArrowPicture(QWidget* arrow)
{
    // Sized from the label as it is now. The picture is made once, in the constructor, and does
    // not follow a later change of size.
    QPixmap pixmap(arrow->size());
    // A new pixmap has undefined contents until it is filled; transparent lets the page show
    // around the triangle.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow->palette().color(QPalette::WindowText));
    const qreal w = pixmap.width(), h = pixmap.height();
    // Since y grows downwards, the third corner is the tip. A 12 x 12 arrow gets (1, 3), (11, 3)
    // and (6, 9.6).
    const QPointF corners[] = {{1, h * 0.25}, {w - 1, h * 0.25}, {w / 2, h * 0.8}};
    painter.drawPolygon(corners, 3);
    return pixmap;
}

using namespace ControlTable;
using W = DetailView;
// The handlers tied to one control by name. The handlers for losing the focus are missing here
// because ConnectHandlers makes them from m_stores, one for each stored field.
constexpr Handler<W> kHandlers[] = {
    OnText("SRD_TotalHPedit", &W::SRD_TotalHPedit_TextChange),
    OnText("SRD_DmgEdit", &W::SRD_DmgEdit_TextChange),
    OnText("SRD_SubdualEdit", &W::SRD_SubdualEdit_TextChange),
    OnArrows("SRD_DamageArrows", &W::SRD_DamageArrows_Action),
    OnClick("SRD_NewCharacterButton", &W::SRD_NewCharacterButton_Action),
    OnClick("SRD_DeleteRecordButton", &W::SRD_DeleteRecordButton_Action),
    OnClick("SRD_AttackAgainButton", &W::SRD_AttackAgainButton_Action),
    OnClick("SRD_ViewGroupButton", &W::SRD_ViewGroupButton_Action),
    OnClick("OpenCharacterButton", &W::OpenCharacterButton_Action),
    OnMouseMove("SRD_ScrollBar", &W::SRD_ScrollBar_MouseMove),
    OnMouseExit("SRD_ScrollBar", &W::SRD_ScrollBar_MouseExit),
    OnMouseDown("SRD_ScrollBar", &W::SRD_ScrollBar_MouseDown),
    OnMouseMove("AbilityPopupArrow", &W::AbilityPopupArrow_MouseMove),
    OnMouseExit("AbilityPopupArrow", &W::AbilityPopupArrow_MouseExit),
    OnMouseMove("SRD_WeaponSpecialProperties", &W::SRD_WeaponSpecialProperties_MouseMove),
    OnMouseExit("SRD_WeaponSpecialProperties", &W::SRD_WeaponSpecialProperties_MouseExit),
};

} // namespace

// BindControls has to run first: the pictures need the bound arrows, and ConnectHandlers needs the
// m_stores it fills.
DetailView::DetailView(CombatManager& window, ControlTable::Table& table)
    : QObject(&window), m_window(window), m_table(table)
{
    BindControls(table);
    for (QLabel* arrow : {AbilityPopupArrow, SRD_WeaponSpecialProperties[1], SRD_WeaponSpecialProperties[2],
                          SRD_WeaponSpecialProperties[3]})
        arrow->setPixmap(PopupArrowPicture(arrow));
    // The special attack's properties: several lines with a scroll bar.
    SRD_SASpecialProp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ConnectHandlers(table);
}

void DetailView::BindControls(const ControlTable::Table& table)
{
    table.Bind(SRD_RecordNumber, "SRD_RecordNumber");
    table.Bind(SRD_HPpercent, "SRD_HPpercent");
    table.Bind(SRD_NameEdit, "SRD_NameEdit");
    table.Bind(SRD_ClassEdit, "SRD_ClassEdit");
    table.Bind(SRD_TotalHPedit, "SRD_TotalHPedit");
    table.Bind(SRD_DmgEdit, "SRD_DmgEdit");
    table.Bind(SRD_SubdualEdit, "SRD_SubdualEdit");
    table.Bind(SRD_DamageInputEdit, "SRD_DamageInputEdit");
    table.Bind(SRD_DamageArrows, "SRD_DamageArrows");
    table.Bind(SRD_NewCharacterButton, "SRD_NewCharacterButton");
    table.Bind(SRD_DeleteRecordButton, "SRD_DeleteRecordButton");
    table.Bind(SRD_AttackAgainButton, "SRD_AttackAgainButton");
    table.Bind(SRD_ViewGroupButton, "SRD_ViewGroupButton");
    table.Bind(OpenCharacterButton, "OpenCharacterButton");
    table.Bind(SRD_SASpecialProp, "SRD_SASpecialProp");
    table.Bind(AbilityPopupArrow, "AbilityPopupArrow");
    // The 1 is the first element bound. The arrows are used as elements 1 to 3, one more than the
    // slot of their weapon.
    table.Bind(SRD_WeaponSpecialProperties, "SRD_WeaponSpecialProperties", 1);
    table.Bind(SRD_ScrollBar, "SRD_ScrollBar");

    // These fields are reached in two ways: through their position here, for filling the page in a
    // loop, and, for those bound above, through a member of their own. SRD_DmgEdit and
    // m_recordEdits[3] are the same widget.
    for (std::size_t i = 0; i < std::size(kRecordEdits); ++i) {
        table.Bind(m_recordEdits[i], kRecordEdits[i].control);
        // Slot -1 marks a field of the record itself; the weapon field beside it is then a mere
        // filler that StoreLostFocus does not read.
        if (int(i) != kDmgEdit) // the current hit points are stored at every change instead
            m_stores.insert(m_recordEdits[i], {-1, kRecordEdits[i].field, WeaponField::Name});
    }
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        const std::string prefix = kAttackPrefixes[slot];
        for (std::size_t f = 0; f < std::size(kWeaponEdits); ++f) {
            // A reference to the array's element, so that Bind fills the array itself. The store
            // is entered after it because the bound pointer is the key.
            QLineEdit*& edit = m_weaponEdits[std::size_t(slot)][f];
            table.Bind(edit, prefix + kWeaponEdits[f].suffix);
            // With a slot of 0 or more the weapon field counts, and the record field is the
            // filler.
            m_stores.insert(edit, {slot, RecordField::Name, kWeaponEdits[f].field});
        }
        table.Bind(CurrentRoll[std::size_t(slot)], prefix + "CurrentRoll");
        table.Bind(CurrentDamage[std::size_t(slot)], prefix + "CurrentDamage");
    }
    // The special attack's properties are a text area rather than a line edit, so they stand
    // outside kWeaponEdits and are entered for the last slot by hand.
    m_stores.insert(SRD_SASpecialProp, {kAttackSlots - 1, RecordField::Name, WeaponField::SpecialProperties});
}

void DetailView::ConnectHandlers(ControlTable::Table& table)
{
    table.Connect(this, kHandlers, &App::Guard);
    // Every stored field stores its text when it loses the focus, or takes a drop while it has
    // none; the rows are the fields', named as the page's table names them.
    std::vector<Handler<DetailView>> stores;
    // The order in which the map yields its fields does not matter: they share one handler, which
    // is given the widget that lost the focus.
    for (auto it = m_stores.cbegin(); it != m_stores.cend(); ++it)
        stores.push_back(OnLostFocus(m_table.RowOf(static_cast<const QWidget*>(it.key()))->name, &W::Field_LostFocus));
    table.Connect(this, std::span<const Handler<DetailView>>(stores), &App::Guard);
}

// One handler serves all stored fields. It looks the widget up in m_stores to learn where its text
// belongs, and a widget without an entry is ignored.
void DetailView::Field_LostFocus(QWidget* field)
{
    const auto store = m_stores.constFind(field);
    if (store == m_stores.cend())
        return;
    // The cast holds because SRD_SASpecialProp is the one key of m_stores that is not a QLineEdit.
    // Another kind of control added there needs its own branch.
    const QString text = field == SRD_SASpecialProp ? SRD_SASpecialProp->Text() : static_cast<QLineEdit*>(field)->text();
    StoreLostFocus(*store, text);
}

// True means the press was used up by a page step; false leaves it to the scroll bar.
bool DetailView::SRD_ScrollBar_MouseDown(int x, int y)
{
    return ScrollBarTrackPress(QPoint(x, y));
}

bool DetailView::Shown() const
{
    return m_window.Roster().ShownPage() == CombatRoster::Page::Detail;
}

bool DetailView::HasCombatants() const
{
    return m_window.Roster().Count() > 0;
}

// The position from the control's table row, in window coordinates, which is what ShowInfoTip
// expects; a widget's own pos() would be relative to its parent. A control without a row gives (0,
// 0).
QPoint DetailView::DesignPos(const QWidget* control) const
{
    const ControlTable::Row* row = m_table.RowOf(control);
    return row ? QPoint(row->left, row->top) : QPoint();
}

// BEGIN Redraws

void DetailView::RefreshDetailView()
{
    // While another page is shown nothing is written, so the controls may hold an earlier record
    // until the next refresh with this page in front.
    if (!Shown())
        return;
    const CombatRoster& roster = m_window.Roster();
    const CombatCharRecord* shown = roster.Record(roster.DetailViewPointer());
    // The empty page. Emptying the current hit points runs their change handler like any other
    // change, and its HasCombatants test keeps it from storing into an empty roster.
    if (!shown) {
        SRD_RecordNumber->setText(QStringLiteral("0 Characters"));
        SRD_HPpercent->clear();
        for (QLineEdit* edit : m_recordEdits)
            edit->setText(QString());
        for (const auto& block : m_weaponEdits)
            for (QLineEdit* edit : block)
                edit->setText(QString());
        for (int slot = 0; slot < kAttackSlots; ++slot) {
            CurrentRoll[std::size_t(slot)]->setText(QString());
            CurrentDamage[std::size_t(slot)]->setText(QString());
        }
        SRD_SASpecialProp->SetText(QString());
        return;
    }
    // A copy: writing the current hit points stores them back into the roster as the page goes.
    const CombatCharRecord record = *shown;
    // The pointer counts from 0 and the label from 1: pointer 2 among 5 combatants shows "3 of 5".
    SRD_RecordNumber->setText(NumText(roster.DetailViewPointer() + 1) + QStringLiteral(" of ")
                              + NumText(roster.Count()));
    // Writing the total and the current hit points runs their change handlers, which work out the
    // percentage again from the fields. In between it may mix the new total with the old current
    // value, but the write of the current value puts that right. When neither text changes no
    // handler runs, and the figure set from the record stands.
    for (int i = 0; i < int(std::size(kRecordEdits)); ++i) {
        // Without the option the label stays empty rather than keeping another record's figure.
        if (i == kNamesWrittenFirst)
            SRD_HPpercent->setText(roster.ShowPercentHP()
                                       ? CombatViewText::HitPointPercent(record.HPDamage, record.HPtotal)
                                       : QString());
        m_recordEdits[std::size_t(i)]->setText(FieldOf(record, kRecordEdits[i].field));
    }
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        const WeaponRecord& attack = AttackSlot(record, slot);
        for (std::size_t f = 0; f < std::size(kWeaponEdits); ++f)
            m_weaponEdits[std::size_t(slot)][f]->setText(FieldOf(attack, kWeaponEdits[f].field));
        CurrentRoll[std::size_t(slot)]->setText(QStringLiteral("To Hit Roll: ") + attack.CurrentToHitRoll);
        CurrentDamage[std::size_t(slot)]->setText(QStringLiteral("Damage: ") + attack.CurrentDamageRoll);
    }
    SRD_SASpecialProp->SetText(record.SpecialAttack.SpecialProperties);
}

// Writes the roll labels alone and leaves the edit fields untouched, so text being typed survives
// an attack roll.
void DetailView::RefreshDetailAttacks()
{
    const CombatRoster& roster = m_window.Roster();
    const CombatCharRecord* shown = roster.Record(roster.DetailViewPointer());
    if (shown)
        WriteAttackLabels(*shown);
}

void DetailView::WriteAttackLabels(const CombatCharRecord& record)
{
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        const WeaponRecord& attack = AttackSlot(record, slot);
        CurrentRoll[std::size_t(slot)]->setText(QStringLiteral("To Hit Roll: ") + attack.CurrentToHitRoll);
        CurrentDamage[std::size_t(slot)]->setText(QStringLiteral("Damage: ") + attack.CurrentDamageRoll);
    }
}

// END Redraws

// BEGIN Field edits

void DetailView::StoreLostFocus(const Store& store, const QString& text)
{
    // The text goes to the record the pointer names at this moment. Code that moves the pointer
    // must therefore end the edit first, as SRD_NewCharacterButton_Action does with TakeFocus.
    CombatRoster& roster = m_window.Roster();
    if (!HasCombatants())
        return;
    const int shown = roster.DetailViewPointer();
    if (store.slot < 0)
        roster.StoreField(shown, store.field, text);
    else
        roster.StoreWeaponField(shown, store.slot, store.weaponField, text);
}

void DetailView::ShowPercent()
{
    // Reckoned from the two fields and not from the record, because a total still being typed
    // reaches the record only when its field loses the focus.
    if (HasCombatants() && m_window.Roster().ShowPercentHP())
        SRD_HPpercent->setText(CombatViewText::HitPointPercent(SRD_DmgEdit->text(), SRD_TotalHPedit->text()));
}

void DetailView::ColorCurrentHitPoints()
{
    const double current = Val(SRD_DmgEdit->text());
    const double subdual = Val(SRD_SubdualEdit->text());
    // Equal values are normal: 8 against a subdual of 8 stays black, 7 against 8 turns red. The
    // second test matters when the subdual value is itself negative, as with -3 against -5.
    SetTextColor(SRD_DmgEdit, current < subdual || current < 0 ? kWarning : kNormal);
}

void DetailView::ColorSubdual()
{
    const double current = Val(SRD_DmgEdit->text());
    const double subdual = Val(SRD_SubdualEdit->text());
    SetTextColor(SRD_SubdualEdit, current < subdual ? kWarning : kNormal);
}

void DetailView::SRD_TotalHPedit_TextChange()
{
    // The percentage follows each keystroke, while the total itself is stored when the field loses
    // the focus.
    ShowPercent();
}

// Both warning colours follow either field, so they always match the two values shown (a change
// of the subdual damage alone can put the current hit points below it).
void DetailView::SRD_DmgEdit_TextChange()
{
    ShowPercent();
    ColorCurrentHitPoints();
    ColorSubdual();
    // Stored at each change, because the arrows and the redraw set this text without the field
    // ever having the focus. The pointer must already name the record whose value is being
    // written.
    if (HasCombatants()) {
        CombatRoster& roster = m_window.Roster();
        roster.StoreField(roster.DetailViewPointer(), RecordField::HPDamage, SRD_DmgEdit->text());
    }
}

void DetailView::SRD_SubdualEdit_TextChange()
{
    ColorSubdual();
    ColorCurrentHitPoints();
}

void DetailView::StepCurrentHitPoints(int sign)
{
    if (!HasCombatants())
        return;
    const QString amountText = SRD_DamageInputEdit->text();
    // An empty amount counts as 1. From 12, a downward step gives 11; with 5 typed in it gives 7,
    // and the amount is cleared.
    const double amount = amountText.isEmpty() ? 1 : Val(amountText);
    // Setting the text is enough: the field's change handler stores the value and renews the
    // percentage and both colours.
    SRD_DmgEdit->setText(NumText(Val(SRD_DmgEdit->text()) + sign * amount));
    if (!amountText.isEmpty())
        SRD_DamageInputEdit->clear(); // the amount is used once
}

void DetailView::SRD_DamageArrows_Action(int step)
{
    StepCurrentHitPoints(step);
}

// END Field edits

// BEGIN Buttons

void DetailView::SRD_NewCharacterButton_Action()
{
    m_window.TakeFocus(); // a field being edited is stored into the combatant shown so far
    CombatRoster& roster = m_window.Roster();
    CombatCharRecord blank;
    blank.Name = QStringLiteral("Blank");
    const int added = roster.AppendCombatant(blank, false);
    // A negative index means the roster took no further combatant. The pointer stays where it was,
    // so the page goes on showing the same record.
    if (added < 0) {
        MsgBox(CombatRoster::FullMessage(), &m_window);
        return;
    }
    // Moved before the redraw, since the redraw reads the record through the pointer and stores
    // the current hit points back through it.
    roster.SetDetailViewPointer(added);
    RefreshDetailView();
}

void DetailView::SRD_DeleteRecordButton_Action()
{
    if (!HasCombatants())
        return;
    CombatRoster::Question question;
    question.message = kDeleteQuestion;
    if (!CombatQuestions::AskWithConfirmD(question, &m_window))
        return;
    // The deletion itself first stores a field still being edited (BeforeRemoval), while the record
    // it was typed for is still the one shown.
    CombatRoster& roster = m_window.Roster();
    // The pointer is read after the question has been answered, so it names the record shown at
    // that time.
    roster.DeleteCHrecord(roster.DetailViewPointer(), true);
    RefreshDetailView();
}

void DetailView::SRD_AttackAgainButton_Action()
{
    m_window.TakeFocus(); // a changed bonus or damage is stored first, and the roll uses it
    if (!HasCombatants())
        return;
    CombatRoster& roster = m_window.Roster();
    // AttackAgain takes a list of combatants; this page passes the one it shows.
    const int shown[] = {roster.DetailViewPointer()};
    roster.AttackAgain(shown);
}

void DetailView::SRD_ViewGroupButton_Action()
{
    CombatRoster& roster = m_window.Roster();
    // Set before the page changes, so the group view already has this combatant as its pointer
    // when it comes up.
    roster.SetGroupViewPointer(roster.DetailViewPointer());
    roster.SetShownPage(CombatRoster::Page::Group);
}

void DetailView::OpenCharacterButton_Action()
{
    if (!HasCombatants())
        return;
    const CombatRoster& roster = m_window.Roster();
    // The name is taken from the field, so an edit not yet stored counts. The outcome is not
    // looked at: when there is no sheet or file to open, the button does nothing visible.
    CombatantSheet::Open(SRD_NameEdit->text(), roster.Record(roster.DetailViewPointer()));
}

// END Buttons

// BEGIN Tips and the scroll bar's track

void DetailView::SRD_ScrollBar_MouseMove(int x, int)
{
    if (!HasCombatants())
        return;
    const CombatRoster& roster = m_window.Roster();
    // How far along the track the mouse is, 0 at its start and 1 at its end, leaving out 8 pixels
    // on the left and 32 on the right. On a bar 596 wide, x = 286 gives 278 / 556 = 0.5; with a
    // maximum of 9 that is 0.5 * 10, so index 5, shown as "Character 6".
    const double along = double(x - 8) / double(SRD_ScrollBar->width() - 40);
    const double under = along * double(roster.DetailViewMaximum() + 1);
    // A bar exactly 40 wide divides by zero and gives an infinity or NaN, which must not reach the
    // conversion; -1 fails the range test below.
    const int index = std::isfinite(under) ? ToInt32(under) : -1;
    const int distance = std::abs(roster.DetailViewPointer() - index);
    // Kept for the next press on the track, so that it lands on the record under the mouse: from
    // pointer 2 with index 5 the step is 3. It is at least 1, so a press always asks for a move.
    m_trackPageStep = distance == 0 ? 1 : distance;
    // The test of the fraction is not covered by that of the index: a value slightly below 0 can
    // still convert to index 0.
    if (along >= 0 && index >= 0 && index <= roster.LastIndex()) {
        const QPoint bar = DesignPos(SRD_ScrollBar);
        // The tip moves at two thirds of the mouse's pace, 200 to the right for x = 300, which
        // keeps it from running off with the mouse at the right end. The 20 puts it just below the
        // bar, which is 16 high.
        m_window.ShowInfoTip(bar.x() + ToInt32(x / 1.5), bar.y() + 20,
                             roster.Record(index)->Name + kCR + QStringLiteral("Character ") + NumText(index + 1));
    } else {
        m_window.HideInfoTip();
    }
}

void DetailView::SRD_ScrollBar_MouseExit()
{
    if (HasCombatants())
        m_window.HideInfoTip();
}

bool DetailView::ScrollBarTrackPress(const QPoint& at)
{
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand. It has to
    // match the bar's present state, or the hit test would place the thumb elsewhere than it is
    // drawn.
    QStyleOptionSlider option;
    option.initFrom(SRD_ScrollBar);
    option.subControls = QStyle::SC_All;
    option.orientation = SRD_ScrollBar->orientation();
    option.minimum = SRD_ScrollBar->minimum();
    option.maximum = SRD_ScrollBar->maximum();
    option.sliderPosition = SRD_ScrollBar->sliderPosition();
    option.sliderValue = SRD_ScrollBar->value();
    option.singleStep = SRD_ScrollBar->singleStep();
    option.pageStep = SRD_ScrollBar->pageStep();
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    // The style decides which part lies under the point, because the sizes of arrows and thumb
    // differ from style to style.
    const QStyle::SubControl part =
        SRD_ScrollBar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, SRD_ScrollBar);
    // Moves by the step last set by SRD_ScrollBar_MouseMove instead of the bar's own page step.
    // QScrollBar keeps the value within its range, so a step too large stops at the end.
    if (part == QStyle::SC_ScrollBarAddPage)
        SRD_ScrollBar->setValue(SRD_ScrollBar->value() + m_trackPageStep);
    else if (part == QStyle::SC_ScrollBarSubPage)
        SRD_ScrollBar->setValue(SRD_ScrollBar->value() - m_trackPageStep);
    else
        return false; // the thumb and the arrows work as usual
    return true;
}

void DetailView::SRD_WeaponSpecialProperties_MouseMove(int index, int x, int y)
{
    const CombatRoster& roster = m_window.Roster();
    const CombatCharRecord* shown = roster.Record(roster.DetailViewPointer());
    // Also covers an empty roster, where Record gives null. The arrows count from 1 and the slots
    // from 0, hence the index - 1 below: arrow 2 shows slot 1.
    if (!shown || index < 1 || index > 3)
        return;
    // The mouse position is relative to the arrow, so the arrow's place in the window is added to
    // it.
    const QPoint arrow = DesignPos(SRD_WeaponSpecialProperties[std::size_t(index)]);
    m_window.ShowInfoTip(arrow.x() + x, arrow.y() + y, AttackSlot(*shown, index - 1).SpecialProperties);
}

void DetailView::SRD_WeaponSpecialProperties_MouseExit(int)
{
    if (HasCombatants())
        m_window.HideInfoTip();
}

void DetailView::AbilityPopupArrow_MouseMove(int x, int y)
{
    const CombatRoster& roster = m_window.Roster();
    const CombatCharRecord* shown = roster.Record(roster.DetailViewPointer());
    if (!shown)
        return;
    // As with the weapon arrows, the tip follows the mouse: its point is the arrow's place plus
    // the position within it.
    const QPoint arrow = DesignPos(AbilityPopupArrow);
    m_window.ShowInfoTip(arrow.x() + x, arrow.y() + y, shown->Abilities);
}

void DetailView::AbilityPopupArrow_MouseExit()
{
    if (HasCombatants())
        m_window.HideInfoTip();
}

// END Tips
