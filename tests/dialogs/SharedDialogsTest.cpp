/*
 * Exercises four shared windows, the save question, the confirmation, the text prompt and the help
 * window, through their public controls and results. Dialogs are driven in two ways: built by hand
 * and shown with `show()`, after which the test presses keys or buttons itself, or run modally,
 * where a callback given to `dialogs->AnswerModal` beforehand receives the dialog and answers it.
 * The result is then read from the dialog's own fields or from the return value of its static
 * `Ask`. Dialogs are built anew for each question, so several tests alter one, close it and check
 * that the next starts from the designed state. The help window is instead shared while it is
 * open.
 */
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/HelpInfoWindow.h"
#include "shell/dialogs/SaveChanges.h"
#include "shell/dialogs/UserStringInputD.h"

#include "common/TestEnv.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/TextArea.h"
#include "shell/WindowFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QPointer>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

struct ControlRow {
    const char* name;
    const char* caption; // nullptr: not checked
    QRect geometry;
};

// Finds each control by its object name and compares its geometry, in its parent's coordinates,
// and its caption if one is given. The row's name goes into the trace, so a failure tells which
// control is off.
void ExpectControls(QWidget* window, std::initializer_list<ControlRow> rows)
{
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* control = Control<QWidget>(window, QString::fromLatin1(row.name));
        EXPECT_EQ(control->geometry(), row.geometry);
        // An empty caption is still a check: `""` demands that the control shows no text, while a
        // null pointer skips the comparison, which also keeps `std::string` from being built from
        // null.
        if (row.caption)
            EXPECT_EQ(ControlText(window, QString::fromLatin1(row.name)).toStdString(), std::string(row.caption));
    }
}

// The dialogs a test built by hand and left open go with the test's other windows.
using SharedDialogsTest = OakTest;

} // namespace

TEST_F(SharedDialogsTest, WindowsAndControlsAreLaidOutAsDesigned)
{
    SaveChanges* save = new SaveChanges();
    EXPECT_EQ(save->windowTitle(), QString());
    EXPECT_EQ(save->size(), QSize(330, 152));
    ExpectControls(save, {{"AlertIcon", nullptr, {13, 13, 46, 46}},
                          {"InfoText", "", {71, 13, 221, 80}},
                          {"DontSave", "Don't Save", {13, 114, 92, 20}},
                          {"Cancel", "Cancel", {170, 114, 60, 20}},
                          {"Save", "Save", {251, 114, 60, 20}}});
    EXPECT_FALSE(Control<QLabel>(save, "AlertIcon")->pixmap().isNull());

    ConfirmD* confirm = new ConfirmD();
    // Titled with the program's name, as its messages are and as the window manager shows the save
    // question's empty title: "Untitled" would say nothing of whose question it is.
    EXPECT_EQ(confirm->windowTitle(), QStringLiteral("Oakenmirror"));
    EXPECT_EQ(confirm->size(), QSize(316, 142));
    ExpectControls(confirm, {{"Message", "Label:", {96, 19, 198, 64}},
                             {"OkayButton", "OK", {225, 104, 69, 20}},
                             {"CancelButton", "Cancel", {20, 104, 69, 20}},
                             {"AlertIcon", nullptr, {20, 19, 64, 64}}});

    UserStringInputD* input = new UserStringInputD();
    EXPECT_EQ(input->windowTitle(), QStringLiteral("User Input"));
    EXPECT_EQ(input->size(), QSize(363, 185));
    // Line breaks in the expected captions are CR, the form in which `ControlText` gives them back
    // here.
    ExpectControls(input,
                   {{"UserEdit", "", {20, 114, 323, 22}},
                    {"MainCaption", "Enter a valid custom dice roll:", {20, 10, 213, 20}},
                    {"OKbutton", "OK", {274, 145, 69, 20}},
                    {"CancelButton", "Cancel", {193, 145, 69, 20}},
                    {"StaticText1", "Valid (Example):\r3D6\r3D6+3\r3D6+4D4+3\r3D6+4D4+6D8+3\r3+5D20+1D50", {20, 30, 150, 79}},
                    {"StaticText2", "Invalid (Example):\r3(3D6)\r3D6++3\r3(3D6+2D4)\r3DA+2DY", {193, 30, 150, 79}}});
    // `pixelSize()` gives -1 for a font set in points, so this also demands a size set in pixels.
    // The six lines of the valid examples share a height of 79, about 13 pixels each.
    EXPECT_EQ(input->StaticText1->font().pixelSize(), 10);

    HelpInfoWindow* help = HelpInfoWindow::Instance();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help and Info"));
    EXPECT_EQ(help->size(), QSize(479, 298));
    // The designed margins follow from these numbers: 20 at the left, 14 at the top, 479 - 20 -
    // 439 = 20 at the right and 298 - 14 - 264 = 20 at the bottom. The resizing test further down
    // relies on the same margins.
    ExpectControls(help, {{"InfoTextEdit", "", {20, 14, 439, 264}}});
    help->close();
}

