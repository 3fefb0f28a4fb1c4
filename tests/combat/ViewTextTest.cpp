// The texts the views work out: the hit-point percentage (no number from a zero total), the
// warning colour's rule, the hit-point arrows' step, the armour-class line, attack lines and save
// results.
#include "CombatTestSupport.h"
#include "combat/views/CombatViewText.h"

namespace {

using namespace CombatViewText;

// Calls the CombatViewText functions directly and compares the text or flag they return, with no
// roster or window involved. Numbers arrive as strings, so empty and non-numeric input is tried
// along with ordinary values.
TEST(ViewText, HitPointPercentage)
{
    struct Case { const char* what; const char* current; const char* total; const char* shown; };
    const std::string huge = "1" + std::string(300, '0');
    // The two strings stand for 1e300 and 1e-321. A double can hold each of them but not their
    // quotient, so the result has to be checked as well as the total.
    const std::string tiny = "0." + std::string(320, '0') + "1";
    // The order of the steps shows in 29 of 100: 0.29 times 100 comes out just under 29 in a
    // double, and dropping the fraction leaves 28.
    const Case cases[] = {
        {"a quarter", "5", "20", "25%"},
        {"three quarters", "15", "20", "75%"},
        {"below zero", "-4", "10", "-40%"},
        {"above the total", "7", "3", "233%"},
        {"fraction dropped", "2", "3", "66%"},
        {"quotient first, then times 100", "29", "100", "28%"},
        {"an empty current", "", "20", "0%"},
        {"a zero total", "5", "0", "--%"},
        {"nothing of nothing", "0", "0", "--%"},
        {"an empty total", "5", "", "--%"},
        {"a total with no number", "", "abc", "--%"},
        {"a negative zero total", "3", "-0", "--%"},
        {"a quotient too large for a double", huge.c_str(), tiny.c_str(), "--%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HitPointPercent(QString::fromLatin1(c.current), QString::fromLatin1(c.total)),
                  QString::fromLatin1(c.shown));
    }
}

TEST(ViewText, WarningStepsAndLines)
{
    // Red below the subdual damage or below 0; equal to the subdual damage is not a warning.
    EXPECT_TRUE(HitPointWarning(QStringLiteral("3"), QStringLiteral("4")));
    EXPECT_TRUE(HitPointWarning(QStringLiteral("-1"), QString()));
    EXPECT_FALSE(HitPointWarning(QStringLiteral("4"), QStringLiteral("4")));
    EXPECT_FALSE(HitPointWarning(QString(), QString()));

    // An empty step counts as 1, while a step that is no number counts as 0 and leaves the points
    // as they were. The result may go below zero.
    EXPECT_EQ(SteppedHitPoints(QStringLiteral("12"), QString(), true), QStringLiteral("13"));
    EXPECT_EQ(SteppedHitPoints(QStringLiteral("12"), QStringLiteral("5"), false), QStringLiteral("7"));
    EXPECT_EQ(SteppedHitPoints(QStringLiteral("3"), QStringLiteral("10"), false), QStringLiteral("-7"));
    EXPECT_EQ(SteppedHitPoints(QStringLiteral("3"), QStringLiteral("x"), true), QStringLiteral("3"));
    EXPECT_EQ(SteppedHitPoints(QStringLiteral("3"), QStringLiteral("2.5"), true), QStringLiteral("5.5"));

    CombatCharRecord r;
    r.ArmorClass = QStringLiteral("15");
    EXPECT_EQ(ArmorClassLine(r), QStringLiteral("15/f/t"));
    r.FlatAC = QStringLiteral("13");
    r.TouchAC = QStringLiteral("11");
    EXPECT_EQ(ArmorClassLine(r), QStringLiteral("15/f13/t11"));
    // Keeps what stands before the first slash; text without a slash comes back whole.
    EXPECT_EQ(ArmorClassOf(QStringLiteral("15/f13/t11")), QStringLiteral("15"));
    EXPECT_EQ(ArmorClassOf(QStringLiteral("17")), QStringLiteral("17"));

    WeaponRecord w;
    w.CurrentToHitRoll = QStringLiteral("17 (12)");
    EXPECT_EQ(AttackInfo(w), QString()) << "an attack without a name shows nothing";
    w.Name = QStringLiteral("Bite");
    EXPECT_EQ(AttackInfo(w), QStringLiteral("TH: 17 (12)  Dmg: "));
    EXPECT_EQ(ToHitLine(WeaponRecord()), QStringLiteral("To Hit: "));

    // The total comes first and the number to reach second. Equal is enough, and the text shows
    // the total.
    EXPECT_EQ(SaveResult(15, 15), QStringLiteral("Made (15)"));
    EXPECT_EQ(SaveResult(9, 10), QStringLiteral("Missed (9)"));
    EXPECT_EQ(ArmorClassHeading(2), QStringLiteral("t AC"));
}

} // namespace
