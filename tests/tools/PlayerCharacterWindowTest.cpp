// The campaign window driven through its controls: the party tools, the averages, the campaign
// file's Save and Load, and the question on closing.
#include "ToolsTestEnv.h"

#include "campaign/CampaignFile.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/ShownText.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "tools/LevelTable.h"
#include "tools/PlayerCharacterWindow.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <csignal>
#include <functional>
#include <utility>
#include <sys/resource.h>

namespace {

class PlayerCharacterWindowTest : public ToolWindowTest {
protected:
    PlayerCharacterWindow* Open()
    {
        App::ChooseMenuItem("ToolsNewCampaignFile");
        auto* w = qobject_cast<PlayerCharacterWindow*>(App::FrontWindow());
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString Path(const QString& name) const { return appDir.path() + QLatin1Char('/') + name; }
    static ListBox* Party(QWidget* w) { return Control<ListBox>(w, "CharacterListBox"); }
    static QLineEdit* Field(QWidget* w, const char* name) { return Control<QLineEdit>(w, QString::fromLatin1(name)); }
    static TextArea* Notes(QWidget* w, int i) { return Control<TextArea>(w, "CampaignNotesEdit", i); }
    static QString Label(QWidget* w, const char* name) { return Control<QLabel>(w, QString::fromLatin1(name))->text(); }
    static void Click(QWidget* w, const char* button) { Control<QPushButton>(w, QString::fromLatin1(button))->click(); }
    static QStringList Row(QWidget* w, int r)
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << Party(w)->Cell(r, c);
        return cells;
    }
    static void SetRow(QWidget* w, int r, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            Party(w)->SetCell(r, c, cells[c]);
    }
    static QStringList Names(QWidget* w)
    {
        QStringList names;
        for (int r = 0; r < Party(w)->ListCount(); ++r)
            names << Party(w)->Cell(r, 0);
        return names;
    }
    // Loads `path` through the Load button.
    void Load(QWidget* w, const QString& path)
    {
        dialogs->AnswerOpenFile(path);
        Click(w, "LoadButton");
    }
    // Writes a campaign file with `notes` and a party of one named `name`.
    QString WriteCampaign(const QString& file, const QString& name, const std::array<QString, 4>& notes)
    {
        CampaignFile::Campaign c;
        c.party = {PartyRow{name, "P", "1000", "10", "8", "8"}};
        c.notes = notes;
        EXPECT_TRUE(CampaignFile::Save(Path(file), c));
        return Path(file);
    }
};

} // namespace

