// The menus by the keyboard, as on any Linux desktop: Alt and a title's underlined letter open its
// menu from every window with the menu bar, also while a text field has the focus, and type nothing
// into the field; F10 opens the first menu. Alt alone puts the bar on its first title, drawn
// highlighted, until Escape, a click or a key takes it off; the key is not lost.
#include "ShellTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/MenuByHand.h"
#include "generators/character/CharacterGenWindow.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"
#include "shell/MenuBar1.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

struct TitleKey {
    Qt::Key letter;
    const char* menu; // the title item's name
};

const TitleKey kTitleKeys[] = {
    {Qt::Key_F, "UntitledMenu9"}, {Qt::Key_E, "UntitledMenu6"}, {Qt::Key_T, "Tools"}, {Qt::Key_G, "Generate"},
    {Qt::Key_C, "Customize"},     {Qt::Key_W, "View"},          {Qt::Key_I, "InfoMenu"},
};

class MenuKeys : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AppShell::Instance().SetWindowMenuBars(true);
        dialogs->SetMessagesAllowed(true);
    }

    // A new sheet of a character named Harima, active, the keys at the end of its name field.
    CharacterW* HarimaWithTheKeysInTheName()
    {
        CharacterW* sheet = CharacterW::OpenNew();
        sheet->CcloseWin = QStringLiteral("Close");
        sheet->NameEdit->setText(QStringLiteral("Harima"));
        EXPECT_TRUE(ListKeys::Activate(sheet));
        EXPECT_TRUE(ListKeys::TabTo(sheet->NameEdit));
        ListKeys::Key(Qt::Key_End);
        return sheet;
    }

    static QMenu* Menu(const char* name) { return AppShell::Instance().MenuBar().Menu(QString::fromLatin1(name)); }

    // Types `text` a key at a time, each where the focus is then, as typed keys go.
    static void TypeKeys(const QString& text)
    {
        for (const QChar c : text)
            ListKeys::Type(QString(c));
    }
};

} // namespace

// From a sheet's name field each title opens by Alt and its letter, F10 the first; Escape closes
// the menu, and again gives the keys back to the field, where nothing was typed.
TEST_F(MenuKeys, AltAndATitlesLetterOpensItsMenuAndTypesNothingIntoTheField)
{
    CharacterW* sheet = HarimaWithTheKeysInTheName();
    QLineEdit* name = sheet->NameEdit;
    const auto opens = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, QMenu* menu) {
        ListKeys::Key(key, modifiers);
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->activeAction(), menu->actions().value(0)) << "the first item is not chosen";
        ListKeys::Key(Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        ListKeys::Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), name);
        EXPECT_EQ(name->text(), QStringLiteral("Harima"));
    };
    for (const TitleKey& k : kTitleKeys) {
        SCOPED_TRACE(k.menu);
        opens(k.letter, Qt::AltModifier, Menu(k.menu));
    }
    SCOPED_TRACE("F10");
    opens(Qt::Key_F10, Qt::NoModifier, Menu("UntitledMenu9"));
    TypeKeys(QStringLiteral("!"));
    EXPECT_EQ(name->text(), QStringLiteral("Harima!"));
}

// Alt and a key that no title answers types nothing either; AltGr, the third level of a keyboard
// ("@" on many), is no Alt and types.
TEST_F(MenuKeys, AltAndAKeyNoTitleAnswersTypesNothing)
{
    CharacterW* sheet = HarimaWithTheKeysInTheName();
    QLineEdit* name = sheet->NameEdit;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } pressed[] = {{Qt::Key_Z, Qt::AltModifier}, {Qt::Key_2, Qt::AltModifier},
                   {Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier}, {Qt::Key_Space, Qt::AltModifier}};
    for (const auto& p : pressed)
        ListKeys::Key(p.key, p.modifiers);
    EXPECT_EQ(name->text(), QStringLiteral("Harima"));
    EXPECT_EQ(QApplication::focusWidget(), name);
    ListKeys::Key(Qt::Key_Q, Qt::GroupSwitchModifier);
    EXPECT_EQ(name->text(), QStringLiteral("Harimaq"));
}

