// Drawing single elements on the recording surface: exact coordinates at scale 1 and 4, style codes,
// pens, fills, pictures and their cache.
#include "PrintFixture.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using Kind = RecordingSurface::Kind;

// Printable areas that give a scale of exactly 1 and exactly 4.
const RecordingSurface::Options kScale1{{560, 738, 72, 72}, 0};
const RecordingSurface::Options kScale4{{2240, 2952, 288, 288}, 0};

RECTS Rect(int x, int y, int h, int w, int pen, PrintColor fill, PrintColor frame = {})
{
    RECTS r;
    r.X = x;
    r.Y = y;
    r.Height = h;
    r.Width = w;
    r.PenSize = pen;
    r.FillColor = fill;
    r.FrameColor = frame;
    return r;
}

} // namespace

TEST(PrintScale, TheWholeDesignPageFitsThePrintableArea)
{
    struct Case {
        PrintPage page;
        double scale;
    };
    const Case cases[] = {
        {{576, 756, 72, 72}, 756 / 738.0},     // 8 x 10.5 in: by the width, 759 dots would be 3 too many
        {{567, 738, 72, 72}, 1.0},             // 7.875 x 10.25 in
        {{2400, 3150, 300, 300}, 3150 / 738.0},
        {{2240, 2952, 288, 288}, 4.0},         // both ratios alike
        {{3875, 5083, 500, 500}, 5083 / 738.0}, // 7.75 x 10.166 in
        {{612, 792, 72, 72}, 792 / 738.0},     // Letter without margins: the height decides
        {{595, 842, 72, 72}, 595 / 560.0},     // A4 without margins: the width decides
        {{842, 595, 72, 72}, 595 / 738.0},     // A4 lying on its side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.width);
        EXPECT_DOUBLE_EQ(PrintClass::ScaleFor(c.page), c.scale);
        EXPECT_LE(560 * PrintClass::ScaleFor(c.page), c.page.width + 1e-9);
        EXPECT_LE(738 * PrintClass::ScaleFor(c.page), c.page.height + 1e-9);
    }
    PrintClass job;
    job.ResFactor = 4.285714285714286;
    EXPECT_EQ(job.Scaled(3), 12); // 12.86: the fraction is dropped
    EXPECT_EQ(job.Scaled(-3), -12);
}

TEST(PrintElements, RectanglesAndLinesAtScaleFour)
{
    RecordingSurface g(kScale4);
    PrintClass job;
    job.ResFactor = 4.0;
    job.RectItem = {Rect(10, 10, 50, 100, 2, kNoFillColor), Rect(0, 0, 5, 5, 3, {1, 2, 4}, {9, 9, 9}),
                    Rect(1, 1, 2, 2, 1, {255, 255, 255}), Rect(1, 1, 2, 2, 0, {0, 0, 0})};
    LINES line;
    line.X = 10;
    line.Y = 20;
    line.ToX = 110;
    line.ToY = 20;
    line.PenSize = 1;
    line.Height = 77; // not drawn
    job.LineItem = {line};
    for (int i = 1; i <= 4; ++i)
        job.DrawSingleRect(i, g);
    job.DrawSingleLine(1, g);
    job.DrawSingleRect(5, g); // no fifth rectangle: nothing
    EXPECT_EQ(g.Lines(), QStringList({
                             "frame 40,40 400x200 pen 2 #000000", // framed, not filled; pen not scaled
                             "fill 0,0 20x20 #010204",            // 1, 2, 4 is a colour
                             "frame 0,0 20x20 pen 3 #090909",
                             "fill 4,4 8x8 #ffffff",
                             "frame 4,4 8x8 pen 1 #000000",
                             "fill 4,4 8x8 #000000",
                             "frame 4,4 8x8 pen 0 #000000", // pen 0: the surface draws no frame
                             "line 40,80 440,80 pen 4 #000000", // a line's pen is scaled
                         }));
    EXPECT_EQ(g.PenSize(), 4);
}

