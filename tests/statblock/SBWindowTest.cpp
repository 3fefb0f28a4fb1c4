// The stat block window as the user meets it: the two Generate commands, the style menu rewriting
// the text, sheets closed under it, the missing class file message, the close prompt and the width
// taken from the page setup.
#include "StatBlockWindowEnv.h"

#include "core/EasyPrefs.h"
#include "core/StartupItems.h"
#include "platform/Controls.h"
#include "platform/PageSettings.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "statblock/SBWindow.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QAbstractTextDocumentLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

// Adds nothing to its base and exists to give these tests their own suite name; the helpers used
// below without a definition here, such as Sheet, Window, Pick and Titles, come with the base
// fixture.
class SBWindowTest : public StatBlockWindowTest {};

TEST_F(SBWindowTest, ThisCharacterOpensTheWindowAndAppendsItsBlock)
{
    Sheet(u"Aldric"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    SBWindow* w = Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Stat Block Text Output"_s);
    EXPECT_TRUE(EntryTexts().contains(u"Stat Block Text Output"_s));
    EXPECT_EQ(Control<QComboBox>(w, u"FormatPU"_s)->currentText(), u"Magazine"_s);
    // The three styles are the ones the tests below pick by name: Magazine, Undead and QZ
    // Standard.
    EXPECT_EQ(Control<QComboBox>(w, u"FormatPU"_s)->count(), 3);
    EXPECT_FALSE(w->AllCharacters);
    EXPECT_EQ(Titles(), QStringList{T("Aldric")});
    // The field shows the runs, styles and all.
    const QString shown = Control<TextArea>(w, u"SBEdit"_s)->Text();
    // The text is held twice, as styled runs in the window and as the content of its field. Saving
    // and printing are checked against both, so the two must agree to the character.
    EXPECT_EQ(shown, w->Text().PlainText());

    // Chosen again for the same sheet: the block twice, one after the other.
    App::BringToFront(CharacterW::FromWindow(App::Windows().value(1)));
    // The command works on the sheet in front, and the stat block window had taken that place; the
    // sheet sits behind it at index 1 and has to be raised before the menu item means it again.
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    EXPECT_EQ(Titles(), (QStringList{T("Aldric"), T("Aldric")}));
    // One entry after two commands shows that the second reused the open window instead of making
    // another.
    EXPECT_EQ(EntryTexts().count(u"Stat Block Text Output"_s), 1);
}

// Each command shows what it wrote from its start: the blocks of all sheets from the first line,
// a block appended with its own first line in view, a style change from the top again.
TEST_F(SBWindowTest, EachCommandShowsWhatItWroteFromItsStart)
{
    // Ten sheets give more text than the field can show. With fewer, the field might have no
    // scroll range and a scroll position of 0 would prove nothing, which is why the range is
    // asserted first.
    for (const QString& name : {u"Ana"_s, u"Bo"_s, u"Cade"_s, u"Dara"_s, u"Edda"_s, u"Finn"_s, u"Gil"_s, u"Hale"_s,
                                u"Ira"_s, u"Jem"_s})
        Sheet(name);
    App::ChooseMenuItem(u"GenerateStatBlockforAllOpenCharacters"_s);
    SBWindow* w = Window();
    ASSERT_TRUE(w);
    auto* field = Control<TextArea>(w, u"SBEdit"_s);
    QApplication::processEvents();
    ASSERT_GT(field->verticalScrollBar()->maximum(), 0) << "the blocks are longer than the field";
    EXPECT_EQ(field->verticalScrollBar()->value(), 0);
    EXPECT_EQ(field->textCursor().position(), 0);

    // QTextDocument counts the closing paragraph mark as a character, so an empty document reports
    // 1. One less than the count is the end of the present text, and thus the position where the
    // appended block will start.
    const int before = field->document()->characterCount() - 1;
    App::BringToFront(CharacterW::FromWindow(App::Windows().value(1)));
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    QApplication::processEvents();
    EXPECT_EQ(field->textCursor().position(), before);
    EXPECT_GT(field->verticalScrollBar()->value(), 0);
    // The cursor rectangle is in viewport coordinates: a top of 0 or more and a bottom within the
    // viewport height mean that the line holding the cursor, the new block's first, is in view
    // after scrolling.
    const QRect at = field->cursorRect();
    EXPECT_GE(at.top(), 0) << "the new block's first line shows";
    EXPECT_LE(at.bottom(), field->viewport()->height());

    Pick("Undead");
    QApplication::processEvents();
    EXPECT_EQ(field->verticalScrollBar()->value(), 0);
}

// No sheet is opened here, so the command has nothing to describe and must not even create an
// empty window.
TEST_F(SBWindowTest, ThisCharacterWithoutASheetInFrontDoesNothing)
{
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SBWindowTest, AStyleChangeRewritesTheBlocksOfTheSheetsOpenNow)
{
    CharacterW* back = Sheet(u"Brom"_s);
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforAllOpenCharacters"_s);
    SBWindow* w = Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->AllCharacters);
    // The blocks follow the window order from front to back, not the order of opening: Brom was
    // opened first and therefore comes last.
    EXPECT_EQ(Titles(), (QStringList{T("Ana"), T("Brom")}));

    Pick("Undead");
    EXPECT_EQ(Titles(), (QStringList{T("Ana"), T("Brom")}));
    // The two phrases serve as marks of a style: "; SZ" appears in the Undead text, "touch" in the
    // Magazine text. Checking one present and the other absent shows that the old text was
    // replaced, not added to.
    EXPECT_TRUE(w->Text().PlainText().contains(u"; SZ"_s));
    EXPECT_FALSE(w->Text().PlainText().contains(u"touch"_s));

    // A sheet closed meanwhile drops out, one opened meanwhile comes in.
    Drop(back);
    Sheet(u"Cade"_s);
    App::BringToFront(w);
    Pick("Magazine");
    // Cade was opened last and stands before Ana; Brom is gone. The list of sheets is thus taken
    // afresh at the style change, not remembered from the Generate command.
    EXPECT_EQ(Titles(), (QStringList{T("Cade"), T("Ana")}));
    EXPECT_TRUE(w->Text().PlainText().contains(u"touch"_s));
}

