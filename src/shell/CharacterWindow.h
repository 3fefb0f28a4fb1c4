#pragma once
// A window that holds one character (or creature) in its controls and offers it as a record: the
// character sheet. The shell finds such windows among the open ones by type (FromWindow) and hands
// them to the subsystems that read characters (the stat block, printing), which reach the values
// through Record() and never through the sheet's own class.
//
// A window class takes part by deriving from CharacterWindow beside its Qt base class.
class ControlRecord;
class QObject;
class QWidget;

class CharacterWindow {
public:
    virtual ~CharacterWindow() = default;

    // The character, over the window's controls (writes run the controls' own handling).
    virtual ControlRecord& Record() = 0;
    // The window itself: to watch it (QPointer), to bring it to the front, to parent a prompt.
    virtual QWidget* Window() = 0;

    // The window as a character window, or null for any other window (and for null).
    static CharacterWindow* FromWindow(QObject* window);
};
