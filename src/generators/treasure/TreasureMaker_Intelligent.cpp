// Intelligent items: the mental scores, communication, senses, powers, special purpose and alignment
// of an item that has a mind of its own, written as a block after its name, their costs added to
// its price.
#include "generators/treasure/TreasureMaker.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <algorithm>

using MagicItemLists::Field;
using MagicItemLists::IntField;
using MagicItemLists::kMaxCount;
using MagicItemLists::NumField;

namespace {

const QString kLine = QStringLiteral("\r     ");

} // namespace

void TreasureMaker::GenerateIntellientItem(QString& itemText, std::int32_t& price, int chance)
{
    const bool intelligent = App::DieRoll(100) <= chance && m_options.intelligent;
    if (!intelligent)
        return;
    const auto addPrice = [&price](double amount) { price = ToInt32(double(price) + amount); };

    const QString capabilities = GetListItem(QStringLiteral("Intelligent Item Capabilities"), 1);
    // Two of the three mental scores are the row's first score; the third, by a d3, its second.
    const QString two = Field(capabilities, 2);
    const QString one = Field(capabilities, 3);
    const int third = App::DieRoll(3);
    const QString intelligence = third == 2 ? one : two;
    const QString wisdom = third == 1 ? one : two;
    const QString charisma = third == 3 ? one : two;
    const QString communication = Field(capabilities, 4);
    const int lesser = std::min(IntField(capabilities, 5), kMaxCount);
    int greater = std::min(IntField(capabilities, 6), kMaxCount);
    const QString senses = Field(capabilities, 7);
    addPrice(NumField(capabilities, 8));

    const auto powers = [&](const QString& list, int count) {
        QString text;
        for (int i = 0; i < count; ++i) {
            const QString power = GetListItem(list, 1);
            if (!text.isEmpty())
                text += QStringLiteral(" + ");
            text += Field(power, 2);
            addPrice(NumField(power, 3));
        }
        return text;
    };
    const QString lesserPowers = powers(QStringLiteral("Intelligent Item Lesser Abil"), lesser);
    // A special purpose, with its dedicated power, takes the place of one greater power.
    const bool purposeful = TextEquals(Field(GetListItem(QStringLiteral("Intelligent SpPur Chance"), 1), 2),
                                       u"Roll Special Purpose");
    if (purposeful)
        --greater;
    const QString greaterPowers = powers(QStringLiteral("Intelligent Item Greater Abil"), greater);
    QString purpose;
    QString dedicatedPower;
    if (purposeful) {
        purpose = Field(GetListItem(QStringLiteral("Intelligent Item Purpose"), 1), 2);
        const QString dedicated = GetListItem(QStringLiteral("Special Purpose Powers"), 1);
        addPrice(NumField(dedicated, 3));
        dedicatedPower = Field(dedicated, 2);
    }
    const QString alignment = Field(GetListItem(QStringLiteral("Item Alignment"), 1), 2);

    QString block = kLine + QStringLiteral("{Intelligent Item:") + kLine + QStringLiteral("Lesser Power(s): ") +
                    lesserPowers;
    if (!greaterPowers.isEmpty())
        block += kLine + QStringLiteral("Greater Power(s): ") + greaterPowers;
    if (!purpose.isEmpty())
        block += kLine + QStringLiteral("Purpose: ") + purpose + QStringLiteral(" / ") + dedicatedPower;
    block += kLine + QStringLiteral("Alignment: ") + alignment + QStringLiteral("  ");
    block += kLine + QStringLiteral("INT(") + intelligence + QStringLiteral(") WIS(") + wisdom + QStringLiteral(") CHA(") +
             charisma + u')';
    block += kLine + QStringLiteral("Communication: ") + communication;
    block += kLine + QStringLiteral("Senses: ") + senses + QStringLiteral("} ");
    itemText += block;
}