TEST_F(SBWindowTest, AfterSingleBlocksAStyleChangeKeepsOnlyTheLastSheet)
{
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    CharacterW* bram = Sheet(u"Bram"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    EXPECT_EQ(Titles(), (QStringList{T("Ana"), T("Bram")}));
    Pick("Undead");
    // Appended blocks are not remembered one by one. The window keeps a single sheet, the last one
    // used, so rewriting in another style drops Ana's block and leaves Bram's.
    EXPECT_EQ(Titles(), QStringList{T("Bram")});
    EXPECT_EQ(Window()->SingleCharacter(), static_cast<CharacterWindow*>(bram));

    // The sheet is closed under the open block: a style change writes nothing.
    Drop(bram);
    // The window's reference becomes null when the sheet goes away, so the style change that
    // follows has no closed sheet to read and ends with empty runs and an empty field.
    EXPECT_EQ(Window()->SingleCharacter(), nullptr);
    Pick("Magazine");
    EXPECT_TRUE(Window()->Text().Runs().empty());
    EXPECT_TRUE(Control<TextArea>(Window(), u"SBEdit"_s)->Text().isEmpty());
}

TEST_F(SBWindowTest, AMissingClassFileIsToldOncePerAction)
{
    const QString message = HitDieTable::MissingClassMessage(u"Tinker"_s);
    Sheet(u"Ana"_s, u"Tinker"_s);
    Sheet(u"Bo"_s, u"Tinker"_s);
    // Answers are queued before the action, because the message comes up while the command is
    // still running. One answer is enough for two sheets, since both lack the same class file.
    dialogs->AnswerMessage(message);
    App::ChooseMenuItem(u"GenerateStatBlockforAllOpenCharacters"_s);
    EXPECT_EQ(dialogs->messages, QStringList{message});
    // Both blocks were written, the die left empty.
    EXPECT_EQ(Window()->Text().PlainText().count(u"HD 1d; "_s), 2);

    // Being told once holds for one action only. The style change builds the blocks again, looks
    // for the missing file again and reports it again, so the list of messages grows to two.
    dialogs->AnswerMessage(message);
    Pick("Undead");
    EXPECT_EQ(dialogs->messages, (QStringList{message, message}));
}

TEST_F(SBWindowTest, ThousandsOfMissingClassFilesAreToldInAFewMessages)
{
    // A damaged file naming a thousand classes that have no file (each twice).
    CharacterW* sheet = Sheet(u"Ana"_s, u"Tinker 0"_s);
    // The sheet starts with "Tinker 0"; the loop adds 1999 rows whose numbers wrap at 1000, so i =
    // 1000 gives "Tinker 0" again. That makes 2000 rows with 1000 different names, each appearing
    // twice.
    for (int i = 1; i < 2000; ++i)
        sheet->Record().AddRow(u"ClassListBox"_s, {u"Tinker %1"_s.arg(i % 1000), u"1"_s});
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << HitDieTable::MissingClassMessage(u"Tinker %1"_s.arg(i));
    // Five classes are named in messages of their own, in the order of their rows, and the rest
    // are summed up: 1000 - 5 = 995. Counting rows instead of names would give a larger number.
    expected << u"The class files of 995 more classes could not be located either."_s;
    for (const QString& message : expected)
        dialogs->AnswerMessage(message);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    EXPECT_EQ(dialogs->messages, expected);
}

TEST_F(SBWindowTest, TheWindowIsAsWideAsThePrintablePage)
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
    // The setup is stored before the window exists, because the window takes its width from it
    // while opening.
    EasyPrefs::SetPrefString(u"PrinterSettings"_s, PageSettings::ToText(layout));
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    const int printable = qRound(layout.paintRect(QPageLayout::Point).width());
    // A4 is 595 points wide and two margins of 10 mm take about 57, which leaves roughly 538. The
    // window is then 596 wide and its field 556, both following the rounded printable width by a
    // fixed amount.
    EXPECT_EQ(Window()->width(), printable + 58);
    EXPECT_EQ(Window()->PrintSettings, PageSettings::ToText(layout));
    EXPECT_EQ(Control<TextArea>(Window(), u"SBEdit"_s)->width(), printable + 18);
}

