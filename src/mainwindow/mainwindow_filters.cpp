#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "widgets/columnalignedlayout.h"
#include "widgets/qchecklist.h"
#include "widgets/textfit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace {
constexpr int DeviceColumn = 1;
constexpr int DateColumn = 2;
constexpr int UserColumn = 3;
constexpr int EventColumn = 4;

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// The date part of a Date cell: its first space-separated word, or the whole
// text when it holds no word (an event without a time has an empty cell).
QString dateKey(const QString &cell)
{
    const int length = cell.size();
    int start = 0;
    while (start < length && cell.at(start) == QLatin1Char(' '))
        ++start;
    if (start == length)
        return cell;
    int end = start;
    while (end < length && cell.at(end) != QLatin1Char(' '))
        ++end;
    return cell.mid(start, end - start);
}

QSet<QString> toSet(const QStringList &texts)
{
    return QSet<QString>(texts.begin(), texts.end());
}

// Distinct texts, each with the order key of its first appearance.
class DistinctTexts
{
public:
    void add(const QString &text, qint64 key = 0)
    {
        if (!m_seen.contains(text)) {
            m_seen.insert(text);
            m_entries.append({text, key});
        }
    }
    // By key, newest (largest) first; equal keys by text.
    QStringList byKeyDescending() const
    {
        QVector<std::pair<QString, qint64>> entries = m_entries;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.second > b.second; });
        QStringList texts;
        for (const auto &entry : entries)
            texts << entry.first;
        return texts;
    }
    // By text as the language sorts it; an empty text is left out.
    QStringList byText() const
    {
        QStringList texts;
        for (const auto &entry : m_entries)
            if (!entry.first.trimmed().isEmpty())
                texts << entry.first;
        std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        return texts;
    }

private:
    QSet<QString> m_seen;
    QVector<std::pair<QString, qint64>> m_entries;
};

// A filter box with its short label in front, as one widget for its column.
QWidget *labelledBox(QWidget *parent, QLabel *label, QCheckList *box)
{
    auto *container = new QWidget(parent);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    label->setParent(container);
    box->setParent(container);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box, 1);
    return container;
}
} // namespace

void MainWindow::createFilterWidgets()
{
    m_dateList = new QCheckList(ui->widget);
    m_userList = new QCheckList(ui->widget);
    m_eventList = new QCheckList(ui->widget);
    m_dateLabel = new QLabel(ui->widget);
    m_userLabel = new QLabel(ui->widget);
    m_eventLabel = new QLabel(ui->widget);
    m_dateBox = labelledBox(ui->widget, m_dateLabel, m_dateList);
    m_userBox = labelledBox(ui->widget, m_userLabel, m_userList);
    m_eventBox = labelledBox(ui->widget, m_eventLabel, m_eventList);
    m_filterPlaceholder = new QWidget(ui->widget);

    m_shownCount = new QLabel(ui->groupBox_3);
    m_shownCount->setObjectName(QStringLiteral("labelShownCount"));
    m_shownCount->setContentsMargins(8, 0, 8, 4);
    ui->verticalLayout_filters->addWidget(m_shownCount);
    m_shownCount->hide();
}

void MainWindow::buildFilterRow()
{
    if (m_filterRowBuilt) {
        // The inner button layout goes with the aligned layout; the lists and
        // the placeholder stay.
        delete m_alignedLayout;
        delete m_buttonReset;
        delete m_buttonSet;
    }

    m_dateLabel->setText(tr("Date"));
    m_userLabel->setText(tr("User"));
    m_eventLabel->setText(tr("Event"));
    m_buttonSet = new QPushButton(tr("Set"), ui->widget);
    m_buttonReset = new QPushButton(tr("Reset"), ui->widget);
    connect(m_buttonSet, &QPushButton::clicked, this, &MainWindow::onSetFilter);
    connect(m_buttonReset, &QPushButton::clicked, this, &MainWindow::onResetFilter);

    m_filterButtonLayout = new QHBoxLayout;
    m_filterButtonLayout->setSpacing(6);
    m_filterButtonLayout->addWidget(m_buttonSet);
    m_filterButtonLayout->addWidget(m_buttonReset);

    // The Device column is wide enough for both buttons whole, inside the
    // insets the aligned row leaves on each side of a column.
    QTableWidget *table = ui->tableWidget;
    const int buttons = m_buttonSet->sizeHint().width() + m_buttonReset->sizeHint().width() +
                        m_filterButtonLayout->spacing() + 2 * ColumnAlignedLayout::Inset;
    if (table->columnCount() > DeviceColumn && table->columnWidth(DeviceColumn) < buttons)
        table->setColumnWidth(DeviceColumn, buttons);
    // Each filter column holds its label and a box that shows a whole date
    // (the widest one a date can be) beside its arrow.
    const QFontMetrics metrics = m_dateList->fontMetrics();
    const int arrow = m_dateList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int box = metrics.horizontalAdvance(QStringLiteral("28/12/2026")) + arrow + 24;
    const std::pair<int, QLabel *> columns[] = {
        {DateColumn, m_dateLabel}, {UserColumn, m_userLabel}, {EventColumn, m_eventLabel}};
    for (const auto &column : columns) {
        const int need =
            column.second->sizeHint().width() + 4 + box + 2 * ColumnAlignedLayout::Inset;
        if (table->columnCount() > column.first && table->columnWidth(column.first) < need)
            table->setColumnWidth(column.first, need);
    }
    TextFit::giveBackToLastColumn(table, 40 + 150 + 150 + 150 + 545, 200);

    m_alignedLayout = new ColumnAlignedLayout;
    m_alignedLayout->addWidget(m_filterPlaceholder);
    m_alignedLayout->addLayout(m_filterButtonLayout);
    m_alignedLayout->addWidget(m_dateBox);
    m_alignedLayout->addWidget(m_userBox);
    m_alignedLayout->addWidget(m_eventBox);

    ui->widget->setLayout(m_alignedLayout);
    m_alignedLayout->setTableColumnsToTrack(ui->tableWidget->horizontalHeader());

    // Column resizes and sideways scrolling lay the row out again. The layout
    // is the context of these connections: they go with it when the row is
    // rebuilt, and they never call into a window that is being destroyed (its
    // table still resizes sections while its widgets are torn down).
    ColumnAlignedLayout *layout = m_alignedLayout;
    const auto invalidate = [layout] { layout->invalidate(); };
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionResized, layout, invalidate);
    connect(ui->tableWidget->horizontalScrollBar(), &QScrollBar::valueChanged, layout, invalidate);

    m_filterRowBuilt = true;
}

