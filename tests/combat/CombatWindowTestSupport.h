#pragma once
// The fixture of every test that drives the Combat Manager window: a fresh window over a fresh
// shell and key state, deleted again after the test, and the window's confirmation dialog answered
// through the scripted dialogs.
#include "CombatTestSupport.h"
#include "combat/window/CombatManager.h"
#include "platform/Controls.h"
#include "shell/AppShell.h"
#include "shell/lists/KeyState.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

class CombatWindowFixture : public CombatTest {
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        AppShell::Reset();
        KeyState::Reset();
        window = new CombatManager();
    }
    void TearDown() override
    {
        delete window.data();
        KeyState::Reset();
        AppShell::Reset();
        CombatTest::TearDown();
    }

    // The next confirmation (ConfirmD) is answered OK or Cancel; its message is kept in `confirmed`.
    void AnswerConfirm(bool ok)
    {
        dialogs->AnswerModal([this, ok](QWidget* d) {
            confirmed << Control<QLabel>(d, QStringLiteral("Message"))->text();
            Control<QPushButton>(d, ok ? QStringLiteral("OkayButton") : QStringLiteral("CancelButton"))->click();
        });
    }

    QPointer<CombatManager> window;
    QStringList confirmed;
};