TEST_F(SharedDialogsTest, SaveChangesAnswersByButtonLetterReturnAndEscape)
{
    // One way to answer the dialog and the `ButtonPressed` text it must leave behind. Rows that
    // omit the last member get false, so Save stays the default button.
    struct Case {
        const char* what;
        std::function<void(SaveChanges*)> act;
        const char* answer; // "" = still open
        bool dontSaveByReturn = false; // made the default before the dialog is shown, as callers do
    };
    const Case cases[] = {
        {"s", [](SaveChanges* d) { QTest::keyClick(d, 's'); }, "Save"},
        {"S", [](SaveChanges* d) { QTest::keyClick(d, 'S'); }, "Save"},
        {"d", [](SaveChanges* d) { QTest::keyClick(d, 'd'); }, "Don't Save"},
        {"D", [](SaveChanges* d) { QTest::keyClick(d, 'D'); }, "Don't Save"},
        {"another letter does nothing", [](SaveChanges* d) { QTest::keyClick(d, 'x'); }, ""},
        {"Return presses Save", [](SaveChanges* d) { QTest::keyClick(d, Qt::Key_Return); }, "Save"},
        {"Escape presses Cancel", [](SaveChanges* d) { QTest::keyClick(d, Qt::Key_Escape); }, "Cancel"},
        {"Return presses Don't Save once it is the default",
         [](SaveChanges* d) { QTest::keyClick(d, Qt::Key_Return); }, "Don't Save", true},
        {"Save button", [](SaveChanges* d) { d->Save->click(); }, "Save"},
        {"Don't Save button", [](SaveChanges* d) { d->DontSave->click(); }, "Don't Save"},
        {"Cancel button", [](SaveChanges* d) { d->Cancel->click(); }, "Cancel"},
        {"the close box answers Cancel", [](SaveChanges* d) { d->close(); }, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each row, so `ButtonPressed` starts empty and an answer cannot be left
        // over from the row before.
        SaveChanges* d = new SaveChanges();
        if (c.dontSaveByReturn)
            d->SetDefaultButton(d->DontSave);
        d->show();
        c.act(d);
        // The answer is read after the dialog has been answered, so the object has to outlive its
        // own hiding.
        EXPECT_EQ(d->ButtonPressed.toStdString(), std::string(c.answer));
        // The dialog is visible exactly when no answer was given: the letter x leaves
        // `ButtonPressed` empty and the window open, and every other row hides it.
        EXPECT_EQ(d->isVisible(), std::string(c.answer).empty());
        d->hide();
        d->close();
    }
}

TEST_F(SharedDialogsTest, SaveChangesThroughTheDialogSeamIsFreshEveryTime)
{
    QWidget sheet;
    sheet.setWindowTitle(QStringLiteral("Character Record: Bob"));
    // Has to be set before the dialog is shown, because the callback runs inside the modal call.
    // The cast is unchecked, so the callback must be paired with a dialog of the class it expects.
    dialogs->AnswerModal([](QWidget* w) {
        auto* d = static_cast<SaveChanges*>(w);
        EXPECT_EQ(d->InfoText->text(), QStringLiteral("Would you like to save changes to Bob before closing?"));
        d->DontSave->click();
    });
    SaveChanges* first = new SaveChanges();
    first->InfoText->setText(QStringLiteral("Would you like to save changes to Bob before closing?"));
    first->SetDefaultButton(first->DontSave);
    first->ShowModalWithin(&sheet);
    EXPECT_EQ(first->ButtonPressed, QStringLiteral("Don't Save"));
    EXPECT_EQ(first->parentWidget(), &sheet); // attached to the sheet, still a window of its own
    EXPECT_TRUE(first->isWindow());
    first->close();

    // The close box of the next one answers Cancel; it starts from the designed state.
    dialogs->AnswerModal([](QWidget* w) {
        auto* d = static_cast<SaveChanges*>(w);
        // The first dialog was given a text, another default button and an answer; none of the
        // three may show up in the second.
        EXPECT_TRUE(d->InfoText->text().isEmpty());
        EXPECT_TRUE(d->ButtonPressed.isEmpty());
        EXPECT_TRUE(d->Save->isDefault());
        EXPECT_FALSE(d->DontSave->isDefault());
        w->show(); // the dialog service then closes it with its close box
    });
    SaveChanges* second = new SaveChanges();
    EXPECT_NE(second, first);
    second->ShowModal();
    EXPECT_EQ(second->ButtonPressed, QStringLiteral("Cancel"));
    second->close();
    // One title is recorded for each modal showing, so the two questions above make two.
    EXPECT_EQ(dialogs->modalTitles.size(), 2);
}

TEST_F(SharedDialogsTest, ConfirmDEndsOnlyByItsButtonsAndForgetsItsCaptions)
{
    ConfirmD* d = new ConfirmD();
    d->Message->setText(QStringLiteral("The Event: Bless has expired!\rYou may Delete the event now or Leave it."));
    d->OkayButton->setText(QStringLiteral("Delete"));
    d->CancelButton->setText(QStringLiteral("Leave it"));
    d->show();
    // The CR put into the message before showing reads back from the label as LF.
    EXPECT_EQ(d->Message->text(), QStringLiteral("The Event: Bless has expired!\nYou may Delete the event now or Leave it."));
    // Neither key may answer this dialog, unlike the save question, where Return presses the
    // default button and Escape presses Cancel.
    QTest::keyClick(d, Qt::Key_Return);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->OkayButton->click();
    EXPECT_TRUE(d->Okay);
    EXPECT_FALSE(d->isVisible());
    d->close();

    d = new ConfirmD();
    EXPECT_FALSE(d->Okay);
    EXPECT_EQ(d->OkayButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(d->CancelButton->text(), QStringLiteral("Cancel"));
    // Set to true by hand first, so that the false below proves that the Cancel click writes the
    // answer and does not merely leave the initial value.
    d->Okay = true;
    d->CancelButton->click();
    EXPECT_FALSE(d->Okay);
    d->close();

    d = new ConfirmD();
    d->show();
    d->close(); // close box
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->Okay);
}

TEST_F(SharedDialogsTest, UserStringInputDKeepsTheTextAndAnswersOkByReturn)
{
    UserStringInputD* d = new UserStringInputD();
    d->UserEdit->setText(QStringLiteral("3D6+2"));
    d->show();
    // The field has the focus as soon as the dialog is shown, so the user can type without
    // clicking into it.
    EXPECT_EQ(d->focusWidget(), d->UserEdit);
    QTest::keyClick(d->UserEdit, Qt::Key_Escape); // not a cancel button
    EXPECT_TRUE(d->isVisible());
    // Puts the cursor at the end without selecting. Typing over a selection would replace it,
    // whereas here "+1" is added to "3D6+2" and gives "3D6+2+1".
    d->UserEdit->end(false);
    QTest::keyClicks(d->UserEdit, QStringLiteral("+1"));
    QTest::keyClick(d->UserEdit, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->OkButtonPressed);
    EXPECT_EQ(d->UserEdit->text(), QStringLiteral("3D6+2+1"));
    d->close();

    d = new UserStringInputD();
    EXPECT_TRUE(d->UserEdit->text().isEmpty());
    d->UserEdit->setText(QStringLiteral("1D4"));
    d->CancelButton->click();
    EXPECT_FALSE(d->OkButtonPressed);
    // Cancel leaves the typed text in the field, so only `OkButtonPressed` tells whether the text
    // counts as an answer.
    EXPECT_EQ(d->UserEdit->text(), QStringLiteral("1D4"));
    d->close();
}

TEST_F(SharedDialogsTest, HelpWindowIsReusedWhileOpenAndItsTextFollowsItsSize)
{
    HelpInfoWindow* help = HelpInfoWindow::Instance();
    help->ShowInFront();
    help->InfoTextEdit->SetText(QStringLiteral("First paragraph.") + kCR);
    // `AppendText` adds no line break of its own: the single CR in the expected text is the one
    // put at the end of the first paragraph.
    help->InfoTextEdit->AppendText(QStringLiteral("Second paragraph."));
    EXPECT_EQ(HelpInfoWindow::Instance(), help);
    EXPECT_EQ(help->InfoTextEdit->Text(), QStringLiteral("First paragraph.\rSecond paragraph."));

    help->resize(600, 400);
    // The text keeps its margins while the window changes size: 600 - 20 - 20 = 560 wide and 400 -
    // 14 - 20 = 366 high. At 200 x 100 the same sums give 160 x 66.
    EXPECT_EQ(help->InfoTextEdit->geometry(), QRect(20, 14, 560, 366));
    help->resize(200, 100);
    EXPECT_EQ(help->InfoTextEdit->geometry(), QRect(20, 14, 160, 66));

    // The factory and `Instance()` have to agree on the open window, or two help windows could
    // exist side by side.
    EXPECT_EQ(WindowFactory::Get<HelpInfoWindow>(), help);

    help->close();
    HelpInfoWindow* next = HelpInfoWindow::Instance();
    // Once closed, the window keeps neither its text nor the size it was dragged to; the next call
    // starts from the designed state.
    EXPECT_TRUE(next->InfoTextEdit->Text().isEmpty());
    EXPECT_EQ(next->size(), QSize(479, 298));
    next->close();
}

TEST_F(SharedDialogsTest, EachDialogIsOneCallThatReturnsTheAnswer)
{
    QWidget owner;
    using SC = SaveChanges::Answer;
    struct SaveCase {
        const char* what;
        std::function<void(SaveChanges*)> act;
        SC answer;
    };
    const SaveCase saves[] = {
        {"Save", [](SaveChanges* d) { d->Save->click(); }, SC::Save},
        {"Don't Save", [](SaveChanges* d) { d->DontSave->click(); }, SC::DontSave},
        {"Cancel", [](SaveChanges* d) { d->Cancel->click(); }, SC::Cancel},
        {"close box", [](SaveChanges* d) { d->close(); }, SC::Cancel},
    };
    for (const SaveCase& c : saves) {
        SCOPED_TRACE(c.what);
        // Goes null if the dialog is destroyed, and stays null if the callback never runs. The
        // `ASSERT_TRUE` after the call therefore covers both before `IsClosed()` is read through
        // it.
        QPointer<SaveChanges> shown;
        dialogs->AnswerModal([&](QWidget* w) {
            shown = static_cast<SaveChanges*>(w);
            EXPECT_EQ(shown->InfoText->text(), QStringLiteral("Save Bob?\rReally?"));
            EXPECT_EQ(shown->parentWidget(), &owner);
            c.act(shown);
        });
        // `Ask` returns only after the callback has answered. Closing by the close box must come
        // back as `Cancel`, so a caller never has to handle a missing answer.
        EXPECT_EQ(SaveChanges::Ask(&owner, QStringLiteral("Save Bob?\rReally?")), c.answer);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->IsClosed()); // the next question gets a fresh dialog
    }

    dialogs->AnswerModal([](QWidget* w) {
        auto* d = static_cast<ConfirmD*>(w);
        EXPECT_EQ(d->Message->text(), QStringLiteral("Replace it?"));
        EXPECT_EQ(d->OkayButton->text(), QStringLiteral("Replace"));
        EXPECT_EQ(d->CancelButton->text(), QStringLiteral("Save As..."));
        d->OkayButton->click();
    });
    EXPECT_TRUE(ConfirmD::Ask(&owner, QStringLiteral("Replace it?"), QStringLiteral("Replace"), QStringLiteral("Save As...")));
    // Without captions the designed "OK" remains, and the close box counts as a refusal. The null
    // owner shows that a question can be asked without a window to attach it to.
    dialogs->AnswerModal([](QWidget* w) {
        EXPECT_EQ(static_cast<ConfirmD*>(w)->OkayButton->text(), QStringLiteral("OK"));
        w->close(); // the close box
    });
    EXPECT_FALSE(ConfirmD::Ask(nullptr, QStringLiteral("Go on?")));

    dialogs->AnswerModal([](QWidget* w) {
        auto* d = static_cast<UserStringInputD*>(w);
        EXPECT_EQ(d->MainCaption->text(), QStringLiteral("Name the roll:"));
        EXPECT_EQ(d->UserEdit->text(), QStringLiteral("1D4"));
        // `isHidden()` tells whether the control itself was hidden, even while its window is not
        // on screen; `isVisible()` would be false in both cases. The examples are hidden by the
        // last argument of `Ask`, false here, and stay when it is left out, as in the call further
        // down.
        EXPECT_TRUE(d->StaticText1->isHidden());
        d->UserEdit->setText(QStringLiteral("2D6"));
        d->OKbutton->click();
    });
    // The result is the edited text, not the "1D4" the field was filled with.
    EXPECT_EQ(UserStringInputD::Ask(&owner, QStringLiteral("Name the roll:"), QStringLiteral("1D4"), false),
              std::optional<QString>(QStringLiteral("2D6")));
    dialogs->AnswerModal([](QWidget* w) {
        EXPECT_FALSE(static_cast<UserStringInputD*>(w)->StaticText1->isHidden());
        static_cast<UserStringInputD*>(w)->CancelButton->click();
    });
    // Cancel gives no value at all, which keeps it apart from an empty text confirmed with OK.
    EXPECT_EQ(UserStringInputD::Ask(nullptr, QStringLiteral("Enter a valid custom dice roll:")), std::nullopt);
}