// Every kind of field that takes typing lets Alt and a title's letter through to the menus, and
// keeps what it held: a multi-line field, a plain one, a number field, an editable pop-up menu.
TEST_F(MenuKeys, EveryKindOfTextFieldLetsAltAndATitlesLetterOpenTheMenu)
{
    auto* window = new QWidget();
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* rich = new QTextEdit(QStringLiteral("Harima"));
    auto* plain = new QPlainTextEdit(QStringLiteral("Harima"));
    auto* number = new QSpinBox();
    number->setValue(7);
    auto* popup = new QComboBox();
    popup->setEditable(true);
    popup->setEditText(QStringLiteral("Harima"));
    for (QWidget* field : std::initializer_list<QWidget*>{rich, plain, number, popup})
        layout->addWidget(field);
    const auto held = [&] {
        return QStringList{rich->toPlainText(), plain->toPlainText(), number->text(), popup->currentText()};
    };
    const QStringList before = held();
    ASSERT_TRUE(ListKeys::Activate(window));
    for (QWidget* field : std::initializer_list<QWidget*>{rich, plain, number, popup}) {
        SCOPED_TRACE(field->metaObject()->className());
        auto* area = qobject_cast<QAbstractScrollArea*>(field);
        QTest::mouseClick(area ? area->viewport() : field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
        for (const TitleKey& k : kTitleKeys) {
            ListKeys::Key(k.letter, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), Menu(k.menu)) << k.menu;
            ListKeys::Key(Qt::Key_Escape);
            ListKeys::Key(Qt::Key_Escape);
        }
    }
    EXPECT_EQ(held(), before);
}

// With no other window open, the small window holding only the menu bar answers the same keys.
TEST_F(MenuKeys, TheMenuBarWindowOpensTheMenusByTheKeys)
{
    QCoreApplication::processEvents();
    QWidget* standIn = AppShell::Instance().MenuBarWindow();
    ASSERT_TRUE(standIn);
    ASSERT_TRUE(ListKeys::Activate(standIn));
    for (const TitleKey& k : {kTitleKeys[1], kTitleKeys[5]}) {
        SCOPED_TRACE(k.menu);
        ListKeys::Key(k.letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), Menu(k.menu));
        ListKeys::Key(Qt::Key_Escape);
        ListKeys::Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    ListKeys::Key(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("UntitledMenu9"));
    ListKeys::Key(Qt::Key_Escape);
}

// Alt alone puts the bar on its first title, which shows highlighted; the arrows move along the
// titles. Escape, a click, Alt again or a key the titles have no use for take the bar off its
// title, and the field has the keys again: the key is typed into it, not lost.
TEST_F(MenuKeys, AltAloneShowsTheTitleHighlightedAndNoKeyIsLost)
{
    CharacterW* sheet = HarimaWithTheKeysInTheName();
    QLineEdit* name = sheet->NameEdit;
    auto* bar = sheet->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    ASSERT_TRUE(bar);
    QAction* file = Menu("UntitledMenu9")->menuAction();
    QAction* edit = Menu("UntitledMenu6")->menuAction();
    ASSERT_FALSE(MenuByHand::Highlighted(bar, file));

    ListKeys::AltAlone();
    EXPECT_TRUE(MenuByHand::Highlighted(bar, file));
    ListKeys::Key(Qt::Key_Right);
    EXPECT_FALSE(MenuByHand::Highlighted(bar, file));
    EXPECT_TRUE(MenuByHand::Highlighted(bar, edit));
    ListKeys::Key(Qt::Key_Escape);
    EXPECT_FALSE(MenuByHand::Highlighted(bar, edit));
    EXPECT_EQ(QApplication::focusWidget(), name);
    TypeKeys(QStringLiteral("2d6"));
    EXPECT_EQ(name->text(), QStringLiteral("Harima2d6"));

    name->setText(QStringLiteral("Harima"));
    ListKeys::AltAlone();
    ASSERT_TRUE(MenuByHand::Highlighted(bar, file));
    TypeKeys(QStringLiteral("2d6"));
    EXPECT_FALSE(MenuByHand::Highlighted(bar, file));
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->text(), QStringLiteral("Harima2d6"));

    ListKeys::AltAlone();
    ASSERT_TRUE(MenuByHand::Highlighted(bar, file));
    ListKeys::AltAlone();
    EXPECT_FALSE(MenuByHand::Highlighted(bar, file));
    EXPECT_EQ(QApplication::focusWidget(), name);

    ListKeys::AltAlone();
    ASSERT_TRUE(MenuByHand::Highlighted(bar, file));
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_FALSE(MenuByHand::Highlighted(bar, file));
    EXPECT_EQ(QApplication::focusWidget(), name);

    // From the titles the arrows open the menu, and an item's letter chooses it.
    ListKeys::AltAlone();
    ListKeys::Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("UntitledMenu9"));
    ListKeys::Key(Qt::Key_Escape);
    ListKeys::Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->text(), QStringLiteral("Harima2d6"));
}


