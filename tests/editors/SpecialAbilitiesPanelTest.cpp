// The special abilities by level, in the creature class editor: new rows, the chooser's lines,
// moving and removing rows, editing in place and loading the section.
#include "CreatureEditorTestEnv.h"

#include "editors/common/SpecialAbilitiesPanel.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QLineEdit>

namespace {

// Each test gets its own window from SetUp. Fill puts known rows into the list, the test then
// works the buttons or the panel, and Rows reads the result back as "level,ability" strings.
class SpecialAbilitiesTest : public CreatureEditorTest {
protected:
    void SetUp() override
    {
        CreatureEditorTest::SetUp();
        w = Open();
        // A fatal failure in SetUp keeps the test body from running, so the tests use w and panel
        // without checking them again.
        ASSERT_TRUE(w);
        list = List(w, "SpecialAbilityListBox");
        panel = w->findChild<SpecialAbilitiesPanel*>();
        ASSERT_NE(panel, nullptr);
    }
    // Joins the first two columns with a comma, so "1," stands for a row at level 1 with an empty
    // ability.
    QStringList Rows() const
    {
        QStringList rows;
        for (int r = 0; r < list->ListCount(); ++r)
            rows << list->Cell(r, 0) + QLatin1Char(',') + list->Cell(r, 1);
        return rows;
    }
    // Replaces whatever the list held; with no rows given it leaves the list empty. The text is
    // split at every comma, so an ability containing one would spill into a third cell that Rows
    // does not show.
    void Fill(std::initializer_list<const char*> rows)
    {
        list->DeleteAllRows();
        for (const char* row : rows) {
            const QStringList cells = QString::fromLatin1(row).split(QLatin1Char(','));
            list->AddRow(cells);
        }
    }
    W* w = nullptr;
    ListBox* list = nullptr;
    SpecialAbilitiesPanel* panel = nullptr;
};

TEST_F(SpecialAbilitiesTest, BlankAndBonusFeatRowsComeAtLevelOneAtTheEnd)
{
    // The row at level 7 is there, and selected, to show that these two buttons neither count on
    // from it nor insert beside it, and that the selection stays put.
    Fill({"7,Scent"});
    list->SetListIndex(0);
    Button(w, "NewAbility")->click();
    Button(w, "BonusFeat")->click();
    EXPECT_EQ(Rows(), (QStringList{"7,Scent", "1,", "1,Bonus Feat"}));
    EXPECT_EQ(list->ListIndex(), 0);
    Button(w, "BevelButton1")->click();
    EXPECT_EQ(list->ListCount(), 0);
}

TEST_F(SpecialAbilitiesTest, ChosenLinesBecomeRowsAtTheFollowingLevels)
{
    // In chosen, "\r" separates the lines as the chooser hands them over; added lists just the
    // rows expected after those in before.
    struct Case {
        const char* what;
        std::initializer_list<const char*> before;
        const char* chosen;
        QStringList added;
    };
    const Case cases[] = {
        {"an ability", {}, "Darkvision;Ex;60 ft.", {"1,Darkvision"}},
        {"a feat line gets \" Feat\"", {"7,Scent"}, "Alertness;General;Feat", {"8,Alertness Feat"}},
        {"a line without \";\" is taken whole", {"2,a"}, "Tremorsense", {"3,Tremorsense"}},
        {"two lines and a closing line break: two rows", {}, "Run;Feat\rScent;Ex\r", {"1,Run Feat", "2,Scent"}},
        {"an empty line between two lines: two rows", {}, "Run;Feat\r\rScent;Ex", {"1,Run Feat", "2,Scent"}},
        {"nothing chosen: one empty row", {"4,x"}, "", {"5,"}},
        {"a level that is no number counts 0", {"High,x"}, "Scent", {"1,Scent"}},
        {"a level with a fraction counts its whole number", {"2.5,x"}, "Scent", {"3,Scent"}},
    };
    // All cases share one panel, so Fill resets the list each time. Numbering goes on from the
    // whole number of the existing row's level: 2.5 counts as 2 and gives 3, "High" counts as 0
    // and gives 1, and an empty list also starts at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.before);
        const QStringList before = Rows();
        panel->AddChosenLines(QString::fromLatin1(c.chosen).replace(QLatin1Char('\r'), QChar(13)));
        EXPECT_EQ(Rows(), before + c.added);
    }

    // The chooser itself: one line of the feat list, chosen in its single-pick mode.
    Fill({"3,Scent"});
    // The answer is registered before the click because the modal chooser opens and closes within
    // it. A failing ASSERT leaves just this lambda, not the test.
    dialogs->AnswerModal([](QWidget* chooser) {
        auto* lb = qobject_cast<ListBrowserWindow*>(chooser);
        ASSERT_NE(lb, nullptr);
        EXPECT_EQ(lb->ListItemType, QStringLiteral("Feats-SpAbilities"));
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Standard Feats and Special Abilities/Feats")));
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Alertness;")));
        lb->Choose();
    });
    Button(w, "ChooseFeat")->click();
    EXPECT_EQ(Rows(), (QStringList{"3,Scent", "4,Alertness Feat"}));
    // Cancelling adds no row at all, unlike an empty choice passed to AddChosenLines, which adds
    // an empty one.
    dialogs->AnswerModal([](QWidget* chooser) { qobject_cast<ListBrowserWindow*>(chooser)->Cancel(); });
    Button(w, "ChooseAbility")->click();
    EXPECT_EQ(list->ListCount(), 2);
}