TEST_F(SBWindowTest, TheClosePromptIsAskedOnce)
{
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    QPointer<SBWindow> w = Window();

    // Cancel hides the window, text and Window-menu entry kept.
    QString asked;
    // The answer must be waiting before close() is called, since the prompt is modal and close()
    // does not return until it is answered.
    AnswerSaveChanges("Cancel", &asked);
    // A close that is refused returns false and the window object lives on, merely hidden. The
    // Window menu entry is then the way to bring it back, as the next steps do.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(asked, u"Would you like to save this to a file before closing?"_s);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(EntryTexts().contains(u"Stat Block Text Output"_s));
    App::_ViewWindowName_Action(EntryTexts().indexOf(u"Stat Block Text Output"_s));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Titles(), QStringList{T("Ana")});

    // Closed again: no question.
    EXPECT_TRUE(w->close());
    // The closed window is deleted through a deferred event. No event loop is running here to
    // deliver it, so it is sent by hand; without this the QPointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(EntryTexts().contains(u"Stat Block Text Output"_s));

    // A new window asks again; "Save" with the file dialog cancelled behaves like "Cancel".
    App::BringToFront(CharacterW::FromWindow(App::Windows().value(0)));
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    w = Window();
    EXPECT_EQ(Titles(), QStringList{T("Ana")});
    AnswerSaveChanges("Save");
    // An empty file name stands for a cancelled file dialog. The window must not take that as
    // saved: it refuses to close and hides, just as it does after "Cancel".
    dialogs->AnswerSaveFile(QString());
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(SBWindowTest, AFailedSaveKeepsTheWindowAndAsksAgain)
{
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    QPointer<SBWindow> w = Window();
    const QString nowhere = appDir.path() + u"/no such folder/Ana.odt"_s;
    AnswerSaveChanges("Save");
    dialogs->AnswerSaveFile(nowhere);
    dialogs->AnswerMessage();
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(w);
    // A failed save differs from a cancelled one: the window stays visible and the question does
    // not count as asked, so the next close brings it up again.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs->messages.value(0).contains(u"\"Ana.odt\""_s)) << dialogs->messages.value(0).toStdString();

    // Asked again; a save that works closes the window.
    const QString path = appDir.path() + u"/Ana.odt"_s;
    AnswerSaveChanges("Save");
    dialogs->AnswerSaveFile(path);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

TEST_F(SBWindowTest, DontSaveClosesAndTheNextCommandOpensAFreshWindow)
{
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    // Undead is picked so that the Magazine style found later must come from a new window and
    // cannot be the old window's choice carried over.
    Pick("Undead");
    QPointer<SBWindow> w = Window();
    AnswerSaveChanges("DontSave");
    EXPECT_TRUE(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());

    App::BringToFront(CharacterW::FromWindow(App::Windows().value(0)));
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    EXPECT_EQ(Control<QComboBox>(Window(), u"FormatPU"_s)->currentText(), u"Magazine"_s);
    EXPECT_EQ(Titles(), QStringList{T("Ana")});
    EXPECT_FALSE(Window()->Closing);
}

namespace {
// The text poppler reads from a PDF, one entry per page.
QStringList PdfPages(const QString& path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // waitForFinished also returns false when the program could not be started, so a missing
    // pdftotext ends here too. The exit status is tested before the exit code because the code
    // means nothing after a crash.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (poppler-utils; scripts/deps.sh installs it): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the
    // last: "A\f" gives two pieces for one page. Just that piece is dropped; a page printed blank
    // at the end would still be counted and would fail the page count checks.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
} // namespace

TEST_F(SBWindowTest, TheStandardStyleEndsEachBlockWithTheSeparator)
{
    CharacterW* bo = Sheet(u"Bo"_s);
    bo->Record().SetText(u"FeatsEdit"_s, u"Power Attack\rCleave\rGreat Cleave\rDodge\rMobility\rSpring Attack\r"
                                         u"Whirlwind Attack\rCombat Expertise\rImproved Trip\rImproved Disarm\r"
                                         u"Weapon Focus (longsword)\rWeapon Specialization (longsword)"_s);
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforAllOpenCharacters"_s);
    Pick("QZ Standard");
    const StyledText& text = Window()->Text();
    // Each standard block is one plain run closed by the separator. Two sheets give two runs,
    // because neighbouring runs are not merged even though their style is the same.
    ASSERT_EQ(text.Runs().size(), 2u);
    for (const ::Run& r : text.Runs()) {
        EXPECT_EQ(r.style, RunStyle::Plain);
        EXPECT_TRUE(r.text.endsWith(StatBlock::kBlockSeparator));
    }
    EXPECT_TRUE(text.Runs()[0].text.startsWith(u"Ana\rFighter 1 / (Female Human)\rHitpoints: "_s))
        << text.Runs()[0].text.toStdString();
    EXPECT_TRUE(text.Runs()[1].text.startsWith(u"Bo\r"_s));
    // The long feats line was broken where the field wraps it: every line fits the field.
    EXPECT_FALSE(text.Runs()[1].text.contains(u"Feats: Power Attack, Cleave, Great Cleave, Dodge, Mobility, Spring "
                                              u"Attack, Whirlwind Attack, Combat Expertise, Improved Trip"_s));
    // Breaking the long line may add line ends but must not lose or change anything: with the line
    // ends taken out, this stretch has to read on as before, its blanks included.
    EXPECT_TRUE(QString(text.Runs()[1].text).remove(kCR).contains(u"Improved Disarm, Weapon Focus (longsword)"_s));
    auto* field = Control<TextArea>(Window(), u"SBEdit"_s);
    EXPECT_EQ(field->Text(), text.PlainText());
    (void)field->document()->size();
    // Line counts exist only after layout, which asking for the document's size forces. A count of
    // 1 means the field did not have to wrap the paragraph, so the breaks written into the text
    // are already narrow enough.
    for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
}

// A weapon's damage bonus typed "+1", as older layouts' files hold it, is already signed: every
// style shows the damage "1d8+1", not "1d8++1".
TEST_F(SBWindowTest, ADamageBonusTypedWithItsSignKeepsOneSign)
{
    CharacterW* sheet = Sheet(u"Ana"_s);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    struct Typed { const char* field; const char* text; };
    for (const Typed& t : {Typed{"WeaponNameEdit", "Longsword"}, Typed{"WeaponDamageEdit", "1d8"},
                           Typed{"WeaponDamageBonusEdit", "+1"}}) {
        auto* field = Control<QLineEdit>(sheet, QString::fromLatin1(t.field), 1);
        ASSERT_TRUE(ListTicks::ShowForHand(field));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field) << t.field;
        // Selecting everything first makes the typed text replace what the field holds; otherwise
        // it would be inserted beside the old value.
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Type(QString::fromLatin1(t.text));
        ASSERT_EQ(field->text(), QString::fromLatin1(t.text));
    }
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    ASSERT_TRUE(Window());
    struct Case { const char* style; const char* damage; };
    // The weapon is typed once and the same sheet is then rewritten in the three styles in turn.
    // Each places the damage differently, so each has its own expected phrase, while the doubled
    // sign is forbidden in all of them.
    for (const Case& c : {Case{"Magazine", "melee (1d8+1, Longsword)"}, Case{"Undead", " (1d8+1, Longsword)"},
                          Case{"QZ Standard", "Damage: Longsword 1d8+1 / "}}) {
        SCOPED_TRACE(c.style);
        Pick(c.style);
        const QString text = Window()->Text().PlainText();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.damage))) << text.toStdString();
        EXPECT_FALSE(text.contains(u"++"_s)) << text.toStdString();
    }
}

