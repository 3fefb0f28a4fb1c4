// The event tracker: counts going up or down each round, the expiry question answered both ways,
// the arrows, editing and removing.
#include "CombatTestSupport.h"

namespace {

class EventsTest : public CombatTest {
protected:
    // Adds an event as the user makes it: Add Event, then type its name and count, set its boxes.
    void Event(const char* name, const char* count, bool ascending, bool notify)
    {
        roster.AddEvent();
        const int row = roster.Events().Count() - 1;
        roster.FinishEventEdit(row, 0, QString::fromUtf8(name));
        roster.FinishEventEdit(row, 1, QString::fromUtf8(count));
        roster.SetEventCheck(row, 2, ascending);
        roster.SetEventCheck(row, 3, notify);
    }
    QStringList EventRows() const
    {
        QStringList out;
        for (const EventRow& r : roster.Events().Rows())
            out << r.Event + QLatin1Char(' ') + r.Count;
        return out;
    }
    QString Expired(const char* name) const
    {
        return QStringLiteral("The Event: ") + QString::fromUtf8(name) + QStringLiteral(" has expired!") + kCR
               + QStringLiteral("You may Delete the event now or Leave it.");
    }
};

TEST_F(EventsTest, ANewEventCountsNothingAndAsksNothing)
{
    roster.AddEvent();
    const EventRow& e = roster.Events().Row(0);
    EXPECT_TRUE(e.Event.isEmpty() && e.EventEditable && !e.CountEditable);
    EXPECT_EQ(e.Count, QStringLiteral("0"));
    EXPECT_TRUE(e.Notify);
    EXPECT_FALSE(e.Ascending || e.Selected);
    roster.DoNextRound();
    EXPECT_EQ(roster.Events().Row(0).Count, QStringLiteral("0"));
}

TEST_F(EventsTest, CountsOverRounds)
{
    // Each event alone, over three rounds; every question answered "Leave it".
    struct Case { const char* count; bool ascending; bool notify; const char* counts; int questions; };
    const Case cases[] = {
        {"3", false, true, "2|1|0", 1},
        {"1", false, true, "0|0|0", 1},      // left in place at "0": asked once only
        {"1", false, false, "0|0|0", 0},     // without Notify it stops silently
        {"0", true, true, "1|2|3", 0},       // ascending never asks
        {"-1", false, true, "-1|-1|-1", 0},  // negative counts stay
        {"3 rounds", false, true, "2|1|0", 1},
        {"1.5", false, true, "0.5|0.5|0.5", 0},
        {"Bless", false, true, "Bless|Bless|Bless", 0}, // no number: left as it is
        {"Bless", true, true, "1|2|3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.ascending ? " ascending" : "") << (c.notify ? " notify" : ""));
        roster.InitializeData();
        Event("Haste", c.count, c.ascending, c.notify);
        asker.asked.clear();
        asker.answers.assign(std::size_t(c.questions), false);
        QStringList counts;
        for (int round = 0; round < 3; ++round) {
            roster.DoNextRound();
            counts << roster.Events().Row(0).Count;
        }
        EXPECT_EQ(counts, Split(c.counts));
        ASSERT_EQ(int(asker.asked.size()), c.questions);
        if (c.questions) {
            EXPECT_EQ(asker.asked[0].message, Expired("Haste"));
            EXPECT_EQ(asker.asked[0].okCaption, QStringLiteral("Delete"));
            EXPECT_EQ(asker.asked[0].cancelCaption, QStringLiteral("Leave it"));
        }
    }
}

TEST_F(EventsTest, DeletingAnExpiredEventStillCountsTheNextOne)
{
    Event("Bless", "1", false, true);
    Event("Shield", "1", false, true);
    Event("Rage", "2", false, true);
    Event("Held", "0", true, false);
    asker.answers = {true, false}; // delete Bless, leave Shield
    roster.DoNextRound();
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[0].message, Expired("Bless"));
    EXPECT_EQ(asker.asked[1].message, Expired("Shield"));
    EXPECT_EQ(EventRows(), Split("Shield 0|Rage 1|Held 1"));
    asker.answers = {true};
    roster.DoNextRound();
    EXPECT_EQ(EventRows(), Split("Shield 0|Held 2"));
}

TEST_F(EventsTest, ArrowsEditingAndRemovingActOnTheSelection)
{
    Event("a", "0", false, true);
    Event("b", "5", false, true);
    Event("c", "2 rounds", false, true);
    // Nothing selected: no arrow, double click or removal does anything.
    roster.StepSelectedEvents(1);
    roster.EventDoubleClick();
    roster.RemoveSelectedEvents();
    EXPECT_EQ(EventRows(), Split("a 0|b 5|c 2 rounds"));

    roster.SetEventSelected(0, true);
    roster.SetEventSelected(2, true);
    roster.StepSelectedEvents(-1);
    EXPECT_EQ(EventRows(), Split("a -1|b 5|c 1"));
    roster.StepSelectedEvents(1);
    roster.StepSelectedEvents(1);
    EXPECT_EQ(EventRows(), Split("a 1|b 5|c 3"));

    roster.EventDoubleClick(); // opens the first selected row's two text cells
    EXPECT_TRUE(roster.Events().Row(0).EventEditable && roster.Events().Row(0).CountEditable);
    EXPECT_FALSE(roster.Events().Row(2).EventEditable);
    roster.FinishEventEdit(0, 0, QStringLiteral("Bless"));
    EXPECT_FALSE(roster.Events().Row(0).EventEditable);
    EXPECT_TRUE(roster.Events().Row(0).CountEditable);

    roster.RemoveSelectedEvents();
    EXPECT_EQ(EventRows(), Split("b 5"));
    roster.FinishEventEdit(3, 0, QStringLiteral("gone")); // a row that no longer exists
    EXPECT_EQ(EventRows(), Split("b 5"));
}

} // namespace