// The Edit menu opened by the keys acts on the field the keys came from (the menus have the focus
// meanwhile): Alt+E and "t" cuts the selected name, "p" pastes it back, "l" clears it.
TEST_F(MenuKeys, TheEditItemsChosenByTheKeysActOnTheFieldTheKeysCameFrom)
{
    CharacterW* sheet = HarimaWithTheKeysInTheName();
    QLineEdit* name = sheet->NameEdit;
    QGuiApplication::clipboard()->clear();
    struct Step {
        const char* what;
        Qt::Key item;
        const char* name;
    };
    const Step steps[] = {{"Cut", Qt::Key_T, ""}, {"Paste", Qt::Key_P, "Harima"}, {"Clear", Qt::Key_L, ""}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ListKeys::Key(Qt::Key_End);
        ListKeys::Key(Qt::Key_Home, Qt::ShiftModifier);
        ListKeys::Key(Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), Menu("UntitledMenu6"));
        ListKeys::Key(step.item);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(name->text(), QString::fromLatin1(step.name));
        EXPECT_EQ(QApplication::focusWidget(), name);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Harima"));
}

// A list cell open for an edit is a field like any other for the menus: Alt alone, Alt and a
// title's letter and F10 leave it open, the Edit items act on its text, Escape gives the keys back
// to the same editor with its text and cursor, and a key the bar has no use for goes into it.
TEST_F(MenuKeys, AnOpenCellKeepsItsEditThroughTheMenus)
{
    CharacterW* sheet = CharacterW::OpenNew();
    sheet->CcloseWin = QStringLiteral("Close");
    ListBox* list = sheet->SkillsListBox;
    ASSERT_TRUE(ListTicks::ShowForHand(list));
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_TRUE(ListKeys::TabTo(list));
    ASSERT_TRUE(ListKeys::ToCell(list, 0, 5)); // the first skill's Ranks
    const auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };

    // "1", Alt alone, "2", Return: the cell holds both digits.
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("1"));
    ListKeys::AltAlone();
    ListKeys::Type(QStringLiteral("2"));
    ListKeys::Key(Qt::Key_Return);
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(list->Cell(0, 5), QStringLiteral("12"));

    // Edit > Copy and Paste by the keys act on the open cell's text.
    ListKeys::Key(Qt::Key_F2);
    const QPointer<QLineEdit> open = editor();
    ASSERT_TRUE(open);
    ListKeys::Key(Qt::Key_End);
    ListKeys::Key(Qt::Key_Home, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    ListKeys::Key(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), Menu("UntitledMenu6"));
    EXPECT_TRUE(App::MenuItem(MenuItemId::EditCopy)->isEnabled());
    ListKeys::Key(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    ListKeys::Key(Qt::Key_End);
    ListKeys::Key(Qt::Key_E, Qt::AltModifier);
    ListKeys::Key(Qt::Key_P);
    EXPECT_EQ(QApplication::focusWidget(), open.data());
    EXPECT_EQ(ListKeys::EditorText(list), QStringLiteral("1212"));

    // From each way into the menus, Escape gives the keys back to the same editor, its cursor
    // where it was.
    ListKeys::Key(Qt::Key_Left);
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int escapes;
    } ways[] = {{"Alt+F", Qt::Key_F, Qt::AltModifier, 2}, {"F10", Qt::Key_F10, Qt::NoModifier, 2},
                {"Alt alone", Qt::Key_Alt, Qt::AltModifier, 1}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        if (way.key == Qt::Key_Alt)
            ListKeys::AltAlone();
        else
            ListKeys::Key(way.key, way.modifiers);
        for (int i = 0; i < way.escapes; ++i)
            ListKeys::Key(Qt::Key_Escape);
        ASSERT_TRUE(open);
        EXPECT_EQ(QApplication::focusWidget(), open.data());
        EXPECT_EQ(open->cursorPosition(), 3);
    }
    ListKeys::Type(QStringLiteral("5"));
    ListKeys::Key(Qt::Key_Return);
    EXPECT_EQ(list->Cell(0, 5), QStringLiteral("12152"));

    // The focus going on from the menus to another control stores the cell and closes it.
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("7"));
    ListKeys::AltAlone();
    QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(list->Cell(0, 5), QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), sheet->NameEdit);
}

