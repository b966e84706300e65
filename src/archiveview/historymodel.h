#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <vector>

// The rows of a merged history as the archive view shows them: the events
// table's columns plus the first download of each row. The rows are texts,
// built once; a filter only chooses which of them show.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, Device, Date, User, Event, FirstDownload, ColumnCount };

    explicit HistoryModel(QObject *parent = nullptr);

    void setRows(QVector<QStringList> rows);
    const QVector<QStringList> &rows() const { return m_rows; }
    // Shows only the rows whose date (first word of the Date cell), user and
    // event are among the checked ones; an empty set lets every value pass.
    void setFilter(const QSet<QString> &dates, const QSet<QString> &users,
                   const QSet<QString> &events);
    // One flag per row: whether the filter lists let it through.
    std::vector<bool> passing(const QSet<QString> &dates, const QSet<QString> &users,
                              const QSet<QString> &events) const;
    // Shows the rows flagged (one flag per row).
    void setVisibleRows(const std::vector<bool> &shown);
    int visibleCount() const { return m_visible.size(); }
    QStringList headers() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString dateKey(const QString &cell);

private:
    QVector<QStringList> m_rows;
    QVector<int> m_visible;
};
