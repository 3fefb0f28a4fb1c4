#pragma once
// The elements of one printed page as a print design lays them out: pictures, rectangles, lines,
// fixed labels, data fields and data lists, in units of the design page (560 wide, 738 high, the
// origin at the top-left corner, y downwards). Plain records: the design reader fills them, the
// print run draws them (print/PrintClass.h).
//
// Every field starts at 0, empty text or black. Highlighted / highlighted are never set nor read;
// they are kept because the records carry them. Width, Height and Ascent of labels and data fields,
// Height and Width of lines and LineHeight of data lists are read and kept, and drawn by nothing.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>

// A colour exactly as a design gives it (three numbers, normally 0 to 255), so that the "no fill"
// colour 1, 2, 3 stays told apart from every other.
struct PrintColor {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;

    bool operator==(const PrintColor&) const = default;
    // The colour drawn, each part kept within 0 to 255.
    QColor ToQColor() const;
};

// A rectangle filled with this colour is not filled: only its frame is drawn.
inline constexpr PrintColor kNoFillColor{1, 2, 3};

struct PICTS {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    QString Name; // a file of the Graphics folder, looked up in the picture cache
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    bool Highlighted = false;

    bool operator==(const PICTS&) const = default;
};

struct RECTS {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::int32_t PenSize = 0; // in printer units: a frame is not scaled
    PrintColor FrameColor;
    PrintColor FillColor; // kNoFillColor: not filled
    bool highlighted = false;

    bool operator==(const RECTS&) const = default;
};

struct LINES {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t ToX = 0;
    std::int32_t ToY = 0;
    std::int32_t PenSize = 0; // in design units: a line's pen is scaled
    PrintColor FrameColor;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    bool Highlighted = false;

    bool operator==(const LINES&) const = default;
};

// Style codes of labels and data fields: 1 bold, 10 italic, 100 underline and their sums.
struct TEXTS {
    std::int32_t X = 0;
    std::int32_t Y = 0; // the baseline
    QString Font;
    std::int32_t Size = 0;
    std::int32_t Style = 0;
    PrintColor FrameColor; // the text's colour
    QString Text;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Ascent = 0;
    bool highlighted = false;

    bool operator==(const TEXTS&) const = default;
};

struct DATAS {
    std::int32_t X = 0;
    std::int32_t Y = 0; // the baseline
    QString Font;
    std::int32_t Size = 0;
    std::int32_t Style = 0;
    QString Text; // the data tag naming the sheet value printed (print/DataTags.h)
    PrintColor FrameColor;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Ascent = 0;
    bool Highlighted = false;

    bool operator==(const DATAS&) const = default;
};

struct DATALISTS {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    QString Type; // which list of the sheet the box shows
    QString Font;
    std::int32_t Size = 0;
    PrintColor TextColor;
    std::int32_t LineHeight = 0;
    std::int32_t LineSpacing = 0; // from one line's baseline to the next
    bool highlighted = false;

    bool operator==(const DATALISTS&) const = default;
};

// One picture of the Graphics folder, by its file name.
struct NamedPic {
    QImage Pic;
    QString Name;
};

// One page's design as its file gives it: the background picture's file name ("" for none) and
// the elements of each kind in file order.
struct PrintDesign {
    QString Background;
    QList<PICTS> Picts;
    QList<RECTS> Rects;
    QList<LINES> Lines;
    QList<TEXTS> Labels;
    QList<DATAS> Datas;
    QList<DATALISTS> DataLists;

    bool operator==(const PrintDesign&) const = default;
};