// Alt and a letter that no title answers changes nothing in any kind of control; a title's
// letter still opens its menu from each, and a control's own underlined letter still works it.
TEST_F(MenuKeys, AltAndALetterNoTitleAnswersChangesNoControl)
{
    // The character generator's class pop-up: Alt+A would choose "Adept" and untick Random.
    App::ChooseMenuItem(MenuItemId::FileNewCharacter);
    CharacterGenWindow* generator = CharacterGenWindow::Existing();
    ASSERT_TRUE(generator);
    auto* random = generator->findChild<QCheckBox*>(QStringLiteral("RandomClassCheck"));
    ASSERT_TRUE(random);
    ASSERT_TRUE(ListKeys::Activate(generator));
    ASSERT_TRUE(ListKeys::TabTo(generator->ClassMenu));
    const QString chosen = generator->ClassMenu->currentText();
    const bool ticked = random->isChecked();
    ASSERT_GE(generator->ClassMenu->findText(QStringLiteral("Adept")), 0);
    ListKeys::Key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(generator->ClassMenu->currentText(), chosen);
    EXPECT_EQ(random->isChecked(), ticked);
    generator->close();

    // One control of each kind.
    auto* window = new QWidget();
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* popup = new QComboBox();
    popup->addItems({QStringLiteral("Human"), QStringLiteral("Aberration"), QStringLiteral("Beast")});
    auto* number = new QSpinBox();
    number->setValue(7);
    auto* tick = new QCheckBox(QStringLiteral("Random"));
    auto* rows = new ListBox();
    for (const char* row : {"Human", "Aberration", "Beast"})
        rows->AddRow(QString::fromLatin1(row));
    rows->SetListIndex(0);
    auto* button = new QPushButton(QStringLiteral("&Keep"));
    int kept = 0;
    QObject::connect(button, &QPushButton::clicked, [&kept] { ++kept; });
    for (QWidget* control : std::initializer_list<QWidget*>{popup, number, tick, rows, button})
        layout->addWidget(control);
    const auto held = [&] {
        return QStringList{popup->currentText(), number->text(), tick->isChecked() ? "ticked" : "clear",
                           QString::number(rows->ListIndex())};
    };
    const QStringList before = held();
    ASSERT_TRUE(ListKeys::Activate(window));
    int pressed = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{popup, number, tick, rows}) {
        SCOPED_TRACE(control->metaObject()->className());
        ASSERT_TRUE(ListKeys::TabTo(control));
        for (Qt::Key letter : {Qt::Key_A, Qt::Key_B, Qt::Key_X, Qt::Key_1})
            ListKeys::Key(letter, Qt::AltModifier);
        EXPECT_EQ(held(), before);
        EXPECT_EQ(QApplication::focusWidget(), control);
        ListKeys::Key(Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), Menu("UntitledMenu6"));
        ListKeys::Key(Qt::Key_Escape);
        ListKeys::Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), control);
        // A button clicked by its letter shows pressed a moment, then clicks.
        ListKeys::Key(Qt::Key_K, Qt::AltModifier);
        ++pressed;
        EXPECT_TRUE(QTest::qWaitFor([&] { return kept == pressed; }, 2000)) << "the button's own Alt+K";
    }
    // A key without Alt: the program no longer sees Alt held (the windows of later tests read it).
    ListKeys::Key(Qt::Key_Tab);
    EXPECT_EQ(held(), before);
}

// One application filter of the shell decides where the menus' keys and clicks go: no other part of
// the program watches every object's events, but for what is not about the menus (the window
// system's presses on a window a dialog blocks, the arrow keys held down).
TEST(MenuKeysSources, OnlyTheShellWatchesTheWholeApplicationForTheMenus)
{
    static const QRegularExpression call(
        QStringLiteral(R"(\b(qApp|Q(Core|Gui|)Application::instance\(\))\s*->\s*installEventFilter\s*\()"));
    const QString shell = QStringLiteral("shell/AppShell.cpp");
    const QStringList apart = {QStringLiteral("platform/ModalFront.cpp"), QStringLiteral("shell/lists/KeyState.cpp")};
    QStringList found = TestEnv::SourceLinesMatching(call);
    const auto in = [](const QString& file) {
        return [file](const QString& where) { return where.startsWith(file + QStringLiteral(": ")); };
    };
    EXPECT_EQ(found.removeIf(in(shell)), 1); // the scan sees the shell's own
    for (const QString& file : apart)
        found.removeIf(in(file));
    EXPECT_EQ(found, QStringList());
}
