// The shipped print designs: each reads without a message, a fresh install prints a generated
// level-10 wizard on them (every skill, feat and spell on the pages), a generated fighter in
// chainmail with a shield, every list and slot of the sheet full, prints every value as words of
// its own that overlap nothing and stay on the paper, and every shipped race with every shipped
// class, and characters of up to five shipped classes made with Multi Class and Level+, print every
// line of every list inside its frame.
#include "PrintFixture.h"

#include "chargen/ChargenTestEnv.h"
#include "common/ListKeys.h"
#include "common/MenuByHand.h"
#include "core/EasyPrefs.h"
#include "core/InputOutput_Module.h"
#include "core/StartupItems.h"
#include "platform/ListBox.h"
#include "platform/PageSettings.h"
#include "print/DataTags.h"
#include "sheet/layout/CharacterW.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

const QStringList kShipped = {"Print Design 1st Page", "Print Design Second Page", "Print Design Race and Class Page",
                              "Print Design Spell List Page"};

// No two words on one page overlap (their boxes shrunk a little, for glyphs that reach into the
// next one's box).
void ExpectNoOverlaps(const QList<PdfText::Word>& words)
{
    for (int i = 0; i < words.size(); ++i)
        for (int j = i + 1; j < words.size(); ++j) {
            const PdfText::Word& a = words[i];
            const PdfText::Word& b = words[j];
            if (a.page != b.page)
                continue;
            const QRectF overlap = a.box.adjusted(0.3, 0.3, -0.3, -0.3) & b.box.adjusted(0.3, 0.3, -0.3, -0.3);
            EXPECT_TRUE(overlap.isEmpty()) << "page " << a.page << ": \"" << a.text.toStdString() << "\" and \""
                                           << b.text.toStdString() << "\"";
        }
}