TEST_F(PlayerCharacterWindowTest, FreshWindowHoldsSixEmptyRows)
{
    PlayerCharacterWindow* w = Open();
    EXPECT_EQ(w->windowTitle(), "Campaign / Player Characters");
    ASSERT_EQ(Party(w)->ListCount(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Row(w, r), (QStringList{"", "", "0", "0", "", ""}));
    EXPECT_EQ(Party(w)->Heading(5), "DMG");
    EXPECT_EQ(Party(w)->ColumnType(0), ListBox::CellType::Editable);
    EXPECT_NE(Party(w)->ColumnType(2), ListBox::CellType::Editable);
    EXPECT_EQ(Label(w, "LevelStatic"), "Level:");
    EXPECT_EQ(Label(w, "AllowedWealthStatic"), "Treasure Limit \nfor this Level:");
    EXPECT_EQ(EntryTexts(), QStringList{"Campaign / Player Characters"});
    EXPECT_TRUE(w->PlayerFile.isEmpty());
    // Selecting a row of a party without names leaves the averages without numbers.
    Party(w)->SetListIndex(2);
    EXPECT_EQ(Label(w, "AverageExp"), "Exp:");
    // A heading takes a click, and sorts nothing.
    SetRow(w, 0, {"Zed"});
    SetRow(w, 1, {"Abe"});
    ASSERT_TRUE(ListTicks::ShowForHand(Party(w)));
    EXPECT_TRUE(Party(w)->header()->sectionsClickable());
    for (int column = 0; column < Party(w)->ColumnCount(); ++column)
        ListKeys::ClickHeading(Party(w), column);
    EXPECT_EQ(Names(w).mid(0, 2), (QStringList{"Zed", "Abe"}));
}

TEST_F(PlayerCharacterWindowTest, PartyToolsAndAverages)
{
    PlayerCharacterWindow* w = Open();
    SetRow(w, 0, {"Vessa", "One", "1000", "500", "20", "15"});
    SetRow(w, 1, {"Dorran", "Two", "2000", "1500", "10", "10"});
    QCoreApplication::sendPostedEvents(); // the rows written are in the averages once that change is over
    Party(w)->SetListIndex(0);
    EXPECT_EQ(Label(w, "AverageExp"), "Exp: 1,500");
    EXPECT_EQ(Label(w, "AverageTreasure"), "Treasure: 1,000");
    EXPECT_EQ(Label(w, "LevelStatic"), "Level: 2");
    EXPECT_EQ(Label(w, "EXPneeded"), "Exp Needed\nfor next Level: 3,000");

    // The split puts the share into the amount field; Add All gives it to the named rows.
    Field(w, "SplitEXPEdit")->setText("1000");
    EXPECT_EQ(Field(w, "ExpEdit")->text(), "500");
    Click(w, "AddAllExpButton");
    EXPECT_EQ(Party(w)->Cell(0, 2), "1500");
    EXPECT_EQ(Party(w)->Cell(1, 2), "2500");
    EXPECT_EQ(Party(w)->Cell(2, 2), "0") << "unnamed rows keep theirs";
    EXPECT_EQ(Label(w, "AverageExp"), "Exp: 2,000");
    Field(w, "TreasureEdit")->setText("25");
    Click(w, "AddOneTreasureButton");
    EXPECT_EQ(Party(w)->Cell(0, 3), "525");

    // Hit points: the resting amount moves by one; healing stops at HP.
    Click(w, "DamageDMG");
    EXPECT_EQ(Party(w)->Cell(0, 5), "14");
    Field(w, "DMGedit")->setText("10");
    Click(w, "HealDMG");
    EXPECT_EQ(Party(w)->Cell(0, 5), "20");
    EXPECT_EQ(Field(w, "DMGedit")->text(), "0");
    Field(w, "HPedit")->setText("5");
    Click(w, "HealHP");
    EXPECT_EQ(Party(w)->Cell(0, 4), "25");

    // Rows move with their cells; the selection follows.
    Control<LittleArrows>(w, "CharacterListArrows")->ClickDown();
    EXPECT_EQ(Names(w).mid(0, 2), (QStringList{"Dorran", "Vessa"}));
    EXPECT_EQ(Party(w)->ListIndex(), 1);
    EXPECT_EQ(Row(w, 1), (QStringList{"Vessa", "One", "1500", "525", "25", "20"}));
    Click(w, "NewRowButton");
    EXPECT_EQ(Party(w)->ListCount(), 7);
    EXPECT_EQ(Row(w, 6), (QStringList{"", "", "", "", "", ""}));
    Click(w, "RemoveRowButton");
    EXPECT_EQ(Names(w).mid(0, 2), (QStringList{"Dorran", ""}));
}

// A name typed into a row of the party and stored (Return, or a click on another field) puts the
// row among those the averages count at once; the name deleted again takes it out; no other row is
// chosen meanwhile.
TEST_F(PlayerCharacterWindowTest, ANameTypedIntoThePartyIsInTheAveragesAtOnce)
{
    const std::pair<const char*, std::function<void(PlayerCharacterWindow*)>> stores[] = {
        {"Return", [](PlayerCharacterWindow*) { ListKeys::Key(Qt::Key_Return); }},
        {"a click on the split field", [](PlayerCharacterWindow* w) {
             QLineEdit* split = Field(w, "SplitEXPEdit");
             QTest::mouseClick(split, Qt::LeftButton, Qt::NoModifier, split->rect().center());
         }},
    };
    for (const auto& [what, store] : stores) {
        SCOPED_TRACE(what);
        PlayerCharacterWindow* w = Open();
        ListBox* party = Party(w);
        ASSERT_TRUE(ListTicks::ShowForHand(party));
        ASSERT_TRUE(ListKeys::Activate(w));
        ASSERT_TRUE(ListKeys::TabTo(party));
        ASSERT_TRUE(ListKeys::ToCell(party, 1, 0));
        ASSERT_EQ(Label(w, "AverageExp"), "Exp:");
        ListKeys::Key(Qt::Key_F2);
        ListKeys::Type(QStringLiteral("Vessa"));
        store(w);
        QApplication::processEvents();
        EXPECT_EQ(party->Cell(1, 0), "Vessa");
        EXPECT_EQ(party->ListIndex(), 1);
        EXPECT_EQ(Label(w, "AverageExp"), "Exp: 0");
        EXPECT_EQ(Label(w, "LevelStatic"), "Level: 1");

        ASSERT_TRUE(ListKeys::TabTo(party));
        ASSERT_TRUE(ListKeys::ToCell(party, 1, 0));
        ListKeys::Key(Qt::Key_F2);
        ListKeys::Key(Qt::Key_Delete);
        store(w);
        QApplication::processEvents();
        EXPECT_EQ(party->Cell(1, 0), "");
        EXPECT_EQ(Label(w, "AverageExp"), "Exp:");
        EXPECT_EQ(Label(w, "LevelStatic"), "Level:");
        w->DontSave = true;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two members given their experience by the window's own tools, the second removed with Remove
// Row: once the click is over the averages count the one left, as a save straight after would.
TEST_F(PlayerCharacterWindowTest, TheAveragesFollowARowRemoved)
{
    PlayerCharacterWindow* w = Open();
    ListBox* party = Party(w);
    ASSERT_TRUE(ListTicks::ShowForHand(party));
    ASSERT_TRUE(ListKeys::Activate(w));
    const auto clickButton = [w](const char* name) {
        auto* button = Control<QPushButton>(w, QString::fromLatin1(name));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    };
    const std::pair<const char*, const char*> members[] = {{"Vessa", "1000"}, {"Dorran", "3000"}};
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(ListKeys::TabTo(party));
        ASSERT_TRUE(ListKeys::ToCell(party, row, PartyList::NameColumn));
        ListKeys::Key(Qt::Key_F2);
        ListKeys::Type(QString::fromLatin1(members[row].first));
        ListKeys::Key(Qt::Key_Return);
        const QRect exp = party->visualRect(party->model()->index(row, PartyList::ExpColumn));
        QTest::mouseClick(party->viewport(), Qt::LeftButton, Qt::NoModifier, exp.center());
        ASSERT_EQ(party->ListIndex(), row);
        QLineEdit* amount = Field(w, "ExpEdit");
        QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, amount->rect().center());
        QTest::keyClick(amount, Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::keyClicks(amount, QString::fromLatin1(members[row].second));
        clickButton("AddOneExpButton");
        ASSERT_EQ(party->Cell(row, PartyList::ExpColumn), QString::fromLatin1(members[row].second));
    }
    ASSERT_EQ(Label(w, "AverageExp"), "Exp: 2,000");
    ASSERT_EQ(party->ListIndex(), 1);
    clickButton("RemoveRowButton");
    EXPECT_EQ(Names(w).mid(0, 2), (QStringList{"Vessa", ""}));
    EXPECT_EQ(Label(w, "AverageExp"), "Exp: 1,000");
    EXPECT_EQ(Label(w, "LevelStatic"), "Level: 2");
    EXPECT_EQ(Label(w, "EXPneeded"), "Exp Needed\nfor next Level: 3,000");
    w->DontSave = true;
}

// With nobody named, the split has nobody to share with: the amount stays, nothing stops.
TEST_F(PlayerCharacterWindowTest, SplitWithNobodyNamedKeepsTheAmount)
{
    PlayerCharacterWindow* w = Open();
    Field(w, "ExpEdit")->setText("75");
    Field(w, "SplitEXPEdit")->setText("1000");
    EXPECT_EQ(Field(w, "ExpEdit")->text(), "75");
    Field(w, "SplitTreasureEdit")->setText("90");
    EXPECT_EQ(Field(w, "TreasureEdit")->text(), "0");
    Click(w, "AddAllExpButton");
    EXPECT_EQ(Label(w, "AverageExp"), "Exp:");
}

TEST_F(PlayerCharacterWindowTest, SaveWritesTheCampaignAndLoadReadsItBack)
{
    PlayerCharacterWindow* w = Open();
    SetRow(w, 0, {QStringLiteral("Ren\u00e9"), "Player One", "2300", "1250", "18", "3"});
    SetRow(w, 2, {"Dorran", "Player Two", "2300", "900", "11", "0"});
    Notes(w, 0)->SetText(QStringLiteral("Met the guide at the ford.") + kCR + QStringLiteral("Owes the party 50 gp."));
    const QString file = Path("Campaign");
    dialogs->AnswerSaveFile(file);
    Click(w, "SaveButton");
    EXPECT_EQ(w->PlayerFile, file);
    const QByteArray bytes = TestEnv::ReadFile(file);
    EXPECT_TRUE(bytes.startsWith("Version 3.0.5\rRen\x8e\xbaPlayer One\xba"));
    EXPECT_TRUE(bytes.endsWith("\rEndNote3\rEndCampaignNotes\r"));

    // A second Save asks nothing.
    SetRow(w, 2, {"Dorran", "Player Two", "2400"});
    Click(w, "SaveButton");
    EXPECT_TRUE(TestEnv::ReadFile(file).contains("Dorran\xbaPlayer Two\xba" "2400\xba"));

    w->DontSave = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Open();
    Load(w, file);
    EXPECT_EQ(w->PlayerFile, file);
    EXPECT_EQ(Names(w), (QStringList{QStringLiteral("Ren\u00e9"), "Dorran"}));
    EXPECT_EQ(Notes(w, 0)->Text(), QStringLiteral("Met the guide at the ford.") + kCR + QStringLiteral("Owes the party 50 gp."));
    EXPECT_EQ(Label(w, "AverageExp"), "Exp: 2,350");
}

// Loading one file after another shows only the last file's notes, and the next Save writes just
// those into that file.
TEST_F(PlayerCharacterWindowTest, LoadAfterLoadKeepsOnlyTheLoadedNotes)
{
    const QString a = WriteCampaign("A", "Aria", {"note A0", "", "note A2", ""});
    const QString b = WriteCampaign("B", "Bran", {"note B0", "", "", ""});
    PlayerCharacterWindow* w = Open();
    Notes(w, 3)->SetText("typed before loading");
    Load(w, a);
    Load(w, b);
    EXPECT_EQ(Notes(w, 0)->Text(), "note B0");
    EXPECT_EQ(Notes(w, 2)->Text(), "");
    EXPECT_EQ(Notes(w, 3)->Text(), "");
    Load(w, b);
    EXPECT_EQ(Notes(w, 0)->Text(), "note B0") << "loading the same file again doubles nothing";
    Click(w, "SaveButton");
    const CampaignFile::ReadResult saved = CampaignFile::Load(b);
    EXPECT_EQ(saved.campaign.notes, (std::array<QString, 4>{"note B0", "", "", ""}));
    EXPECT_EQ(saved.campaign.party.size(), 1);
}

// Campaign notes holding no-break spaces (byte 0xCA, as files made on the Mac hold them) load by
// a click on Load and are saved by a click on Save as the file holds them.
TEST_F(PlayerCharacterWindowTest, NoBreakSpacesInTheNotesAreSavedAsLoaded)
{
    const QString file = WriteCampaign("Spaces", "Aria", {QString::fromUtf8("Met\u00A0the guide"), "",
                                                          QString::fromUtf8("Owes 50\u00A0gp.\rPaid\u00A0back"), ""});
    const QByteArray bytes = TestEnv::ReadFile(file);
    ASSERT_TRUE(bytes.contains("Met\xCAthe guide")) << bytes.toStdString();
    PlayerCharacterWindow* w = Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Control<QPushButton>(w, "LoadButton"), Qt::LeftButton);
    ASSERT_EQ(w->PlayerFile, file);
    EXPECT_EQ(Notes(w, 2)->Text().toStdString(), "Owes 50\u00A0gp.\rPaid\u00A0back");
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    EXPECT_EQ(TestEnv::ReadFile(file).toStdString(), bytes.toStdString());
    w->DontSave = true;
}

// A name pasted into a party cell takes its tab and line breaks as blanks; a note pasted with a
// character the campaign file cannot hold is named when Save is clicked, before anything is written,
// and once saved the note shows what the file holds.
TEST_F(PlayerCharacterWindowTest, WhatIsPastedIsSavedAsShownOrTheUserIsTold)
{
    const QString file = WriteCampaign("Pasted", "Aria", {"", "", "", ""});
    PlayerCharacterWindow* w = Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Control<QPushButton>(w, "LoadButton"), Qt::LeftButton);
    ASSERT_EQ(w->PlayerFile, file);
    const QByteArray before = TestEnv::ReadFile(file);

    ListBox* party = Party(w);
    ASSERT_TRUE(ListTicks::ShowForHand(party));
    ASSERT_TRUE(ListKeys::TabTo(party));
    ASSERT_TRUE(ListKeys::ToCell(party, 0, 0));
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Ves\tsa\u2029Orr"));
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_Return);
    EXPECT_EQ(party->Cell(0, 0).toStdString(), "Ves sa Orr");

    TextArea* note = Notes(w, 0);
    ASSERT_TRUE(ListTicks::ShowForHand(note));
    QTest::mouseClick(note->viewport(), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Owes \u00BD gp \u2192 \u0436"));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    QString asked;
    dialogs->AnswerModal([&asked](QWidget* q) {
        asked = Control<QLabel>(q, "Message")->text();
        // Titled as the program's other questions, not "Untitled".
        EXPECT_EQ(q->windowTitle(), QStringLiteral("Oakenmirror"));
        QTest::mouseClick(Control<QPushButton>(q, "CancelButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    EXPECT_TRUE(asked.contains(QString::fromUtf8("\"\u0436\" (U+0436)"))) << asked.toStdString();
    EXPECT_EQ(TestEnv::ReadFile(file), before) << "Go Back writes nothing";

    dialogs->AnswerModal([](QWidget* q) { QTest::mouseClick(Control<QPushButton>(q, "OkayButton"), Qt::LeftButton); });
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("Owes 1\xDA" "2 gp -> ?\rEndNote0\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Ves sa Orr\xBA")) << saved.toStdString();
    EXPECT_EQ(note->Text().toStdString(), "Owes 1\u20442 gp -> ?");
    EXPECT_TRUE(dialogs->messages.isEmpty());
    w->DontSave = true;
}

