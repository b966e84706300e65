/*
 * Holds the archive view's history rows as fixed text and maps view rows onto them through
 * m_visible, a list of indexes into m_rows. setRows replaces the text and shows every row.
 * setFilter, or passing() followed by setVisibleRows, rebuilds only the index list, inside a model
 * reset so attached views fetch everything again.
 */
#include "historymodel.h"

#include "audit/eventrows.h"

HistoryModel::HistoryModel(QObject *parent) : QAbstractTableModel(parent) {}

QString HistoryModel::dateKey(const QString &cell)
{
    // The key is the first word of the trimmed cell: " 15/03/2024 10.30.00" gives "15/03/2024". A
    // cell without a space comes back whole, and an empty cell gives an empty key.
    const QString trimmed = cell.trimmed();
    const int space = trimmed.indexOf(QLatin1Char(' '));
    return space < 0 ? trimmed : trimmed.left(space);
}

void HistoryModel::setRows(QVector<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_visible.resize(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        m_visible[i] = i;
    endResetModel();
}

void HistoryModel::setFilter(const QSet<QString> &dates, const QSet<QString> &users,
                             const QSet<QString> &events)
{
    setVisibleRows(passing(dates, users, events));
}

std::vector<bool> HistoryModel::passing(const QSet<QString> &dates, const QSet<QString> &users,
                                        const QSet<QString> &events) const
{
    std::vector<bool> pass(size_t(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const QStringList &r = m_rows[i];
        // Each row must have Date, User and Event cells, because operator[] is used here; an empty
        // set leaves its column unfiltered.
        pass[size_t(i)] = (dates.isEmpty() || dates.contains(dateKey(r[Date]))) &&
                          (users.isEmpty() || users.contains(r[User])) &&
                          (events.isEmpty() || events.contains(r[Event]));
    }
    return pass;
}

void HistoryModel::setVisibleRows(const std::vector<bool> &shown)
{
    beginResetModel();
    m_visible.clear();
    // A row beyond the end of `shown` counts as hidden, so a short vector hides the tail rather
    // than reading past its end.
    for (int i = 0; i < m_rows.size(); ++i)
        if (size_t(i) < shown.size() && shown[size_t(i)])
            m_visible << i;
    endResetModel();
}

QStringList HistoryModel::headers() const
{
    return eventTableHeaders() << tr("First download");
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_visible.size();
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_visible.size())
        return QVariant();
    // value() gives an empty cell when a row is shorter than the column asked for.
    return m_rows[m_visible[index.row()]].value(index.column());
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return headers().value(section);
}
