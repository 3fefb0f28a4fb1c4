#pragma once
// "Experience Levels and Wealth" (Tools > Experience and Wealth): three fields, an experience total,
// a character level and a wealth, each of which the user may fill in to have the window fill in the
// other two from the level table (App::CharLevel, CharWealth, CharExp). Level arrows step the level.
// One instance at a time; it keeps nothing but its fields and asks nothing on closing.
//
// Only the field the user changes drives the others: a handler that writes the other two fields
// runs as a cascade, and their own change handlers do nothing inside it. The arrows write the level
// field from outside any cascade, so it drives the other two as typing does.
#include "shell/ToolWindow.h"

class QLineEdit;
class LittleArrows;

class XPWealthWindow : public ToolWindow {
    Q_OBJECT
public:
    XPWealthWindow();

    void ExpEdit_TextChange();
    void LevelEdit_TextChange();
    void WealthEdit_TextChange();

private:
    // True while a handler writes the other fields.
    bool InCascade() const { return m_cascade; }
    class CascadeGuard;

    QLineEdit* ExpEdit = nullptr;
    QLineEdit* LevelEdit = nullptr;
    QLineEdit* WealthEdit = nullptr;
    LittleArrows* LevelArrows = nullptr;
    bool m_cascade = false;
};
