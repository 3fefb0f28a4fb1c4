#pragma once
// One printing of a character sheet (File > Print Sheet). A run reads the page queue
// (print/PageQueue.h), asks for the printer, scales the 560 by 738 design page to fit the printer's
// page, and for every copy and every queued page loads that page's print design
// (print/design/PrintDesignFile.h) and draws it: the background picture, then the pictures,
// rectangles, lines, labels, data fields (print/DataTags.h) and data lists, each kind in file order,
// so later kinds lie over earlier ones. A spell list too long for its box goes on over extra pages
// at the end of each copy; any other list too long for its box says on its last line how much was
// left out. A label or data field keeps to the room it has on its line, between its start and
// whatever stands next on the line or the paper's edge: a value too long for it is set in narrower
// type and then shortened with "…" on the page (the sheet keeps it whole). The sheet is read
// through its record only.
//
// Every design value v is printed at whole(v x ResFactor), the fraction dropped: one conversion for
// every scaled value of a run. The drawing steps set the font, colour and pen they need and restore
// nothing, as the designs were made for.
//
// A run that goes on for more than a second shows its progress in the status window, with Cancel,
// which stops the run before its next page and keeps the pages printed.
//
// A PrintClass serves one run (its picture cache is filled once, and each list of the sheet is
// read and split once, at its first drawing); make a new one for each.
// Elements are numbered from 1 in file order, as the designs number them; a number that names no
// element draws nothing.
#include "print/PrintElements.h"
#include "print/design/PrintDesignFile.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ControlRecord;
class PrintSurface;
struct PrintPage;

class PrintClass {
public:
    // ---- The run ----
    // Prints `sheet` on the pages of the page queue, through the print dialog.
    void PrintCharacterSheet(ControlRecord& sheet);

    // How long a run goes on before the status window shows its progress and Cancel (tests
    // shorten it).
    int ProgressAfterMilliseconds = 1000;

    // The scale from the design page to a printable area: the largest at which the whole design
    // page fits it, the smaller of the width's and the height's ratio.
    static double ScaleFor(const PrintPage& page);

    // whole(v x ResFactor): the one conversion of every scaled value.
    std::int32_t Scaled(double value) const;

    // ---- The page's design and pictures ----
    // Loads one page's design from its file in place of the last one. A file that is missing or not
    // a design shows its message and leaves the page blank; so does one that is no regular file or
    // above the designs' size limit, with the message saying why it was not read. An empty path
    // does nothing.
    void LoadPrintDesign(const QString& path);
    // Reads every picture of the Graphics folder into the picture cache, white made transparent
    // (through the one way in for outside files: no pipe or device, nothing above the size limits).
    void GeneratePictArray();
    // The cache slot (from 1) of the picture with that file name, or 0.
    int FindPic(const QString& name) const;

    // ---- Drawing one element of the loaded design ----
    void DrawSinglePict(int index, PrintSurface& g);
    void DrawSingleRect(int index, PrintSurface& g);
    void DrawSingleLine(int index, PrintSurface& g);
    void DrawSingleText(int index, PrintSurface& g);
    void DrawSingleData(int index, PrintSurface& g);
    // The text the data field of `tag` prints for the sheet being printed.
    QString GatherDataText(const QString& tag) const;

    // ---- Data lists (print/datalists) ----
    void DrawDataListItem(int index, PrintSurface& g);
    void DoSimpleList(int index, int first, PrintSurface& g, const QString& listKey);
    void Do2ColumnList(int index, PrintSurface& g, const QString& heading1, const QString& heading2);
    void Extract2ColumnStrings(const QString& listKey);
    void ExtractDataStrings(int index, const QString& listKey);
    void DrawSkillList(int index, PrintSurface& g);
    void DrawSpellLevelList(int index, PrintSurface& g);
    void DoOverflowPage(PrintSurface& g);

    // ---- State ----
    // The loaded design's elements (element n at [n - 1]) and background.
    QList<DATAS> DataItem;
    QList<LINES> LineItem;
    QList<PICTS> PictItem;
    QList<RECTS> RectItem;
    QList<TEXTS> LabelItem;
    QList<DATALISTS> DataListItem;
    QImage Background;
    // The picture cache (slot n at [n - 1]).
    QList<NamedPic> PictElement;
    // The files of the Graphics folder that are there but did not read as pictures (a picture element
    // naming one is told it could not be read, not that it is missing).
    QStringList UnreadablePicts;
    // The sheet being printed.
    ControlRecord* PrintChar = nullptr;
    double ResFactor = 0.0;
    // The lines of the one-column list being drawn, entry n at [n] ([0] is empty), and the rows of
    // the two-column list being drawn.
    QStringList DataStrings;
    QList<QStringList> MultiDataStrings;
    // A spell list waiting to go on over overflow pages: its data list's number (0: none), the
    // entry the next page begins with, how many entries it has, and the character of that entry
    // the page begins at (0 but for an entry taller than the box, which goes on where it stopped).
    std::int32_t SplOverflowStart = 0;
    std::int32_t SplOverflowItem = 0;
    std::int32_t SplOverflowTotal = 0;
    qsizetype SplOverflowFrom = 0;

private:
    // The lines of each simple list's field and the rows of each two-column list, by list key, as
    // the run read them first: an overflow page goes on from the lines the first page split, and
    // a field of megabytes is read once a run, not once a page.
    QHash<QString, QStringList> m_splitLists;
    QHash<QString, QList<QStringList>> m_listRows;
    // The box of the spell list waiting to go on: the overflow pages use it where the design
    // loaded last has no data list of its number.
    DATALISTS m_overflowBox;

    // The simple list of box `e` (data list `index`) from entry `first`, character `from`, on; on
    // an overflow page (`continuing`) the spell list's last entry ends the overflow.
    void DrawSimpleList(const DATALISTS& e, int index, int first, qsizetype from, bool continuing, PrintSurface& g,
                        const QString& listKey);
    // Whether box `e` has room for a simple list: a line in its depth and a letter across it.
    bool SimpleListHasRoom(const DATALISTS& e, PrintSurface& g) const;
    // Keeps where the spell list goes on after its box filled with entry `last` of `total`, which
    // `began` the box or not, and whose lines broke off at character `stopped` (-1: printed whole).
    void KeepOverflow(const DATALISTS& e, int index, int last, int total, bool began, qsizetype stopped,
                      bool continuing);
    // A skill name shortened to fit `room` units: the longest beginning narrower than the room,
    // less three characters, then " ...".
    static QString FitSkillName(const QString& name, int room, const PrintSurface& g);
    void LoadPageDesign(const QString& pageName);
    void UseDesign(const PrintDesignFile::Result& read);
    bool IsUnreadablePict(const QString& name) const;
    void DrawPage(PrintSurface& g);
    // A label's or data field's text, kept to the room it has on its line (print/TextFit.h): to
    // the paper's edge, to the end of the rule drawn beneath it, or a blank before anything else of
    // the page that stands on its line further right (another label or data field, a frame, a
    // list's box, a picture, a line) or before the right side of a frame, box or picture it stands
    // in.
    template <class T>
    void DrawText(const T& element, const QString& text, PrintSurface& g);
    // Where the texts of the loaded design must end; kept while a page draws its texts.
    class TextStops;
    std::shared_ptr<const TextStops> m_pageStops;
};
