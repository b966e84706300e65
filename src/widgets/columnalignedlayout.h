#pragma once

#include <QHBoxLayout>
#include <QPointer>

class QHeaderView;

// A row of widgets that stands over the columns of a table: item i takes the
// horizontal place of section i of the tracked header, inset by 15 pixels on
// each side, and follows column resizing and horizontal scrolling.
class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    // Gap between a column's edges and the widget that stands over it.
    static constexpr int Inset = 15;

    ColumnAlignedLayout();
    explicit ColumnAlignedLayout(QWidget *parent);

    void setTableColumnsToTrack(QHeaderView *view);
    void setGeometry(const QRect &rect) override;

private:
    QPointer<QHeaderView> m_headerView;
};
