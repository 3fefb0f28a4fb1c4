#include "editors/lists/SkillListCustomWindow.h"
#include "rulesdata/SkillList.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/NamedPipe.h"
#include "core/MacRoman.h"
#include "core/OutsideFiles.h"

#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "rulesdata/RulesDataTestEnv.h"
#include "shell/WindowFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {
struct Skill {
    bool active;
    const char* ability;
    const char* name;
};

QList<SkillRecord> Records(std::initializer_list<Skill> skills)
{
    QList<SkillRecord> out;
    for (const Skill& s : skills)
        out << SkillRecord{s.active, QString::fromLatin1(s.ability), QString::fromLatin1(s.name)};
    return out;
}
} // namespace

class SkillListCustomWindowTest : public RulesDataTest {
protected:
    QString ListPath() const { return UserPath(QStringLiteral("SkillsList")); }

    // Rows of the editor as "flag,ability,name", as the file would hold them.
    static QStringList Rows(QWidget* w)
    {
        auto* list = Control<ListBox>(w, QStringLiteral("SkillsListBox"));
        QStringList rows;
        for (int r = 0; r < list->ListCount(); ++r)
            rows << (list->CellCheck(r, 0) ? QStringLiteral("X,") : QStringLiteral("0,")) + list->Cell(r, 1)
                    + QLatin1Char(',') + list->Cell(r, 2);
        return rows;
    }
    static void TypeSkill(QWidget* w, const QString& name, int ability)
    {
        if (ability >= 0)
            Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), ability)->click();
        QTest::keyClicks(Control<QLineEdit>(w, QStringLiteral("SkillEdit")), name);
    }
    // The user types `name` over the skill field with key ability `ability` (0 for STR, 3 for INT)
    // clicked, and adds it by Return or a click on Add. A refused name is told in one message
    // holding the name in quotes and each of `why`, and stays in the field to be corrected; an
    // added one empties the field and ends `rows` (the editor's rows) as the file will hold it.
    void AddByHand(QWidget* w, int ability, const QString& name, bool byReturn, const QStringList& why,
                   QStringList* rows)
    {
        static const char* const kAbilities[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
        auto* edit = Control<QLineEdit>(w, QStringLiteral("SkillEdit"));
        QTest::mouseClick(Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), ability), Qt::LeftButton);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        ListKeys::Type(name);
        ASSERT_EQ(edit->text(), name);
        const qsizetype shown = dialogs->messages.size();
        if (!why.isEmpty())
            dialogs->AnswerMessage();
        if (byReturn)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("AddSkillButton")), Qt::LeftButton);
        ASSERT_EQ(dialogs->Pending(), 0);
        if (!why.isEmpty()) {
            ASSERT_EQ(dialogs->messages.size(), shown + 1);
            const QString told = dialogs->messages.last();
            for (const QString& part : why + QStringList{u'"' + name + u'"'})
                EXPECT_TRUE(told.contains(part)) << told.toStdString();
            EXPECT_EQ(edit->text(), name); // kept to be corrected
        } else {
            EXPECT_EQ(dialogs->messages.size(), shown);
            EXPECT_EQ(edit->text(), QString());
            *rows << QStringLiteral("X,") + QLatin1String(kAbilities[ability]) + u',' + name;
        }
        EXPECT_EQ(Rows(w), *rows);
    }
    // Closes the editor; true when it closed (and was destroyed).
    static bool Close(QPointer<QWidget>& w)
    {
        const bool closed = w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (closed)
            EXPECT_TRUE(w.isNull());
        return closed;
    }
};

