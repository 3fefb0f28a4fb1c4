// Where the sheet's controls stand: at their table positions (window pixels, also on the tab
// pages), and following their anchors when the window grows; the window never gets smaller than
// it opens. Also renders every page to a picture, for a look at the layout.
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
    // Every control's rectangle in content coordinates must be its table rectangle grown by its
    // anchors; each page is shown in turn so that it has laid itself out.
    void ExpectPlaced(int dw, int dh)
    {
        auto* tabs = Control<QTabWidget>(sheet.data(), QStringLiteral("TabPanel1"));
        for (int page = 0; page <= 8; ++page) {
            if (page > 0)
                tabs->setCurrentIndex(page - 1);
            QApplication::processEvents();
            for (const ControlRow* row : AllRows()) {
                if (row->tab != page)
                    continue;
                SCOPED_TRACE(std::string(row->name) + "(" + std::to_string(row->index) + ")");
                QWidget* w = row->index ? Control<QWidget>(sheet.data(), QLatin1String(row->name), row->index)
                                        : Control<QWidget>(sheet.data(), QLatin1String(row->name));
                QRect expected(row->left, row->top, row->width, row->height);
                const bool l = row->anchors & kL, r = row->anchors & kR, t = row->anchors & kT, b = row->anchors & kB;
                if (l && r)
                    expected.setWidth(row->width + dw);
                else if (r)
                    expected.translate(dw, 0);
                if (t && b)
                    expected.setHeight(row->height + dh);
                else if (b)
                    expected.translate(0, dh);
                const QRect actual(w->mapTo(Content(), QPoint(0, 0)), w->size());
                EXPECT_EQ(actual, expected);
            }
        }
    }
    QPointer<CharacterW> sheet;
};

} // namespace

TEST_F(SheetGeometry, ControlsStandAtTheirTablePositions)
{
    QApplication::processEvents();
    ASSERT_EQ(Content()->size(), QSize(785, 545));
    ExpectPlaced(0, 0);
}

TEST_F(SheetGeometry, AnchoredControlsFollowTheWindowWhenItGrows)
{
    sheet->resize(sheet->width() + 100, sheet->height() + 80);
    QApplication::processEvents();
    ASSERT_EQ(Content()->size(), QSize(885, 625));
    ExpectPlaced(100, 80);
    auto* tabs = Control<QTabWidget>(sheet.data(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(tabs->size(), QSize(665, 426));
}

TEST_F(SheetGeometry, TheWindowIsNeverSmallerThanItOpens)
{
    sheet->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(Content()->width(), 785);
    EXPECT_GE(Content()->height(), 545);
}

// Renders the window with each page in front. The pictures go to the folder named by
// OAK_SHEET_PICTURES when it is set (to look at them), else into the test's temporary folder.
TEST_F(SheetGeometry, EveryPageRendersToAPicture)
{
    QString folder = qEnvironmentVariable("OAK_SHEET_PICTURES");
    if (folder.isEmpty())
        folder = appDir.path();
    QDir().mkpath(folder);
    auto* tabs = Control<QTabWidget>(sheet.data(), QStringLiteral("TabPanel1"));
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        const QPixmap picture = sheet->grab();
        EXPECT_EQ(picture.size(), sheet->size());
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("sheet-page%1.png").arg(page + 1))));
    }
}
