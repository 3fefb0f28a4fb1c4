#include "core/FittedRecord.h"

QString FittedRecord::Noted(const QString& value, QString* fitted) const
{
    if (MacRoman::Holds(value))
        return value;
    m_unheld.Add(value);
    *fitted = MacRoman::Fit(value);
    return *fitted;
}

QString FittedRecord::Text(const QString& control, int index) const
{
    const QString value = Inner().Text(control, index);
    QString fitted;
    const QString written = Noted(value, &fitted);
    if (!fitted.isNull() && fitted != value) {
        const std::pair<QString, int> key{control, index};
        if (!m_texts.contains(key))
            m_textOrder.append(key);
        m_texts.insert(key, fitted);
    }
    return written;
}

QString FittedRecord::Cell(const QString& list, int row, int column) const
{
    const QString value = Inner().Cell(list, row, column);
    QString fitted;
    const QString written = Noted(value, &fitted);
    if (!fitted.isNull() && fitted != value) {
        const CellPlace place{list, row, column};
        if (!m_cells.contains(place))
            m_cellOrder.append(place);
        m_cells.insert(place, fitted);
    }
    return written;
}

QStringList FittedRecord::Cells(const QString& list, int row, int firstColumn, int count) const
{
    QStringList cells = Inner().Cells(list, row, firstColumn, count);
    for (int c = 0; c < cells.size(); ++c) {
        if (MacRoman::Holds(cells[c]))
            continue;
        QString fitted;
        cells[c] = Noted(cells[c], &fitted);
        const CellPlace place{list, row, firstColumn + c};
        if (!m_cells.contains(place))
            m_cellOrder.append(place);
        m_cells.insert(place, fitted);
    }
    return cells;
}

void FittedRecord::PutBack()
{
    for (const auto& key : m_textOrder)
        Inner().PutBackText(key.first, m_texts.value(key), key.second);
    for (const CellPlace& place : m_cellOrder)
        Inner().SetCell(place.list, place.row, place.column, m_cells.value(place));
    m_texts.clear();
    m_cells.clear();
    m_textOrder.clear();
    m_cellOrder.clear();
}