TEST_F(SkillListCustomWindowTest, EditorAddsUnticksReordersDeletesAndWritesOnClose)
{
    TestEnv::WriteFile(ListPath(), CrLines({kOgc, "X,STR,Climb", "#note", "X,DEX,Hide", "Z,INT,Appraise", "X,WIS,Spot"}));
    QPointer<QWidget> w = new SkillListCustomWindow();
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Customize Skill List"));
    EXPECT_EQ(w->y(), 165);
    EXPECT_EQ(Rows(w), (QStringList{"X,STR,Climb", "X,DEX,Hide", "0,INT,Appraise", "X,WIS,Spot"}));
    auto* list = Control<ListBox>(w, QStringLiteral("SkillsListBox"));

    TypeSkill(w, QStringLiteral("Swim"), 0);
    Control<QPushButton>(w, QStringLiteral("AddSkillButton"))->click();
    TypeSkill(w, QStringLiteral("Bluff"), 5);
    QTest::keyClick(Control<QLineEdit>(w, QStringLiteral("SkillEdit")), Qt::Key_Return);
    EXPECT_EQ(Control<QLineEdit>(w, QStringLiteral("SkillEdit"))->text(), QString());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), i)->isChecked());

    list->SetCellCheck(1, 0, false); // untick Hide
    list->SetListIndex(5);           // Bluff up to the top, then one down
    for (int i = 0; i < 5; ++i)
        Control<LittleArrows>(w, QStringLiteral("MoveSkillButtons"))->ClickUp();
    EXPECT_EQ(list->ListIndex(), 0);
    Control<LittleArrows>(w, QStringLiteral("MoveSkillButtons"))->ClickDown();
    EXPECT_EQ(list->ListIndex(), 1);
    list->SetListIndex(3); // Appraise
    Control<QPushButton>(w, QStringLiteral("DeleteSkillButton"))->click();
    EXPECT_EQ(Rows(w), (QStringList{"X,STR,Climb", "X,CHA,Bluff", "0,DEX,Hide", "X,WIS,Spot", "X,STR,Swim"}));

    // Text left in the field is not added.
    TypeSkill(w, QStringLiteral("Jump"), 0);
    ASSERT_TRUE(Close(w));
    EXPECT_EQ(TestEnv::ReadFile(ListPath()),
              CrLines({kOgc, "X,STR,Climb", "X,CHA,Bluff", "0,DEX,Hide", "X,WIS,Spot", "X,STR,Swim"}));
    // What a new character sheet takes from the list: exactly the active skills, in order.
    EXPECT_EQ(SkillList::ReadActive(),
              Records({{true, "STR", "Climb"}, {true, "CHA", "Bluff"}, {true, "WIS", "Spot"}, {true, "STR", "Swim"}}));
}

TEST_F(SkillListCustomWindowTest, AddingNeedsANameAndAnAbilityAndRefusesCommas)
{
    QPointer<QWidget> w = new SkillListCustomWindow();
    auto* edit = Control<QLineEdit>(w, QStringLiteral("SkillEdit"));

    TypeSkill(w, QStringLiteral("Climb"), -1); // no key ability: nothing, text kept
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("Climb"));
    EXPECT_TRUE(Rows(w).isEmpty());

    edit->clear();
    Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), 3)->click(); // empty name: nothing
    Control<QPushButton>(w, QStringLiteral("AddSkillButton"))->click();
    EXPECT_TRUE(Rows(w).isEmpty());

    dialogs->AnswerMessage(QStringLiteral("The name \"Knowledge (arcana, planes)\" cannot be used. A skill name cannot "
                                          "contain \",\": the lists that keep it separate their fields with it."));
    QTest::keyClicks(edit, QStringLiteral("Knowledge (arcana, planes)"));
    Control<QPushButton>(w, QStringLiteral("AddSkillButton"))->click();
    EXPECT_TRUE(Rows(w).isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("Knowledge (arcana, planes)")); // kept to be corrected
    EXPECT_TRUE(Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), 3)->isChecked());

    // Up, Down and Delete without a selection change nothing; Up on the first and Down on the last neither.
    edit->clear();
    TypeSkill(w, QStringLiteral("Appraise"), 3);
    QTest::keyClick(edit, Qt::Key_Return);
    TypeSkill(w, QStringLiteral("Balance"), 2);
    QTest::keyClick(edit, Qt::Key_Return);
    auto* list = Control<ListBox>(w, QStringLiteral("SkillsListBox"));
    auto* arrows = Control<LittleArrows>(w, QStringLiteral("MoveSkillButtons"));
    list->SetListIndex(-1);
    arrows->ClickUp();
    arrows->ClickDown();
    Control<QPushButton>(w, QStringLiteral("DeleteSkillButton"))->click();
    list->SetListIndex(0);
    arrows->ClickUp();
    list->SetListIndex(1);
    arrows->ClickDown();
    EXPECT_EQ(Rows(w), (QStringList{"X,INT,Appraise", "X,DEX,Balance"}));
    delete w;
}

