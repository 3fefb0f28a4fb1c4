#include "platform/Controls.h"
#include "common/TestEnv.h"
#include "core/Paths.h"
#include "core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Controls, FindsByNameAndIndexAndFailsLoudly)
{
    QWidget window;
    window.setObjectName(QStringLiteral("TestW"));
    auto* name = new QLineEdit(&window);
    name->setObjectName(QStringLiteral("NameEdit"));
    for (int i = 1; i <= 3; ++i) {
        auto* e = new QLineEdit(&window);
        e->setObjectName(QStringLiteral("ArmorBonusEdit"));
        Controls::SetIndex(e, i);
        e->setText(QString::number(i * 10));
    }
    EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("NameEdit")), name);
    EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("ArmorBonusEdit"), 2)->text(), QStringLiteral("20"));
    EXPECT_THROW(Control<QLineEdit>(&window, QStringLiteral("ArmorBonusEdit"), 4), NilObjectException);
    EXPECT_THROW(Control<QLineEdit>(&window, QStringLiteral("ArmorBonusEdit")), NilObjectException);
    EXPECT_THROW(Control<QPushButton>(&window, QStringLiteral("NameEdit")), NilObjectException);
    EXPECT_THROW(Control<QLineEdit>(&window, QStringLiteral("Missing")), NilObjectException);
    EXPECT_EQ(FindControl<QLineEdit>(&window, QStringLiteral("Missing")), nullptr);
}

TEST(Paths, ColonPathsBecomeNativePathsInsideTheAppFolder)
{
    Paths::SetAppFolder(QStringLiteral("/opt/oak"));
    EXPECT_EQ(Paths::Native(QStringLiteral(":OakenmirrorData:UserData:SkillsList")),
              QStringLiteral("/opt/oak/OakenmirrorData/UserData/SkillsList"));
    EXPECT_EQ(Paths::Native(QStringLiteral(":OakenmirrorData:..:..:etc")), QStringLiteral("/opt/oak/OakenmirrorData/etc"));
    EXPECT_EQ(Paths::Native(QStringLiteral(":OakenmirrorData:a/b")), QStringLiteral("/opt/oak/OakenmirrorData/a_b"));
    EXPECT_EQ(Paths::Native(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x"));
}

TEST(Paths, BareFileNames)
{
    for (const char* ok : {"Fighter", "Monk(3.5)FlurryTable", "Elf, High"})
        EXPECT_TRUE(Paths::IsBareFileName(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "a\rb"})
        EXPECT_FALSE(Paths::IsBareFileName(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(Paths::StripPathSeparators(QStringLiteral("../Bob/the:Great")), QStringLiteral("..Bobthe" "Great"));
}

TEST(Random, SeededAndScripted)
{
    Random::Seed(7);
    int a[20];
    for (int& v : a)
        v = Random::Die(6);
    Random::Seed(7);
    for (int v : a) {
        EXPECT_EQ(Random::Die(6), v);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
    Random::Script({4, 1});
    EXPECT_EQ(Random::Die(6), 4);
    EXPECT_EQ(Random::Die(6), 1);
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(Random::Die(0), 1);
    EXPECT_EQ(Random::Die(-1), 0);
}

class DialogSeamTest : public OakTest {};

TEST_F(DialogSeamTest, ScriptedAnswersAreUsedInOrder)
{
    dialogs->AnswerMessage(QStringLiteral("Hello"));
    dialogs->AnswerOpenFile(QStringLiteral("/tmp/a"));
    MsgBox(QStringLiteral("Hello"));
    EXPECT_EQ(DialogService::Instance().OpenFile(QStringLiteral("Open"), QString(), QString()), QStringLiteral("/tmp/a"));
    EXPECT_EQ(dialogs->messages, QStringList{QStringLiteral("Hello")});
    EXPECT_EQ(dialogs->Pending(), 0);
}

#include "shell/WindowFactory.h"

namespace {
class RegisteredProbeWindow : public QWidget {
public:
    RegisteredProbeWindow() { setWindowTitle(QStringLiteral("Probe")); }
};
} // namespace
OAK_REGISTER_WINDOW(RegisteredProbeWindow)

TEST(WindowFactory, RegisteredWindowsAndPlaceholdersAreSingleInstances)
{
    QWidget* w = WindowFactory::Instance(QStringLiteral("RegisteredProbeWindow"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Probe"));
    EXPECT_EQ(WindowFactory::Instance(QStringLiteral("RegisteredProbeWindow")), w);
    WindowFactory::SetPlaceholderTitle(QStringLiteral("NoSuchWindowYet"), QStringLiteral("Later"));
    QWidget* p = WindowFactory::Instance(QStringLiteral("NoSuchWindowYet"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Later"));
    delete w;
    delete p;
    EXPECT_EQ(WindowFactory::Existing(QStringLiteral("RegisteredProbeWindow")), nullptr);
}

#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include <QLabel>
#include <QSignalSpy>

TEST(ListBox, RowsCellsChecksAndSelection)
{
    ListBox lb;
    lb.SetHeadings({QStringLiteral("Name"), QStringLiteral("LVL")});
    EXPECT_EQ(lb.ColumnCount(), 2);
    EXPECT_EQ(lb.ListIndex(), -1);
    EXPECT_EQ(lb.LastIndex(), -1);
    lb.AddRow({QStringLiteral("Fighter"), QStringLiteral("3")});
    lb.AddRow(QStringLiteral("Wizard"));
    EXPECT_EQ(lb.LastIndex(), 1);
    EXPECT_EQ(lb.Cell(0, 1), QStringLiteral("3"));
    EXPECT_EQ(lb.Cell(1, 1), QString());
    EXPECT_THROW(lb.Cell(2, 0), OutOfBoundsException);
    QSignalSpy change(&lb, &ListBox::Change);
    lb.SetListIndex(1);
    EXPECT_EQ(lb.ListIndex(), 1);
    EXPECT_GE(change.count(), 1);
    lb.SetColumnType(1, ListBox::CellType::CheckBox);
    EXPECT_FALSE(lb.CellCheck(0, 1));
    lb.SetCellCheck(0, 1, true);
    EXPECT_TRUE(lb.CellCheck(0, 1));
    lb.RemoveRow(0);
    EXPECT_EQ(lb.ListCount(), 1);
    lb.DeleteAllRows();
    EXPECT_EQ(lb.ListCount(), 0);
    EXPECT_EQ(lb.ListIndex(), -1);
}

TEST(Controls, GenericTextKeepsCrBetweenLines)
{
    QWidget window;
    auto* area = new TextArea(&window);
    area->setObjectName(QStringLiteral("NotesEdit"));
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("STRmodEdit"));
    SetControlText(&window, QStringLiteral("NotesEdit"), QStringLiteral("one\rtwo"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(ControlText(&window, QStringLiteral("NotesEdit")), QStringLiteral("one\rtwo"));
    SetControlText(&window, QStringLiteral("STRmodEdit"), QStringLiteral("+2"));
    EXPECT_EQ(ControlText(&window, QStringLiteral("STRmodEdit")), QStringLiteral("+2"));
    EXPECT_THROW(ControlText(&window, QStringLiteral("Nope")), NilObjectException);
}