// The text of each page in the order it was drawn (poppler's raw order), blanks and line ends
// made single blanks: the lines of a list drawn one after the other read as one run of words.
QStringList DrawnText(const QString& pdf)
{
    QStringList pages = PdfText::Run(pdf, QStringLiteral("-raw")).split(QLatin1Char('\f'));
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// The multi-line fields printed by a list of the designs (the spell list aside: it goes on over
// overflow pages, each beginning again with the line the page before ended with).
const char* const kFieldLists[] = {"RaceInfoEdit", "WeaponProfEdit",  "ArmorProfEdit", "RaceandClassNotesEdit",
                                   "SpecialAbilEdit", "FeatsEdit", "EquipmentEdit", "TreasureEdit", "DescriptionEdit"};
// The list boxes printed as two columns.
const char* const kTwoColumnLists[] = {"ClassListBox", "CondSaveList", "MovementModeList"};

// `words`, as one run, are among the words one page drew.
void ExpectOnAPage(const QStringList& pages, const QString& words, const char* what)
{
    const QString run = words.simplified();
    if (run.isEmpty())
        return;
    const bool printed = std::any_of(pages.cbegin(), pages.cend(), [&](const QString& page) { return page.contains(run); });
    EXPECT_TRUE(printed) << what << ": " << run.toStdString();
}

// Every line of the sheet's field `control`, in order and none left out, is on one page: the
// field's words, as one run, are among the words that page drew.
void ExpectEveryLinePrinted(const QStringList& pages, const ControlRecord& r, const char* control)
{
    ExpectOnAPage(pages, QString(r.Text(QLatin1String(control))).replace(QChar(13), QLatin1Char(' ')), control);
}

// Every list of the sheet is whole on the pages: every line of its multi-line fields, every row
// of its two-column lists (the class list's class and level among them), every skill, every
// spell table (its title line and its four rows), and no box says it left something out.
void ExpectEveryListPrinted(const QStringList& pages, const ControlRecord& r)
{
    for (const char* control : kFieldLists)
        ExpectEveryLinePrinted(pages, r, control);
    for (const char* list : kTwoColumnLists)
        for (int row = 0; row < r.RowCount(list); ++row)
            ExpectOnAPage(pages, r.Cell(list, row, 0) + ' ' + r.Cell(list, row, 1), list);
    for (int row = 0; row < r.RowCount("SkillsListBox"); ++row)
        ExpectOnAPage(pages, r.Cell("SkillsListBox", row, 1), "SkillsListBox");
    const int spellRows = r.RowCount("SpellListBox");
    for (int group = 0; group + 3 < spellRows; group += 4) {
        ExpectOnAPage(pages,
                      QStringList{r.Cell("SpellListBox", group, 0) + " Spells", r.Cell("SpellListBox", group + 1, 0),
                                  r.Cell("SpellListBox", group + 2, 0), "Ability: " + r.Cell("SpellListBox", group + 3, 0)}
                          .join(' '),
                      "SpellListBox");
        for (int row = group; row < group + 4; ++row) {
            QStringList cells;
            for (int column = 1; column < 12; ++column)
                cells << r.Cell("SpellListBox", row, column);
            ExpectOnAPage(pages, cells.join(' '), "SpellListBox");
        }
    }
    for (const QString& page : pages)
        EXPECT_FALSE(page.contains("not printed")) << page.toStdString();
}

// Letter paper without margins, so that a design unit is a fixed length on the PDF's page.
QString LetterWithoutMargins()
{
    return PageSettings::ToText(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}
const QSizeF kLetter = QPageSize(QPageSize::Letter).size(QPageSize::Point);

// Every word of a queued page lies wholly inside or wholly outside each frame of the page's design
// and crosses none of its rules (a list that ran past its box would cross its frame). `points` is
// the length of a design unit on the paper.
void ExpectWordsWithinFrames(const QList<PdfText::Word>& words, const QStringList& queue, double points)
{
    for (int page = 0; page < queue.size(); ++page) {
        const PrintDesign design = PrintDesignFile::Read(TestEnv::ReadFile(PageQueue::DesignFile(queue[page]))).design;
        QList<QRectF> frames, rules;
        for (const RECTS& f : design.Rects)
            frames << QRectF(f.X * points, f.Y * points, f.Width * points, f.Height * points);
        for (const LINES& l : design.Lines)
            rules << QRectF(QPointF(std::min(l.X, l.ToX) * points, std::min(l.Y, l.ToY) * points),
                            QPointF(std::max(l.X, l.ToX) * points, std::max(l.Y, l.ToY) * points))
                         .adjusted(0, -0.2, 0, 0.2);
        for (const PdfText::Word& w : words) {
            if (w.page != page + 1)
                continue;
            const QRectF box = w.box.adjusted(0.5, 0.5, -0.5, -0.5);
            for (const QRectF& f : frames)
                EXPECT_TRUE(f.contains(box) || !f.intersects(box))
                    << queue[page].toStdString() << ": \"" << w.text.toStdString() << "\" crosses a frame";
            for (const QRectF& rule : rules)
                EXPECT_FALSE(rule.intersects(box))
                    << queue[page].toStdString() << ": \"" << w.text.toStdString() << "\" crosses a rule";
        }
    }
}

// The words of one line of a page that begin inside the box from `left` to `right` (points) whose
// baseline is `baseline`, in the order they stand.
QList<PdfText::Word> WordsOfBox(const QList<PdfText::Word>& words, int page, double left, double right, double baseline)
{
    QList<PdfText::Word> out;
    for (const PdfText::Word& w : words)
        if (w.page == page && w.box.left() >= left - 0.5 && w.box.left() < right && w.box.bottom() > baseline - 2 &&
            w.box.top() < baseline)
            out << w;
    std::sort(out.begin(), out.end(), [](const PdfText::Word& a, const PdfText::Word& b) { return a.box.left() < b.box.left(); });
    return out;
}

// Whether `printed` reads as `value`: the whole of it, or a good part of its beginning ended with "…".
bool ReadsAs(const QString& printed, const QString& value)
{
    if (printed == value)
        return true;
    return printed.endsWith(QChar(0x2026)) && printed.size() > value.size() / 2 && value.startsWith(printed.chopped(1).trimmed());
}

class ShippedDesignsTest : public ChargenTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp(); // the shipped data, as a fresh install has it
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        ListNameFiles();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (CharacterW* sheet = CharacterW::FromWindow(w)) {
                sheet->CcloseWin = QStringLiteral("Close");
                sheet->close();
            }
        ChargenTest::TearDown();
    }

    // A level-10 wizard from the character generator, in front.
    CharacterW* Wizard() { return Generated("Wizard"); }

    // A character of that class (and race, when one is named) and level from the character
    // generator, in front.
    CharacterW* Generated(const QString& className, const QString& race = QString(), int level = 10)
    {
        CharacterGenWindow* w = Open();
        if (!w)
            return nullptr;
        if (!race.isEmpty()) {
            Choose(w->RaceMenu, race);
            w->RandomRaceCheck->setChecked(false);
        }
        Choose(w->ClassMenu, className);
        w->RandomClassCheck->setChecked(false);
        w->LevelEdit->setText(QString::number(level));
        w->RandomLevelCheck->setChecked(false);
        w->GenerateButton->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (CharacterW* sheet = CharacterW::FromWindow(top)) {
                App::BringToFront(sheet);
                return sheet;
            }
        return nullptr;
    }

    // The races and the classes the character generator offers.
    static QStringList Choices(const QComboBox* menu)
    {
        QStringList out;
        for (int row = 0; row < menu->count(); ++row)
            if (CharacterGenWindow::IsChoice(menu, row))
                out << menu->itemText(row);
        return out;
    }

    // A generated character of that race, class and level, printed as ExpectEveryListPrintedClearly
    // says.
    void ExpectRaceAndClassPrinted(const QString& race, const QString& className, int level)
    {
        SCOPED_TRACE((race + QLatin1Char(' ') + className + QLatin1Char(' ') + QString::number(level)).toStdString());
        CharacterW* sheet = Generated(className, race, level);
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->Record().Text("RaceEdit"), race);
        ExpectEveryListPrintedClearly(sheet);
    }

    // The character in front printed on Letter paper without margins through File > Print Sheet:
    // every list is whole on the pages, no word overlaps another or crosses a frame, and every word
    // is on the paper. Closes the sheet.
    void ExpectEveryListPrintedClearly(CharacterW* sheet)
    {
        ControlRecord& r = sheet->Record();
        EasyPrefs::SetPrefString("PrinterSettings", LetterWithoutMargins());
        const QString pdf = appDir.filePath("race and class.pdf");
        dialogs->AnswerPrintToPdf(pdf);
        App::ChooseMenuItem(QStringLiteral("FilePrintSheet"));
        EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();

        ExpectEveryListPrinted(DrawnText(pdf), r);
        const QList<PdfText::Word> words = PdfText::Words(pdf);
        ExpectNoOverlaps(words);
        ExpectWordsWithinFrames(words, PageQueue::Read(), std::min(kLetter.width() / 560, kLetter.height() / 738));
        for (const PdfText::Word& w : words)
            EXPECT_TRUE(QRectF(QPointF(0, 0), kLetter).contains(w.box)) << w.text.toStdString();
        sheet->CcloseWin = QStringLiteral("Close");
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A character of the race and of each class at its level, made as a user makes one: the
    // character generator makes the first class, then for each further class Multi Class adds it
    // (picked in the class chooser) and Level+ raises it level by level. In front.
    CharacterW* Multiclassed(const QString& race, const std::vector<std::pair<QString, int>>& classes)
    {
        CharacterW* sheet = Generated(classes.front().first, race, classes.front().second);
        if (!sheet)
            return nullptr;
        for (std::size_t k = 1; k < classes.size(); ++k) {
            const QString className = classes[k].first;
            dialogs->AnswerModal([className](QWidget* w) {
                auto* lb = static_cast<ListBrowserWindow*>(w);
                ASSERT_TRUE(lb->SelectCategory("Standard Classes/" + className));
                lb->Choose();
            });
            sheet->MultiClassButton->click();
            for (int level = 0; level < classes[k].second; ++level)
                sheet->LevelUpButton->click();
        }
        return sheet;
    }

    // Armour slot `slot` picked from the shipped lists as a user picks it.
    void PickArmour(CharacterW* sheet, int slot, const char* category, const char* item)
    {
        dialogs->AnswerModal([=](QWidget* w) {
            auto* lb = static_cast<ListBrowserWindow*>(w);
            ASSERT_TRUE(lb->SelectCategory(category));
            ASSERT_TRUE(lb->SelectRowContaining(item));
            lb->Choose();
        });
        sheet->ChooseArmorButton[slot]->click();
    }

    // A generated level-10 fighter in chainmail with a heavy steel shield (and full plate in the
    // third slot), three weapons and every list of the sheet fuller than its printed box.
    CharacterW* ArmouredFighter()
    {
        CharacterW* sheet = Generated("Fighter");
        if (!sheet)
            return nullptr;
        PickArmour(sheet, 1, "Standard Armor/Medium Armor", "Chainmail");
        PickArmour(sheet, 2, "Standard Armor/Shields", "Heavy steel shield");
        PickArmour(sheet, 3, "Standard Armor/Heavy Armor", "Full plate");
        ControlRecord& r = sheet->Record();
        for (int slot = 1; slot <= 3; ++slot) {
            r.SetFlag("ArmorInUseCheck", slot < 3, slot);
            r.SetText("ArmorMagicBonusEdit", QString::number(slot), slot);
            r.SetText("ArmorSpecialPropEdit", "Glamered, shadow", slot);
        }
        // The longest name and the longest type of the shipped weapon lists among them.
        const char* weapons[][6] = {{"Heavy spiked shield (bash)", "1d6", "x2", "-", "-", "Piercing"},
                                    {"Composite longbow", "1d8", "x3", "110 ft.", "3 lb.", "Piercing"},
                                    {"Gnome hooked hammer", "1d8/1d6", "x3/x4", "-", "6 lb.",
                                     "Bludgeoning and piercing (double)"}};
        for (int slot = 1; slot <= 3; ++slot) {
            const char* const* w = weapons[slot - 1];
            r.SetText("WeaponNameEdit", w[0], slot);
            r.SetText("WeaponDamageEdit", w[1], slot);
            r.SetText("WeaponCriticalEdit", w[2], slot);
            r.SetText("WeaponRangeEdit", w[3], slot);
            r.SetText("WeaponWeightEdit", w[4], slot);
            r.SetText("WeaponTypeEdit", w[5], slot);
            r.SetText("WeaponFeatBonusEdit", "2", slot);
            r.SetText("WeaponSpecialPropertiesEdit", "Flaming burst, keen", slot);
        }
        for (const char* coin : {"PlatinumEdit", "GoldEdit", "SilverEdit", "CopperEdit"})
            r.SetText(coin, "12345");
        auto lines = [](const char* word, int n) {
            QStringList out;
            for (int i = 1; i <= n; ++i)
                out << QString::fromLatin1(word) + QString::number(i) + QStringLiteral(" of the long list");
            return out.join(QChar(13));
        };
        r.SetText("FeatsEdit", lines("Feat", 30));
        r.SetText("SpecialAbilEdit", lines("Ability", 30));
        r.SetText("EquipmentEdit", lines("Gear", 30));
        r.SetText("TreasureEdit", lines("Gem", 10));
        r.SetText("RaceandClassNotesEdit", lines("Note", 10));
        r.SetText("DescriptionEdit", lines("Scar", 10));
        r.SetText("WeaponProfEdit", lines("Weapon", 10));
        r.SetText("ArmorProfEdit", lines("Armour", 10));
        for (int i = 1; i <= 8; ++i)
            r.AddRow("CondSaveList", {QStringLiteral("Against poison %1").arg(i), QStringLiteral("+%1").arg(i)});
        r.SetText("NameEdit", "Sir Aldric Thornwood");
        return sheet;
    }
};

} // namespace