// A skill's name is a field of the skill list, a cell of a character's skill rows and of a race
// file's skill adjustments (both separated by ";"), and a whole line of a class or creature class
// file's skill sections. Typed, with a key ability clicked and Add clicked, a name one of them could
// not give back is refused, saying why, and stays in the field; every other name is added as typed
// and written so.
TEST_F(SkillListCustomWindowTest, AddRefusesANameTheFilesCannotKeepSayingWhy)
{
    QPointer<QWidget> w = new SkillListCustomWindow();
    ASSERT_TRUE(ListKeys::Activate(w));
    struct Case {
        const char* what;
        QString name;
        const char* why; // "" when added
    };
    const Case cases[] = {
        {"a letter MacRoman lacks", QString::fromUtf8("Плавание"), "cannot hold the character \"П\" (U+041F)"},
        {"a ';'", QStringLiteral("Craft;Wood"), "cannot contain \";\""},
        {"a ','", QStringLiteral("Knowledge (arcana, planes)"), "cannot contain \",\""},
        {"the end of a class's skills", QStringLiteral("EndClassSkills"), "mark their sections"},
        {"a class file's marker", QStringLiteral("HitDieStart"), "mark their sections"},
        {"a creature class file's marker", QStringLiteral("CreatureSkillPointsEnd"), "mark their sections"},
        {"brackets", QStringLiteral("Craft (Wood)"), ""},
        {"MacRoman accents", QString::fromUtf8("Connaître (Élève)"), ""},
        {"a marker's words in a name", QStringLiteral("EndClassSkills Lore"), ""},
    };
    QStringList added;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddByHand(w, 3, c.name, false, *c.why ? QStringList{QString::fromUtf8(c.why)} : QStringList(), &added);
    }
    ASSERT_TRUE(Close(w));
    QStringList lines{kOgc};
    lines << added;
    EXPECT_EQ(TestEnv::ReadFile(ListPath()), MacRoman::Encode(lines.join(u'\r') + u'\r'));
}

// The race and class files and the sheets find a skill by its name alone, compared as written: a
// second "Climb" took the race adjustment meant for it onto the first, and a class skill ticked on it
// came back ticked on both. A name the list already holds, ticked or not, listed in the file or added
// a moment ago, typed with a key ability clicked and added by a click on Add or by Return, is refused,
// saying why with the name, and stays in the field; a name that differs in letter case or by a blank
// is another skill to every reader, and is added.
TEST_F(SkillListCustomWindowTest, AddRefusesANameTheListAlreadyHoldsSayingWhy)
{
    TestEnv::WriteFile(ListPath(), CrLines({kOgc, "X,STR,Climb", "0,DEX,Hide", "X,INT,Knowledge (arcana)"}));
    QPointer<QWidget> w = new SkillListCustomWindow();
    ASSERT_TRUE(ListKeys::Activate(w));
    struct Case {
        const char* what;
        QString name;
        bool byReturn; // else a click on Add
        bool refused;
    };
    const Case cases[] = {
        {"a ticked skill of the file", QStringLiteral("Climb"), false, true},
        {"the same by Return", QStringLiteral("Climb"), true, true},
        {"an unticked skill of the file", QStringLiteral("Hide"), false, true},
        {"a skill with brackets", QStringLiteral("Knowledge (arcana)"), true, true},
        {"another letter case", QStringLiteral("climb"), false, false},
        {"a trailing blank", QStringLiteral("Hide "), true, false},
        {"a new skill", QStringLiteral("Swim"), false, false},
        {"the skill just added", QStringLiteral("Swim"), true, true},
    };
    QStringList rows = Rows(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddByHand(w, 0, c.name, c.byReturn,
                  c.refused ? QStringList{QStringLiteral("already holds \"") + c.name + u'"',
                                          QStringLiteral("would be taken for the first")}
                            : QStringList(),
                  &rows);
    }
    ASSERT_TRUE(Close(w));
    QStringList lines{kOgc};
    lines << rows;
    EXPECT_EQ(TestEnv::ReadFile(ListPath()), MacRoman::Encode(lines.join(u'\r') + u'\r'));
}

