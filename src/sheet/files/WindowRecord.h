#pragma once
// The character record over a window's real controls (a character sheet: CharacterW::Record()
// holds one). Every write goes to the control itself, so it runs the control's own change handling
// as a user's edit does. Controls are found once, on first use, and kept, so a whole file costs one
// walk over the window's children. A missing control, or one of another kind than the call needs,
// throws NilObjectException naming window, control and index.
#include "charfile/CharacterRecord.h"

#include <QHash>

class QObject;
class QWidget;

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
