// Another program on the same display: a small text editor holding one line of text, wholly
// selected, to be dragged out by the mouse as a user drags a text out of a text editor. Qt's own
// editor does the drag: it offers the text as a move (what it does unless told otherwise) or a
// copy, and cuts it from its text when the drop was a move.
//
// Usage: DragSource TEXT [X Y [move-only]]   (X Y: where the window asks to stand; "move-only": the
// editor offers its selection as a move only, as some programs do)
// It tells on its standard output, one line each: "ready X Y W H" (where its field is on the
// screen, once the window is shown: the text begins a few pixels in), "pointer NAME" (what its
// pointer shows while a drag runs: "none", "forbidden", "move", "copy", "link"), "text TEXT"
// (its field's text, at every change).
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString PointerName()
{
    const QCursor* pointer = QGuiApplication::overrideCursor();
    if (!pointer)
        return QStringLiteral("none");
    switch (pointer->shape()) {
    case Qt::ForbiddenCursor: return QStringLiteral("forbidden");
    case Qt::DragMoveCursor: return QStringLiteral("move");
    case Qt::DragCopyCursor: return QStringLiteral("copy");
    case Qt::DragLinkCursor: return QStringLiteral("link");
    default: return QStringLiteral("other");
    }
}

// A text editor that offers a drag of its selection as a move only, and cuts the text when the
// drop took it.
class MoveOnlyEditor : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_pressed = e->position().toPoint();
        m_onSelection = textCursor().hasSelection();
        if (!m_onSelection)
            QPlainTextEdit::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!m_onSelection) {
            QPlainTextEdit::mouseMoveEvent(e);
            return;
        }
        if ((e->position().toPoint() - m_pressed).manhattanLength() < QApplication::startDragDistance())
            return;
        m_onSelection = false;
        auto* data = new QMimeData;
        data->setText(textCursor().selectedText());
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        if (drag->exec(Qt::MoveAction) == Qt::MoveAction)
            textCursor().removeSelectedText();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        m_onSelection = false;
        QPlainTextEdit::mouseReleaseEvent(e);
    }

private:
    QPoint m_pressed;
    bool m_onSelection = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Drag source"));
    auto* layout = new QVBoxLayout(&window);
    const bool moveOnly = argc >= 5 && QByteArray(argv[4]) == "move-only";
    QPlainTextEdit* field = moveOnly ? new MoveOnlyEditor(&window) : new QPlainTextEdit(&window);
    field->setPlainText(QString::fromUtf8(argv[1]));
    field->setFixedSize(300, 60);
    layout->addWidget(field);
    QObject::connect(field, &QPlainTextEdit::textChanged, [field] { Say(QStringLiteral("text ") + field->toPlainText()); });
    if (argc >= 4)
        window.move(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    window.show();
    field->setFocus();
    field->selectAll();

    // Ready once the window system shows the window where it stays.
    QTimer ready;
    ready.setSingleShot(true);
    QObject::connect(&ready, &QTimer::timeout, [&] {
        const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
        Say(QStringLiteral("ready %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()));
    });
    ready.start(500);

    // The pointer a drag shows: a drag runs a loop of its own, in which timers still run.
    QString shown = PointerName();
    QTimer pointer;
    QObject::connect(&pointer, &QTimer::timeout, [&] {
        const QString now = PointerName();
        if (now != shown)
            Say(QStringLiteral("pointer ") + now);
        shown = now;
    });
    pointer.start(5);
    return app.exec();
}