TEST_F(ShippedDesignsTest, EveryShippedDesignReadsAndItsPictureIsThere)
{
    EXPECT_EQ(PageQueue::Read(), kShipped);
    PrintClass job;
    job.GeneratePictArray();
    for (const QString& name : kShipped) {
        SCOPED_TRACE(name.toStdString());
        const PrintDesignFile::Result read = PrintDesignFile::Read(TestEnv::ReadFile(PageQueue::DesignFile(name)));
        EXPECT_EQ(read.failure, PrintDesignFile::Failure::None);
        EXPECT_FALSE(read.design.Datas.isEmpty());
        for (const PICTS& p : read.design.Picts)
            EXPECT_GT(job.FindPic(p.Name), 0) << p.Name.toStdString();
        for (const DATAS& d : read.design.Datas)
            EXPECT_TRUE(DataTags::Find(d.Text)) << d.Text.toStdString();
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(ShippedDesignsTest, AFreshInstallPrintsAGeneratedWizardOnEveryShippedPage)
{
    CharacterW* sheet = Wizard();
    ASSERT_TRUE(sheet);
    ControlRecord& r = sheet->Record();
    ASSERT_EQ(r.Text("LevelEdit"), "10");
    // A spellbook of the first seventy spells of the shipped list: more than one page holds.
    QStringList spells;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(DataDir() + "/Spells/Sorcerer and Wizard Spells",
                                                                  OutsideFiles::Kind::RulesData);
    QString line;
    bool listed = false;
    while (in.NextLine(line) && spells.size() < 70) {
        if (line == "</ListHeader>")
            listed = true;
        else if (listed && line.contains(". "))
            spells << line;
    }
    ASSERT_EQ(spells.size(), 70);
    r.SetText("SpellListEdit", spells.join(QChar(13)));
    const QString pdf = appDir.filePath("wizard.pdf");
    dialogs->AnswerPrintToPdf(pdf);
    App::ChooseMenuItem(QStringLiteral("FilePrintSheet"));
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();

    const QStringList pages = PdfText::Pages(pdf);
    ASSERT_GE(pages.size(), kShipped.size() + 1); // the shipped designs and the spell list's overflow
    const QString all = pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(pages[0].contains(r.Text("NameEdit")));
    EXPECT_TRUE(pages[0].contains("Wizard"));
    const int skills = r.RowCount("SkillsListBox");
    ASSERT_GT(skills, 30);
    for (int row = 0; row < skills; ++row) {
        const QString name = r.Cell("SkillsListBox", row, 1);
        EXPECT_TRUE(pages[0].contains(name)) << name.toStdString();
    }
    // Every feat and every spell line, each word of it (a long line wraps).
    auto everyWord = [&](const QString& control) {
        for (const QString& line : r.Text(control).split(QChar(13)))
            for (const QString& w : line.split(' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(all.contains(w)) << control.toStdString() << ": " << w.toStdString();
    };
    everyWord("FeatsEdit");
    everyWord("SpellListEdit");
    EXPECT_TRUE(pages.last().contains("Spells and Powers"));
}

TEST_F(ShippedDesignsTest, NoTwoWordsOverlapAtTheDefaultPageSize)
{
    CharacterW* sheet = Wizard();
    ASSERT_TRUE(sheet);
    const QString pdf = appDir.filePath("layout.pdf");
    dialogs->AnswerPrintToPdf(pdf);
    App::ChooseMenuItem(QStringLiteral("FilePrintSheet"));
    const QList<PdfText::Word> words = PdfText::Words(pdf);
    ASSERT_GT(words.size(), 100);
    ExpectNoOverlaps(words);
}

TEST_F(ShippedDesignsTest, AnArmouredFighterWithFullListsPrintsEveryValueClearly)
{
    CharacterW* sheet = ArmouredFighter();
    ASSERT_TRUE(sheet);
    ControlRecord& r = sheet->Record();
    ASSERT_EQ(r.Text("ArmorSpeedEdit", 1), "20 ft./15 ft.");
    ASSERT_EQ(r.Text("ArmorWeightEdit", 1), "40 lb.");
    const QString pdf = appDir.filePath("fighter.pdf");
    dialogs->AnswerPrintToPdf(pdf);
    App::ChooseMenuItem(QStringLiteral("FilePrintSheet"));
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();

    const QList<PdfText::Word> words = PdfText::Words(pdf);
    ExpectNoOverlaps(words);
    // Every word of every label and value reads as a word of its own on its page: a column that
    // ran into the next one would join the two into one word.
    for (int page = 0; page < kShipped.size(); ++page) {
        SCOPED_TRACE(kShipped[page].toStdString());
        QSet<QString> printed;
        for (const PdfText::Word& w : words)
            if (w.page == page + 1) // poppler counts pages from 1
                printed << w.text;
        const PrintDesign design = PrintDesignFile::Read(TestEnv::ReadFile(PageQueue::DesignFile(kShipped[page]))).design;
        QStringList expected;
        for (const TEXTS& t : design.Labels)
            expected << t.Text.split(' ', Qt::SkipEmptyParts);
        for (const DATAS& d : design.Datas)
            expected << DataTags::GatherDataText(r, d.Text).split(' ', Qt::SkipEmptyParts);
        ASSERT_GT(expected.size(), 5);
        for (const QString& word : expected)
            EXPECT_TRUE(printed.contains(word)) << word.toStdString();
    }
    // Everything stays on the paper (A4 at most, in points).
    for (const PdfText::Word& w : words)
        EXPECT_TRUE(QRectF(0, 0, 595, 842).contains(w.box)) << w.text.toStdString();
}

// A character whose name, race and alignment the user typed long, of a user's class with a long
// name (beside a cleric's levels: two spell tables), printed on A4 without margins: every value of
// the first page and the name at the top of the others read inside their boxes (whole, or where
// even narrower type cannot hold one, a good part of it ended with "..."), the spell tables' titles
// read whole beside what follows them, and no word lies over another or off the paper.
TEST_F(ShippedDesignsTest, LongValuesKeepToTheirBoxesOnEveryShippedPage)
{
    const QString longClass = QStringLiteral("Wizard of the Seventeen Silver Towers II");
    ASSERT_TRUE(QFile::copy(DataDir() + "/ClassFiles/Wizard", DataDir() + "/UserData/ClassFiles/" + longClass));
    const QString menu = DataDir() + "/UserData/ChClassMenuList";
    TestEnv::WriteFile(menu, TestEnv::ReadFile(menu) + "X,X," + longClass.toLatin1() + "\r");
    AppShell::Instance().SetWindowMenuBars(true);
    CharacterW* sheet = Multiclassed("Human", {{longClass, 6}, {"Cleric", 4}});
    ASSERT_TRUE(sheet);
    App::BringToFront(sheet);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ControlRecord& r = sheet->Record();
    ASSERT_EQ(r.Text("ClassEdit"), longClass);
    const struct {
        QLineEdit* field;
        const char* typed;
    } typing[] = {
        {sheet->NameEdit, "Aldric Thornwood of the Silver Marches I"},
        {sheet->RaceEdit, "Half-Celestial Stormborn Deep Gnomekin X"},
        {sheet->AlignmentEdit, "Chaotic Good, once Lawful Neutral"},
    };
    for (const auto& t : typing) {
        QTest::mouseClick(t.field, Qt::LeftButton);
        QTest::keyClick(t.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(t.field, QString::fromLatin1(t.typed));
        ASSERT_EQ(t.field->text(), QString::fromLatin1(t.typed));
    }
    EasyPrefs::SetPrefString("PrinterSettings", PageSettings::ToText(QPageLayout(
                                                    QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))));
    const QString pdf = appDir.filePath("long values.pdf");
    dialogs->AnswerPrintToPdf(pdf);
    MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("FilePrintSheet")));
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();

    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const double unit = a4.width() / 560;
    const QList<PdfText::Word> words = PdfText::Words(pdf);
    // Each box as the page shows it (design units): from the value's start to the end of the rule
    // beneath it, to the crest, or to the paper's edge.
    const struct {
        int page;
        const char* control;
        int left, right, baseline;
    } boxes[] = {
        {1, "NameEdit", 26, 170, 65},   {1, "ClassEdit", 174, 306, 65},    {1, "RaceEdit", 340, 426, 65},
        {1, "RaceTypeEdit", 430, 538, 65}, {1, "AlignmentEdit", 26, 100, 91}, {2, "NameEdit", 300, 560, 30},
        {3, "NameEdit", 300, 560, 30},  {4, "NameEdit", 300, 505, 30},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(QStringLiteral("page %1 %2").arg(b.page).arg(QLatin1String(b.control)).toStdString());
        const QList<PdfText::Word> value = WordsOfBox(words, b.page, b.left * unit, b.right * unit, b.baseline * unit);
        QStringList printed;
        for (const PdfText::Word& w : value) {
            printed << w.text;
            EXPECT_LE(w.box.right(), b.right * unit + 0.3) << w.text.toStdString();
        }
        const QString expected = r.Text(QLatin1String(b.control));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(ReadsAs(printed.join(' '), expected)) << printed.join(' ').toStdString();
    }
    // The name has room enough in narrower type to print whole on every page.
    for (int page = 1; page <= 4; ++page)
        EXPECT_TRUE(DrawnText(pdf).value(page - 1).contains(r.Text("NameEdit"))) << page;
    // Each spell table's title reads whole, its spell type after it.
    const QString spells = DrawnText(pdf).value(3);
    EXPECT_TRUE(spells.contains(longClass + " Spells Type:Arcane")) << spells.toStdString();
    EXPECT_TRUE(spells.contains("Cleric Spells Type:Divine")) << spells.toStdString();
    ExpectNoOverlaps(words);
    for (const PdfText::Word& w : words)
        EXPECT_TRUE(QRectF(QPointF(0, 0), a4).contains(w.box)) << w.text.toStdString();
}

// The races and classes whose lists are the longest of the shipped ones: the dwarf's race
// information and the dwarf monk's special abilities, the elf monk's weapons, the fighter's armour,
// the monk's and the cleric's notes, the druid's and the paladin's abilities at level 20, the longest
// class name.
TEST_F(ShippedDesignsTest, TheLongestShippedListsPrintEveryLine)
{
    const struct {
        const char* race;
        const char* className;
        int level;
    } cases[] = {
        {"Dwarf", "Monk", 20},   {"Elf", "Monk", 1},        {"Human", "Fighter", 1},
        {"Human", "Cleric", 20}, {"Gnome", "Druid", 20},    {"Halfling", "Paladin", 20},
        {"Half-Orc", "Clairsentience (Seer Psion)", 20},    {"Elf", "Fighter", 1},
    };
    for (const auto& c : cases)
        ExpectRaceAndClassPrinted(c.race, c.className, c.level);
}

// Characters of up to five shipped classes at level 20, made through the sheet's Multi Class and
// Level+: the classes with the longest notes, the most weapon proficiencies, the most special
// abilities and the most bonus feats, and five spellcasters of every kind.
TEST_F(ShippedDesignsTest, MulticlassCharactersPrintEveryLineOfEveryList)
{
    const struct {
        const char* race;
        std::vector<std::pair<QString, int>> classes;
    } cases[] = {
        {"Human", {{"Cleric", 7}, {"Monk", 7}, {"Paladin", 6}}},
        {"Elf", {{"Rogue", 4}, {"Bard", 4}, {"Monk", 4}, {"Ranger", 4}, {"Druid", 4}}},
        {"Gnome", {{"Cleric", 4}, {"Druid", 4}, {"Wizard", 4}, {"Sorcerer", 4}, {"Bard", 4}}},
        {"Dwarf", {{"Monk", 12}, {"Paladin", 5}, {"Bard", 1}, {"Cleric", 1}, {"Druid", 1}}},
        {"Half-Orc",
         {{"Clairsentience (Seer Psion)", 4}, {"Cleric", 4}, {"Monk", 4}, {"Barbarian", 4}, {"Wizard", 4}}},
        {"Halfling", {{"Adept", 4}, {"Psychic Warrior", 4}, {"Paladin", 4}, {"Ranger", 4}, {"Clairsentience (Seer Psion)", 4}}},
        {"Half-Elf", {{"Fighter", 16}, {"Wizard", 1}, {"Monk", 1}, {"Ranger", 1}, {"Druid", 1}}},
    };
    for (const auto& c : cases) {
        QStringList name{c.race};
        for (const auto& [className, level] : c.classes)
            name << className + ' ' + QString::number(level);
        SCOPED_TRACE(name.join(' ').toStdString());
        CharacterW* sheet = Multiclassed(c.race, c.classes);
        ASSERT_TRUE(sheet);
        const ControlRecord& r = sheet->Record();
        ASSERT_EQ(r.Text("LevelEdit"), "20");
        ASSERT_EQ(r.RowCount("ClassListBox"), int(c.classes.size()));
        ExpectEveryListPrintedClearly(sheet);
    }
}

namespace {
class ShippedDesignsCorpus : public ShippedDesignsTest {};
} // namespace

TEST_F(ShippedDesignsCorpus, EveryShippedRaceWithEveryShippedClassPrintsEveryLine)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    const QStringList races = Choices(w->RaceMenu);
    const QStringList classes = Choices(w->ClassMenu);
    Close(w);
    ASSERT_GE(races.size(), 7);
    ASSERT_GE(classes.size(), 18);
    for (const QString& race : races)
        for (const QString& className : classes)
            for (int level : {1, 20})
                ExpectRaceAndClassPrinted(race, className, level);
}