// An initiative modifier typed with its sign is one the Undead block explains: with a Dexterity of 4
// (-3), "+1" typed as the modifier gives "Init -2 (-3 Dex, +1 Other)", as "1" does, "＋1" typed in
// full-width keeps its own sign, "+0" adds no Other, and "−1" gives "Init -4 (-3 Dex, −1 Other)".
// Each block is made by Ctrl+E from the sheet, the style chosen by the keys.
namespace {
// The window beside sheets that work out their figures by the shipped startup rules, each window
// with its menu bar, whose shortcuts the keys reach.
class SBWindowWithRules : public SBWindowTest {
protected:
    void SetUp() override
    {
        SBWindowTest::SetUp();
        AppShell::Instance().SetWindowMenuBars(true);
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against sheets that lack their rules. TearDown is still called.
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
    void TearDown() override
    {
        SBWindowTest::TearDown();
        // The rules are read into state shared by the whole process; clearing them keeps them from
        // reaching tests that expect sheets without rules.
        StartupItems::Reset();
    }
};
} // namespace

TEST_F(SBWindowWithRules, AnInitiativeModifierTypedWithItsSignIsExplainedInTheUndeadBlock)
{
    CharacterW* sheet = Sheet(u"Ana"_s);
    // An ASSERT inside a lambda leaves just the lambda, not the test. The calls are therefore
    // wrapped in ASSERT_NO_FATAL_FAILURE, which stops the test when typing into a field went
    // wrong.
    const auto typeInto = [&](const char* field, const QString& text) {
        auto* edit = Control<QLineEdit>(sheet, QString::fromLatin1(field));
        ASSERT_TRUE(ListTicks::ShowForHand(edit));
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), edit) << field;
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Type(text);
        ASSERT_EQ(edit->text(), text) << field;
    };
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_NO_FATAL_FAILURE(typeInto("DEXbaseEdit", u"4"_s));
    // A score of 4 gives (4 - 10) / 2 = -3. Checking it here proves that the rules are at work
    // before the totals below rely on it.
    ASSERT_EQ(Control<QLineEdit>(sheet, u"InitDexModEdit"_s)->text(), u"-3"_s);

    struct Case { const char* misc; const char* total; const char* init; };
    // Each total is the typed modifier added to -3: with 1 it is -2, with 0 it stays -3, with
    // minus 1 it is -4. The total is shown with an ordinary minus, whereas the explanation repeats
    // the sign as it was typed.
    const Case cases[] = {
        {"+1", "-2", "; Init -2 (-3 Dex, +1 Other); "},
        {"1", "-2", "; Init -2 (-3 Dex, +1 Other); "},
        {"\uFF0B1", "-2", "; Init -2 (-3 Dex, \uFF0B1 Other); "},
        {"+0", "-3", "; Init -3 (-3 Dex); "},
        {"\u22121", "-4", "; Init -4 (-3 Dex, \u22121 Other); "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.misc);
        ASSERT_TRUE(ListKeys::Activate(sheet));
        ASSERT_NO_FATAL_FAILURE(typeInto("InitMiscModEdit", QString::fromUtf8(c.misc)));
        EXPECT_EQ(Control<QLineEdit>(sheet, u"InitTotalEdit"_s)->text(), QLatin1String(c.total));
        // The length of the text so far marks where the next block begins. Without it the second
        // case could pass on the first one's block, as both expect the same words.
        const qsizetype before = Window() ? Window()->Text().PlainText().size() : 0;
        ListKeys::Key(Qt::Key_E, Qt::ControlModifier);
        ASSERT_TRUE(Window());
        auto* style = Control<QComboBox>(Window(), u"FormatPU"_s);
        // The window opens in the Magazine style, so the first round changes it by keyboard, which
        // rewrites the text; the offset is 0 then and the whole text is examined. Later rounds
        // find Undead already chosen and append to it.
        if (style->currentText() != u"Undead"_s) {
            ASSERT_TRUE(ListKeys::Activate(Window()));
            ASSERT_TRUE(ListKeys::TabTo(style));
            ListKeys::Type(u"U"_s);
            ASSERT_EQ(style->currentText(), u"Undead"_s);
        }
        const QString text = Window()->Text().PlainText();
        const QString block = text.mid(before);
        EXPECT_TRUE(block.contains(QString::fromUtf8(c.init))) << block.toStdString();
    }
}

