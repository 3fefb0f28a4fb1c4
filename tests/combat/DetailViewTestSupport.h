#pragma once
// Pieces of the combat manager window tests of the detail page and the event tracker: a fixture
// with an open window, focus and typing helpers, the confirmation answered through the scripted
// dialogs, and the table of which field of the page shows which field of a combatant.
#include "CombatWindowTestSupport.h"
#include "combat/window/CombatManager.h"
#include "combat/window/DetailView.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "shell/AppShell.h"
#include "shell/lists/KeyState.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

// Failure messages show a combatant by its name and the fields that differ most often.
inline void PrintTo(const CombatCharRecord& r, std::ostream* os)
{
    *os << "{" << r.Name.toStdString() << ", class " << r.CharClass.toStdString() << ", hp " << r.HPDamage.toStdString()
        << "/" << r.HPtotal.toStdString() << ", w1 " << r.Weapon1.Name.toStdString() << " " << r.Weapon1.ToHit.toStdString()
        << "}";
}

// One field of the detail page and the field of a combatant it shows and stores.
struct FieldMapping {
    const char* control;
    int slot; // -1: the combatant's own field; 0 to 3: Weapon1, Weapon2, Weapon3, SpecialAttack
    RecordField field;
    WeaponField weaponField;
    bool storedAtEveryChange = false;

    QString& Of(CombatCharRecord& r) const { return slot < 0 ? FieldOf(r, field) : FieldOf(AttackSlot(r, slot), weaponField); }
    const QString& Of(const CombatCharRecord& r) const
    {
        return slot < 0 ? FieldOf(r, field) : FieldOf(AttackSlot(r, slot), weaponField);
    }
};

inline constexpr WeaponField kNoWeapon = WeaponField::Name;
inline constexpr RecordField kNoField = RecordField::Name;

// clang-format off
inline const FieldMapping kFieldMappings[] = {
    {"SRD_NameEdit", -1, RecordField::Name, kNoWeapon},
    {"SRD_ClassEdit", -1, RecordField::CharClass, kNoWeapon},
    {"SRD_TotalHPedit", -1, RecordField::HPtotal, kNoWeapon},
    {"SRD_DmgEdit", -1, RecordField::HPDamage, kNoWeapon, true},
    {"SRD_SubdualEdit", -1, RecordField::HPSubd, kNoWeapon},
    {"SRD_DamageReductionEdit", -1, RecordField::DamageReduction, kNoWeapon},
    {"SRD_FortEdit", -1, RecordField::SAVEfort, kNoWeapon},
    {"SRD_RefEdit", -1, RecordField::SAVEref, kNoWeapon},
    {"SRD_WillEdit", -1, RecordField::SAVEwill, kNoWeapon},
    {"SRD_NattacksEdit", -1, RecordField::Nattacks, kNoWeapon},
    {"SRD_ACedit", -1, RecordField::ArmorClass, kNoWeapon},
    {"SRD_TouchACEdit", -1, RecordField::TouchAC, kNoWeapon},
    {"SRD_FlatACEdit", -1, RecordField::FlatAC, kNoWeapon},
    {"SRD_InitEdit", -1, RecordField::Initiative, kNoWeapon},
    {"SRD_SpeedEdit", -1, RecordField::Speed, kNoWeapon},
    {"SRD_W1Name", 0, kNoField, WeaponField::Name}, {"SRD_W1ToHit", 0, kNoField, WeaponField::ToHit},
    {"SRD_W1Damage", 0, kNoField, WeaponField::Damage}, {"SRD_W1DamageBonus", 0, kNoField, WeaponField::DamageBonus},
    {"SRD_W1Range", 0, kNoField, WeaponField::Range}, {"SRD_W1Critical", 0, kNoField, WeaponField::Critical},
    {"SRD_W2Name", 1, kNoField, WeaponField::Name}, {"SRD_W2ToHit", 1, kNoField, WeaponField::ToHit},
    {"SRD_W2Damage", 1, kNoField, WeaponField::Damage}, {"SRD_W2DamageBonus", 1, kNoField, WeaponField::DamageBonus},
    {"SRD_W2Range", 1, kNoField, WeaponField::Range}, {"SRD_W2Critical", 1, kNoField, WeaponField::Critical},
    {"SRD_W3Name", 2, kNoField, WeaponField::Name}, {"SRD_W3ToHit", 2, kNoField, WeaponField::ToHit},
    {"SRD_W3Damage", 2, kNoField, WeaponField::Damage}, {"SRD_W3DamageBonus", 2, kNoField, WeaponField::DamageBonus},
    {"SRD_W3Range", 2, kNoField, WeaponField::Range}, {"SRD_W3Critical", 2, kNoField, WeaponField::Critical},
    {"SRD_SAName", 3, kNoField, WeaponField::Name}, {"SRD_SAToHit", 3, kNoField, WeaponField::ToHit},
    {"SRD_SADamage", 3, kNoField, WeaponField::Damage}, {"SRD_SADamageBonus", 3, kNoField, WeaponField::DamageBonus},
    {"SRD_SARange", 3, kNoField, WeaponField::Range}, {"SRD_SACritical", 3, kNoField, WeaponField::Critical},
    {"SRD_SASpecialProp", 3, kNoField, WeaponField::SpecialProperties},
};
// clang-format on

class CombatWindowTest : public CombatWindowFixture {
protected:

    CombatRoster& Combat() { return window->Roster(); }
    DetailView& Detail() { return *window->findChild<DetailView*>(); }
    QPoint DesignOrigin() const { return window->TabPanel1->pos() - QPoint(20, 14); }

    void ShowDetailPage() { window->TabPanel2->setCurrentIndex(2); }

    QWidget* Field(const char* name) { return Control<QWidget>(window, QString::fromLatin1(name)); }
    QString Text(const char* name) { return Controls::Text(Field(name)); }
    void SetText(const char* name, const QString& text) { Controls::SetText(Field(name), text); }
    QColor TextColour(const char* name) { return Field(name)->palette().color(QPalette::Text); }
    LittleArrows* Arrows(const char* name) { return Control<LittleArrows>(window, QString::fromLatin1(name)); }

    // Gives a field the keyboard focus as a click into it would.
    void Focus(const char* name)
    {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window.data(), 1000);
        }
        QWidget* f = Field(name);
        f->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(f->hasFocus()) << name;
    }
    // The user clicks somewhere that takes no focus: the field being edited loses it.
    void LeaveField()
    {
        if (QWidget* f = window->focusWidget())
            f->clearFocus();
    }

    const QColor kRed{200, 0, 0};
    const QColor kBlack{0, 0, 0};
};
