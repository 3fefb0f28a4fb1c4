#pragma once
// Surroundings of the character generator's window tests: the shell, a data folder made of the
// fixture tree tests/fixtures/chargen (menu lists, class, race and name files made for the cases),
// and helpers to open the window and read its grid.
#include "shell/ShellTestEnv.h"

#include "core/Random.h"
#include "generators/character/AbilityRolls.h"
#include "generators/character/CharacterGenWindow.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <deque>
#include <functional>

class ChargenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        UseFixtureData();
    }

    // The data folder holds the fixture tree only; the name files are listed as start-up does.
    void UseFixtureData()
    {
        QDir(DataDir()).removeRecursively();
        ASSERT_TRUE(TestEnv::CopyTree(TestEnv::FixturesFolder() + QStringLiteral("/chargen/OakenmirrorData"), DataDir()));
        ListNameFiles();
    }

    static void ListNameFiles()
    {
        Orlek::ResetNameFiles();
        Load::NameFilesSetup();
    }

    // Opens the generator as File > New Character... does.
    static CharacterGenWindow* Open()
    {
        App::ChooseMenuItem(QStringLiteral("FileNewCharacter"));
        CharacterGenWindow* w = CharacterGenWindow::Existing();
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Closes the generator with its close box; its closing handlers run.
    static void Close(CharacterGenWindow* w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A die script for a 3D6 roll of the whole grid: the cell of ability a in column c rolls
    // a + 1, c + 1 and 1, so it reads a + c + 3.
    static std::deque<int> GridScript3D6()
    {
        std::deque<int> script;
        for (int c = 0; c < 3; ++c)
            for (int a = 0; a < 6; ++a)
                script.insert(script.end(), {a + 1, c + 1, 1});
        return script;
    }

    // The grid as rolled by GridScript3D6.
    static QString GridValue(int ability, int column) { return QString::number(ability + column + 3); }

    // Opens the generator with the grid rolled by GridScript3D6.
    static CharacterGenWindow* OpenWithKnownGrid()
    {
        Random::Script(GridScript3D6());
        CharacterGenWindow* w = Open();
        EXPECT_EQ(Random::ScriptLeft(), 0);
        return w;
    }

    static QStringList Cells(CharacterGenWindow* w, int column)
    {
        QStringList out;
        for (int a = 0; a < 6; ++a)
            out << w->AbilityEdit[size_t(a)][size_t(column)]->text();
        return out;
    }
    static QStringList Adjustments(CharacterGenWindow* w)
    {
        QStringList out;
        for (QLineEdit* e : w->RaceEdit)
            out << e->text();
        return out;
    }
    static QStringList Totals(CharacterGenWindow* w)
    {
        QStringList out;
        for (QLabel* l : w->TotalEdit)
            out << l->text();
        return out;
    }

    static QStringList MenuRows(const QComboBox* menu)
    {
        QStringList out;
        for (int r = 0; r < menu->count(); ++r)
            out << CharacterGenWindow::RowText(menu, r);
        return out;
    }

    // Chooses the row showing `text`.
    static void Choose(QComboBox* menu, const QString& text)
    {
        const int row = menu->findText(text, Qt::MatchExactly);
        ASSERT_GE(row, 0) << text.toStdString();
        menu->setCurrentIndex(row);
    }
};
