#include "shell/ToolWindows.h"

#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/WindowFactory.h"

#include <QWidget>

namespace {

const ToolWindows::Row kRows[] = {
    {"CharacterGenWindow", "Character Generator", false},
    {"MonsterGenWindow", "Monster Generator", false},
    {"NameGenerator", "Name Generator", true},
    {"CombatManager", "Combat Manager", false},
    {"SBWindow", "Stat Block Text Output", false},
    {"TreasureGenWindow", "Treasure Generator", false},
    {"PlayerCharacterWindow", "Campaign / Player Characters", false},
    {"ExpCalculatorWindow", "Experience Calculator", false},
    {"XPWealthWindow", "Experience Levels and Wealth", false},
    {"CustomChClassWindow", "Custom Character Class", true},
    {"CustomCreatureClassWindow", "Custom Creature Class", true},
    {"CustomRaceWindow", "Custom Race", true},
    {"ClassMenuSelector", "Customize Class Menus", false},
    {"SkillListCustomWindow", "Customize Skill List", false},
    {"PreferencesD", "Oakenmirror Preference", false},
};

// The titles that take part in the Window menu.
const char* const kWindowMenuTitles[] = {
    "Character Generator", "Monster Generator", "Name Generator", "Combat Manager", "Stat Block Text Output",
    "Experience Calculator", "Campaign / Player Characters", "Master Dice", "Custom Character Class",
    "Custom Creature Class", "Custom Race",
};

const bool kTitlesSet = (ToolWindows::RegisterPlaceholderTitles(), true);

const ToolWindows::Row* Find(const QString& className)
{
    for (const ToolWindows::Row& r : kRows)
        if (className == QLatin1String(r.className))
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

void RegisterPlaceholderTitles()
{
    for (const Row& r : kRows)
        WindowFactory::SetPlaceholderTitle(QString::fromLatin1(r.className), QString::fromLatin1(r.title));
}

bool IsPlaceholder(const QString& className)
{
    return !WindowFactory::IsRegistered(className);
}

QWidget* Show(const QString& className)
{
    (void)kTitlesSet;
    QWidget* w = WindowFactory::Instance(className);
    const bool placeholder = IsPlaceholder(className);
    w->show();
    App::BringToFront(w);
    if (placeholder && !w->property("oakEntryHooked").toBool()) {
        const QString title = w->windowTitle();
        if (TakesPart(title)) {
            w->setProperty("oakEntryHooked", true);
            if (const Row* r = Find(className); r && r->addsOwnTitle)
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
