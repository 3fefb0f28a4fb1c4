// File > Import Data from the menu to the open sheets: the file and count dialogs, Cancel, the
// question before many sheets, a file that cannot be read, and every shared PCGen race file
// imported in full.
#include "pcgenimport/ImportTestEnv.h"

#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ImportCommandTest : public ImportTest {
protected:
    static QString Corpus(const char* file)
    {
        return TestEnv::FixturesFolder() + QStringLiteral("/pcgen-races/") + QString::fromLatin1(file);
    }

    // Scripts the count dialog: checks its prompt, types `count` and ends it with OK or Cancel.
    void AnswerCount(const QString& count, bool ok = true)
    {
        dialogs->AnswerModal([count, ok](QWidget* w) {
            auto* d = qobject_cast<UserStringInputD*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->MainCaption->text(), "How many to import?");
            EXPECT_FALSE(d->StaticText1->isVisibleTo(d));
            EXPECT_FALSE(d->StaticText2->isVisibleTo(d));
            EXPECT_TRUE(d->UserEdit->text().isEmpty());
            d->UserEdit->setText(count);
            (ok ? d->OKbutton : d->CancelButton)->click();
        });
    }

    // Scripts the question asked before many sheets open.
    void AnswerConfirm(int sheets, bool import)
    {
        dialogs->AnswerModal([sheets, import](QWidget* w) {
            auto* ask = qobject_cast<ConfirmD*>(w);
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(ask->Message->text(),
                      QStringLiteral("Import %1 races? Each one opens in its own character sheet.").arg(sheets));
            (import ? ask->OkayButton : ask->CancelButton)->click();
        });
    }

    void Import(const QString& path, const QString& count, bool ok = true)
    {
        dialogs->AnswerOpenFile(path);
        AnswerCount(count, ok);
        App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    }

    // The open sheets, first opened first.
    static QList<CharacterW*> Sheets()
    {
        QList<CharacterW*> sheets;
        for (QWidget* w : App::Windows())
            if (CharacterW* s = CharacterW::FromWindow(w))
                sheets.prepend(s);
        return sheets;
    }
    static QStringList Names()
    {
        QStringList names;
        for (CharacterW* s : Sheets())
            names << s->Record().Text(QStringLiteral("NameEdit"));
        return names;
    }

    QString WriteRaces(const QByteArray& bytes)
    {
        const QString path = appDir.path() + QStringLiteral("/races.lst");
        TestEnv::WriteFile(path, bytes);
        return path;
    }
};

const QByteArray kThreeRaces = "# Three races\r\nOne\tSIZE:S\r\nTwo\tSIZE:M\r\nThree\tSIZE:L\r\n";

TEST_F(ImportCommandTest, CancelInTheFileDialogImportsNothing)
{
    dialogs->AnswerOpenFile("");
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_TRUE(dialogs->modalTitles.isEmpty()); // no count dialog
    EXPECT_EQ(dialogs->fileCaptions, QStringList{"Import PCGen Race File"});
}

TEST_F(ImportCommandTest, TheCountPicksTheFirstRaceLines)
{
    const QString path = WriteRaces(kThreeRaces);
    struct Case {
        const char* count;
        bool ok;
        QStringList names;
    };
    const Case cases[] = {
        {"2", true, {"One", "Two"}},
        {"10", true, {"One", "Two", "Three"}},
        {"", true, {}},   // none wanted: the reading stops after the comment line
        {"2", false, {}}, // Cancel imports nothing, whatever was typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.ok ? " OK" : " Cancel"));
        Import(path, QString::fromLatin1(c.count), c.ok);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(dialogs->Pending(), 0);
        CloseSheets();
    }
}

TEST_F(ImportCommandTest, EachSheetIsShownWithItsWindowMenuEntry)
{
    Import(WriteRaces("One\nTwo\nOne\n"), "3");
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3);
    for (CharacterW* s : sheets)
        EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(App::FrontWindow(), sheets.last());
    // Two races of one name share one entry.
    EXPECT_EQ(EntryTexts(), (QStringList{"Character Record:One", "Character Record:Two"}));
}

TEST_F(ImportCommandTest, ManySheetsOpenOnlyWhenConfirmed)
{
    QByteArray many;
    for (int i = 1; i <= 51; ++i)
        many += "Race " + QByteArray::number(i) + "\n";
    const QString path = WriteRaces(many);

    Import(path, "50"); // 50 is not many
    EXPECT_EQ(Sheets().size(), 50);
    CloseSheets();

    dialogs->AnswerOpenFile(path);
    AnswerCount("1000");
    AnswerConfirm(51, false);
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());

    dialogs->AnswerOpenFile(path);
    AnswerCount("1000");
    AnswerConfirm(51, true);
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_EQ(Sheets().size(), 51);
    EXPECT_EQ(dialogs->Pending(), 0);
}

TEST_F(ImportCommandTest, AFileThatCannotBeReadIsReported)
{
    dialogs->AnswerOpenFile(appDir.path() + QStringLiteral("/missing.lst"));
    dialogs->AnswerMessage(QStringLiteral("The file \"missing.lst\" could not be read."));
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_TRUE(dialogs->modalTitles.isEmpty());
}

TEST_F(ImportCommandTest, EverySharedRaceFileImportsInFull)
{
    struct Case {
        const char* file;
        int sheets;
        const char* race;   // one race of the file
        const char* size;   // its SizeEdit
        const char* hitPoints;
        const char* movement; // its first movement row
    };
    const Case cases[] = {
        {"srd_races__phb.lst", 7, "Dwarf", "Medium", "0", "Standard|20"},
        {"rsrd_races__base.lst", 7, "Halfling", "Small", "0", "Standard|20"},
        {"rsrd_races_y_z.lst", 10, "Yeth Hound", "Medium", "", "Standard|40"},
        {"srd_races_abc.lst", 43, "Aboleth", "Huge", "", "Standard|10"},
        {"msrd_races.lst", 63, "Ape", "Large", "", "Standard|30"},
        {"pcgen_ogc_races_psicrystals.lst", 0, nullptr, nullptr, nullptr, nullptr},
        {"rsrd_races.lst", 527, "Aboleth", "Huge", "", "Standard|10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs->AnswerOpenFile(Corpus(c.file));
        AnswerCount(QStringLiteral("1000"));
        if (c.sheets > ImportPCGenData::kLargestUnconfirmedImport)
            AnswerConfirm(c.sheets, true);
        App::ChooseMenuItem(QStringLiteral("AppleImportData"));
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_TRUE(dialogs->messages.isEmpty()); // no message, no failure
        const QList<CharacterW*> sheets = Sheets();
        EXPECT_EQ(sheets.size(), c.sheets);
        if (c.race) {
            CharacterW* sheet = nullptr;
            for (CharacterW* s : sheets)
                if (s->Record().Text(QStringLiteral("NameEdit")) == QLatin1String(c.race))
                    sheet = s;
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(Text(sheet, "SizeEdit"), c.size);
            if (*c.hitPoints)
                EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), c.hitPoints);
            EXPECT_EQ(Rows(sheet, "MovementModeList").value(0), c.movement);
        }
        CloseSheets();
    }
}

} // namespace
