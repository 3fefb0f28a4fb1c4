#include "shell/ToolWindows.h"

#include "shell/App.h"
#include "shell/AppShell.h"

#include <QWidget>

namespace {

using WindowFactory::KeyOf;

const ToolWindows::Row kRows[] = {
    {&KeyOf<CharacterGenWindow>, "CharacterGenWindow", "Character Generator", false},
    {&KeyOf<MonsterGenWindow>, "MonsterGenWindow", "Monster Generator", false},
    {&KeyOf<NameGenerator>, "NameGenerator", "Name Generator", true},
    {&KeyOf<CombatManager>, "CombatManager", "Combat Manager", false},
    {&KeyOf<SBWindow>, "SBWindow", "Stat Block Text Output", false},
    {&KeyOf<TreasureGenWindow>, "TreasureGenWindow", "Treasure Generator", false},
    {&KeyOf<PlayerCharacterWindow>, "PlayerCharacterWindow", "Campaign / Player Characters", false},
    {&KeyOf<ExpCalculatorWindow>, "ExpCalculatorWindow", "Experience Calculator", false},
    {&KeyOf<XPWealthWindow>, "XPWealthWindow", "Experience Levels and Wealth", false},
    {&KeyOf<CustomChClassWindow>, "CustomChClassWindow", "Custom Character Class", true},
    {&KeyOf<CustomCreatureClassWindow>, "CustomCreatureClassWindow", "Custom Creature Class", true},
    {&KeyOf<CustomRaceWindow>, "CustomRaceWindow", "Custom Race", true},
    {&KeyOf<ClassMenuSelector>, "ClassMenuSelector", "Customize Class Menus", false},
    {&KeyOf<SkillListCustomWindow>, "SkillListCustomWindow", "Customize Skill List", false},
    {&KeyOf<PreferencesD>, "PreferencesD", "Oakenmirror Preference", false},
    {&KeyOf<DiceRollerWindow>, "DiceRollerWindow", "Master Dice", true},
};

// The titles that take part in the Window menu.
const char* const kWindowMenuTitles[] = {
    "Character Generator", "Monster Generator", "Name Generator", "Combat Manager", "Stat Block Text Output",
    "Experience Calculator", "Campaign / Player Characters", "Master Dice", "Custom Character Class",
    "Custom Creature Class", "Custom Race",
};

const bool kPlaceholdersSet = (ToolWindows::RegisterPlaceholders(), true);

const ToolWindows::Row* Find(WindowFactory::Key key)
{
    for (const ToolWindows::Row& r : kRows)
        if (r.key() == key)
            return &r;
    return nullptr;
}

bool TakesPart(const QString& title)
{
    for (const char* t : kWindowMenuTitles)
        if (title == QLatin1String(t))
            return true;
    return false;
}

} // namespace

namespace ToolWindows {

const Row* Rows(int* count)
{
    *count = int(std::size(kRows));
    return kRows;
}

void RegisterPlaceholders()
{
    for (const Row& r : kRows)
        WindowFactory::SetPlaceholder(r.key(), r.className, QString::fromLatin1(r.title));
}

bool IsPlaceholder(WindowFactory::Key key)
{
    return !WindowFactory::IsRegistered(key);
}

QWidget* Show(WindowFactory::Key key)
{
    (void)kPlaceholdersSet;
    QWidget* w = WindowFactory::Instance(key);
    const bool placeholder = IsPlaceholder(key);
    w->show();
    App::BringToFront(w);
    if (placeholder && !w->property("oakEntryHooked").toBool()) {
        const QString title = w->windowTitle();
        if (TakesPart(title)) {
            w->setProperty("oakEntryHooked", true);
            if (const Row* r = Find(key); r && r->addsOwnTitle)
                App::AddMenu(title);
            QObject::connect(w, &QObject::destroyed, [title] {
                if (AppShell::Exists())
                    App::DeleteMenu(title);
            });
        }
    }
    return w;
}

} // namespace ToolWindows
