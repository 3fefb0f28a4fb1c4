// The page setup as the preferences keep it ("PrinterSettings"): a new one has the platform's
// margins, a stored one comes back as it was, and a damaged one never gives a page without room.
#include "platform/PageSettings.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Lets one comparison with 0 stand for all four sides.
double Smallest(const QMarginsF& m)
{
    return std::min({m.left(), m.top(), m.right(), m.bottom()});
}

} // namespace

// Empty text must give the same setup as Default(). Both are compared in their stored form, which
// covers whatever ToText writes.
TEST(PageSettings, ANewPageSetupHasMarginsAndAStoredOneComesBack)
{
    const QPageLayout fresh = PageSettings::FromText(QString());
    EXPECT_GT(Smallest(fresh.margins(QPageLayout::Point)), 0);
    // The printable width is smaller than the paper only if the margins are really taken off.
    EXPECT_LT(fresh.paintRect(QPageLayout::Point).width(), fresh.fullRect(QPageLayout::Point).width());
    EXPECT_EQ(PageSettings::ToText(fresh), PageSettings::ToText(PageSettings::Default()));

    // Four different margins and a turned page, so that swapped sides, a lost unit or a dropped
    // orientation would show after the round trip.
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 6, 7, 8),
                         QPageLayout::Millimeter);
    const QPageLayout back = PageSettings::FromText(PageSettings::ToText(a5));
    EXPECT_EQ(back.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(back.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(back.margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
}

// Page size and margins are judged separately: bad margins leave the stored page in force, and a
// bad page leaves the stored margins. Only text that can't be read at all falls back on both.
TEST(PageSettings, DamagedPartsKeepTheNewPageSetups)
{
    const QPageLayout usual = PageSettings::Default();
    const QMarginsF usualMargins = usual.margins(QPageLayout::Millimeter);
    struct Case {
        const char* what;
        const char* text;
        // True when the default's page size is expected, false when the stored one must survive.
        bool usualPage;
        bool usualMargins;
    };
    // In the case of margins wider than the paper, left and right take 150 + 150 = 300 mm, while
    // Letter is about 216 mm wide.
    const Case cases[] = {
        {"not a page setup at all", "garbage", true, true},
        {"a negative margin", "page=0;orient=P;units=mm;margins=-1,10,10,10", false, true},
        {"a margin that is no number", "page=0;orient=P;units=mm;margins=nan,10,10,10", false, true},
        {"margins wider than the paper", "page=0;orient=P;units=mm;margins=150,10,150,10", false, true},
        {"three margins", "page=0;orient=P;units=mm;margins=10,10,10", false, true},
        {"a page size beyond the list", "page=99999;orient=P;units=mm;margins=10,10,10,10", true, false},
        {"a page size of no size", "page=31;orient=P;units=mm;margins=10,10,10,10", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPageLayout read = PageSettings::FromText(QString::fromLatin1(c.text));
        EXPECT_TRUE(read.isValid());
        if (c.usualPage)
            EXPECT_EQ(read.pageSize().id(), usual.pageSize().id());
        else
            EXPECT_EQ(read.pageSize().id(), QPageSize::Letter); // page 0
        // One bad margin discards all four: with -1,10,10,10 the three good values are not kept
        // either.
        if (c.usualMargins)
            EXPECT_EQ(read.margins(QPageLayout::Millimeter), usualMargins);
        else
            EXPECT_EQ(read.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
        // Checked for every case, since a valid layout alone does not show that any room is left
        // to print on.
        EXPECT_GT(read.paintRect(QPageLayout::Point).width(), 0);
        EXPECT_GT(read.paintRect(QPageLayout::Point).height(), 0);
    }
}
