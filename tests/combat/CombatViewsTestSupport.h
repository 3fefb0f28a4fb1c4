#pragma once
// The combat manager window over a roster of six combatants, for the tests of its group and list
// views: a fixture that opens the window, fills its roster and shows a view's page; answers to the
// window's confirmation dialog; and reading a control's text colour and a list's rows.
#include "CombatWindowTestSupport.h"
#include "combat/window/CombatManager.h"
#include "combat/window/GroupView.h"
#include "combat/window/ListView.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/lists/KeyState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

// A combatant with hit points, saves, armour classes and one named weapon.
inline CombatCharRecord Fighter(const QString& name, const char* total, const char* current, const char* fort = "2")
{
    CombatCharRecord r;
    r.Name = name;
    r.CharClass = QStringLiteral("Fighter");
    r.HPtotal = QString::fromLatin1(total);
    r.HPDamage = QString::fromLatin1(current);
    r.SAVEfort = QString::fromLatin1(fort);
    r.SAVEref = QStringLiteral("1");
    r.SAVEwill = QStringLiteral("0");
    r.ArmorClass = QStringLiteral("15");
    r.FlatAC = QStringLiteral("13");
    r.TouchAC = QStringLiteral("12");
    r.Initiative = QStringLiteral("+1");
    r.Nattacks = QStringLiteral("1");
    r.Speed = QStringLiteral("30");
    r.Weapon1.Name = QStringLiteral("Longsword");
    r.Weapon1.ToHit = QStringLiteral("+5");
    r.Weapon1.Damage = QStringLiteral("1d8");
    r.Weapon1.DamageBonus = QStringLiteral("+3");
    r.Weapon1.Critical = QStringLiteral("19-20/X2");
    return r;
}

inline QColor TextColour(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(QPalette::Active, role);
}

class CombatViewsTest : public CombatWindowFixture {
protected:

    CombatRoster& Roster() { return window->Roster(); }
    GroupView& Group() { return window->Group(); }
    ListView& List() { return window->List(); }
    ListBox* ListBoxOf() { return List().LV_CharacterListBox; }

    // Six combatants A(1) to F(6): totals 10, 20, ... 60, current hit points equal to the total.
    void AddSix()
    {
        const char* totals[] = {"10", "20", "30", "40", "50", "60"};
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i)
            Roster().AppendCombatant(Fighter(QString::fromLatin1(names[i]), totals[i], totals[i]), true);
    }
    QStringList RosterNamesOf()
    {
        QStringList out;
        for (const CombatCharRecord& r : Roster().Records())
            out << r.Name;
        return out;
    }
    void ShowPage(CombatRoster::Page page) { window->TabPanel2->setCurrentIndex(int(page)); }

    // The window must be active for the focus to move (and leave) under the offscreen platform.
    void Activate()
    {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }

    QStringList ListRows()
    {
        QStringList out;
        for (int r = 0; r < ListBoxOf()->ListCount(); ++r)
            out << ListBoxOf()->RowText(r).replace(QLatin1Char('\t'), QLatin1Char('|'));
        return out;
    }
    std::vector<int> ListSelection()
    {
        std::vector<int> out;
        for (int r = 0; r < ListBoxOf()->ListCount(); ++r)
            if (ListBoxOf()->Selected(r))
                out.push_back(r);
        return out;
    }
    void SelectRows(std::initializer_list<int> rows)
    {
        ListBoxOf()->clearSelection();
        for (int r : rows)
            ListBoxOf()->SetSelected(r, true);
    }

};