TEST_F(SBWindowTest, TheWindowReadsTheSpellFilesAsItOpens)
{
    CharacterW* sheet = Sheet(u"Ana"_s, u"Cleric"_s);
    ControlRecord& r = sheet->Record();
    r.AddRow(u"SpellListBox"_s, {u"Cleric"_s, QString(), u"3"_s, u"2"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s,
                                 u"-"_s, u"-"_s, u"-"_s});
    // A spell group takes four rows: the one with the class name and its counts, added above, and
    // three more, left empty here.
    for (int i = 0; i < 3; ++i)
        r.AddRow(u"SpellListBox"_s, QStringList(12, QString()));
    // The sheet names two spells without their levels and a domain without its spells. That Light
    // prints under 0, Bless under 1 and Magic Weapon appears at all comes from the spell files the
    // window has read.
    r.SetText(u"SpellListEdit"_s, u"Bless. Allies gain +1.\rLight. Object shines.\rWar Domain\u2014"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    EXPECT_GT(Window()->Spells().SpellsByDomain.size(), 20);
    EXPECT_TRUE(Window()->Text().PlainText().contains(u"\r   Cleric Spells Prepared (3/2; base DC =  + spell level): "
                                                      u"0\u2014Light; 1\u2014Bless, Magic Weapon*\r* Domain Spell. "
                                                      u"Domain: War("_s))
        << Window()->Text().PlainText().toStdString();
}

TEST_F(SBWindowTest, SaveAsWritesTheStyledText)
{
    Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    auto* save = Control<QPushButton>(Window(), u"SaveButton"_s);
    EXPECT_TRUE(save->isEnabled());
    dialogs->AnswerSaveFile(QString());
    save->click(); // cancelled: nothing
    const QString path = appDir.path() + u"/Ana.html"_s;
    dialogs->AnswerSaveFile(path);
    save->click();
    EXPECT_TRUE(QString::fromUtf8(TestEnv::ReadFile(path)).contains(u"font-weight:700; color:#000000;\">"_s + T("Ana")));
    EXPECT_TRUE(dialogs->proposedNames.value(0).isEmpty());

    dialogs->AnswerSaveFile(appDir.path() + u"/no such folder/Ana.html"_s);
    dialogs->AnswerMessage();
    save->click();
    // The first message recorded in the whole test is this one, so neither the cancelled save nor
    // the successful one before it raised a message.
    EXPECT_EQ(dialogs->messages.value(0),
              u"The file \"Ana.html\" could not be saved: its folder is missing. Nothing was changed on disk."_s);
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(SBWindowTest, PrintingAllOpenCharactersGivesEachBlockItsOwnPages)
{
    // Opened in reverse, the sheets stand Ana, Bo, Cade from front to back, which is the order
    // expected of the pages.
    for (const QString& name : {u"Cade"_s, u"Bo"_s, u"Ana"_s})
        Sheet(name);
    App::ChooseMenuItem(u"GenerateStatBlockforAllOpenCharacters"_s);
    Pick("QZ Standard");
    auto* print = Control<QPushButton>(Window(), u"PrintButton"_s);
    dialogs->AnswerPrintCancel();
    print->click(); // cancelled: nothing

    const QString pdf = appDir.path() + u"/blocks.pdf"_s;
    dialogs->AnswerPrintToPdf(pdf);
    print->click();
    // The print dialog is handed the window's own page setup, so it starts from the page the
    // field's width was taken from.
    EXPECT_EQ(dialogs->printSettings.value(0), Window()->PrintSettings);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const QString names[] = {u"Ana"_s, u"Bo"_s, u"Cade"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i].trimmed().section(u'\n', 0, 0).trimmed(), names[i]);
        EXPECT_TRUE(pages[i].contains(u"Hitpoints:"_s));
        EXPECT_TRUE(pages[i].contains(u"Challenge Rating:"_s));
    }

    // The styled blocks print as one run.
    Pick("Magazine");
    const QString styled = appDir.path() + u"/styled.pdf"_s;
    dialogs->AnswerPrintToPdf(styled);
    print->click();
    const QStringList one = PdfPages(styled);
    // The window still covers all characters, but Magazine blocks carry no separator to start a
    // new page at. The first and last names on one page show that nothing was split or left out.
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].contains(u"Ana, female human Ftr1:"_s));
    EXPECT_TRUE(one[0].contains(u"Cade, female human Ftr1:"_s));
}

