// What a one-line field takes of a paste, whichever way the user pastes: the keys (Ctrl+V,
// Shift+Insert) and the field's own menu. A paste is made one line, refused whole where the field
// refuses a character, and is one step that Undo takes back, leaving what was typed before it.
#include "platform/ValueField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens the field's own menu as a right click does, and chooses Paste by its key.
void PasteByTheFieldsMenu(ValueField* field)
{
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QTest::keyClick(menu, Qt::Key_P);
            chosen = true;
        }
    });
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &right);
    for (int i = 0; i < 50 && !chosen; ++i)
        QTest::qWait(5);
    EXPECT_TRUE(chosen) << "the field's menu did not open";
}

TEST(ValueField, APasteIsOneLineOneStepForUndoAndRefusedWholeWhereACharacterIs)
{
    const struct Way {
        const char* what;
        std::function<void(ValueField*)> paste;
    } ways[] = {
        {"Ctrl+V", [](ValueField* f) { QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](ValueField* f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the field's menu", &PasteByTheFieldsMenu},
    };
    struct Case {
        const char* pasted;
        const char* after; // the field once "Ann " was typed and the paste made
    };
    const Case cases[] = {
        {"Lee\tMira\r\nFen", "Ann Lee Mira Fen"},
        {"Lee;Mira", "Ann "},  // the field refuses ";": nothing of it goes in
        {"7", "Ann "},         // nor what its keys would not type
        {"", "Ann "},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.what) + ": " + c.pasted);
            QWidget window;
            auto* field = new ValueField(&window, QStringLiteral(";"));
            field->SetKeysRefuse([](const QString& key) { return key.size() == 1 && key[0].isDigit(); },
                                 QStringLiteral("it takes no digits"));
            window.show();
            QApplication::setActiveWindow(&window);
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("Ann "));
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            way.paste(field);
            EXPECT_EQ(field->text(), QString::fromLatin1(c.after));
            field->undo();
            if (QString::fromLatin1(c.after) != QStringLiteral("Ann ")) {
                EXPECT_EQ(field->text(), QStringLiteral("Ann ")) << "Undo took back more or less than the paste";
                field->undo();
            }
            EXPECT_EQ(field->text(), QString()) << "the typing before the paste";
        }
    }
}

} // namespace

namespace {

// What the field holds is one line, whoever puts it in: the program's setText and insert, and a line
// or paragraph separator typed (which goes in as a blank, as a typed character does: Undo takes it
// back with the typing around it, and nothing the user could undo is forgotten).
TEST(ValueField, ItsTextIsOneLineWhoeverPutsItIn)
{
    QWidget window;
    auto* field = new ValueField(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();

    field->setText(QStringLiteral("\rAnn\n\nLee\r"));
    EXPECT_EQ(field->text(), QStringLiteral("Ann Lee"));
    field->clear();
    field->insert(QStringLiteral("Long\r\nsword"));
    EXPECT_EQ(field->text(), QStringLiteral("Long sword"));
    EXPECT_EQ(field->cursorPosition(), 10);

    field->setText(QString());
    for (const char16_t separator : {u'\u2028', u'\u2029'}) {
        SCOPED_TRACE(int(separator));
        QTest::keyClicks(field, QStringLiteral("Ann"));
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(separator)), Qt::NoModifier);
        QTest::keyClicks(field, QStringLiteral("Lee"));
        EXPECT_EQ(field->text(), QStringLiteral("Ann Lee"));
        field->undo();
        EXPECT_EQ(field->text(), QString()) << "Undo forgot the typing";
    }
}

} // namespace
