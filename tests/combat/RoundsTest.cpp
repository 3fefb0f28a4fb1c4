// Turns and rounds over a roster of five with a scripted die: Next Turn's marks and the default
// Next Round, the round step (attacks, redraws, round count, marks, events), the Next Round press
// and action with and without the Option key, the random direction, and the event tracker.
#include "CombatTestSupport.h"

#include <QSignalSpy>

namespace {

// Plays turns and rounds on the fixture's roster and checks marks, selection, view pointers,
// attack texts and signals after the calls. Weapon and FiveCombatants build the same five records,
// whose names get running numbers from 1 to 5. NextTurn works down the initiative rows, while
// DoNextRound rolls for the whole roster and clears the marks that the turns have set. Where exact
// rolls matter they are queued with Random::Script beforehand, so the order of drawing is part of
// what is tested.
WeaponRecord Weapon(const char* name, const char* toHit, const char* damage, const char* bonus, const char* critical)
{
    WeaponRecord w;
    w.Name = QString::fromUtf8(name);
    w.ToHit = QString::fromUtf8(toHit);
    w.Damage = QString::fromUtf8(damage);
    w.DamageBonus = QString::fromUtf8(bonus);
    w.Critical = QString::fromUtf8(critical);
    return w;
}

class RoundsTest : public CombatTest {
protected:
    // Five combatants: two attacks, one attack, a special attack only, no attack at all, one attack.
    void FiveCombatants()
    {
        CombatCharRecord r;
        r.Name = QStringLiteral("Fighter");
        r.Weapon1 = Weapon("Longsword", "+7", "1d8", "+3", "19-20/X2");
        // The second weapon slot stays empty, so the dagger is rolled only if the round step goes
        // on past an unnamed slot.
        r.Weapon3 = Weapon("Dagger", "+6", "1d4", "+3", "19-20/X2");
        roster.AppendCombatant(r, true);
        // Cleared before reuse, or the goblin would keep the fighter's dagger.
        r = {};
        r.Name = QStringLiteral("Goblin");
        r.Weapon1 = Weapon("Morningstar", "+2", "1d8", "", "X2");
        roster.AppendCombatant(r, true);
        r = {};
        r.Name = QStringLiteral("Wolf");
        r.SpecialAttack = Weapon("Bite", "+3", "1d6", "+1", "");
        roster.AppendCombatant(r, true);
        r = {};
        r.Name = QStringLiteral("Commoner");
        roster.AppendCombatant(r, true);
        r = {};
        r.Name = QStringLiteral("Ogre");
        r.Weapon1 = Weapon("Greatclub", "+8", "2d8", "+7", "X2");
        roster.AppendCombatant(r, true);
    }
    // Gives one text for each named attack, roll and damage joined by a slash, in roster order and
    // then slot order; unnamed slots are left out.
    QStringList ToHitTexts() const
    {
        QStringList out;
        for (const CombatCharRecord& r : roster.Records())
            for (int slot = 0; slot < kAttackSlots; ++slot)
                if (!AttackSlot(r, slot).Name.isEmpty())
                    out << AttackSlot(r, slot).CurrentToHitRoll + QLatin1Char('/') + AttackSlot(r, slot).CurrentDamageRoll;
        return out;
    }
};

// The rows are entered out of order, and the turns go from the highest score down. Located carries
// the roster index, not the row: Ogre(5) is in row 0 but has index 4.
TEST_F(RoundsTest, NextTurnTicksInScoreOrderUntilTheRoundIsOver)
{
    FiveCombatants();
    roster.SetShownPage(CombatRoster::Page::List);
    roster.AddNewInit(QStringLiteral("Goblin(2)"), QStringLiteral("07"));
    roster.AddNewInit(QStringLiteral("Ogre(5)"), QStringLiteral("18"));
    roster.AddNewInit(QStringLiteral("Wolf(3)"), QStringLiteral("12"));
    QSignalSpy located(&roster, &CombatRoster::Located);
    QSignalSpy defaults(&roster, &CombatRoster::NextRoundDefaultChanged);

    struct Step { const char* rows; const char* selected; bool nextRoundDefault; int locatedIndex; };
    const Step steps[] = {
        {"*18 Ogre(5)|12 Wolf(3)|07 Goblin(2)", "Ogre(5)", false, 4},
        {"*18 Ogre(5)|*12 Wolf(3)|07 Goblin(2)", "Wolf(3)", false, 2},
        {"*18 Ogre(5)|*12 Wolf(3)|*07 Goblin(2)", "Goblin(2)", true, 1},
        {"*18 Ogre(5)|*12 Wolf(3)|*07 Goblin(2)", "Goblin(2)", true, -1}, // every row done: nothing more
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rows);
        located.clear();
        EXPECT_TRUE(roster.NextTurn());
        EXPECT_EQ(InitRows(), Split(s.rows));
        EXPECT_EQ(SelectedName(), QString::fromUtf8(s.selected));
        EXPECT_EQ(roster.NextRoundIsDefault(), s.nextRoundDefault);
        if (s.locatedIndex < 0) {
            EXPECT_EQ(located.count(), 0);
        } else {
            ASSERT_EQ(located.count(), 1);
            EXPECT_EQ(located[0][1].toInt(), s.locatedIndex);
        }
    }
    // The signal reports a change, not a state: the third turn sets the default, the fourth finds
    // it already set, so only one is sent.
    EXPECT_EQ(defaults.count(), 1);