namespace {
// A word poppler found in a PDF, with its box in points.
struct PrintedWord {
    // Counted from 1; PrintedLines relies on that to pick the first page.
    int page;
    QRectF box;
    QString text;
};

QList<PrintedWord> PrintedWords(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext -bbox failed";
        return {};
    }
    QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Fonts join some letter pairs into one glyph, which poppler gives back as one character.
    const std::pair<const char16_t*, const char*> ligatures[] = {
        {u"\uFB00", "ff"}, {u"\uFB01", "fi"}, {u"\uFB02", "fl"}, {u"\uFB03", "ffi"}, {u"\uFB04", "ffl"}};
    // The field's text has separate letters, so joined glyphs are spelled out before parsing;
    // otherwise a word with "fi" in it would differ from the same word on screen.
    for (const auto& [glyph, letters] : ligatures)
        html.replace(QString::fromUtf16(glyph), QLatin1String(letters));
    // The pattern matches either the start of a page or a word with its four coordinates. Taking
    // both in one pass keeps them in document order, so a word belongs to the page whose tag was
    // met last.
    static const QRegularExpression word(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<PrintedWord> out;
    int page = 0;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(u"<page"_s)) {
            ++page;
            continue;
        }
        out.append({page, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                    m.captured(5)});
    }
    return out;
}

