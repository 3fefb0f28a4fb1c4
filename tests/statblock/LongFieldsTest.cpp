// Fields of megabytes (a saved character may carry them): each gives a block at most a bounded
// part of itself and says so, and a word longer than any line gets places to wrap, in the block,
// in the window's field and on paper.
#include "StatBlockWindowEnv.h"

#include "common/RecordingSurface.h"
#include "statblock/BoundedRecord.h"
#include "statblock/HitDice.h"
#include "statblock/SpellLists.h"
#include "statblock/StatBlockOutput.h"
#include "statblock/StatBlockStyles.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

namespace {

const QChar kZwsp(kBreakOpportunity);

// The longest stretch of characters without a place to wrap (blank, line end, break opportunity).
qsizetype LongestUnbroken(const QString& text)
{
    qsizetype longest = 0, run = 0;
    for (QChar c : text) {
        run = (c == u' ' || c == u'\t' || c == kCR || c == u'\n' || c == kZwsp) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

class LongFieldsShippedTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        spells_.PopulateSpellLists();
        spells_.PopulateDomainSpellsLists();
    }
    SpellLists spells_;
};

TEST(LongFields, LongWordsGetPlacesToWrapAndNothingElseChanges)
{
    const QString k(kLongestWord, u'k');
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"ordinary words", u"Weapon Focus (longsword), Power Attack"_s, u"Weapon Focus (longsword), Power Attack"_s},
        {"a word as long as allowed", k, k},
        {"one more", k + u'x', k + kZwsp + u'x'},
        {"three lengths and a bit", k + k + k + u"xy"_s, k + kZwsp + k + kZwsp + k + kZwsp + u"xy"_s},
        {"a blank starts counting again", k + u' ' + k, k + u' ' + k},
        {"a line end starts counting again", k + kCR + k + u'x', k + kCR + k + kZwsp + u'x'},
        {"never inside a pair of surrogates", QString(kLongestWord - 1, u'k') + u"\U0001F600x"_s,
         QString(kLongestWord - 1, u'k') + u"\U0001F600"_s + kZwsp + u'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BreakLongWords(c.text), c.expected);
    }
}

TEST(LongFields, AFieldGivesABlockABoundedPartAndSaysSo)
{
    const QString huge = QString(kMostShown, u'a') + QString(100000, u'b');
    const QString shown = Shown(huge);
    EXPECT_TRUE(shown.startsWith(QString(kMostShown, u'a') + u" [\u2026 "_s));
    EXPECT_TRUE(shown.contains(QString::number(huge.size()) + u" characters in all"_s));
    EXPECT_FALSE(shown.contains(u'b'));
    EXPECT_EQ(Shown(u"Power Attack"_s), u"Power Attack"_s);

    MemoryRecord r = HumanFighter();
    Set(r, "FeatsEdit", u"Cleave"_s + kCR + huge);
    Set(r, "DescriptionEdit", huge);
    r.SetCell(u"SkillsListBox"_s, 0, 1, huge);
    r.SetCell(u"SkillsListBox"_s, 0, 5, u"4"_s);
    HitDieTable hitDice;
    SpellLists spells;
    for (StyleWord style : {StyleWord::Magazine, StyleWord::UndeadMage}) {
        StyledText block;
        GenerateStyledBlock(r, style, hitDice, spells, block);
        const QString text = block.PlainText();
        EXPECT_LT(text.size(), 3 * kMostShown);
        EXPECT_EQ(text.count(u"characters in all; the rest is not shown"_s), 2); // feats and the skill
        EXPECT_LE(LongestUnbroken(text), kLongestWord);
    }
    const QString standard = FormatQZ(r);
    EXPECT_LT(standard.size(), 4 * kMostShown);
    EXPECT_EQ(standard.count(u"characters in all; the rest is not shown"_s), 3); // and the description
    EXPECT_LE(LongestUnbroken(standard), kLongestWord);
}

