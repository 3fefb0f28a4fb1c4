// The class block: the main class follows the class list, and Level+ follows the main class.
#include "common/TestEnv.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
// Gives each test its own open sheet. It is created after the base set-up and destroyed before the
// base tear-down, so it lives entirely inside the base fixture's environment.
class ClassBlock : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        sheet = CharacterW::OpenNew();
    }
    void TearDown() override
    {
        // The QPointer turns null if the sheet has already been destroyed, and deleting null does
        // nothing.
        delete sheet.data();
        OakTest::TearDown();
    }
    QPointer<CharacterW> sheet;
};
} // namespace

TEST_F(ClassBlock, LevelUpIsEnabledExactlyWhileTheSheetNamesAMainClass)
{
    EXPECT_FALSE(sheet->LevelUpButton->isEnabled());
    // Setting the text is the only step here: the button has to follow from the field's own change
    // handling.
    sheet->ClassEdit->setText(QStringLiteral("Fighter"));
    EXPECT_TRUE(sheet->LevelUpButton->isEnabled());
    sheet->ClassEdit->setText(QString());
    EXPECT_FALSE(sheet->LevelUpButton->isEnabled());
}

TEST_F(ClassBlock, TheMainClassIsTheFirstRowOfTheHighestLevelAboveZero)
{
    struct Case {
        const char* what;
        QList<QStringList> rows;
        QString expected;
    };
    const Case cases[] = {
        {"highest level wins", {{"Fighter", "2"}, {"Wizard", "5"}, {"Rogue", "3"}}, "Wizard"},
        {"equal levels: the first row", {{"Cleric", "4"}, {"Monk", "4"}}, "Cleric"},
        {"only level 0: none", {{"Bard", "0"}, {"Druid", "0"}}, ""},
        {"a level that is no number counts as 0", {{"Ranger", "abc"}, {"Paladin", "1"}}, "Paladin"},
        {"no rows: none", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A leftover name proves that the handler writes the field. Without it, the cases
        // expecting an empty class would pass even if nothing ran.
        sheet->ClassEdit->setText(QStringLiteral("Old"));
        sheet->ClassListBox->DeleteAllRows();
        for (const QStringList& r : c.rows)
            sheet->ClassListBox->AddRow(r);
        // A selection change runs the handler; so does a change of the selected row.
        sheet->ClassListBox->SetListIndex(-1);
        sheet->ClassListBox->SetListIndex(c.rows.isEmpty() ? -1 : 0);
        // With no rows the index stays at -1, so there is no selection change to rely on and the
        // handler is called directly.
        if (c.rows.isEmpty())
            sheet->ClassListBox_Change();
        EXPECT_EQ(sheet->ClassEdit->text(), c.expected);
        EXPECT_EQ(sheet->LevelUpButton->isEnabled(), !c.expected.isEmpty());
    }
}

TEST_F(ClassBlock, AFailureInAHandlerIsReportedAndTheProgramGoesOn)
{
    dialogs->SetMessagesAllowed(true);
    bool after = false;
    // The exception has to be caught inside RunHandler; if it escaped, the assignment below would
    // not run and the test would fail.
    sheet->RunHandler([] { throw std::runtime_error("Broken handler"); });
    after = true;
    EXPECT_TRUE(after);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].startsWith(QStringLiteral("Unhandled Exception!")));

    // A missing control has its own message.
    sheet->LevelUpButton->setObjectName(QStringLiteral("Renamed"));
    // Controls are looked up by object name, so after the renaming this lookup throws although the
    // button still exists. The message list keeps the first report, hence two entries.
    sheet->RunHandler([this] { Control<QPushButton>(sheet.data(), QStringLiteral("LevelUpButton")); });
    ASSERT_EQ(dialogs->messages.size(), 2);
    EXPECT_TRUE(dialogs->messages[1].startsWith(QStringLiteral("Unhandled NilObjectException!")));
}