// The text of each printed line of the first page, top to bottom, without blanks (words whose tops
// lie within a point of each other make one line).
QStringList PrintedLines(const QList<PrintedWord>& words)
{
    QList<PrintedWord> first;
    for (const PrintedWord& w : words)
        if (w.page == 1)
            first << w;
    std::stable_sort(first.begin(), first.end(), [](const PrintedWord& a, const PrintedWord& b) {
        // Words on one line may differ slightly in height when their styles differ. Tops up to a
        // point apart are treated as equal and ordered from the left; larger differences order
        // from the top.
        return qAbs(a.box.top() - b.box.top()) > 1 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    QStringList lines;
    // A start far above the page makes the first word open a line, so lines.last() is never called
    // on an empty list. With tops of 40, 40.4 and 52, the first two words share a line and the
    // third starts another.
    double top = -100;
    for (const PrintedWord& w : first) {
        if (qAbs(w.box.top() - top) > 1) {
            lines << QString();
            top = w.box.top();
        }
        lines.last() += w.text;
    }
    return lines;
}

// The text of each display line of the field, as the user sees them, without blanks; empty lines
// left out.
QStringList ShownLines(QTextDocument* document)
{
    (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
    QStringList lines;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            // A line's start is counted within its own paragraph, which is why the text is cut
            // from the block and not from the whole document.
            const QTextLine line = b.layout()->lineAt(i);
            QString text = b.text().mid(line.textStart(), line.textLength());
            // Blanks are dropped because the printed side is joined from words without them, and
            // U+200B because it marks a place to wrap and is not printed.
            text.remove(QRegularExpression(u"[\\s\u200B]"_s));
            if (!text.isEmpty())
                lines << text;
        }
    return lines;
}
} // namespace

TEST_F(SBWindowTest, PrintedLinesAreTheFieldsLinesAndEndInsideThePrintableArea)
{
    // A fresh install: no page setup stored. The new one has the platform's margins.
    const QPageLayout fresh = PageSettings::Default();
    const QMarginsF margins = fresh.margins(QPageLayout::Point);
    // The smallest of the four being above zero proves that all of them are, so the printable area
    // is smaller than the sheet of paper on every side.
    EXPECT_GT(std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}), 0);
    CharacterW* sheet = Sheet(u"Aldric"_s);
    ControlRecord& r = sheet->Record();
    QStringList feats;
    for (int i = 1; i <= 40; ++i)
        feats << u"Weapon Focus (weapon number %1)"_s.arg(i);
    r.SetText(u"FeatsEdit"_s, feats.join(kCR));
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    SBWindow* w = Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->PrintSettings, PageSettings::ToText(fresh));
    auto* field = Control<TextArea>(w, u"SBEdit"_s);

    // As the window opened (as wide as the printable area), then wider than the paper.
    for (const int width : {0, 1400}) {
        // A width of 0 stands for leaving the window as it opened; 1400 makes the field wider than
        // the paper, so its lines must be shrunk to fit while still breaking at the same words.
        SCOPED_TRACE(width);
        if (width > 0) {
            w->resize(width, w->height());
            QCoreApplication::processEvents();
        }
        const QString pdf = appDir.path() + u"/block%1.pdf"_s.arg(width);
        dialogs->AnswerPrintToPdf(pdf);
        Control<QPushButton>(w, u"PrintButton"_s)->click();
        const QList<PrintedWord> words = PrintedWords(pdf);
        // The lower limits on words and lines keep the comparisons from passing on an empty page
        // or an empty field.
        ASSERT_GT(words.size(), 50);
        const QStringList shown = ShownLines(field->document());
        ASSERT_GT(shown.size(), 5);
        EXPECT_EQ(PrintedLines(words), shown);
        // Half a point of slack on each side absorbs rounding in the reported word boxes.
        const QRectF printable = fresh.paintRect(QPageLayout::Point).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const PrintedWord& word : words)
            EXPECT_TRUE(printable.contains(word.box)) << word.text.toStdString();
    }
}