namespace {
// A record that counts how often its cells and texts are read.
class CountingRecord : public MemoryRecord {
public:
    QString Text(const QString& control, int index = -1) const override
    {
        ++texts;
        return MemoryRecord::Text(control, index);
    }
    QString Cell(const QString& list, int row, int column) const override
    {
        ++cells;
        return MemoryRecord::Cell(list, row, column);
    }
    mutable qint64 texts = 0;
    mutable qint64 cells = 0;
};
} // namespace

TEST_F(LongFieldsShippedTest, ThousandsOfSpellGroupsCostWhatTheirRowsCost)
{
    // A thousand spell groups (wizards, clerics and psions of many names) and a thousand spells.
    CountingRecord r;
    static_cast<MemoryRecord&>(r) = HumanFighter();
    QStringList spells;
    for (int i = 0; i < 1000; ++i)
        spells << (i % 2 ? u"Magic Missile. Damage."_s : u"Bless. Allies gain +1."_s);
    Set(r, "SpellListEdit", spells.join(kCR));
    const int groups = 1000;
    for (int g = 0; g < groups; ++g) {
        const QString cls = g % 3 == 0 ? u"Wizard"_s : g % 3 == 1 ? u"Cleric"_s : u"Psion %1"_s.arg(g);
        r.AddRow(u"SpellListBox"_s, {cls, QString(), u"3"_s, u"2"_s, u"1"_s, u"-"_s});
        for (int k = 0; k < 3; ++k)
            r.AddRow(u"SpellListBox"_s, QStringList(12, u"1"_s));
    }
    r.texts = r.cells = 0;
    HitDieTable hitDice;
    StyledText block;
    GenerateStyledBlock(r, StyleWord::Magazine, hitDice, spells_, block);
    EXPECT_LT(r.cells, 40 * 4 * groups);
    EXPECT_LT(r.texts, groups); // the spells once, not once per group
    const QString text = block.PlainText();
    EXPECT_EQ(text.count(u"Wizard Spells Prepared ("_s), 334);
    EXPECT_EQ(text.count(u"Cleric Spells Prepared ("_s), 333);
    EXPECT_EQ(text.count(u"\u2014Magic Missile"_s), 334);
    EXPECT_EQ(text.count(u"\u2014Bless"_s), 333);
}

class LongFieldsWindowTest : public StatBlockWindowTest {};

TEST_F(LongFieldsWindowTest, AWordOfAMegabyteWrapsInTheFieldAndOnPaper)
{
    CharacterW* sheet = Sheet(u"Ana"_s);
    sheet->Record().SetText(u"FeatsEdit"_s, QString(1 << 20, u'w'));
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    SBWindow* w = Window();
    ASSERT_TRUE(w);
    auto* field = Control<TextArea>(w, u"SBEdit"_s);
    // The field shows what was made: the feats cut to their bounded part, with places to wrap.
    const QString shown = field->Text();
    EXPECT_EQ(shown, w->Text().PlainText());
    EXPECT_LT(shown.size(), 2 * kMostShown);
    EXPECT_TRUE(shown.contains(u"1048576 characters in all"_s));
    EXPECT_LE(LongestUnbroken(shown), kLongestWord);
    // Every display line of the long word fits the field.
    QTextDocument* document = field->document();
    (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
    const qreal room = document->textWidth() - 2 * document->documentMargin();
    int lines = 0;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i, ++lines)
            EXPECT_LE(b.layout()->lineAt(i).naturalTextWidth(), room + 1);
    EXPECT_GT(lines, 100);

    // On paper: the same lines, none past the printable width.
    RecordingSurface paper;
    PrintJob job(paper, 0, 0, 1);
    w->PrintSB(&job);
    qsizetype printed = 0;
    for (const RecordingSurface::Call& c : paper.calls)
        if (c.kind == RecordingSurface::Kind::Text) {
            printed += c.text.count(u'w');
            EXPECT_LE(c.from.x() + c.text.size() * (c.font.size / 2), paper.Page().width);
            EXPECT_FALSE(c.text.contains(kZwsp));
        }
    EXPECT_EQ(printed, shown.count(u'w'));
}