// A party cell takes no "∫", which the campaign file puts between a row's values: "Ann∫Lee" pasted
// with Ctrl+V into a name cell opened with F2, or "∫" typed, is refused and the tip under the cell
// names it; what was typed around it is kept, and Save and Load give the row back as it was shown.
// A "∫" the program put into a cell is not written either: Save says which text holds it and in
// which cell, and the file stays as it was.
TEST_F(PlayerCharacterWindowTest, APartyCellRefusesTheCampaignFilesSeparatorAndNamesIt)
{
    PlayerCharacterWindow* w = Open();
    ListBox* party = Party(w);
    ASSERT_TRUE(ListTicks::ShowForHand(party));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(party));
    ASSERT_TRUE(ListKeys::ToCell(party, 0, 0));
    ListKeys::Key(Qt::Key_F2);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Ann\u222BLee"));
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ListKeys::EditorText(party), QString());
    const QString named = QString::fromUtf8("cannot hold \"\u222B\" (U+222B)");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(Seen(QToolTip::text()).contains(named)) << Seen(QToolTip::text()).toStdString();
    QToolTip::showText(QPoint(0, 0), QStringLiteral("(another tip)")); // Qt hides a tip only after a while
    ListKeys::Type(QString::fromUtf8("Ann\u222B Lee"));
    EXPECT_EQ(ListKeys::EditorText(party), QStringLiteral("Ann Lee"));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(Seen(QToolTip::text()).contains(named)) << Seen(QToolTip::text()).toStdString();
    QToolTip::hideText();
    ListKeys::Key(Qt::Key_Tab);
    QGuiApplication::clipboard()->setText(QStringLiteral("Bob"));
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(Row(w, 0), (QStringList{"Ann Lee", "Bob", "0", "0", "", ""}));

    const QString file = Path("Party");
    dialogs->AnswerSaveFile(file);
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    w->DontSave = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Open();
    Load(w, file);
    EXPECT_EQ(Row(w, 0), (QStringList{"Ann Lee", "Bob", "0", "0", "", ""}));

    // Put there by the program (no user can type it): Save refuses rather than split the row.
    const QByteArray before = TestEnv::ReadFile(file);
    Party(w)->SetCell(0, 0, QString::fromUtf8("Ann\u222BLee"));
    dialogs->AnswerMessage(QString::fromUtf8("The text \"Ann\u222BLee\" in Character Name in row 1 cannot be saved: "
                                             "\"\u222B\" (U+222B) separates the values of a row in this file. "
                                             "Please remove it."));
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    EXPECT_EQ(TestEnv::ReadFile(file), before);
    w->DontSave = true;
}

