// A shipped creature class taken through the editor as a user would: opened from the Customize
// menu, loaded, changed on several tabs, saved under a new name in the user folder, and loaded
// again into a new editor.
#include "CreatureEditorTestEnv.h"

#include "editors/lists/ClassMenuSelector.h"

namespace {

// `bytes` with `from` replaced by `to`, where `from` occurs exactly once.
QByteArray ReplaceOnce(QByteArray bytes, const char* from, const char* to)
{
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0) << from;
    EXPECT_EQ(bytes.indexOf(from, at + 1), -1) << from;
    return at < 0 ? bytes : bytes.replace(at, qsizetype(qstrlen(from)), to);
}

int RowOf(ListBox* list, int column, const QString& text)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, column) == text)
            return r;
    return -1;
}

TEST_F(CreatureEditorTest, AShippedClassLoadedChangedAndSavedUnderANewNameReadsBackAsChanged)
{
    const QByteArray shipped = TestEnv::ReadFile(StandardFile(QStringLiteral("Animal")));
    ASSERT_FALSE(shipped.isEmpty());

    W* w = Open();
    ASSERT_TRUE(w);
    ShowOn(w);
    dialogs->AnswerOpenFile(StandardFile(QStringLiteral("Animal")));
    Button(w, "LoadButton")->click();
    ASSERT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Animal"));

    // The changes: a new name typed, the d10 hit die, Jump made a class skill, a bonus feat, the
    // claw's damage one step up, and a line more in the notes.
    QLineEdit* name = Edit(w, "CreatureClassName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Dire Animal"));
    Radio(w, "HitDieRadio", 3)->click();
    ListBox* skills = List(w, "SkillListBox");
    const int jump = RowOf(skills, 2, QStringLiteral("Jump"));
    ASSERT_GE(jump, 0);
    ASSERT_TRUE(skills->CellCheck(jump, 1));
    ClickCheck(skills, jump, 0);
    Button(w, "BonusFeat")->click();
    ListBox* claw = List(w, "NaturalAttackList", 0);
    const int fourD6 = RowOf(claw, 2, QStringLiteral("4d6"));
    ASSERT_GE(fourD6, 0);
    ClickCheck(claw, fourD6, 0);
    SetControlText(w, QStringLiteral("ClassNotesEdit"),
                   ControlText(w, QStringLiteral("ClassNotesEdit")) + QStringLiteral("\rBred for war."));
    // The load named the folder the shipped class lies in; the new class goes to the user's own.
    ASSERT_TRUE(Radio(w, "StandardDataFile")->isChecked());
    Radio(w, "UserDataFile")->click();
    ASSERT_TRUE(Button(w, "SaveButton")->isEnabled());

    Save(w);
    // A new name: the creature menu list's editor opens to offer it.
    auto* menus = WindowFactory::Existing<ClassMenuSelector>();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->close());

    QByteArray expected = shipped;
    expected = ReplaceOnce(expected, "HitDieStart\r8\r", "HitDieStart\r10\r");
    expected = ReplaceOnce(expected, "Hide\rListen\r", "Hide\rJump\rListen\r");
    expected = ReplaceOnce(expected, "Intimidate\rJump\r", "Intimidate\r");
    expected = ReplaceOnce(expected, "1,Low-light vision\rSpecialAbilEnd", "1,Low-light vision\r1,Bonus Feat\rSpecialAbilEnd");
    expected = ReplaceOnce(expected,
                           "ClawAttackStart\rO;Fine;1\rO;Diminutive;1\rO;Tiny;1d2\rO;Small;1d3\rO;Medium;1d4\r"
                           "O;Large;1d6\rO;Huge;1d8\rO;Gargantuan;2d6\rX;Colossal;2d8\rO;-;4d6\r",
                           "ClawAttackStart\rO;-;1\rO;Fine;1\rO;Diminutive;1d2\rO;Tiny;1d3\rO;Small;1d4\r"
                           "O;Medium;1d6\rO;Large;1d8\rO;Huge;2d6\rO;Gargantuan;2d8\rX;Colossal;4d6\r");
    expected = ReplaceOnce(expected, "natural weapons only.\rNotesEnd", "natural weapons only.\rBred for war.\rNotesEnd");
    const QByteArray saved = TestEnv::ReadFile(UserFile(QStringLiteral("Dire Animal")));
    EXPECT_EQ(QString::fromLatin1(saved).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString(),
              QString::fromLatin1(expected).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
    EXPECT_EQ(TestEnv::ReadFile(StandardFile(QStringLiteral("Animal"))), shipped);

    // The editor goes, and a new one reads the saved class back.
    AnswerPrompt(kSaveQuestion, "DontSave");
    EXPECT_TRUE(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Open();
    ASSERT_TRUE(w);
    dialogs->AnswerOpenFile(UserFile(QStringLiteral("Dire Animal")));
    Button(w, "LoadButton")->click();
    EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Dire Animal"));
    EXPECT_TRUE(Radio(w, "HitDieRadio", 3)->isChecked());
    skills = List(w, "SkillListBox");
    EXPECT_TRUE(skills->CellCheck(jump, 0));
    EXPECT_FALSE(skills->CellCheck(jump, 1));
    ListBox* abilities = List(w, "SpecialAbilityListBox");
    ASSERT_EQ(abilities->ListCount(), 2);
    EXPECT_EQ(abilities->Cell(1, 1), QStringLiteral("Bonus Feat"));
    claw = List(w, "NaturalAttackList", 0);
    EXPECT_TRUE(claw->CellCheck(fourD6, 0));
    EXPECT_EQ(claw->Cell(fourD6, 1), QStringLiteral("Colossal"));
    EXPECT_TRUE(ControlText(w, QStringLiteral("ClassNotesEdit")).endsWith(QStringLiteral("\rBred for war.")));

    // Saved again over itself (the question answered Save), the file stays as it was.
    AnswerPrompt(QStringLiteral("A Class File named Dire Animal already exists. Do you wish to overwrite this file?"),
                 "Save");
    Save(w);
    EXPECT_TRUE(TestEnv::ReadFile(UserFile(QStringLiteral("Dire Animal"))) == saved);
    EXPECT_EQ(WindowFactory::Existing<ClassMenuSelector>(), nullptr);
}

} // namespace
