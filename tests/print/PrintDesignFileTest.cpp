// Reading print design files: each kind of element field by field, the two failures, and the
// counts that decide where each section begins.
#include "print/design/PrintDesignFile.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using PrintDesignFile::Failure;

QByteArray Bytes(const QStringList& lines)
{
    return lines.join(QChar(13)).toLatin1() + '\r';
}

const QString kHeader = QStringLiteral("Oakenmirror Print Design Template File");

// One element of every kind, written as a design program writes them.
const QStringList kEveryKind = {
    kHeader,
    "Version: 0.9",
    "Parchment.png",
    "1",
    "10|20|Crest.png|30|40",
    "2",
    "10|20|30|40|1|1|2|3|0|0|0",
    "5|6|7|8|2|255|255|255|9|10|11",
    "1",
    "1|2|110|2|3|4|5|6|7|8",
    "1",
    "30|40|Geneva|12|101|200|100|50|9|14|80|Armor Class",
    "2",
    "35|45|Times|9|0|0|0|0|8|12|60|AC Total",
    "36|46|Times|9|10|1|2|3|8|12|60|  Name",
    "1",
    "20|300|Helvetica|8|0|0|0|150|200|Feats|10|9",
};

} // namespace

TEST(PrintDesignFile, ReadsEveryKindOfElementFieldByField)
{
    const PrintDesignFile::Result r = PrintDesignFile::Read(Bytes(kEveryKind));
    ASSERT_EQ(r.failure, Failure::None);
    const PrintDesign& d = r.design;
    EXPECT_EQ(d.Background, "Parchment.png");

    ASSERT_EQ(d.Picts.size(), 1);
    EXPECT_EQ(d.Picts[0], (PICTS{10, 20, "Crest.png", 30, 40, false}));

    ASSERT_EQ(d.Rects.size(), 2);
    // X, Y, Height, Width, PenSize, then the frame colour (fields 9 to 11) and the fill (6 to 8).
    EXPECT_EQ(d.Rects[0], (RECTS{10, 20, 30, 40, 1, {0, 0, 0}, kNoFillColor, false}));
    EXPECT_EQ(d.Rects[1], (RECTS{5, 6, 7, 8, 2, {9, 10, 11}, {255, 255, 255}, false}));

    ASSERT_EQ(d.Lines.size(), 1);
    EXPECT_EQ(d.Lines[0], (LINES{1, 2, 110, 2, 3, {4, 5, 6}, 7, 8, false}));

    ASSERT_EQ(d.Labels.size(), 1);
    // X, Y, Font, Size, Style, colour, Text, Width (11), Height (10), Ascent (9).
    EXPECT_EQ(d.Labels[0], (TEXTS{30, 40, "Geneva", 12, 101, {200, 100, 50}, "Armor Class", 80, 14, 9, false}));

    ASSERT_EQ(d.Datas.size(), 2);
    EXPECT_EQ(d.Datas[0], (DATAS{35, 45, "Times", 9, 0, "AC Total", {0, 0, 0}, 60, 12, 8, false}));
    EXPECT_EQ(d.Datas[1].Text, "  Name"); // kept as written; the data tag lookup drops the blanks
    EXPECT_EQ(d.Datas[1].FrameColor, (PrintColor{1, 2, 3}));

    ASSERT_EQ(d.DataLists.size(), 1);
    // X, Y, Height (8), Width (9), Type, Font, Size, colour (5 to 7), LineHeight (12), LineSpacing (11).
    EXPECT_EQ(d.DataLists[0], (DATALISTS{20, 300, 150, 200, "Feats", "Helvetica", 8, {0, 0, 0}, 9, 10, false}));
}

TEST(PrintDesignFile, VersionOneReadsAsVersionZeroNine)
{
    QStringList lines = kEveryKind;
    lines[1] = "Version: 1.0";
    const auto a = PrintDesignFile::Read(Bytes(kEveryKind));
    const auto b = PrintDesignFile::Read(Bytes(lines));
    EXPECT_EQ(b.failure, Failure::None);
    EXPECT_EQ(a.design, b.design);
}