// A note line typed as the campaign file's end of notes ("EndCampaignNotes" on a line of its own)
// would end the notes when the file is read, and the lines after it would be gone: Save names it
// and writes nothing. With the line changed, Save writes the note and Load gives every line back.
TEST_F(PlayerCharacterWindowTest, ANoteLineTheFileWouldReadAsAnEndLineIsNamedBeforeSaving)
{
    const QString file = WriteCampaign("Ends", "Aria", {"", "", "", ""});
    PlayerCharacterWindow* w = Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Control<QPushButton>(w, "LoadButton"), Qt::LeftButton);
    ASSERT_EQ(w->PlayerFile, file);
    const QByteArray before = TestEnv::ReadFile(file);

    TextArea* note = Notes(w, 0);
    ASSERT_TRUE(ListTicks::ShowForHand(note));
    QTest::mouseClick(note->viewport(), Qt::LeftButton);
    QTest::keyClicks(note, QStringLiteral("first"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("EndCampaignNotes"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("last"));
    const QString typed = QStringLiteral("first") + kCR + QStringLiteral("EndCampaignNotes") + kCR + QStringLiteral("last");
    ASSERT_EQ(note->Text(), typed);
    dialogs->AnswerMessage(QStringLiteral("The line \"EndCampaignNotes\" cannot be saved: the file marks its sections "
                                          "with that line, so it would not read back. Please change it."));
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    EXPECT_EQ(TestEnv::ReadFile(file), before);
    EXPECT_EQ(note->Text(), typed);

    QTest::keyClick(note, Qt::Key_Up);
    QTest::keyClick(note, Qt::Key_End);
    QTest::keyClicks(note, QStringLiteral(" (so far)"));
    QTest::mouseClick(Control<QPushButton>(w, "SaveButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messages.size(), 1);
    w->DontSave = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Control<QPushButton>(w, "LoadButton"), Qt::LeftButton);
    EXPECT_EQ(Notes(w, 0)->Text(),
              QStringLiteral("first") + kCR + QStringLiteral("EndCampaignNotes (so far)") + kCR + QStringLiteral("last"));
    w->DontSave = true;
}

TEST_F(PlayerCharacterWindowTest, FileThatIsNoCampaignChangesNothing)
{
    const QString a = WriteCampaign("A", "Aria", {"kept", "", "", ""});
    const QString other = Path("Other");
    TestEnv::WriteFile(other, "Version 3.0.4\rX\xba\rEndPlayerCharacters\r");
    PlayerCharacterWindow* w = Open();
    Load(w, a);
    dialogs->AnswerOpenFile(other);
    dialogs->AnswerMessage(kNotACampaign);
    Click(w, "LoadButton");
    EXPECT_EQ(w->PlayerFile, a);
    EXPECT_EQ(Names(w), QStringList{"Aria"});
    EXPECT_EQ(Notes(w, 0)->Text(), "kept");
    dialogs->AnswerOpenFile(QString()); // cancelled
    Click(w, "LoadButton");
    EXPECT_EQ(w->PlayerFile, a);
}

// A save that cannot be written tells the user, keeps the old file and keeps the window open, also
// when it is the close question's "Save".
TEST_F(PlayerCharacterWindowTest, FailedSaveKeepsTheOldFileAndTheWindow)
{
    const QString a = WriteCampaign("A", "Aria", {"old note", "", "", ""});
    const QByteArray old = TestEnv::ReadFile(a);
    PlayerCharacterWindow* w = Open();
    Load(w, a);
    Notes(w, 1)->SetText(QString(4096, QLatin1Char('n')));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    dialogs->AnswerMessage();
    Click(w, "SaveButton");
    AnswerSaveChanges("Save");
    dialogs->AnswerMessage();
    const bool closed = w->close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(closed);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(dialogs->messages.size(), 2);
    EXPECT_TRUE(dialogs->messages[0].contains("could not be saved")) << dialogs->messages[0].toStdString();
    EXPECT_EQ(TestEnv::ReadFile(a), old);
    EXPECT_EQ(w->PlayerFile, a);
    EXPECT_EQ(Notes(w, 1)->Text().size(), 4096) << "the campaign is still in the window";

    // A file chosen in the dialog that cannot be written is not kept: the next Save asks again.
    PlayerCharacterWindow* fresh = nullptr;
    w->DontSave = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fresh = Open();
    QDir().mkpath(Path("Folder"));
    dialogs->AnswerSaveFile(Path("Folder"));
    dialogs->AnswerMessage();
    Click(fresh, "SaveButton");
    EXPECT_TRUE(fresh->PlayerFile.isEmpty());
    EXPECT_TRUE(QFileInfo(Path("Folder")).isDir());
}

TEST_F(PlayerCharacterWindowTest, CloseQuestionAnswers)
{
    // Cancel keeps the window; so does Save with the file dialog cancelled.
    PlayerCharacterWindow* w = Open();
    QString asked;
    AnswerSaveChanges("Cancel", &asked);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(asked, "Would you like to save changes to the Player Character List before closing?");
    AnswerSaveChanges("Save");
    dialogs->AnswerSaveFile(QString());
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());

    // Save with a file chosen writes it and closes; the bounds are kept.
    SetRow(w, 0, {"Vessa"});
    AnswerSaveChanges("Save");
    dialogs->AnswerSaveFile(Path("Saved"));
    QPointer<PlayerCharacterWindow> gone(w);
    EXPECT_TRUE(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(CampaignFile::Load(Path("Saved")).campaign.party.size(), 1);
    EXPECT_FALSE(EasyPrefs::GetPrefString("CampaignFileWindow", QString()).isEmpty());
    EXPECT_EQ(EntryTexts(), QStringList{});

    // Don't Save closes without writing.
    w = Open();
    AnswerSaveChanges("DontSave");
    EXPECT_TRUE(w->close());
}

// Quitting asks too, and a Cancel stops the quit.
TEST_F(PlayerCharacterWindowTest, QuitAsksAndCancelStopsIt)
{
    PlayerCharacterWindow* w = Open();
    AnswerSaveChanges("Cancel");
    EXPECT_FALSE(App::Quit());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PlayerCharacterWindowTest, OpenCampaignFileLoadsIntoTheWindow)
{
    const QString a = WriteCampaign("A", "Aria", {"", "", "", ""});
    EasyPrefs::SetPrefString("CampaignFileWindow", "10,40,600,560");
    dialogs->AnswerOpenFile(a);
    App::ChooseMenuItem("ToolsOpenCampaignFile");
    auto* w = qobject_cast<PlayerCharacterWindow*>(App::FrontWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Names(w), QStringList{"Aria"});
    EXPECT_EQ(w->geometry(), QRect(10, 165, 600, 560));
    EXPECT_EQ(EntryTexts(), QStringList{"Campaign / Player Characters"});
    // "New Campaign File" on the open window leaves it as it is.
    App::ChooseMenuItem("ToolsNewCampaignFile");
    EXPECT_EQ(Names(w), QStringList{"Aria"});
    EXPECT_EQ(App::Windows().size(), 1);
}

TEST_F(PlayerCharacterWindowTest, MissingLevelTableTellsOncePerRecount)
{
    UseEmptyDataFolder();
    PlayerCharacterWindow* w = Open();
    SetRow(w, 0, {"Vessa", "", "500"});
    dialogs->AnswerMessage(kLevelTableMissing);
    Click(w, "AddOneExpButton");
    EXPECT_EQ(Label(w, "LevelStatic"), "Level: 0");
    EXPECT_EQ(dialogs->messages.size(), 1);
}
