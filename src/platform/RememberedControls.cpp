/*
 * Moves control values between a window and the preferences, driven by a table of rows. Restore
 * and Store take the same path in opposite directions: look up the row's controls, treat them as
 * one radio group if they form one, otherwise handle each through its Qt user property. Both
 * derive keys and value types through the same helpers, so what one writes the other finds again.
 */
#include "platform/RememberedControls.h"

#include "core/EasyPrefs.h"
#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QMetaProperty>
#include <QRadioButton>

#include <vector>

namespace RememberedControls {

namespace {

using Named = std::vector<std::pair<int, QWidget*>>;

Named ControlsOf(const ControlTable::Table& table, const Row& row)
{
    Named named = table.Named(row.control);
    // An unknown name throws here, so callers can rely on at least one control.
    if (named.empty())
        Controls::ThrowMissing(nullptr, QString::fromUtf8(row.control), -1, "remembered control");
    return named;
}

// The members of a radio-button array, or an empty list when the control is no such array.
std::vector<QRadioButton*> RadioMembers(const Named& named)
{
    std::vector<QRadioButton*> radios;
    for (const auto& [index, w] : named) {
        auto* radio = qobject_cast<QRadioButton*>(w);
        // One member that is no radio button, or has a negative index, rules out the whole group.
        // A lone radio button is therefore kept as an on/off mark.
        if (!radio || index < 0)
            return {};
        radios.push_back(radio);
    }
    return radios;
}

// The value a control holds of its own: its user property when that is a text or an on/off mark
// (a button's mark only when it can be marked).
QMetaProperty ValueOf(const QWidget* w, const Row& row)
{
    const QMetaProperty p = w->metaObject()->userProperty();
    const bool text = p.isValid() && p.metaType().id() == QMetaType::QString;
    const bool mark = p.isValid() && p.metaType().id() == QMetaType::Bool;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!(text || mark) || (mark && button && !button->isCheckable()))
        Controls::ThrowMissing(w->window(), QString::fromUtf8(row.control), -1, "control that holds a value");
    return p;
}

// A negative index leaves the key bare. Keys must stay distinct once indexes are added: "A" with
// index 11 and "A1" with index 1 both give "A11".
QString KeyOf(const Row& row, int index)
{
    const QString key = QString::fromUtf8(row.key);
    return index < 0 ? key : key + QString::number(index);
}

} // namespace

void Restore(const ControlTable::Table& table, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        const Named named = ControlsOf(table, row);
        // Members of an array share this one default. For a mark only the exact text "true" means
        // on; "True" or "1" means off.
        const QString fallback = QString::fromUtf8(row.defaultValue);
        if (const std::vector<QRadioButton*> radios = RadioMembers(named); !radios.empty()) {
            RadioGroup::CheckCaption(radios, EasyPrefs::GetPrefString(QString::fromUtf8(row.key), fallback));
            continue;
        }
        for (const auto& [index, w] : named) {
            const QMetaProperty p = ValueOf(w, row);
            const QString key = KeyOf(row, index);
            if (p.metaType().id() == QMetaType::Bool)
                p.write(w, EasyPrefs::GetPrefBoolean(key, fallback == QStringLiteral("true")));
            else
                p.write(w, EasyPrefs::GetPrefString(key, fallback));
        }
    }
}

void Store(const ControlTable::Table& table, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        const Named named = ControlsOf(table, row);
        // Groups go first because a radio button also has a mark and would otherwise be stored
        // member by member. With none on, the caption stored earlier stays.
        if (const std::vector<QRadioButton*> radios = RadioMembers(named); !radios.empty()) {
            if (const std::optional<QString> caption = RadioGroup::CheckedCaption(radios))
                EasyPrefs::SetPrefString(QString::fromUtf8(row.key), *caption);
            continue;
        }
        for (const auto& [index, w] : named) {
            const QMetaProperty p = ValueOf(w, row);
            const QString key = KeyOf(row, index);
            if (p.metaType().id() == QMetaType::Bool)
                EasyPrefs::SetPrefBoolean(key, p.read(w).toBool());
            else
                EasyPrefs::SetPrefString(key, p.read(w).toString());
        }
    }
}

} // namespace RememberedControls
