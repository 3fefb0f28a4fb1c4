#pragma once
// The combat manager with the character sheets it takes its combatants from: sheets opened and
// kept for the test, the program's own handler for opening a character file (recorded), and, for
// the tests that work as a user does, the manager the sheet's button or the Tools menu opens,
// sheets named by typing, saved through the File menu and added by the button or the Add
// Character(s) page.
#include "DetailViewTestSupport.h"
#include "combat/window/AddCharactersPage.h"
#include "common/ListKeys.h"
#include "common/MenuByHand.h"
#include "core/StartupItems.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <vector>

class CombatantSheetTest : public CombatWindowTest {
protected:
    void SetUp() override
    {
        CombatWindowTest::SetUp();
        CopyShippedData();
        StartupItems::ReadStartupFile();
        App::SetOpenCharacterHandler([this](const QString& path) {
            opened << path;
            Keep(App::OpenCharacterFile(path));
        });
    }
    void TearDown() override
    {
        for (const QPointer<CharacterW>& s : sheets)
            delete s.data();
        CombatWindowTest::TearDown();
    }

    CharacterW* Keep(CharacterW* s)
    {
        if (s)
            sheets.push_back(s);
        return s;
    }
    CharacterW* OpenSheet(const char* name)
    {
        CharacterW* s = Keep(CharacterW::OpenNew());
        Control<QLineEdit>(s, QStringLiteral("NameEdit"))->setText(QString::fromUtf8(name));
        return s;
    }
    // A combatant added from a saved character file of that name (the sheet is closed again).
    QString SavedCharacter(const char* name)
    {
        CharacterW* s = OpenSheet(name);
        const QString file = appDir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(App::SaveTaggedCharacterFile(s, file));
        delete s;
        return file;
    }
    void AddCombatant(const char* name, const QString& file)
    {
        CombatCharRecord r;
        r.Name = QString::fromUtf8(name);
        r.CharFile = file;
        Combat().AppendCombatant(r, true);
    }
    QStringList SheetTitles() const
    {
        QStringList out;
        for (QWidget* w : App::Windows())
            if (CharacterW::FromWindow(w))
                out << w->windowTitle();
        return out;
    }
    void PressOpen()
    {
        QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("OpenCharacterButton")), Qt::LeftButton);
    }

    QStringList opened;
    std::vector<QPointer<CharacterW>> sheets;
};

// The combat manager as a user meets it: the one a sheet's "Combat Mgr." button (or the Tools menu)
// opens, sheets named by typing and saved through File > Save Character as, and the detail page
// reached through its tab.
class CombatantSheetByHand : public CombatantSheetTest {
protected:
    void SetUp() override
    {
        CombatantSheetTest::SetUp();
        delete window.data(); // the manager is the program's own, opened by the user's commands
        AppShell::Instance().SetWindowMenuBars(true);
    }

    // The user brings `w` to the front (a click on it): it takes the keys and serves the menus.
    static void ToFront(QWidget* w)
    {
        App::BringToFront(w);
        ASSERT_TRUE(ListKeys::Activate(w));
        ASSERT_EQ(App::FrontWindow(), w);
    }
    // A new sheet, its name typed into its name field.
    CharacterW* TypedSheet(const QString& name)
    {
        CharacterW* s = Keep(CharacterW::OpenNew());
        ToFront(s);
        QTest::mouseClick(s->NameEdit, Qt::LeftButton);
        QTest::keyClicks(s->NameEdit, name);
        EXPECT_EQ(s->NameEdit->text(), name);
        return s;
    }
    // File > Save Character as, chosen by the keys from the sheet, the file named in the dialog.
    void SaveAs(CharacterW* s, const QString& file)
    {
        ToFront(s);
        dialogs->AnswerSaveFile(file);
        MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("FileSaveCharacteras")));
        ASSERT_EQ(s->CharacterFileName, file);
    }
    // The sheet's "Combat Mgr." button.
    void AddByButton(CharacterW* s)
    {
        ToFront(s);
        QTest::mouseClick(s->CombatMgrButton, Qt::LeftButton);
        window = CombatManager::Existing();
        ASSERT_TRUE(window);
    }
    // The Add Character(s) page: its source menu set to the open sheets, the row of the sheet's
    // name clicked and queued with "Add", then "Finish".
    void AddByPage(CharacterW* s)
    {
        ToFront(s);
        AddFromPage(AddCharacters::SourceOpenSheets, s->NameEdit->text());
    }
    // The Add Character(s) page: its source menu set to "A Folder on Disk...", `folder` chosen in
    // the dialog, the row of the file `fileName` clicked and queued with "Add", then "Finish".
    void AddFileByPage(const QString& folder, const QString& fileName)
    {
        dialogs->AnswerChooseFolder(folder);
        AddFromPage(AddCharacters::SourceFolder, fileName);
    }
    // From the window in front: the manager by the Tools menu, its Add Character(s) page's source
    // menu set to `source`, the row `rowText` clicked and queued with "Add", then "Finish", which
    // adds one combatant.
    void AddFromPage(AddCharacters::Source source, const QString& rowText)
    {
        MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("ToolsCombatManager")));
        window = CombatManager::Existing();
        ASSERT_TRUE(window);
        ToFront(window);
        const int before = Combat().Count();
        AddCharactersPage& page = window->AddPage();
        if (window->TabPanel2->currentIndex() != int(CombatRoster::Page::Add)) {
            QTabBar* tabs = window->TabPanel2->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(int(CombatRoster::Page::Add)).center());
        }
        ASSERT_EQ(window->TabPanel2->currentIndex(), int(CombatRoster::Page::Add));
        MenuByHand::Choose(page.AddFromPopupMenu, page.AddFromPopupMenu->itemText(source));
        ListBox* list = page.AvailableCharacterList;
        int at = 0;
        while (at < list->ListCount() && list->RowText(at) != rowText)
            ++at;
        ASSERT_LT(at, list->ListCount()) << rowText.toStdString() << " is not listed";
        const QRect row = list->visualRect(list->model()->index(at, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_TRUE(list->Selected(at));
        QTest::mouseClick(page.AddCharactersButton, Qt::LeftButton);
        QTest::mouseClick(page.FinishAddButton, Qt::LeftButton);
        ASSERT_EQ(Combat().Count(), before + 1);
    }
    // From the manager in front: the detail page by a click on its tab, then "Open/View Detailed
    // Character Record" for the combatant it shows.
    void OpenFromDetailPage()
    {
        ASSERT_TRUE(window);
        ToFront(window);
        QTabBar* tabs = window->TabPanel2->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(int(CombatRoster::Page::Detail)).center());
        ASSERT_EQ(window->TabPanel2->currentIndex(), int(CombatRoster::Page::Detail));
        PressOpen();
    }
    // The sheet closed as by its close box, its changes let go.
    static void CloseSheet(CharacterW* s)
    {
        s->CcloseWin = QStringLiteral("Close");
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
