#pragma once
// A character as the rest of the program reads and writes it: named controls (and, for the weapon
// and armour slots, name and index 1 to 3) holding a text, a check mark, or rows of cells. The
// names are those of the character sheet's controls ("NameEdit", "ArmorBonusEdit" slot 2,
// "SkillsListBox"), so the record is the one seam through which the file formats, the generators,
// the combat manager, the stat block and the import read and write a character without knowing
// the sheet's members.
//
// Implementations: a character sheet (CharacterW::Record(), over its real controls, so every write
// runs the control's own change handling), and MemoryRecord (plain maps, for building or checking
// a character without a window).
//
// A missing control is a broken contract: the sheet's record throws NilObjectException naming it.
#include <QString>
#include <QStringList>

class CharacterRecord {
public:
    virtual ~CharacterRecord() = default;

    // index -1 = a plain control, 1 to 3 = a member of a control array.
    virtual QString Text(const QString& control, int index = -1) const = 0;
    virtual void SetText(const QString& control, const QString& text, int index = -1) = 0;
    virtual bool Flag(const QString& control, int index = -1) const = 0;
    virtual void SetFlag(const QString& control, bool ticked, int index = -1) = 0;

    // List boxes.
    virtual int RowCount(const QString& list) const = 0;
    virtual QString Cell(const QString& list, int row, int column) const = 0;
    virtual void SetCell(const QString& list, int row, int column, const QString& text) = 0;
    virtual int AddRow(const QString& list, const QStringList& cells) = 0; // the new row's index
    virtual void RemoveRow(const QString& list, int row) = 0;
    virtual void DeleteAllRows(const QString& list) = 0;
    virtual void SetCellBold(const QString& list, int row, int column, bool bold) = 0;

    // Appends to a multi-line field, in bold or plain style.
    virtual void AppendStyled(const QString& control, const QString& text, bool bold) = 0;
};