// A question is shown whole however long it is: the dialog grows down for more lines, and across
// for a word longer than a line, with the buttons below the question; a short question keeps the
// designed size.
TEST_F(SharedDialogsTest, AQuestionShowsWholeHoweverLong)
{
    struct Case {
        const char* what;
        QString question;
        // Whether the confirmation must leave its designed size; for the save question no size is
        // compared.
        bool grows;
    };
    const Case cases[] = {
        {"short", QStringLiteral("Go on?"), false},
        {"many lines",
         QStringLiteral("Generate 250 characters? Each one opens in its own character sheet, and the generator cannot "
                        "be used until all of them are made."),
         true},
        {"lines broken by CR", QStringLiteral("The Event: Bless has expired!\rYou may Delete the event now or Leave "
                                              "it.\rOne more line.\rAnd one more."),
         true},
        {"a long word", QStringLiteral("\"Aldo_Brightwater-Thistledown_level12_before_the_moathouse.txt\" is an older "
                                       "kind of character file. Replace it with the current layout?"),
         true},
    };
    // The question's lines within the label, and the buttons below it within the dialog.
    const auto expectWhole = [](QWidget* d, QLabel* label, std::initializer_list<QPushButton*> buttons) {
        const QFontMetrics fm(label->font());
        // Measures the text in the label's own font and width, with a height too large to limit
        // it. CR is turned into LF first, so that each one counts as a line break.
        const QRect need = fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap,
                                           CrToLf(label->text()));
        // Word wrap does not split a word, so a word longer than the line makes the needed width
        // exceed the label's unless the dialog has grown across.
        EXPECT_LE(need.width(), label->width());
        // The last line's descent may hang over the edge: with a descent of 3, a label 64 high
        // passes with a text up to 67 high.
        EXPECT_LE(need.height() - fm.descent(), label->height()) << "the last line is cut";
        for (QPushButton* b : buttons) {
            // `bottom()` is the last row inside the label, top + height - 1. In the designed
            // confirmation that is 19 + 64 - 1 = 82, with the buttons at 104.
            EXPECT_GE(b->y(), label->geometry().bottom()) << b->objectName().toStdString();
            EXPECT_TRUE(d->rect().contains(b->geometry())) << b->objectName().toStdString();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layout is checked inside the callback, while the dialog is up; the Cancel click at
        // its end only lets `Ask` return, and the answer is ignored.
        dialogs->AnswerModal([&](QWidget* w) {
            auto* d = static_cast<ConfirmD*>(w);
            d->show();
            expectWhole(d, d->Message, {d->OkayButton, d->CancelButton});
            EXPECT_EQ(d->size() != QSize(316, 142), c.grows);
            // `right()` is x + width - 1, hence 68 for a button 69 wide: 316 - 293 = 23 must
            // remain to the right of OK however wide the dialog has become. For Save the same sum
            // gives 330 - 310 = 20.
            EXPECT_EQ(d->width() - d->OkayButton->geometry().right(), 316 - (225 + 68)) << "OK keeps to the right";
            d->CancelButton->click();
        });
        ConfirmD::Ask(nullptr, c.question);
        dialogs->AnswerModal([&](QWidget* w) {
            auto* d = static_cast<SaveChanges*>(w);
            d->show();
            expectWhole(d, d->InfoText, {d->DontSave, d->Cancel, d->Save});
            EXPECT_EQ(d->width() - d->Save->geometry().right(), 330 - (251 + 59)) << "Save keeps to the right";
            d->Cancel->click();
        });
        // The question is doubled for this dialog, whose label is larger by design: 221 x 80
        // against 198 x 64.
        SaveChanges::Ask(nullptr, c.question + c.question);
    }
}

TEST_F(SharedDialogsTest, ADialogClosesEvenWhenAFailureEndsItsShowing)
{
    const std::function<void()> asks[] = {
        [] { SaveChanges::Ask(nullptr, QStringLiteral("Save?")); },
        [] { ConfirmD::Ask(nullptr, QStringLiteral("Sure?")); },
        [] { UserStringInputD::Ask(nullptr, QStringLiteral("Roll:")); },
    };
    for (const auto& ask : asks) {
        QPointer<QWidget> shown;
        // The exception leaves the callback and passes through the modal showing and `Ask` up to
        // `EXPECT_THROW`. The dialog has to be closed on that way out, since the caller gets no
        // answer and holds no pointer to close it with.
        dialogs->AnswerModal([&shown](QWidget* w) {
            shown = w;
            throw std::runtime_error("failed while shown");
        });
        EXPECT_THROW(ask(), std::runtime_error);
        // Stops the test if the callback never ran or the dialog is already gone; the lines below
        // read through the pointer.
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(static_cast<ModalWindow*>(shown.data())->IsClosed());
    }
}
