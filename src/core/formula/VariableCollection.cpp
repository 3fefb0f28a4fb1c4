/*
 * Keeps variables as tokens in a plain list that is searched from the front. setValue and
 * clearVariable first reduce the name to its identifier with ScanName, so blanks around it do not
 * matter there; getValue compares the name as given.
 */
#include "core/formula/VariableCollection.h"

#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"
#include "core/formula/Tokenizer.h"

#include <algorithm>

namespace {

// The identifier that `name` consists of, blanks around it allowed; empty when it is anything else.
QString ScanName(const QString& name)
{
    Tokenizer tokenizer(name);
    const Token first = tokenizer.nextToken();
    // The second token must be the end of the text: " INTmod " passes, while "INT mod" and "2x" do
    // not.
    if (!first.isIdentifier() || !tokenizer.nextToken().isEOF())
        return QString();
    return first.getName();
}

} // namespace

double VariableCollection::getValue(QStringView name) const
{
    for (const Token& variable : mVariables) {
        if (TextEquals(variable.getNameView(), name))
            return variable.getValue();
    }
    throw ExpressionError(QStringLiteral("Unknown variable: ") + name.toString());
}

void VariableCollection::setValue(const QString& name, double value)
{
    const QString identifier = ScanName(name);
    if (identifier.isEmpty())
        return;
    Token variable;
    variable.setVariable(identifier, value);
    for (Token& existing : mVariables) {
        if (TextEquals(existing.getNameView(), identifier)) {
            // Overwriting in place keeps names unique, so the first match in getValue is the only
            // one.
            existing = variable;
            return;
        }
    }
    mVariables.push_back(variable);
}

void VariableCollection::clearVariable(const QString& name)
{
    const QString identifier = ScanName(name);
    if (identifier.isEmpty())
        return;
    // One match is enough to remove, since setValue never stores a name twice.
    const auto it = std::find_if(mVariables.begin(), mVariables.end(), [&](const Token& variable) {
        return TextEquals(variable.getNameView(), identifier);
    });
    if (it != mVariables.end())
        mVariables.erase(it);
}
