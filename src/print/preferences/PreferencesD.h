#pragma once
// Edit > Preferences...: the modal dialog "Oakenmirror Preference" with three pages. General: the
// splash screen at start-up and the window opened at start-up. Printing: the Page Template Queue
// (the print designs a printed sheet is made of, print/PageQueue.h), the page setup, and which
// skills a printed sheet lists. Rules: how hit point rolls are adjusted when a sheet gains a level.
//
// Every showing builds a new dialog, which opens on "General" with the values stored at that
// moment. Nothing is stored until "Save" (Return, unless the focus is on another button, which
// Return then presses): the options go into the preferences store, the queue into the page queue
// file, a confirmed page setup into "PrinterSettings", and then the preferences file is written.
// "Cancel" (Escape) and the close box store nothing. A queue or preferences file that cannot be
// written is told to the user.
//
// Keys: "SplashScreen", "AutoOpenMenu" (the popup's rows and choice) with "AutoOpenMenuSelection"
// (the chosen row's text), "HProllAdjust" and "PrintWhichSkills" (the chosen button's caption),
// "PrinterSettings", "TemplateListBox" (the queue list) and "FirstRunTemplateCheck" (true until
// the first Save: until then the queue shows the four shipped designs ticked). Whatever the stored
// list, the queue shows ticked, in order, the pages the page queue file names: the pages that print.
#include "shell/ToolWindow.h"

#include <QDialog>
#include <QString>

#include <array>

class ListBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

class PreferencesD : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and loads every control from the preferences.
    PreferencesD();

    // "Save", "Cancel", or "" (not yet closed, or closed with the close box).
    QString ButtonPressed;

    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QTabWidget* TabPanel1 = nullptr;
    QCheckBox* ShowSplashCB = nullptr;
    std::array<QRadioButton*, 4> HPadjustRadio{};
    ListBox* TemplateListBox = nullptr;
    QPushButton* AddPageButton = nullptr;
    QPushButton* RemovePageButton = nullptr;
    QPushButton* PageSetupButton = nullptr;
    QComboBox* AutoOpenMenu = nullptr;
    std::array<QRadioButton*, 2> SkillsRB{};

    void SaveButton_Action();
    void CancelButton_Action();
    void AddPageButton_Action();
    void RemovePageButton_Action();
    void PageSetupButton_Action();
    void TemplateListBox_Open();
    void TemplateListBox_Close();
    void AutoOpenMenu_Open();
    void AutoOpenMenu_Close();
    // Writes the page queue file from the ticked rows, in row order. False (the user told) when it
    // could not be written.
    bool WriteTemplateList();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape: Cancel

private:
    void Event_Close();

    ControlTable::Table* m_table = nullptr;
    QString m_pageSettings; // a page setup confirmed in this showing, stored on Save
    CloseSequence m_closing{this};
};
