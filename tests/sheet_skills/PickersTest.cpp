// The feat, special ability and spell pickers, worked through the list chooser as a user does.
#include "SheetSkillsSupport.h"

#include "platform/TextArea.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Works the sheet's three choose buttons through a scripted list chooser and compares the text
// fields before and after. AnswerChooser must be called before the button is clicked, since the
// click opens the modal window that uses the queued answer. Rows are gathered in the chooser's tab
// first, and Choose then hands them to the sheet together. Feats also lower the number of feats
// remaining, while special abilities and spells leave it alone.
class SheetPickers : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
    }

    // Scripts the chooser: opens the list `category`, adds the rows containing each of `rows` to the
    // tab, then chooses (or cancels). Checks the chooser was set up for `kind` in tab mode.
    void AnswerChooser(const QString& kind, const QString& category, const QStringList& rows, bool choose = true)
    {
        // The lambda copies its arguments because it runs later, when this function has already
        // returned.
        dialogs->AnswerModal([=](QWidget* w) {
            auto* lb = qobject_cast<ListBrowserWindow*>(w);
            ASSERT_NE(lb, nullptr);
            EXPECT_EQ(lb->ListItemType, kind);
            EXPECT_FALSE(lb->SubmitSelection->isEnabled()) << "tab mode: Choose waits for the tab";
            ASSERT_TRUE(lb->SelectCategory(category)) << category.toStdString();
            for (const QString& row : rows) {
                // A row that is not found ends the script here, before Choose or Cancel is
                // reached.
                ASSERT_TRUE(lb->SelectRowContaining(row)) << row.toStdString();
                lb->AddToTab();
            }
            if (choose)
                lb->Choose();
            else
                lb->Cancel();
        });
    }
};

TEST_F(SheetPickers, FeatsAppendTheirNamesAndCountOffTheFeatsRemaining)
{
    struct Case {
        const char* before;
        const char* count;
        QStringList picked;
        const char* after;
        const char* countAfter;
    };
    // Names are joined by carriage returns, with none in front when the field was empty. The count
    // drops by one per feat and may go below zero: 3 - 3 = 0, 2.5 - 1 = 1.5, and "abc" counts as
    // 0, giving -1.
    const Case cases[] = {
        {"", "0", {"Alertness;"}, "Alertness", "-1"},
        {"Toughness", "3", {"Alertness;", "Power Attack;General", "Dodge;"}, "Toughness\rAlertness\rPower Attack\rDodge", "0"},
        {"", "2.5", {"Dodge;"}, "Dodge", "1.5"},
        {"", "abc", {"Dodge;"}, "Dodge", "-1"},
    };
    for (const Case& c : cases) {
        // A new sheet for each case keeps the feats of one from being appended to the next.
        SheetGuard sheet;
        sheet->FeatsEdit->SetText(QLatin1String(c.before));
        sheet->NumberOfFeatsEdit->setText(QLatin1String(c.count));
        AnswerChooser("Feats-SpAbilities", "Standard Feats and Special Abilities/Feats", c.picked);
        sheet->FeatChooseButton->click();
        // Carriage returns are shown as slashes on both sides, which keeps a failure message on
        // one line.
        EXPECT_EQ(sheet->FeatsEdit->Text().replace(QChar(13), "/").toStdString(), QString(QLatin1String(c.after)).replace(QChar(13), "/").toStdString());
        EXPECT_EQ(sheet->NumberOfFeatsEdit->text(), QLatin1String(c.countAfter));
    }
}

TEST_F(SheetPickers, SpecialAbilitiesAppendNamesWithoutCounting)
{
    SheetGuard sheet;
    sheet->SpecialAbilEdit->SetText(QStringLiteral("Darkvision 60 ft."));
    AnswerChooser("Feats-SpAbilities", "Standard Feats and Special Abilities/Feats", {"Alertness;", "Run;"});
    sheet->ChooseSpecialButton->click();
    EXPECT_EQ(sheet->SpecialAbilEdit->Text(), QStringLiteral("Darkvision 60 ft.\rAlertness\rRun"));
    // The abilities come from the same feat list, so this shows that the button used, not the
    // list, decides whether feats are counted.
    EXPECT_EQ(sheet->NumberOfFeatsEdit->text(), QStringLiteral("0"));
}

TEST_F(SheetPickers, SpellsAppendTheWholeLines)
{
    SheetGuard sheet;
    AnswerChooser("Spells", "Standard Spells/Cleric Spells", {"Bless. ", "Cure Light Wounds. "});
    sheet->BevelButton1->click();
    const QStringList lines = sheet->SpellListEdit->Text().split(QChar(13));
    ASSERT_EQ(lines.size(), 2);
    // "Bless. " alone is 7 characters, so a length above 10 proves that text after the name came
    // along.
    EXPECT_TRUE(lines[0].startsWith("Bless. ") && lines[0].size() > 10) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Cure Light Wounds. ")) << lines[1].toStdString();

    AnswerChooser("Spells", "Standard Spells/Cleric Spells", {"Light. "});
    sheet->BevelButton1->click();
    // The second pick adds to the two lines already there instead of replacing them.
    EXPECT_EQ(sheet->SpellListEdit->Text().split(QChar(13)).size(), 3);
}

TEST_F(SheetPickers, CancelOrTheCloseBoxChangesNothing)
{
    SheetGuard sheet;
    sheet->FeatsEdit->SetText(QStringLiteral("Toughness"));
    sheet->NumberOfFeatsEdit->setText(QStringLiteral("2"));
    // The feat is put into the tab before Cancel, so the cancelled chooser has something to
    // discard.
    AnswerChooser("Feats-SpAbilities", "Standard Feats and Special Abilities/Feats", {"Alertness;"}, false);
    sheet->FeatChooseButton->click();
    dialogs->AnswerModal([](QWidget*) {}); // left open: the script closes it with its close box
    sheet->ChooseSpecialButton->click();
    AnswerChooser("Spells", "Standard Spells/Cleric Spells", {"Bless. "}, false);
    sheet->BevelButton1->click();
    EXPECT_EQ(sheet->FeatsEdit->Text(), QStringLiteral("Toughness"));
    EXPECT_EQ(sheet->NumberOfFeatsEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(sheet->SpecialAbilEdit->Text(), QString());
    EXPECT_EQ(sheet->SpellListEdit->Text(), QString());
}

TEST_F(SheetPickers, EachPickStartsWithAFreshChooser)
{
    SheetGuard sheet;
    // Two feats go into the tab here, so a chooser that kept its state would not show 0 below.
    AnswerChooser("Feats-SpAbilities", "Standard Feats and Special Abilities/Feats", {"Alertness;", "Dodge;"});
    sheet->FeatChooseButton->click();
    dialogs->AnswerModal([](QWidget* w) {
        auto* lb = qobject_cast<ListBrowserWindow*>(w);
        ASSERT_NE(lb, nullptr);
        EXPECT_EQ(lb->NumberinTab, 0);
        EXPECT_EQ(lb->ChosenItem, QString());
        lb->Cancel();
    });
    sheet->FeatChooseButton->click();
    // Two feats taken from a count of 0 leave -2, and the cancelled chooser takes off nothing
    // more.
    EXPECT_EQ(sheet->NumberOfFeatsEdit->text(), QStringLiteral("-2"));
}

} // namespace
