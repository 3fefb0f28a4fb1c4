#pragma once
// A window holding a document the user edits and saves: a character sheet, a campaign, a rules
// file in its editor, the stat block text. Such a window asks about unsaved changes itself when it
// is closed, and may refuse to close. Quitting closes these windows first, one by one, and stops at
// the first that stays open, before any other window closes or the preferences are written; the
// closing of the other windows at quit (App::Event_Close) leaves them alone.
//
// A window class takes part by deriving from DocumentWindow beside its Qt base class:
//
//     class CampaignWindow : public QWidget, public DocumentWindow { ... };
//
// The shell finds such windows by type (FromWindow), never by their titles.
class QWidget;

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // The window as a document window, or null for any other window (and for null).
    static DocumentWindow* FromWindow(QWidget* window);
    static bool IsDocument(QWidget* window) { return FromWindow(window) != nullptr; }
};