    // The round step clears every mark and the default; the selection stays.
    roster.DoNextRound();
    EXPECT_EQ(InitRows(), Split("18 Ogre(5)|12 Wolf(3)|07 Goblin(2)"));
    EXPECT_FALSE(roster.NextRoundIsDefault());
    EXPECT_EQ(SelectedName(), QStringLiteral("Goblin(2)"));
}

// The default is set when a turn marks the last row, or when a turn finds nothing left to mark.
// Here c is already ticked, so marking b does not set it; the third call finds no free row, sets
// it and leaves b selected.
TEST_F(RoundsTest, RowsTickedByHandArePassedOver)
{
    roster.AddNewInit(QStringLiteral("a"), QStringLiteral("15"));
    roster.AddNewInit(QStringLiteral("b"), QStringLiteral("10"));
    roster.AddNewInit(QStringLiteral("c"), QStringLiteral("05"));
    roster.SetTurnMark(2, true); // the last row, by hand
    roster.NextTurn();
    roster.NextTurn();
    EXPECT_EQ(InitRows(), Split("*15 a|*10 b|*05 c"));
    EXPECT_FALSE(roster.NextRoundIsDefault()) << "marking the row before a ticked last row ends no round";
    roster.NextTurn();
    EXPECT_TRUE(roster.NextRoundIsDefault());
    EXPECT_EQ(SelectedName(), QStringLiteral("b"));

    CombatRoster empty;
    EXPECT_FALSE(empty.NextTurn());
    EXPECT_FALSE(empty.NextRoundIsDefault());
}

TEST_F(RoundsTest, WithoutShowCharCheckNextTurnMovesNoView)
{
    FiveCombatants();
    // Scores fall from 20 to 16 in roster order, so row and roster index agree and a view pointer
    // can be checked against the row number.
    for (int i = 0; i < 5; ++i)
        roster.AddNewInit(roster.Record(i)->Name, QString::number(20 - i));
    roster.SetShownPage(CombatRoster::Page::Detail);
    roster.SetOption(CombatOption::ShowCharCheck, false);
    QSignalSpy located(&roster, &CombatRoster::Located);
    QSignalSpy refresh(&roster, &CombatRoster::Refresh);
    roster.NextTurn();
    roster.NextTurn();
    EXPECT_EQ(located.count(), 0);
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_EQ(roster.DetailViewPointer(), 0);
    EXPECT_EQ(SelectedName(), QStringLiteral("Goblin(2)"));

    roster.SetOption(CombatOption::ShowCharCheck, true);
    roster.NextTurn();
    EXPECT_EQ(roster.DetailViewPointer(), 2);
    // A mark ticked by the user shows its combatant whatever the option; clearing one does not.
    roster.SetOption(CombatOption::ShowCharCheck, false);
    roster.SetTurnMark(4, true);
    EXPECT_EQ(roster.DetailViewPointer(), 4);
    roster.SetTurnMark(0, false);
    EXPECT_EQ(roster.DetailViewPointer(), 4);
}

