#pragma once
// The named values a formula may use ("AbilityScore", "INTmod", "Num"). Names are single
// identifiers of the tokenizer, compared with letter case respected. The list keeps the order in
// which names were first set; setting a name again replaces its value in place.
#include "core/formula/Token.h"

#include <QString>
#include <QStringView>

#include <vector>

class VariableCollection {
public:
    VariableCollection() = default;

    // The value of the variable; raises ExpressionError "Unknown variable: <name>" when there is
    // none. The name is not scanned: it must be written exactly as it was set.
    double getValue(QStringView name) const;
    // Defines the variable or gives it a new value. A name that is not exactly one identifier
    // (blanks around it allowed) is ignored.
    void setValue(const QString& name, double value);
    // Removes the variable; nothing happens for a name that is not one identifier or not set.
    void clearVariable(const QString& name);
    void clear() { mVariables.clear(); }

private:
    std::vector<Token> mVariables;
};
