// The shipped print designs: each reads without a message, a fresh install prints a generated
// level-10 wizard on them (every skill, feat and spell on the pages), and a generated fighter in
// chainmail with a shield, every list and slot of the sheet full, prints every value as words of
// its own that overlap nothing and stay on the paper.
#include "PrintFixture.h"

#include "chargen/ChargenTestEnv.h"
#include "core/InputOutput_Module.h"
#include "core/StartupItems.h"
#include "platform/ListBox.h"
#include "print/DataTags.h"
#include "sheet/layout/CharacterW.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSet>

namespace {

const QStringList kShipped = {"Print Design 1st Page", "Print Design Second Page", "Print Design Spell List Page"};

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

    // A level-10 character of that class from the character generator, in front.
    CharacterW* Generated(const char* className)
    {
        CharacterGenWindow* w = Open();
        if (!w)
            return nullptr;
        Choose(w->ClassMenu, className);
        w->RandomClassCheck->setChecked(false);
        w->LevelEdit->setText("10");
        w->RandomLevelCheck->setChecked(false);
        w->GenerateButton->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (CharacterW* sheet = CharacterW::FromWindow(top)) {
                App::BringToFront(sheet);
                return sheet;
            }
        return nullptr;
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

TEST_F(ShippedDesignsTest, AFreshInstallPrintsAGeneratedWizardOnThreeOrMorePages)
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
    ASSERT_GE(pages.size(), 4); // three designs and the spell list's overflow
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
