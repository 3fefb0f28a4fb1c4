// The group view: filling its columns from the roster, and its columns' handlers.
#include "combat/window/GroupView.h"

#include "combat/views/CombatViewText.h"
#include "combat/window/CombatQuestions.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/App.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace ControlTable;
using namespace CombatViewText;

// Why a field of a column without a combatant refuses what comes in.
constexpr const char* kNoCombatant = "no combatant is shown in this column";

constexpr Handler<GroupView> kHandlers[] = {
    OnText("TotalHPedit", &GroupView::TotalHPedit_TextChange),
    OnText("DamageHPEdit", &GroupView::DamageHPEdit_TextChange),
    OnArrows("HParrows", &GroupView::HParrows_Action),
    OnClick("DetailButton", &GroupView::DetailButton_Action),
    OnClick("AttackAgain", &GroupView::AttackAgain_Action),
    OnClick("RemoveCHbutton", &GroupView::RemoveCHbutton_Action),
    // The fields store their record's value when they lose the focus, or take a drop while they
    // have none (the current hit points at every change instead; the arrows' amount is no record
    // field).
    OnLostFocus("CHnameEdit", &GroupView::CHnameEdit_LostFocus),
    OnLostFocus("TotalHPedit", &GroupView::TotalHPedit_LostFocus),
    OnLostFocus("SubdualHPedit", &GroupView::SubdualHPedit_LostFocus),
    OnLostFocus("InitiativeEdit", &GroupView::InitiativeEdit_LostFocus),
    OnLostFocus("AttacksEdit", &GroupView::AttacksEdit_LostFocus),
    OnLostFocus("ArmorClassEdit", &GroupView::ArmorClassEdit_LostFocus),
    OnLostFocus("SpeedEdit", &GroupView::SpeedEdit_LostFocus),
    // A column without a combatant takes no key, and no drop; Tab still moves the focus on.
    KeysRefuse("CHnameEdit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("TotalHPedit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("DamageHPEdit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("SubdualHPedit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("HPinputEdit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("InitiativeEdit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("AttacksEdit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("ArmorClassEdit", &GroupView::Field_KeyDown, kNoCombatant),
    KeysRefuse("SpeedEdit", &GroupView::Field_KeyDown, kNoCombatant),
};

const QColor kBlack(0, 0, 0);
const QColor kWarningRed(200, 0, 0);
const QColor kLocatedBlue(0, 0, 200);
const QString kDeleteOne = QStringLiteral("Delete this Character? This action cannot be undone.");

void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = w->palette();
    if (p.color(QPalette::Active, role) == color && p.color(QPalette::Inactive, role) == color)
        return;
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    w->setPalette(p);
}

void SetBold(QWidget* w, bool bold)
{
    if (w->font().bold() == bold)
        return;
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

GroupView::GroupView(QWidget& window, ControlTable::Table& table, CombatRoster& roster)
    : QObject(&window), m_window(window), m_roster(roster)
{
    table.Build(GroupViewTables::Rows());
    BindControls(table);
    ConnectHandlers(table);
}

GroupView::~GroupView() = default;

void GroupView::BindControls(ControlTable::Table& table)
{
    table.Bind(CHnameEdit, "CHnameEdit");
    table.Bind(TotalHPedit, "TotalHPedit");
    table.Bind(DamageHPEdit, "DamageHPEdit");
    table.Bind(SubdualHPedit, "SubdualHPedit");
    table.Bind(HPinputEdit, "HPinputEdit");
    table.Bind(InitiativeEdit, "InitiativeEdit");
    table.Bind(AttacksEdit, "AttacksEdit");
    table.Bind(ArmorClassEdit, "ArmorClassEdit");
    table.Bind(SpeedEdit, "SpeedEdit");
    table.Bind(CHnameStatic, "CHnameStatic");
    table.Bind(ArrayCounter, "ArrayCounter");
    table.Bind(HPpercentST, "HPpercentST");
    table.Bind(W1name, "W1name");
    table.Bind(W2name, "W2name");
    table.Bind(W3name, "W3name");
    table.Bind(W1ToHit, "W1ToHit");
    table.Bind(W2ToHit, "W2ToHit");
    table.Bind(W3ToHit, "W3ToHit");
    table.Bind(W1Damage, "W1Damage");
    table.Bind(W2Damage, "W2Damage");
    table.Bind(W3Damage, "W3Damage");
    table.Bind(HParrows, "HParrows");
    table.Bind(DetailButton, "DetailButton");
    table.Bind(AttackAgain, "AttackAgain");
    table.Bind(RemoveCHbutton, "RemoveCHbutton");
}

void GroupView::ConnectHandlers(ControlTable::Table& table)
{
    table.Connect(this, kHandlers, &App::Guard);
}

int GroupView::ColumnRecord(int k) const
{
    // The number the last redraw wrote is the key; a number that no longer names a record (the
    // roster changed unseen) counts as none, so nothing is ever written past the roster.
    const QString number = ArrayCounter[std::size_t(k)]->text();
    if (number.isEmpty())
        return -1;
    const int index = IntVal(number) - 1;
    return m_roster.IsIndex(index) ? index : -1;
}

// BEGIN Redraws

void GroupView::RefreshGroupView()
{
    if (m_roster.ShownPage() != CombatRoster::Page::Group)
        return;
    for (int k = 0; k < kColumns; ++k) {
        SetColor(CHnameStatic[k], QPalette::WindowText, kBlack);
        const int index = m_roster.GroupViewPointer() + k;
        if (m_roster.IsIndex(index))
            FillColumn(k, index);
        else
            BlankColumn(k);
    }
}

void GroupView::BlankColumn(int k)
{
    // The number first: the fields' change handlers then see a column without a combatant.
    ArrayCounter[k]->clear();
    HPpercentST[k]->clear();
    for (QLineEdit* e : {CHnameEdit[k], DamageHPEdit[k], TotalHPedit[k], SubdualHPedit[k], InitiativeEdit[k],
                         AttacksEdit[k], ArmorClassEdit[k], SpeedEdit[k]})
        e->clear();
    for (QLabel* l : {W1name[k], W2name[k], W3name[k]})
        l->clear();
    for (QLabel* l : {W1ToHit[k], W2ToHit[k], W3ToHit[k]})
        l->setText(ToHitLine(WeaponRecord()));
    for (QLabel* l : {W1Damage[k], W2Damage[k], W3Damage[k]})
        l->setText(DamageLine(WeaponRecord()));
    SetColor(DamageHPEdit[k], QPalette::Text, kBlack);
}

void GroupView::FillColumn(int k, int index)
{
    // The number first, then the total before the current hit points: the change handlers find the
    // record through the number and work out the percentage from the two fields.
    const CombatCharRecord r = m_roster.Records()[std::size_t(index)];
    ArrayCounter[k]->setText(QString::number(index + 1));
    CHnameEdit[k]->setText(r.Name);
    // Without the option the label stays empty: a percentage left over from another record or from
    // before the option was cleared would be wrong.
    HPpercentST[k]->setText(m_roster.ShowPercentHP() ? HitPointPercent(r.HPDamage, r.HPtotal) : QString());
    TotalHPedit[k]->setText(r.HPtotal);
    DamageHPEdit[k]->setText(r.HPDamage);
    SubdualHPedit[k]->setText(r.HPSubd);
    InitiativeEdit[k]->setText(r.Initiative);
    AttacksEdit[k]->setText(r.Nattacks);
    ArmorClassEdit[k]->setText(ArmorClassLine(r));
    SpeedEdit[k]->setText(r.Speed);
    W1name[k]->setText(r.Weapon1.Name);
    W2name[k]->setText(r.Weapon2.Name);
    W3name[k]->setText(r.Weapon3.Name);
    WriteAttacks(k, r);
    // The warning colour compares with this record's subdual damage, written after the current
    // hit points (an unchanged text raises no change event either).
    SetColor(DamageHPEdit[k], QPalette::Text,
             HitPointWarning(DamageHPEdit[k]->text(), SubdualHPedit[k]->text()) ? kWarningRed : kBlack);
}

void GroupView::WriteAttacks(int k, const CombatCharRecord& r)
{
    W1ToHit[k]->setText(ToHitLine(r.Weapon1));
    W2ToHit[k]->setText(ToHitLine(r.Weapon2));
    W3ToHit[k]->setText(ToHitLine(r.Weapon3));
    W1Damage[k]->setText(DamageLine(r.Weapon1));
    W2Damage[k]->setText(DamageLine(r.Weapon2));
    W3Damage[k]->setText(DamageLine(r.Weapon3));
}

void GroupView::RefreshGroupAttacks()
{
    for (int k = 0; k < kColumns; ++k)
        if (const CombatCharRecord* r = m_roster.Record(m_roster.GroupViewPointer() + k))
            WriteAttacks(k, *r);
}

void GroupView::MarkName(const QString& name)
{
    for (int k = 0; k < kColumns; ++k) {
        const bool marked = TextEquals(CHnameEdit[k]->text(), name);
        SetColor(CHnameStatic[k], QPalette::WindowText, marked ? kLocatedBlue : kBlack);
        SetBold(CHnameStatic[k], marked);
    }
}

// END Redraws

// BEGIN Handlers

void GroupView::Store(int k, RecordField field, const QString& text)
{
    const int index = ColumnRecord(k);
    if (index >= 0)
        m_roster.StoreField(index, field, text);
}

void GroupView::CHnameEdit_LostFocus(int k)
{
    Store(k, RecordField::Name, CHnameEdit[k]->text());
}

void GroupView::TotalHPedit_LostFocus(int k)
{
    Store(k, RecordField::HPtotal, TotalHPedit[k]->text());
}

void GroupView::SubdualHPedit_LostFocus(int k)
{
    Store(k, RecordField::HPSubd, SubdualHPedit[k]->text());
}

void GroupView::InitiativeEdit_LostFocus(int k)
{
    Store(k, RecordField::Initiative, InitiativeEdit[k]->text());
}

void GroupView::AttacksEdit_LostFocus(int k)
{
    Store(k, RecordField::Nattacks, AttacksEdit[k]->text());
}

void GroupView::ArmorClassEdit_LostFocus(int k)
{
    Store(k, RecordField::ArmorClass, ArmorClassOf(ArmorClassEdit[k]->text()));
}

void GroupView::SpeedEdit_LostFocus(int k)
{
    Store(k, RecordField::Speed, SpeedEdit[k]->text());
}

void GroupView::ShowPercent(int k)
{
    if (ColumnRecord(k) >= 0 && m_roster.ShowPercentHP())
        HPpercentST[k]->setText(HitPointPercent(DamageHPEdit[k]->text(), TotalHPedit[k]->text()));
}

void GroupView::TotalHPedit_TextChange(int k)
{
    ShowPercent(k);
}

void GroupView::DamageHPEdit_TextChange(int k)
{
    ShowPercent(k);
    SetColor(DamageHPEdit[k], QPalette::Text,
             HitPointWarning(DamageHPEdit[k]->text(), SubdualHPedit[k]->text()) ? kWarningRed : kBlack);
    Store(k, RecordField::HPDamage, DamageHPEdit[k]->text());
}

void GroupView::StepHitPoints(int k, bool up)
{
    if (ColumnRecord(k) < 0)
        return;
    const QString amount = HPinputEdit[k]->text();
    // The new text raises the field's change event, which colours and stores it.
    DamageHPEdit[k]->setText(SteppedHitPoints(DamageHPEdit[k]->text(), amount, up));
    if (!amount.isEmpty())
        HPinputEdit[k]->clear(); // each typed amount applies once
}

void GroupView::HParrows_Action(int k, int step)
{
    StepHitPoints(k, step > 0);
}

bool GroupView::Field_KeyDown(int k, const QString& key) const
{
    return key != QStringLiteral("\t") && ColumnRecord(k) < 0;
}

void GroupView::DetailButton_Action(int k)
{
    const int index = ColumnRecord(k);
    if (index < 0)
        return;
    m_roster.SetDetailViewPointer(index);
    m_roster.SetShownPage(CombatRoster::Page::Detail);
}

void GroupView::AttackAgain_Action(int k)
{
    const int index = ColumnRecord(k);
    if (index >= 0 && m_roster.Attack(index))
        RefreshGroupAttacks();
}

void GroupView::RemoveCHbutton_Action(int k)
{
    if (ColumnRecord(k) < 0)
        return;
    if (!CombatQuestions::AskWithConfirmD({kDeleteOne}, &m_window))
        return;
    // The index is read again once the answer is in: while the question was up, the roster may
    // have changed under the column.
    const int index = ColumnRecord(k);
    if (index < 0)
        return;
    m_roster.DeleteCHrecord(index, true);
    RefreshGroupView();
}

// END Handlers