TEST_F(SkillListCustomWindowTest, MissingFileOpensEmptyAndClosingWritesTheHeader)
{
    QPointer<QWidget> w = new SkillListCustomWindow();
    EXPECT_TRUE(Rows(w).isEmpty());
    ASSERT_TRUE(Close(w));
    EXPECT_EQ(TestEnv::ReadFile(ListPath()), CrLines({kOgc}));
}

TEST_F(SkillListCustomWindowTest, AFailedWriteIsReportedAndTheWindowCanStayOpen)
{
    TestEnv::WriteFile(ListPath(), CrLines({kOgc, "X,STR,Climb"}));
    QPointer<QWidget> w = new SkillListCustomWindow();
    w->show();
    // The user data folder disappears while the window is open, and a file takes its place.
    ASSERT_TRUE(QDir(DataDir() + QStringLiteral("/UserData")).removeRecursively());
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData"), "not a folder");

    QString asked;
    dialogs->AnswerModal([&](QWidget* q) {
        asked = ControlText(q, QStringLiteral("Message"));
        Control<QPushButton>(q, QStringLiteral("CancelButton"))->click(); // "Keep Open"
    });
    EXPECT_FALSE(Close(w));
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(asked, QStringLiteral("The file \"SkillsList\" could not be saved: its folder is missing or cannot be "
                                    "written. Nothing was changed on disk. Close the window anyway and lose your "
                                    "changes?"));
    EXPECT_EQ(Rows(w), QStringList{"X,STR,Climb"});

    dialogs->AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("OkayButton"))->click(); });
    EXPECT_TRUE(Close(w));
}

TEST_F(SkillListCustomWindowTest, CustomizeMenuGetsTheRealWindow)
{
    ASSERT_TRUE(WindowFactory::IsRegistered<SkillListCustomWindow>());
    QPointer<QWidget> w = WindowFactory::Get<SkillListCustomWindow>();
    ASSERT_TRUE(qobject_cast<SkillListCustomWindow*>(w));
    EXPECT_EQ(WindowFactory::Get<SkillListCustomWindow>(), w.data());
    ASSERT_TRUE(Close(w));
    EXPECT_EQ(WindowFactory::Existing<SkillListCustomWindow>(), nullptr);
}

TEST_F(SkillListCustomWindowTest, ShippedListSurvivesOpeningAndClosingTheEditorUnchanged)
{
    CopyShippedData();
    const QByteArray shipped = TestEnv::ReadFile(ListPath());
    ASSERT_FALSE(shipped.isEmpty());
    const QList<SkillRecord> active = SkillList::ReadActive();
    ASSERT_FALSE(active.isEmpty());
    for (const SkillRecord& s : active) {
        EXPECT_FALSE(s.name.isEmpty());
        EXPECT_TRUE(QStringList({"STR", "CON", "DEX", "INT", "WIS", "CHA"}).contains(s.ability)) << s.name.toStdString();
    }
    QPointer<QWidget> w = new SkillListCustomWindow();
    ASSERT_TRUE(Close(w));
    EXPECT_EQ(TestEnv::ReadFile(ListPath()), shipped);
}

