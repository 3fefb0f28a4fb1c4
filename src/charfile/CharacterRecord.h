#pragma once
// What the character file readers and the writer see of a character: controls found by name (and by
// name and slot index 1 to 3), holding a text, a check mark or rows of cells. On a sheet these are
// its real controls, so every write runs the control's own change handling; tests of the file
// layouts can use a plain record held in memory instead.
#include <QHash>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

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

// A record over a window's real controls (a character sheet). Controls are found once, on first
// use, and kept, so a whole file costs one walk over the window's children.
class WindowRecord : public CharacterRecord {
public:
    explicit WindowRecord(QWidget* window);

    QString Text(const QString& control, int index = -1) const override;
    void SetText(const QString& control, const QString& text, int index = -1) override;
    bool Flag(const QString& control, int index = -1) const override;
    void SetFlag(const QString& control, bool ticked, int index = -1) override;
    int RowCount(const QString& list) const override;
    QString Cell(const QString& list, int row, int column) const override;
    void SetCell(const QString& list, int row, int column, const QString& text) override;
    int AddRow(const QString& list, const QStringList& cells) override;
    void RemoveRow(const QString& list, int row) override;
    void DeleteAllRows(const QString& list) override;
    void SetCellBold(const QString& list, int row, int column, bool bold) override;
    void AppendStyled(const QString& control, const QString& text, bool bold) override;

private:
    // The control, or a NilObjectException naming it.
    QObject* Find(const QString& name, int index) const;
    template <class T>
    T* FindAs(const QString& name, int index) const;

    QWidget* m_window;
    mutable QHash<QString, QObject*> m_controls; // "name" or "name#index"
    mutable bool m_indexed = false;
};