TEST_F(RoundsTest, RoundStepRollsEveryCombatantAndCountsTheRound)
{
    FiveCombatants();
    // Draw order: roster order, slots in order, the d20 before the damage dice.
    Random::Script({12, 5,  // Fighter's longsword
                    19, 2,  // Fighter's dagger
                    20, 8,  // Goblin
                    1, 6,   // Wolf's bite
                    7, 3, 4}); // Ogre's 2d8
    roster.DoNextRound();
    // Nothing may be left over or missing: the five attacks use eleven numbers, and Commoner,
    // having no attack, must draw none.
    EXPECT_EQ(Random::ScriptLeft(), 0);
    // The bonuses are added to the dice: the longsword's 12 + 7 = 19 and 5 + 3 = 8 give "19
    // (12)/8", the ogre's 7 + 8 = 15 and 3 + 4 + 7 = 14 give "15 (7)/14". The exclamation mark
    // follows an unmodified roll within the critical range, such as the dagger's 19 in 19-20.
    EXPECT_EQ(ToHitTexts(), Split("19 (12)/8|25 (19)!/5|22 (20)!/8|4 (1)/7|15 (7)/14"));
    EXPECT_EQ(roster.TotalRoundsText(), QStringLiteral("Total Rounds: 1"));
    roster.DoNextRound();
    roster.DoNextRound();
    EXPECT_EQ(roster.TotalRoundsText(), QStringLiteral("Total Rounds: 3"));
    // The count goes on with an empty roster, and is not reset by the window's reset.
    roster.InitializeData();
    roster.DoNextRound();
    EXPECT_EQ(roster.TotalRounds(), 4);
}

TEST_F(RoundsTest, RoundStepRedrawsOnlyTheShownView)
{
    FiveCombatants();
    struct Case { CombatRoster::Page page; int redraws; CombatRoster::Redraw redraw; };
    const Case cases[] = {
        {CombatRoster::Page::Group, 1, CombatRoster::Redraw::Attacks},
        {CombatRoster::Page::List, 1, CombatRoster::Redraw::Full}, // the list is rebuilt whole
        {CombatRoster::Page::Detail, 1, CombatRoster::Redraw::Attacks},
        {CombatRoster::Page::Add, 0, CombatRoster::Redraw::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.page));
        roster.SetShownPage(c.page);
        QSignalSpy refresh(&roster, &CombatRoster::Refresh);
        const QStringList before = ToHitTexts();
        roster.DoNextRound();
        ASSERT_EQ(refresh.count(), c.redraws);
        // The add page expects no signal, so the redraw kind in its row is not compared.
        if (c.redraws) {
            EXPECT_EQ(refresh[0][0].value<CombatRoster::Page>(), c.page);
            EXPECT_EQ(refresh[0][1].value<CombatRoster::Redraw>(), c.redraw);
        }
        EXPECT_NE(ToHitTexts(), before) << "attacks are rolled whatever page is shown";
    }
}

// A press without Option runs the round at once and returns true as consumed. With Option it
// returns false and leaves the round to the action, which runs it only if Option is held at that
// moment, so no click counts twice.
TEST_F(RoundsTest, NextRoundRunsOncePerClick)
{
    struct Case { const char* what; bool press; bool optionAtPress; bool action; bool optionAtAction; int rounds; };
    const Case cases[] = {
        {"click without Option: at the press, which is consumed", true, false, false, false, 1},
        {"click with Option throughout: at the release", true, true, true, true, 1},
        {"Option let go before the release", true, true, true, false, 0},
        {"Return on the default button without Option", false, false, true, false, 0},
        {"Return on the default button with Option", false, false, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = roster.TotalRounds();
        if (c.press)
            EXPECT_EQ(roster.NextRoundPress(c.optionAtPress), !c.optionAtPress);
        if (c.action)
            roster.NextRoundAction(c.optionAtAction);
        EXPECT_EQ(roster.TotalRounds() - before, c.rounds);
    }
}

TEST_F(RoundsTest, DirectionShowsTheLastRoll)
{
    QSignalSpy changed(&roster, &CombatRoster::DirectionChanged);
    EXPECT_EQ(roster.Direction(), 0);
    // The 3 is repeated on purpose: the signal is sent for each roll, even when the direction
    // stays the same, so four rolls give four signals.
    for (const int roll : {3, 3, 8, 1}) {
        Random::Script({roll});
        EXPECT_EQ(roster.RollDirection(), roll);
        EXPECT_EQ(roster.Direction(), roll);
    }
    EXPECT_EQ(changed.count(), 4);
    // The scripted numbers are used up by now, so this checks the range of unscripted rolls.
    for (int i = 0; i < 200; ++i) {
        const int d = roster.RollDirection();
        EXPECT_TRUE(d >= 1 && d <= 8) << d;
    }
}

} // namespace
