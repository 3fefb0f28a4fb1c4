// Where the sheet's controls stand: at their table positions (content-area pixels, also on the tab
// pages), and, when the window grows, the anchored ones where a hand-measured layout puts them; the
// window never gets smaller than it opens. Renders every page to a picture when asked.
#include "common/TestEnv.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/layout/SheetLayout.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace SheetLayout;

namespace {

class SheetGeometry : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        sheet = CharacterW::OpenNew();
    }
    void TearDown() override
    {
        delete sheet.data();
        OakTest::TearDown();
    }
    QWidget* Content() const { return sheet->centralWidget(); }
    QTabWidget* Tabs() const { return Control<QTabWidget>(sheet.data(), QStringLiteral("TabPanel1")); }
    // The control's rectangle in content coordinates, with its page in front (so the page has laid
    // itself out).
    QRect Placed(const char* name, int index = -1) const
    {
        QWidget* w = Control<QWidget>(sheet.data(), QLatin1String(name), index);
        for (int page = 0; page < Tabs()->count(); ++page)
            if (Tabs()->widget(page)->isAncestorOf(w))
                Tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        return QRect(w->mapTo(Content(), QPoint(0, 0)), w->size());
    }
    QPointer<CharacterW> sheet;
};

} // namespace

TEST_F(SheetGeometry, ControlsStandAtTheirTablePositions)
{
    QApplication::processEvents();
    ASSERT_EQ(Content()->size(), QSize(785, 545));
    for (int page = 0; page <= Tabs()->count(); ++page) {
        if (page > 0)
            Tabs()->setCurrentIndex(page - 1);
        QApplication::processEvents();
        for (const Row* row : AllRows()) {
            if (row->page != page)
                continue;
            SCOPED_TRACE(std::string(row->name) + "(" + std::to_string(row->index) + ")");
            QWidget* w = Control<QWidget>(sheet.data(), QLatin1String(row->name), row->index);
            EXPECT_EQ(QRect(w->mapTo(Content(), QPoint(0, 0)), w->size()),
                      QRect(row->left, row->top, row->width, row->height));
        }
    }
}

// The window grows by 100 x 80 pixels; each kind of anchoring, measured by hand from the layout.
TEST_F(SheetGeometry, AnchoredControlsFollowTheWindowWhenItGrows)
{
    sheet->resize(sheet->width() + 100, sheet->height() + 80);
    QApplication::processEvents();
    ASSERT_EQ(Content()->size(), QSize(885, 625));
    struct Case {
        const char* name;
        int index;
        QRect expected;
    };
    const Case cases[] = {
        {"NameEdit", -1, {14, 57, 175, 22}},               // no anchors: stays
        {"WeaponNameEdit", 2, {213, 341, 199, 22}},        // on a page, no anchors: stays
        {"TabPanel1", -1, {205, 184, 665, 426}},           // all four edges: grows both ways
        {"SkillsListBox", -1, {217, 217, 588, 256}},       // all four edges, on a page
        {"RanksUpButton", -1, {809, 217, 20, 20}},         // top and right: moves right
        {"SkillPointsEdit", -1, {217, 478, 35, 19}},       // bottom: moves down
        {"WeaponProfEdit", -1, {442, 434, 150, 167}},      // top and bottom: grows down
        {"SpellListBox", -1, {210, 218, 591, 144}},        // left and right: grows across
        {"SpellAdjustmentEdit", -1, {806, 249, 42, 22}},   // right: moves right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Placed(c.name, c.index), c.expected);
    }

    // Back to the designed size: everything returns to its place.
    sheet->resize(sheet->width() - 100, sheet->height() - 80);
    QApplication::processEvents();
    EXPECT_EQ(Placed("SkillsListBox"), QRect(217, 217, 488, 176));
    EXPECT_EQ(Placed("RanksUpButton"), QRect(709, 217, 20, 20));
}

TEST_F(SheetGeometry, TheWindowIsNeverSmallerThanItOpens)
{
    sheet->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(Content()->width(), 785);
    EXPECT_GE(Content()->height(), 545);
}

// A viewing aid, not a check: renders the window with each page in front into the folder named by
// OAK_SHEET_PICTURES. Without it the test is skipped.
TEST_F(SheetGeometry, EveryPageRendersToAPicture)
{
    const QString folder = qEnvironmentVariable("OAK_SHEET_PICTURES");
    if (folder.isEmpty())
        GTEST_SKIP() << "set OAK_SHEET_PICTURES to a folder to get the pictures";
    QDir().mkpath(folder);
    for (int page = 0; page < Tabs()->count(); ++page) {
        Tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        const QPixmap picture = sheet->grab();
        EXPECT_EQ(picture.size(), sheet->size());
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("sheet-page%1.png").arg(page + 1))));
    }
}