TEST(PrintElements, LabelsAndDataFieldsAtTheirBaselineInTheirStyle)
{
    struct Case {
        int style;
        const char* font; // as the recording surface writes it
    };
    const Case cases[] = {
        {0, "Geneva 40"},        {1, "Geneva 40 bold"},           {10, "Geneva 40 italic"},
        {11, "Geneva 40 bold italic"}, {100, "Geneva 40 underline"}, {101, "Geneva 40 bold underline"},
        {110, "Geneva 40 italic underline"}, {111, "Geneva 40 bold italic underline"},
        {2, "Geneva 40"},        {12, "Geneva 40"},               {1000, "Geneva 40"},
        {1001, "Geneva 40"},     {-1, "Geneva 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        RecordingSurface g(kScale4);
        g.SetFont({"Other", 9, true, true, true}); // a bold element before: cleared
        PrintClass job;
        job.ResFactor = 4.0;
        TEXTS t;
        t.X = 12;
        t.Y = 30;
        t.Font = "Geneva";
        t.Size = 10;
        t.Style = c.style;
        t.FrameColor = {255, 0, 0};
        t.Text = "Armor Class";
        t.Width = 3; // the text is not fitted to its box
        job.LabelItem = {t};
        job.DrawSingleText(1, g);
        EXPECT_EQ(g.Lines(), QStringList(QStringLiteral("text 48,120 \"Armor Class\" %1 #ff0000").arg(c.font)));
    }
}

TEST(PrintElements, ADataFieldPrintsItsTagsValue)
{
    RecordingSurface g(kScale1);
    MemoryRecord sheet;
    sheet.SetText("NameEdit", "Tordek");
    PrintClass job;
    job.ResFactor = 1.0;
    job.PrintChar = &sheet;
    DATAS name;
    name.X = 5;
    name.Y = 6;
    name.Font = "Times";
    name.Size = 9;
    name.Text = " Name";
    DATAS unknown = name;
    unknown.Text = "Nickname";
    unknown.Style = 1;
    unknown.FrameColor = {0, 0, 255};
    job.DataItem = {name, name, unknown};
    for (int i = 1; i <= 3; ++i)
        job.DrawSingleData(i, g);
    EXPECT_EQ(g.Lines(), QStringList({"text 5,6 \"Tordek\" Times 9 #000000", "text 5,6 \"Tordek\" Times 9 #000000",
                                      "text 5,6 \"\" Times 9 bold #0000ff"}));
    // The empty value still leaves its element's state on the surface.
    EXPECT_EQ(g.Font(), (PrintFont{"Times", 9, true, false, false}));
    EXPECT_EQ(g.Color(), QColor(0, 0, 255));
}

// A label or data field keeps to the room it has on its line (five units a character at size 10,
// 3.5 in the narrowest type): to the paper's edge, to the end of the rule beneath it, or a blank
// (5 units) before what stands on its line further right, or before the inside of the frame it
// stands in. A text that does not fit is set narrower, as narrow as 70 percent of its width, and
// only then shortened with "…". What stands before it, or on another line, takes none of its room.
TEST(PrintElements, ALabelOrDataFieldKeepsToTheRoomOfItsLine)
{
    MemoryRecord sheet;
    sheet.SetText("NameEdit", "Aldric Thornwood"); // 16 characters: 80 units
    DATAS name;
    name.X = 20;
    name.Y = 50;
    name.Font = "Geneva";
    name.Size = 10;
    name.Text = "Name";
    auto label = [](int x, int y, const char* text) {
        TEXTS t;
        t.X = x;
        t.Y = y;
        t.Font = "Geneva";
        t.Size = 10;
        t.Text = text;
        return t;
    };
    auto line = [](int x, int y, int toX, int toY) {
        LINES l;
        l.X = x;
        l.Y = y;
        l.ToX = toX;
        l.ToY = toY;
        l.PenSize = 1;
        return l;
    };
    RECTS frame;
    frame.X = 10;
    frame.Y = 30;
    frame.Width = 90;
    frame.Height = 40;
    frame.PenSize = 2;
    frame.FillColor = kNoFillColor;
    DATALISTS list;
    list.X = 85;
    list.Y = 40;
    list.Width = 100;
    list.Height = 100;
    struct Case {
        const char* what;
        std::function<void(PrintClass&)> page;
        const char* drawn;
    };
    const Case cases[] = {
        {"alone on its line", [](PrintClass&) {}, "text 20,50 \"Aldric Thornwood\" Geneva 10 #000000"},
        {"a label further right on its line: 65 units",
         [&](PrintClass& j) { j.LabelItem = {label(90, 50, "Class")}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 stretch 81 #000000"},
        {"a label before it and labels on the lines above and below",
         [&](PrintClass& j) { j.LabelItem = {label(5, 50, "N"), label(60, 37, "Level"), label(60, 64, "Race")}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 #000000"},
        {"another data field further right", [&](PrintClass& j) { DATAS d = name; d.X = 90; j.DataItem << d; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 stretch 81 #000000"},
        {"the rule beneath it, to 70: 50 units",
         [&](PrintClass& j) { j.LineItem = {line(20, 53, 70, 53)}; },
         "text 20,50 \"Aldric Thornw\u2026\" Geneva 10 stretch 70 #000000"},
        {"a rule beneath the next column only", [&](PrintClass& j) { j.LineItem = {line(120, 53, 200, 53)}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 #000000"},
        {"a line crossing its line further right", [&](PrintClass& j) { j.LineItem = {line(90, 30, 90, 60)}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 stretch 81 #000000"},
        {"the frame it stands in, its pen 2 inside: 73 units", [&](PrintClass& j) { j.RectItem = {frame}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 stretch 91 #000000"},
        {"a frame further right", [&](PrintClass& j) { RECTS r = frame; r.X = 90; j.RectItem = {r}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 stretch 81 #000000"},
        {"a list's box further right: 60 units", [&](PrintClass& j) { j.DataListItem = {list}; },
         "text 20,50 \"Aldric Thornwood\" Geneva 10 stretch 75 #000000"},
        {"a picture further right: 55 units",
         [&](PrintClass& j) { j.PictItem = {PICTS{80, 40, "Crest.png", 30, 30, false}}; },
         "text 20,50 \"Aldric Thornwo\u2026\" Geneva 10 stretch 70 #000000"},
        {"the paper's edge, 60 units on", [&](PrintClass& j) { j.DataItem[0].X = 500; },
         "text 500,50 \"Aldric Thornwood\" Geneva 10 stretch 75 #000000"},
        {"room for not even \"…\"", [&](PrintClass& j) { j.DataItem[0].X = 557; }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface g;
        PrintClass job;
        job.ResFactor = 1.0;
        job.PrintChar = &sheet;
        job.DataItem = {name};
        c.page(job);
        job.DrawSingleData(1, g);
        const QString drawn = QString::fromUtf8(c.drawn);
        EXPECT_EQ(g.Lines().join('\n').toStdString(), (drawn == "none" ? QString() : drawn).toStdString());
        // The surface is left in the element's own type.
        EXPECT_EQ(g.Font(), (PrintFont{"Geneva", 10, false, false, false}));
    }
    // A label keeps to its room as a data field does.
    RecordingSurface g;
    PrintClass job;
    job.ResFactor = 1.0;
    job.LabelItem = {label(20, 50, "Race, Class and Special Abilities"), label(120, 50, "Aldric")};
    job.DrawSingleText(1, g);
    job.DrawSingleText(2, g);
    EXPECT_EQ(g.Lines().join('\n').toStdString(),
              "text 20,50 \"Race, Class and Special Ab\u2026\" Geneva 10 stretch 70 #000000\n"
              "text 120,50 \"Aldric\" Geneva 10 #000000");
}

class PicturesTest : public PrintTest {};

TEST_F(PicturesTest, TheCacheHoldsThePicturesOfTheGraphicsFolderOnly)
{
    WritePicture("Crest.png", 100, 50, Qt::blue);
    TestEnv::WriteFile(PageQueue::GraphicsFolder() + "/Readme", "not a picture");
    QDir().mkpath(PageQueue::GraphicsFolder() + "/More");
    WritePicture("More/Hidden.png", 10, 10, Qt::red);
    PrintClass job;
    job.GeneratePictArray();
    EXPECT_TRUE(dialogs->messages.isEmpty());
    ASSERT_EQ(job.PictElement.size(), 1);
    EXPECT_EQ(job.PictElement[0].Name, "Crest.png");
    EXPECT_EQ(job.FindPic("Crest.png"), 1);
    EXPECT_EQ(job.FindPic("Crest"), 0);
    EXPECT_EQ(job.FindPic("Hidden.png"), 0);
    // White is drawn transparent.
    WritePicture("White.png", 4, 4, Qt::white);
    PrintClass again;
    again.GeneratePictArray();
    ASSERT_EQ(again.FindPic("White.png"), 2);
    EXPECT_EQ(again.PictElement[1].Pic.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(again.PictElement[0].Pic.pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(PicturesTest, APictureFillsItsRectangleAndIsCroppedOnlyWhenThePageIsLarger)
{
    WritePicture("Small.png", 100, 50, Qt::blue);
    WritePicture("Large.png", 200, 100, Qt::blue);
    struct Case {
        double scale;
        const char* name;
        const char* drawn;
    };
    const Case cases[] = {
        {4.0, "Small.png", "picture 100x50 0,0 100x50 -> 40,80 400x200"},
        {4.0, "Large.png", "picture 200x100 0,0 100x50 -> 40,80 400x200"}, // the top-left part
        {1.0, "Large.png", "picture 200x100 whole -> 10,20 100x50"},      // squeezed whole
        {0.9, "Large.png", "picture 200x100 whole -> 10,20 100x50"},      // not shrunk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface g;
        PrintClass job;
        job.ResFactor = c.scale;
        job.GeneratePictArray();
        job.PictItem = {PICTS{10, 20, c.name, 50, 100, false}};
        job.DrawSinglePict(1, g);
        EXPECT_EQ(g.Lines(), QStringList(c.drawn));
    }
}

TEST_F(PicturesTest, APictureNotInTheCacheIsReportedAndNotDrawn)
{
    WritePicture("Crest.png", 10, 10, Qt::blue);
    RecordingSurface g;
    PrintClass job;
    job.ResFactor = 1.0;
    job.GeneratePictArray();
    job.PictItem = {PICTS{0, 0, "Crest", 10, 10, false}, PICTS{0, 0, "Crest.png", 10, 10, false}};
    dialogs->AnswerMessage("I couldn't locate the PICT file Crest");
    job.DrawSinglePict(1, g);
    job.DrawSinglePict(2, g);
    EXPECT_EQ(g.Lines(), QStringList("picture 10x10 whole -> 0,0 10x10"));
}

namespace {

// The bytes of a PNG file whose header gives `width` by `height` pixels, followed by the start of
// its pixels only.
QByteArray PngHeaderOnly(quint32 width, quint32 height)
{
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xffffffffu;
        for (const char ch : bytes) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    const auto be = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        return be(quint32(data.size())) + type + data + be(crc(type + data));
    };
    const QByteArray header = be(width) + be(height) + QByteArray("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA
    const QByteArray pixels = qCompress(QByteArray(4096, '\0')).mid(4); // the zlib stream alone
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", pixels)
           + chunk("IEND", QByteArray());
}

} // namespace

TEST_F(PicturesTest, APictureThatIsThereButDoesNotReadIsReportedAsUnreadable)
{
    // A picture of 20,000 by 20,000 pixels would take 1.6 GB decoded: refused from its header.
    TestEnv::WriteFile(PageQueue::GraphicsFolder() + "/bomb.png", PngHeaderOnly(20000, 20000));
    TestEnv::WriteFile(PageQueue::GraphicsFolder() + "/broken.png", QByteArray("\x89PNG\r\n\x1a\nnot a picture", 21));
    WritePicture("Crest.png", 10, 10, Qt::blue);
    dialogs->AnswerMessage(
        "The picture \"bomb.png\" was not read: decoded, it would take more than 128 MB, the most a picture may take.");
    PrintClass job;
    job.ResFactor = 1.0;
    job.GeneratePictArray();
    ASSERT_EQ(job.PictElement.size(), 1);

    struct Case {
        const char* name;
        const char* message; // "" when it is drawn
    };
    const Case cases[] = {
        {"bomb.png", "I couldn't read the PICT file bomb.png"},
        {"broken.png", "I couldn't read the PICT file broken.png"},
        {"missing.png", "I couldn't locate the PICT file missing.png"},
        {"Crest.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface g;
        job.PictItem = {PICTS{0, 0, c.name, 10, 10, false}};
        if (*c.message)
            dialogs->AnswerMessage(c.message);
        job.DrawSinglePict(1, g);
        EXPECT_EQ(g.Lines().size(), *c.message ? 0 : 1);
    }
}

TEST_F(PicturesTest, AMissingGraphicsFolderIsReportedOnce)
{
    QDir(PageQueue::GraphicsFolder()).removeRecursively();
    const QString folder = QFileInfo(PageQueue::GraphicsFolder()).absoluteFilePath();
    dialogs->AnswerMessage(QStringLiteral("The folder ") + folder + QStringLiteral("/ doesn\u2019t exist!"));
    PrintClass job;
    job.GeneratePictArray();
    EXPECT_TRUE(job.PictElement.isEmpty());
}