void MainWindow::invalidateAlignedLayout()
{
    if (m_alignedLayout)
        m_alignedLayout->invalidate();
}

void MainWindow::fillFilterLists()
{
    // Dates newest first (an event without a time last), users and events
    // as the language sorts them; a row without a user has nothing to pick.
    const QTableWidget *table = ui->tableWidget;
    const AuditEventList &held = m_held->eventList;
    DistinctTexts dates;
    DistinctTexts users;
    DistinctTexts events;
    for (int row = 0; row < table->rowCount(); ++row) {
        const qint64 time = row < held.size() ? held[row].time : 0;
        dates.add(dateKey(cellText(table, row, DateColumn)), time);
        users.add(cellText(table, row, UserColumn));
        events.add(cellText(table, row, EventColumn));
    }

    const std::pair<QCheckList *, QStringList> lists[] = {{m_dateList, dates.byKeyDescending()},
                                                          {m_userList, users.byText()},
                                                          {m_eventList, events.byText()}};
    for (const auto &list : lists) {
        list.first->clear();
        list.first->addUncheckedItems(list.second);
        TextFit::fitPopupToEntries(list.first);
    }
}

void MainWindow::onSetFilter()
{
    const QSet<QString> dates = toSet(m_dateList->checkedTexts());
    const QSet<QString> users = toSet(m_userList->checkedTexts());
    const QSet<QString> events = toSet(m_eventList->checkedTexts());

    const QTableWidget *table = ui->tableWidget;
    std::vector<bool> hidden(size_t(table->rowCount()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool pass =
            (dates.isEmpty() || dates.contains(dateKey(cellText(table, row, DateColumn)))) &&
            (users.isEmpty() || users.contains(cellText(table, row, UserColumn))) &&
            (events.isEmpty() || events.contains(cellText(table, row, EventColumn)));
        hidden[size_t(row)] = !pass;
    }
    // The chart counts what the lists let through; a picked bar then narrows
    // the table further.
    m_filterPass.assign(hidden.size(), true);
    for (size_t row = 0; row < hidden.size(); ++row)
        m_filterPass[row] = !hidden[row];
    updateActivityChart();
    applyRowFilter();
}

void MainWindow::onResetFilter()
{
    for (QCheckList *list : {m_dateList, m_userList, m_eventList})
        list->uncheckAll();
    resetActivityFilter();
    setEventRowsHidden(std::vector<bool>(size_t(ui->tableWidget->rowCount()), false));
}

void MainWindow::setEventRowsHidden(const std::vector<bool> &hidden)
{
    // Hiding a row resizes its header section; with the header's updates on,
    // every resize recomputes the positions of all sections behind it, which
    // makes hiding row by row quadratic. With them off the positions are
    // recomputed once, when the view next asks for them.
    QTableWidget *table = ui->tableWidget;
    QHeaderView *rows = table->verticalHeader();
    const bool headerUpdates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    const int count = qMin(table->rowCount(), int(hidden.size()));
    for (int row = 0; row < count; ++row) {
        if (rows->isSectionHidden(row) != hidden[size_t(row)])
            table->setRowHidden(row, hidden[size_t(row)]);
    }
    rows->setUpdatesEnabled(headerUpdates);
    table->viewport()->update();
    showShownCount(int(std::count(hidden.begin(), hidden.begin() + qMax(0, count), false)));
}

void MainWindow::showShownCount(int shown)
{
    const int total = ui->tableWidget->rowCount();
    m_shownCount->setText(tr("Showing %1 of %2 events").arg(shown).arg(total));
    m_shownCount->setVisible(total > 0);
}