// Quitting asks the stat block's question among the sheets' before anything closes. A Cancel
// leaves it on screen with its text, not stepped aside as its own close does; a Save writes the
// text once every window was answered, and then everything closes.
TEST_F(SBWindowTest, QuitAsksItsQuestionBeforeAnythingCloses)
{
    const QPointer<CharacterW> ana = Sheet(u"Ana"_s);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    QPointer<SBWindow> w = Window();
    const QString text = w->findChild<TextArea*>()->Text();

    QString asked;
    AnswerSaveChanges("Cancel", &asked);
    // One answer is queued although two windows could ask. Cancel at the first question ends the
    // quit, so the sheet's question does not come up.
    EXPECT_FALSE(App::Quit());
    EXPECT_EQ(asked, u"Would you like to save this to a file before closing?"_s);
    ASSERT_TRUE(w && ana);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ana->isVisible());
    EXPECT_EQ(w->findChild<TextArea*>()->Text(), text);

    const QString path = appDir.path() + u"/Ana.odt"_s;
    QStringList questions;
    bool writtenBeforeTheLast = false;
    for (const char* answer : {"Save", "DontSave"})
        dialogs->AnswerModal([&, answer](QWidget* d) {
            questions << Control<QLabel>(d, u"InfoText"_s)->text();
            // Looks for the file at each question and remembers whether it was ever there. It must
            // stay false: had the text been written early, a Cancel at the sheet's question would
            // leave a file behind from a quit that did not happen.
            writtenBeforeTheLast = writtenBeforeTheLast || QFileInfo::exists(path);
            Control<QPushButton>(d, QString::fromLatin1(answer))->click();
        });
    dialogs->AnswerSaveFile(path);
    EXPECT_TRUE(App::Quit());
    EXPECT_EQ(questions, (QStringList{u"Would you like to save this to a file before closing?"_s,
                                      u"Would you like to save changes to Ana before closing?"_s}));
    EXPECT_FALSE(writtenBeforeTheLast);
    EXPECT_GT(QFileInfo(path).size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w || ana);
}
