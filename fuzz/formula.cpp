// The formula evaluator, as the startup rules and class files feed it: any text, with the
// variables the program passes. A bad formula raises ExpressionError; nothing else may escape.
#include "FuzzSupport.h"

#include "core/MacRoman.h"
#include "core/formula/ExpressionError.h"
#include "core/formula/Formula.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString formula = MacRoman::Decode(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        Formula::Evaluate(formula, {{QStringLiteral("AbilityScore"), 14}, {QStringLiteral("INTmod"), 2},
                                    {QStringLiteral("Num"), 4}});
    } catch (const ExpressionError&) {
    }
    try {
        Formula::EvaluateFloor(formula);
    } catch (const ExpressionError&) {
    }
    return 0;
}
