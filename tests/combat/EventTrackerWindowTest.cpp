// The event tracker driven through the combat manager window: a spell's duration typed into a new
// event, counted down by Next Round until it asks to be removed ("Leave it", then "Delete"), an
// ascending event counting up, the arrows and removing the selection.
#include "DetailViewTestSupport.h"
#include "combat/window/CellEditListBox.h"

namespace {

class EventTrackerWindowTest : public CombatWindowTest {
protected:
    CellEditListBox* List() { return window->EventTrackerListBox; }
    // Types into an open cell as the user does: its editor, then Return.
    void TypeIntoCell(int row, int column, const QString& text)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last cell's editor goes
        List()->EditCell(row, column);
        auto* editor = List()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over from the event loop
    }
    // The row selected, then double-clicked (the list's double-click event itself, so that no
    // editor opens under the pointer as well).
    void DoubleClickRow(int row)
    {
        List()->SetListIndex(row);
        emit List()->itemDoubleClicked(List()->topLevelItem(row), 1);
    }
    QStringList Rows()
    {
        QStringList out;
        for (int r = 0; r < List()->ListCount(); ++r)
            out << List()->Cell(r, 0) + QLatin1Char(' ') + List()->Cell(r, 1)
                       + (List()->CellCheck(r, 2) ? QStringLiteral(" up") : QString());
        return out;
    }
    void NextRound() { QTest::mouseClick(window->NextRoundButton, Qt::LeftButton); }
    void AnswerExpiry(bool remove)
    {
        dialogs->AnswerModal([this, remove](QWidget* d) {
            confirmed << Control<QLabel>(d, QStringLiteral("Message"))->text()
                      << Control<QPushButton>(d, QStringLiteral("OkayButton"))->text()
                      << Control<QPushButton>(d, QStringLiteral("CancelButton"))->text();
            Control<QPushButton>(d, remove ? QStringLiteral("OkayButton") : QStringLiteral("CancelButton"))->click();
        });
    }
};

TEST_F(EventTrackerWindowTest, ASpellIsTrackedUntilItAsksToBeRemoved)
{
    window->TabPanel1->setCurrentIndex(1);
    QTest::mouseClick(window->AddEvent, Qt::LeftButton);
    ASSERT_EQ(List()->ListCount(), 1);
    EXPECT_EQ(List()->CellTypeAt(0, 0), ListBox::CellType::Editable);
    EXPECT_TRUE(List()->CellCheck(0, 3)) << "Notify is ticked";
    TypeIntoCell(0, 0, QStringLiteral("Bless"));
    EXPECT_EQ(List()->CellTypeAt(0, 0), ListBox::CellType::Normal);
    DoubleClickRow(0);
    ASSERT_EQ(List()->CellTypeAt(0, 1), ListBox::CellType::Editable);
    TypeIntoCell(0, 1, QStringLiteral("2"));

    QTest::mouseClick(window->AddEvent, Qt::LeftButton);
    TypeIntoCell(1, 0, QStringLiteral("Rage"));
    List()->topLevelItem(1)->setCheckState(2, Qt::Checked); // ascending
    EXPECT_TRUE(Combat().Events().Row(1).Ascending);
    EXPECT_EQ(Rows(), Split("Bless 2|Rage 0 up"));

    NextRound();
    EXPECT_EQ(Rows(), Split("Bless 1|Rage 1 up"));
    AnswerExpiry(false);
    NextRound();
    EXPECT_EQ(confirmed, (QStringList{QStringLiteral("The Event: Bless has expired!\nYou may Delete the event now or Leave it."),
                                      QStringLiteral("Delete"), QStringLiteral("Leave it")}));
    EXPECT_EQ(Rows(), Split("Bless 0|Rage 2 up"));
    NextRound(); // left at "0": not asked again
    EXPECT_EQ(Rows(), Split("Bless 0|Rage 3 up"));

    // Raised by hand, it runs out again and this time goes.
    List()->SetListIndex(0);
    window->LittleArrows1->ClickUp();
    EXPECT_EQ(Rows(), Split("Bless 1|Rage 3 up"));
    AnswerExpiry(true);
    NextRound();
    EXPECT_EQ(Rows(), Split("Rage 4 up"));

    // The selection goes with Remove Event(s); the down arrow may go below zero.
    QTest::mouseClick(window->AddEvent, Qt::LeftButton);
    TypeIntoCell(1, 0, QStringLiteral("Web"));
    List()->SetSelected(1, true);
    window->LittleArrows1->ClickDown();
    EXPECT_EQ(Rows(), Split("Rage 4 up|Web -1"));
    List()->SetSelected(1, false);
    List()->SetSelected(0, true);
    QTest::mouseClick(window->RemoveEvent, Qt::LeftButton);
    EXPECT_EQ(Rows(), Split("Web -1"));
}

} // namespace