// A skill list file the editor refused to read (too large, or no regular file) opened as an empty
// list, which closing wrote over it: a 4 MB list became a few bytes. Now the window says so once and
// writes the file only when the user changed the list and agrees to replace the file.
TEST_F(SkillListCustomWindowTest, ARefusedListFileIsWrittenOverOnlyAfterAChangeTheUserConfirms)
{
    enum class Answer { None, DontReplace, Replace };
    struct Case {
        const char* what;
        bool pipe; // else a file one byte above the limit
        bool change;
        Answer answer;
        bool replaced; // the file now holds the list shown
    };
    const Case cases[] = {
        {"too large, closed unchanged", false, false, Answer::None, false},
        {"too large, changed, not replaced", false, true, Answer::DontReplace, false},
        {"too large, changed, replaced", false, true, Answer::Replace, true},
        {"a pipe, closed unchanged", true, false, Answer::None, false},
        {"a pipe, changed, not replaced", true, true, Answer::DontReplace, false},
    };
    const qint64 tooLarge = OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ListPath());
        std::unique_ptr<NamedPipe> pipe;
        if (c.pipe) {
            pipe = std::make_unique<NamedPipe>(ListPath());
        } else {
            QFile f(ListPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(tooLarge));
        }
        const OutsideFiles::Refusal why = c.pipe ? OutsideFiles::Refusal::NotAFile : OutsideFiles::Refusal::TooLarge;
        dialogs->AnswerMessage(OutsideFiles::RefusalMessage(ListPath(), OutsideFiles::Kind::RulesData, why)
                               + QStringLiteral(" It stays as it is unless you change the list and agree to replace "
                                                "the file."));
        QPointer<QWidget> w = new SkillListCustomWindow();
        EXPECT_EQ(dialogs->Pending(), 0);
        if (c.change) {
            TypeSkill(w, QStringLiteral("Climb"), 0);
            Control<QPushButton>(w, QStringLiteral("AddSkillButton"))->click();
        }
        QString asked;
        if (c.answer != Answer::None) {
            dialogs->AnswerModal([&](QWidget* q) {
                asked = ControlText(q, QStringLiteral("Message"));
                Control<QPushButton>(q, QString::fromLatin1(c.answer == Answer::Replace ? "OkayButton" : "CancelButton"))
                    ->click();
            });
        }
        ASSERT_TRUE(Close(w));
        if (c.answer != Answer::None)
            EXPECT_EQ(asked, OutsideFiles::RefusalMessage(ListPath(), OutsideFiles::Kind::RulesData, why)
                                 + QStringLiteral(" Replace it with the list shown?"));
        if (c.replaced) {
            EXPECT_EQ(TestEnv::ReadFile(ListPath()), CrLines({kOgc, "X,STR,Climb"}));
        } else if (c.pipe) {
            EXPECT_FALSE(QFileInfo(ListPath()).isFile());
        } else {
            EXPECT_EQ(QFileInfo(ListPath()).size(), tooLarge);
        }
        EXPECT_EQ(dialogs->Pending(), 0);
    }
}

// The Active ticks turn over by the user's hand (a click on the box, a double-click on it, Space),
// once each, and closing writes them: the skills a new sheet takes follow.
TEST_F(SkillListCustomWindowTest, ActiveTicksTurnOverByHandAndClosingWritesThem)
{
    TestEnv::WriteFile(ListPath(), CrLines({kOgc, "X,STR,Climb", "0,DEX,Hide", "X,WIS,Spot"}));
    QPointer<QWidget> w = new SkillListCustomWindow();
    auto* list = Control<ListBox>(w, QStringLiteral("SkillsListBox"));
    ASSERT_TRUE(ListTicks::ShowForHand(list));
    QStringList expected = Rows(w);
    int row = 0;
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        SCOPED_TRACE(g.name);
        g.work(list, row, 0);
        expected[row][0] = expected[row][0] == u'X' ? u'0' : u'X';
        EXPECT_EQ(Rows(w), expected);
        ++row;
    }
    EXPECT_EQ(expected, (QStringList{"0,STR,Climb", "X,DEX,Hide", "0,WIS,Spot"}));
    ASSERT_TRUE(Close(w));
    EXPECT_EQ(TestEnv::ReadFile(ListPath()), CrLines({kOgc, "0,STR,Climb", "X,DEX,Hide", "0,WIS,Spot"}));
    EXPECT_EQ(SkillList::ReadActive(), Records({{true, "DEX", "Hide"}}));
}