TEST(PrintDesignFile, RefusesAnotherHeaderOrVersionWithItsMessage)
{
    struct Case {
        const char* what;
        QStringList lines;
        Failure failure;
    };
    const Case cases[] = {
        {"empty file", {}, Failure::NotADesign},
        {"header with a trailing blank", {kHeader + " ", "Version: 1.0", "", "0", "0", "0", "0", "0", "0"},
         Failure::NotADesign},
        {"another kind of file", {"RaceFile", "Version: 1.0"}, Failure::NotADesign},
        {"header in other letter case", {kHeader.toUpper(), "Version: 1.0"}, Failure::NotADesign},
        {"another version", {kHeader, "Version: 1.1", "", "0", "0", "0", "0", "0", "0"}, Failure::BadVersion},
        {"no blank after the colon", {kHeader, "Version:1.0"}, Failure::BadVersion},
        {"trailing blank", {kHeader, "Version: 1.0 "}, Failure::BadVersion},
        {"no version line", {kHeader}, Failure::BadVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = PrintDesignFile::Read(c.lines.isEmpty() ? QByteArray() : Bytes(c.lines));
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.design, PrintDesign());
    }
    EXPECT_EQ(PrintDesignFile::Message(Failure::NotADesign),
              "Open Print Template File Failed - I do not recognize the file format");
    EXPECT_EQ(PrintDesignFile::Message(Failure::BadVersion), "Open Print Design File Failed");
    EXPECT_EQ(PrintDesignFile::Message(Failure::None), "");
}

TEST(PrintDesignFile, CountsDecideWhereEachSectionBegins)
{
    // "2 pictures" reads 2; a count line without a number counts 0, so the next line is the
    // rectangles' count; the labels' count is larger than the lines left: reading stops at the end.
    const auto r = PrintDesignFile::Read(Bytes({kHeader, "Version: 1.0", "", "2 pictures", "1|1|a", "2|2|b",
                                                "none", "1", "5|5|9|9|1", "1000000", "1|2|F|3|0|0|0|0|0|0|0|only"}));
    ASSERT_EQ(r.failure, Failure::None);
    ASSERT_EQ(r.design.Picts.size(), 2);
    EXPECT_EQ(r.design.Picts[1].Name, "b");
    EXPECT_TRUE(r.design.Rects.isEmpty());
    ASSERT_EQ(r.design.Lines.size(), 1);
    EXPECT_EQ(r.design.Lines[0].ToX, 9);
    ASSERT_EQ(r.design.Labels.size(), 1);
    EXPECT_EQ(r.design.Labels[0].Text, "only");
    EXPECT_TRUE(r.design.Datas.isEmpty());
    EXPECT_TRUE(r.design.DataLists.isEmpty());
}

TEST(PrintDesignFile, AFileEndingInsideASectionKeepsWhatWasRead)
{
    const auto r = PrintDesignFile::Read(Bytes({kHeader, "Version: 1.0", "", "1", "1|1|a", "1", "2|2|3|3|1", "3",
                                                "0|0|10|10|1"}));
    ASSERT_EQ(r.failure, Failure::None);
    EXPECT_EQ(r.design.Picts.size(), 1);
    EXPECT_EQ(r.design.Rects.size(), 1);
    EXPECT_EQ(r.design.Lines.size(), 1);
    EXPECT_TRUE(r.design.Labels.isEmpty());
    // Only the header and version: an empty page.
    const auto bare = PrintDesignFile::Read(Bytes({kHeader, "Version: 0.9"}));
    EXPECT_EQ(bare.failure, Failure::None);
    EXPECT_EQ(bare.design, PrintDesign());
}

TEST(PrintDesignFile, MissingAndExtraFieldsAndOddNumbers)
{
    const auto r = PrintDesignFile::Read(Bytes({kHeader, "Version: 1.0", "", "0", "0", "0", "3",
                                                "7|8|Geneva|9|1",                             // five fields
                                                "1|2|F|3|0|0|0|0|0|0|0|Hit Points|extra text", // "|" in the label
                                                "", "0", "0"}));
    ASSERT_EQ(r.failure, Failure::None);
    ASSERT_EQ(r.design.Labels.size(), 3);
    EXPECT_EQ(r.design.Labels[0], (TEXTS{7, 8, "Geneva", 9, 1, {0, 0, 0}, "", 0, 0, 0, false}));
    EXPECT_EQ(r.design.Labels[1].Text, "Hit Points");
    EXPECT_EQ(r.design.Labels[2], TEXTS()); // an empty line is one element of zeros
    // Numbers are the number a field begins with: signs, blanks, fractions dropped, words 0.
    const auto n = PrintDesignFile::Read(Bytes({kHeader, "Version: 1.0", "", "0", "0", "1",
                                                " -5|+6|7.9|x|2abc|300|-1|0", "0", "0", "0"}));
    ASSERT_EQ(n.design.Lines.size(), 1);
    EXPECT_EQ(n.design.Lines[0], (LINES{-5, 6, 7, 0, 2, {300, -1, 0}, 0, 0, false}));
}

TEST(PrintDesignFile, FormatReadsBackTheSameDesign)
{
    const PrintDesign d = PrintDesignFile::Read(Bytes(kEveryKind)).design;
    const auto again = PrintDesignFile::Read(PrintDesignFile::Format(d));
    EXPECT_EQ(again.failure, Failure::None);
    EXPECT_EQ(again.design, d);
}
