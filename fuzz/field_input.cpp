// Text coming into a one-line field or a list cell, as the field judges and takes it: a cell that
// refuses its files' separators (the character file's ";", the campaign file's "∫", the rules
// files' ","), and a field whose keys take digits only. Whatever the text (UTF-8, any characters,
// lone surrogates among them):
// - the field refuses it exactly when it names a refused character, one the text holds;
// - what it takes is one line (no line break, no tab), holds no refused character, and no
//   character a file would hold as a refused one (its plain form);
// - committed by an input method (the way in that carries the text itself) or set by the program,
//   what the field then holds is one line, and never holds a refused character it did not hold;
// - dragged over the field (offered as a move or a copy, or as a move only) and dropped, it is
//   refused while it hovers exactly when the field refuses it, or when it does not fit and no copy
//   is offered, and the field then says why; a text that does not fit goes in as far as it does,
//   as a copy; what the drop puts in is what the field takes.
#include "FuzzSupport.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "platform/ValueField.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>

#include <algorithm>

namespace {

const QString kSeparators = QStringLiteral(";\u222B,");

ValueField& Cell()
{
    static ValueField* cell = new ValueField(nullptr, kSeparators, QStringLiteral("the file puts it between values"),
                                             QStringLiteral("A cell"));
    return *cell;
}

ValueField& Digits()
{
    static ValueField* field = [] {
        auto* f = new ValueField;
        f->SetKeysRefuse([](const QString& key) { return !(key.size() == 1 && key[0] >= u'0' && key[0] <= u'9'); },
                         QStringLiteral("it takes digits only"));
        return f;
    }();
    return *field;
}

// A field that holds a few characters at most, as Master Dice's expression holds 255.
ValueField& Short()
{
    static ValueField* field = [] {
        auto* f = new ValueField;
        f->setMaxLength(8);
        return f;
    }();
    return *field;
}

bool OneLine(const QString& text)
{
    return !HasLineBreak(text) && !text.contains(QLatin1Char('\t'));
}

bool HoldsRefused(const ValueField& field, const QString& text)
{
    return std::any_of(text.begin(), text.end(), [&](QChar c) { return field.Refused().contains(c); });
}

void Judge(ValueField& field, const QString& text)
{
    const std::optional<ValueField::Refusal> refusal = field.Refuses(text);
    const std::optional<QString> taken = field.Taken(text);
    FUZZ_CHECK(refusal.has_value() != taken.has_value());
    if (refusal) {
        FUZZ_CHECK(!refusal->character.isEmpty() && refusal->character.size() <= 2);
        FUZZ_CHECK(OneLineInput(text).contains(refusal->character));
        FUZZ_CHECK(refusal->message.contains(CharacterNamed(refusal->character)));
    } else {
        FUZZ_CHECK(OneLine(*taken));
        FUZZ_CHECK(!HoldsRefused(field, *taken));
        FUZZ_CHECK(!HoldsRefused(field, MacRoman::Plain(*taken)));
    }

    // By an input method, into an empty field.
    field.clear();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&field, &commit);
    FUZZ_CHECK(OneLine(field.text()));
    FUZZ_CHECK(field.text() == (taken ? *taken : QString()));

    // By the program.
    field.setText(text);
    FUZZ_CHECK(OneLine(field.text()));
    FUZZ_CHECK(HoldsRefused(field, field.text()) == HoldsRefused(field, OneLineInput(text)));
    field.clear();
}

// A drag of `text` offering `actions`, over the empty field and dropped on it.
void Drag(ValueField& field, const QString& text, Qt::DropActions actions)
{
    field.clear();
    const std::optional<QString> taken = field.Taken(text);
    const bool fits = taken && taken->size() <= field.maxLength();
    const bool takes = taken && (fits || (actions & Qt::CopyAction));
    QString told;
    const QMetaObject::Connection saying = QObject::connect(
        &field, &ValueField::CharacterRefused, [&](const QString&, const QString& message) { told = message; });
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(1, 1), actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&field, &enter);
    FUZZ_CHECK(enter.isAccepted() == takes);
    FUZZ_CHECK(takes == told.isEmpty());
    if (takes && !fits)
        FUZZ_CHECK(enter.dropAction() == Qt::CopyAction);
    // A platform may hand over the drop though the field refused it while it hovered.
    QDropEvent drop(QPointF(1, 1), actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&field, &drop);
    FUZZ_CHECK(drop.isAccepted() == takes);
    FUZZ_CHECK(field.text() == (takes ? taken->left(field.maxLength()) : QString()));
    if (takes && !fits)
        FUZZ_CHECK(drop.dropAction() == Qt::CopyAction);
    QObject::disconnect(saying);
    field.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16 * 1024)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Judge(Cell(), text);
    Judge(Digits(), text);
    for (ValueField* field : {&Cell(), &Digits(), &Short()})
        for (const Qt::DropActions actions : {Qt::DropActions(Qt::CopyAction | Qt::MoveAction), Qt::DropActions(Qt::MoveAction)})
            Drag(*field, text, actions);
    return 0;
}
