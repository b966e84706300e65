#include "columnalignedlayout.h"

#include <QHeaderView>
#include <QWidget>

ColumnAlignedLayout::ColumnAlignedLayout() : QHBoxLayout() {}

ColumnAlignedLayout::ColumnAlignedLayout(QWidget *parent) : QHBoxLayout(parent) {}

void ColumnAlignedLayout::setTableColumnsToTrack(QHeaderView *view)
{
    m_headerView = view;
}

void ColumnAlignedLayout::setGeometry(const QRect &rect)
{
    QHBoxLayout::setGeometry(rect);

    if (!m_headerView || !parentWidget())
        return;
    if (m_headerView->count() != count())
        return;

    const int delta =
        m_headerView->mapToGlobal(QPoint(0, 0)).x() - parentWidget()->mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < m_headerView->count(); ++i) {
        const int position = m_headerView->sectionViewportPosition(i);
        const int size = m_headerView->sectionSize(i);
        QLayoutItem *layoutItem = itemAt(i);
        QRect geometry = layoutItem->geometry();
        geometry.setLeft(position + delta + Inset);
        // A column narrower than both insets leaves its widget with no width
        // rather than a negative one.
        geometry.setWidth(qMax(0, size - 2 * Inset));
        // A column that runs past the visible part of the table (widened, or
        // scrolled) keeps its widget's right end, and a list's arrow, in view.
        const int visibleEnd = delta + m_headerView->viewport()->width() - Inset;
        if (geometry.x() + geometry.width() > visibleEnd && geometry.x() < visibleEnd)
            geometry.setWidth(visibleEnd - geometry.x());
        layoutItem->setGeometry(geometry);
    }
}
