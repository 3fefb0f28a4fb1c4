#pragma once
// Surroundings of the stat block window tests: a copy of the shipped data and the shell, sheets shown
// in front, the window and its runs, and the close prompt answered by script. Every window is gone
// after the test (the stat block window without its question).
#include "StatBlockFixtures.h"

#include "core/EasyPrefs.h"
#include "platform/Controls.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/MenuText.h"
#include "shell/WindowFactory.h"
#include "statblock/SBWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

class StatBlockWindowTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        CopyShippedData();
        AppShell::Instance();
    }
    void TearDown() override
    {
        // Closing one window may take others with it (a menu-bar window while the window menu bars
        // are on): each is looked at only while it is still there.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows.append(w);
        for (const QPointer<QWidget>& w : windows) {
            if (!w || w->windowType() == Qt::Popup)
                continue;
            if (CharacterW* sheet = CharacterW::FromWindow(w)) {
                delete sheet;
                continue;
            }
            if (auto* sb = qobject_cast<SBWindow*>(w))
                sb->Closing = true; // no question on the way out
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OakTest::TearDown();
    }

    // A sheet shown in front holding a character of one class.
    static CharacterW* Sheet(const QString& name, const QString& className = u"Fighter"_s)
    {
        CharacterW* sheet = CharacterW::OpenNew();
        ControlRecord& r = sheet->Record();
        r.SetText(u"NameEdit"_s, name);
        r.SetText(u"GenderEdit"_s, u"Female"_s);
        r.SetText(u"RaceEdit"_s, u"Human"_s);
        r.SetText(u"RaceTypeEdit"_s, u"Humanoid"_s);
        r.AddRow(u"ClassListBox"_s, {className, u"1"_s});
        return sheet;
    }
    static void Drop(CharacterW* sheet)
    {
        App::DeleteMenu(sheet);
        delete sheet;
    }
    // The title of a block of such a sheet.
    static QString T(const char* name) { return QString::fromLatin1(name) + u", female human Ftr1: "_s; }
    static SBWindow* Window() { return WindowFactory::Existing<SBWindow>(); }
    // The titles of the blocks in the text, in order (the bold runs).
    static QStringList Titles()
    {
        QStringList out;
        for (const ::Run& r : Window()->Text().Runs())
            if (r.style == RunStyle::Bold)
                out << r.text;
        return out;
    }
    static void Pick(const char* style)
    {
        QComboBox* menu = Control<QComboBox>(Window(), u"FormatPU"_s);
        menu->setCurrentIndex(menu->findText(QString::fromLatin1(style)));
    }
    void AnswerSaveChanges(const char* button, QString* asked = nullptr)
    {
        dialogs->AnswerModal([button, asked](QWidget* w) {
            if (asked)
                *asked = Control<QLabel>(w, u"InfoText"_s)->text();
            Control<QPushButton>(w, QString::fromLatin1(button))->click();
        });
    }
    static QStringList EntryTexts()
    {
        QStringList out;
        for (int i = 0; i <= 60; ++i)
            if (QAction* e = App::ViewWindowName(i))
                out << MenuText::Caption(e);
        return out;
    }
};

