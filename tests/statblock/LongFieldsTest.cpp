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
