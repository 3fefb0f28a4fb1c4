// The shipped print designs: each reads without a message, a fresh install prints a generated
// level-10 wizard on them (every skill, feat and spell on the pages), and no two words printed
// overlap at the default page size.
#include "PrintFixture.h"

#include "chargen/ChargenTestEnv.h"
#include "core/InputOutput_Module.h"
#include "core/StartupItems.h"
#include "platform/ListBox.h"
#include "print/DataTags.h"
#include "sheet/layout/CharacterW.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QStringList kShipped = {"Print Design 1st Page", "Print Design Second Page", "Print Design Spell List Page"};

// A word poppler found on a page, with its box in points.
struct Word {
    int page;
    QRectF box;
    QString text;
};

QList<Word> Words(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext -bbox failed";
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> out;
    int page = 0;
    qsizetype at = 0;
    while (true) {
        const qsizetype nextPage = html.indexOf(QStringLiteral("<page "), at);
        const QRegularExpressionMatch m = word.match(html, at);
        if (!m.hasMatch())
            break;
        if (nextPage >= 0 && nextPage < m.capturedStart()) {
            ++page;
            at = nextPage + 1;
            continue;
        }
        out.append({page, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                    m.captured(5)});
        at = m.capturedEnd();
    }
    return out;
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
    CharacterW* Wizard()
    {
        CharacterGenWindow* w = Open();
        if (!w)
            return nullptr;
        Choose(w->ClassMenu, "Wizard");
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
    const QList<Word> words = Words(pdf);
    ASSERT_GT(words.size(), 100);
    for (int i = 0; i < words.size(); ++i)
        for (int j = i + 1; j < words.size(); ++j) {
            const Word& a = words[i];
            const Word& b = words[j];
            if (a.page != b.page)
                continue;
            const QRectF overlap = a.box.adjusted(0.3, 0.3, -0.3, -0.3) & b.box.adjusted(0.3, 0.3, -0.3, -0.3);
            EXPECT_TRUE(overlap.isEmpty()) << "page " << a.page << ": \"" << a.text.toStdString() << "\" and \""
                                           << b.text.toStdString() << "\"";
        }
}