TEST_F(SpecialAbilitiesTest, ArrowsMoveARowWithItsLevelAndClearRowTakesTheSelectedOne)
{
    Fill({"1,A", "2,B", "3,C"});
    auto* arrows = Control<LittleArrows>(w, QStringLiteral("SAbilitesArrows"));
    arrows->ClickUp(); // no selection
    Button(w, "BevelButton2")->click();
    EXPECT_EQ(Rows(), (QStringList{"1,A", "2,B", "3,C"}));
    list->SetListIndex(0);
    arrows->ClickUp();
    EXPECT_EQ(Rows(), (QStringList{"1,A", "2,B", "3,C"}));
    // The level travels with its ability, so the list may end up out of level order, and the
    // selection follows the moved row to index 0.
    list->SetListIndex(1);
    arrows->ClickUp();
    EXPECT_EQ(Rows(), (QStringList{"2,B", "1,A", "3,C"}));
    EXPECT_EQ(list->ListIndex(), 0);
    // Down on the last row changes nothing. The next Up lifts "3,C" over "1,A" and leaves it
    // selected at index 1, which is why the second button then removes that row.
    list->SetListIndex(2);
    arrows->ClickDown();
    EXPECT_EQ(list->ListIndex(), 2);
    arrows->ClickUp();
    EXPECT_EQ(Rows(), (QStringList{"2,B", "3,C", "1,A"}));
    Button(w, "BevelButton2")->click();
    EXPECT_EQ(Rows(), (QStringList{"2,B", "1,A"}));
}

TEST_F(SpecialAbilitiesTest, ADoubleClickOpensTheRowForEditingAndEachCellClosesWhenItsEditEnds)
{
    ShowOn(w, 3);
    Fill({"1,Scent", "2,Run"});
    const auto editable = [this](int row, int column) {
        return list->CellTypeAt(row, column) == ListBox::CellType::Editable;
    };
    // visualItemRect covers the item's first column, so it supplies only the height; the x
    // position comes from the ability column itself.
    const QRect cell = list->visualItemRect(list->topLevelItem(1));
    const QPoint ability(list->columnViewportPosition(1) + 10, cell.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ability);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ability);
    EXPECT_TRUE(editable(1, 0) && editable(1, 1));
    EXPECT_FALSE(editable(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Selecting the old text makes the typed text replace "Run" instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Run Feat"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the list takes the edited text a moment after the key
    EXPECT_EQ(list->Cell(1, 1), QStringLiteral("Run Feat"));
    // Return closes just the edited cell; the level cell of the same row stays open until its own
    // edit ends.
    EXPECT_FALSE(editable(1, 1));
    EXPECT_TRUE(editable(1, 0));
}

TEST_F(SpecialAbilitiesTest, AnEditInProgressMovesWithItsRow)
{
    ShowOn(w, 3);
    Fill({"1,Scent", "2,Run"});
    const QRect cell = list->visualItemRect(list->topLevelItem(1));
    const QPoint ability(list->columnViewportPosition(1) + 10, cell.center().y());
    // The clicks also leave row 1 selected, which the arrow needs: without a selection it moves
    // nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ability);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ability);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Run Feat")); // still being typed: no Return
    // The typed text has to reach its row before the rows trade places. Otherwise the move would
    // carry the old "Run", or the edit would end up in the row that took its place.
    Control<LittleArrows>(w, QStringLiteral("SAbilitesArrows"))->ClickUp();
    QApplication::processEvents();
    EXPECT_EQ(Rows(), (QStringList{"2,Run Feat", "1,Scent"}));
    EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(SpecialAbilitiesTest, LoadReplacesTheRowsWithTheFilesSection)
{
    Fill({"1,Old"});
    // With no file name answered, the load is dropped and the old row stays.
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadAbilities")->click();
    EXPECT_EQ(Rows(), QStringList{"1,Old"});
    dialogs->AnswerOpenFile(StandardFile(QStringLiteral("Dragon")));
    Button(w, "LoadAbilities")->click();
    EXPECT_EQ(Rows().first(), QStringLiteral("1,Darkvision 60 ft."));
    // This file has a hit die section and no abilities, so loading it must empty the list and not
    // keep the rows of the file loaded before.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/None"), "HitDieStart\r8\rHitDieEnd\r");
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/None"));
    Button(w, "LoadAbilities")->click();
    EXPECT_EQ(list->ListCount(), 0);
}

} // namespace
