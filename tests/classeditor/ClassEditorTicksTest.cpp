// The class editor's marks and boxes worked by hand: a class mark and a cross-class mark turn over
// by a click on the box, a double-click on it and Space, each takes the other mark off, and Save
// writes the marks; a proficiency box ticked by a click saves and loads back as itself.
#include "ClassEditorTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "platform/TextArea.h"
#include "rulesdata/Sections.h"

TEST_F(ClassEditorTest, SkillMarksTickByHandExcludeEachOtherAndSave)
{
    // The class is in the class menu list: no menu-list editor opens at the save.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* skills = List(w, "SkillListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    QTest::keyClicks(Edit(w, "ClassNameEdit"), QStringLiteral("Mystic"));
    const auto marks = [skills](int row) {
        return QString(skills->CellCheck(row, 0) ? QLatin1Char('C') : QLatin1Char('.'))
               + (skills->CellCheck(row, 1) ? QLatin1Char('X') : QLatin1Char('.'));
    };
    struct Step {
        int column; // 0 class, 1 cross-class
        const char* marks; // afterwards
    };
    const Step steps[] = {{0, "C."}, {1, ".X"}, {0, "C."}, {0, ".."}, {1, ".X"}};
    int row = 0;
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << g.name << ", row " << row << ", column " << s.column);
            g.work(skills, row, s.column);
            EXPECT_EQ(marks(row), QString::fromLatin1(s.marks));
        }
        ++row;
    }
    ListTicks::ClickTick(skills, row, 0);
    EXPECT_EQ(marks(row), QStringLiteral("C."));

    QTest::mouseClick(Button(w, "SaveClassFileButton"), Qt::LeftButton);
    const QString saved = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))));
    const QString expected = QStringLiteral("StartClassSkills\r%1\rEndClassSkills\rStartCrossClassSkills\r%2\r%3\r%4\r"
                                            "EndCrossClassSkills\r")
                                 .arg(skills->Cell(3, 2), skills->Cell(0, 2), skills->Cell(1, 2), skills->Cell(2, 2));
    EXPECT_TRUE(saved.contains(expected)) << QString(saved).replace(u'\r', u'\n').toStdString();
}

// By the keyboard alone: Tab to the skill marks, Down to a skill, Right to its "XClass", Space;
// Left to "Class", Space (the cross-class mark goes off); Tab to Save, Space.
TEST_F(ClassEditorTest, XClassTicksAndSavesByTheKeyboardAlone)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* skills = List(w, "SkillListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(Edit(w, "ClassNameEdit")));
    ListKeys::Type(QStringLiteral("Mystic"));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, 2, 1));
    ListKeys::Key(Qt::Key_Space);
    ListKeys::Key(Qt::Key_Down);
    ListKeys::Key(Qt::Key_Space);
    ListKeys::Key(Qt::Key_Left);
    ListKeys::Key(Qt::Key_Space);
    EXPECT_TRUE(!skills->CellCheck(2, 0) && skills->CellCheck(2, 1));
    EXPECT_TRUE(skills->CellCheck(3, 0) && !skills->CellCheck(3, 1));

    ASSERT_TRUE(ListKeys::TabTo(Button(w, "SaveClassFileButton")));
    ListKeys::Key(Qt::Key_Space);
    const QString saved = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))));
    const QString expected = QStringLiteral("StartClassSkills\r%1\rEndClassSkills\rStartCrossClassSkills\r%2\r")
                                 .arg(skills->Cell(3, 2), skills->Cell(2, 2));
    EXPECT_TRUE(saved.contains(expected)) << QString(saved).replace(u'\r', u'\n').toStdString();
}

// Every weapon and armour proficiency box, ticked by a click, is saved as a line of the caption the
// window shows and loads back ticked, with no special text; the same caption typed as a line of
// the special text would open as the box, and Save says so and writes nothing.
TEST_F(ClassEditorTest, EveryProficiencyBoxSavesAsItsCaptionAndLoadsBackTicked)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    struct Case {
        const char* box;
        const char* special;     // the box of further proficiencies
        const char* specialText; // their text
        const char* opening;     // the file's section
        const char* closing;
    };
    const Case cases[] = {
        {"SimpleWP", "SpecialWP", "SpecialWPEdit", "WeaponPStart", "WeaponPEnd"},
        {"MartialWP", "SpecialWP", "SpecialWPEdit", "WeaponPStart", "WeaponPEnd"},
        {"LightAP", "SpecialAPCheck", "SpecialAPEdit", "ArmorPStart", "ArmorPEnd"},
        {"MediumAP", "SpecialAPCheck", "SpecialAPEdit", "ArmorPStart", "ArmorPEnd"},
        {"HeavyAP", "SpecialAPCheck", "SpecialAPEdit", "ArmorPStart", "ArmorPEnd"},
        {"ShieldsAP", "SpecialAPCheck", "SpecialAPEdit", "ArmorPStart", "ArmorPEnd"},
    };
    const QString path = UserFile(QStringLiteral("Mystic"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QFile::remove(path);
        W* w = Open();
        ASSERT_TRUE(w);
        QTest::keyClicks(Edit(w, "ClassNameEdit"), QStringLiteral("Mystic"));
        QCheckBox* box = Check(w, c.box);
        ASSERT_TRUE(ListTicks::ShowForHand(box));
        const QString caption = box->text();

        // The caption typed as the further proficiencies' text: refused at Save.
        QCheckBox* special = Check(w, c.special);
        QTest::mouseClick(special, Qt::LeftButton, {}, QPoint(6, special->height() / 2));
        ASSERT_TRUE(special->isChecked());
        auto* text = Control<TextArea>(w, QString::fromLatin1(c.specialText));
        QTest::mouseClick(text->viewport(), Qt::LeftButton);
        QTest::keyClicks(text, caption);
        dialogs->AnswerMessage(QStringLiteral("The line \"%1\" cannot be saved with the other proficiencies: the file "
                                              "keeps the box \"%1\" ticked with that line, so it would open as the "
                                              "box, not as text. Please tick the box instead, or change the line.")
                                   .arg(caption));
        QTest::mouseClick(Button(w, "SaveClassFileButton"), Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(dialogs->Pending(), 0);

        // The text taken back and the box ticked by a click instead.
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::mouseClick(special, Qt::LeftButton, {}, QPoint(6, special->height() / 2));
        ASSERT_FALSE(special->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        QTest::mouseClick(Button(w, "SaveClassFileButton"), Qt::LeftButton);
        const QStringList lines = QString::fromLatin1(TestEnv::ReadFile(path)).split(QChar(13));
        EXPECT_EQ(Sections::FindSection(lines, QString::fromLatin1(c.opening), QString::fromLatin1(c.closing)),
                  QStringList{caption});
        w->DontSave = true;
        w->close();

        W* loaded = Open();
        ASSERT_TRUE(loaded);
        LoadFile(loaded, path);
        EXPECT_TRUE(Check(loaded, c.box)->isChecked());
        EXPECT_FALSE(Check(loaded, c.special)->isChecked());
        EXPECT_EQ(Control<TextArea>(loaded, QString::fromLatin1(c.specialText))->toPlainText(), QString());
        loaded->DontSave = true;
        loaded->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
