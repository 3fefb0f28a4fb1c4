#pragma once
// A window that holds one character (or creature) in its controls and offers it as a record: the
// character sheet. The shell finds such windows among the open ones by type (FromWindow) and hands
// them to the subsystems that read and change characters (class application, the combat manager,
// the stat block, printing), which reach the values through Record(), the window's own recomputing
// through Recomputing(), and never the sheet's own class.
//
// A window class takes part by deriving from CharacterWindow beside its Qt base class.
class ControlRecord;
class QObject;
class QWidget;

// The operations of a character's window that recompute values derived from others, called by
// code that changed what they derive from through the record (class application, Level+), and the
// window prompts are shown over. A record without a window has nothing to recompute: every
// operation here does nothing, so this class itself serves such a record. The skill totals are not
// among them: the sheet's figure follows the skill rows, whoever writes them (platform/Figures.h).
class CharacterRecompute {
public:
    virtual ~CharacterRecompute() = default;
    // The monk's armour-class part and flurry line.
    virtual void MonkUpdate() {}
    // The armour class from the armour slots and its parts.
    virtual void ACupdate() {}
    // The spell groups' bonus spells and save DCs from their key abilities.
    virtual void SpellAbilityChange() {}
    // The main class (ClassEdit) from the class list.
    virtual void ClassListChange() {}
    // Adds the skills of the skill list that the character lacks (with their totals), as Level+
    // does before a level; a record without a window keeps the skills it holds.
    virtual void AddLostSkills() {}
    // The window prompts are shown over (null: application-modal).
    virtual QWidget* Window() { return nullptr; }
};

class CharacterWindow {
public:
    virtual ~CharacterWindow() = default;

    // The character, over the window's controls (writes run the controls' own handling).
    virtual ControlRecord& Record() = 0;
    // The window's recomputing of the values derived from others.
    virtual CharacterRecompute& Recomputing() = 0;
    // The window itself: to watch it (QPointer), to bring it to the front, to parent a prompt.
    virtual QWidget* Window() = 0;

    // The window as a character window, or null for any other window (and for null).
    static CharacterWindow* FromWindow(QObject* window);
};
