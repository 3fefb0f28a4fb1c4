// Text coming into a one-line field or a list cell, as the field judges and takes it: a cell that
// refuses its files' separators (the character file's ";", the campaign file's "∫", the rules
// files' ","), and a field whose keys take digits only. Whatever the text (UTF-8, any characters,
// lone surrogates among them):
// - the field refuses it exactly when it names a refused character, one the text holds;
// - what it takes is one line (no line break, no tab), holds no refused character, and no
//   character a file would hold as a refused one (its plain form);
// - committed by an input method (the way in that carries the text itself) or set by the program,
//   what the field then holds is one line, and never holds a refused character it did not hold.
#include "FuzzSupport.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "platform/ValueField.h"

#include <QApplication>
#include <QInputMethodEvent>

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
    return 0;
}
