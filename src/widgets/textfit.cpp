/*
 * Sizes widgets so that text in their current font is not cut, with designed sizes kept as lower
 * bounds. Widths come from the widget's own style (sizeFromContents and pixelMetric), with options
 * filled much as painting fills them, so margins match what is drawn. For tables, fitColumns gives
 * each column the largest of its designed width, header text and candidate cell texts.
 * fitColumnsToCells feeds it the distinct cell texts, giveBackToLastColumn can hand width back to
 * a stretched last column, and tableWidthForColumns sums the result. fitToolButton wraps a label
 * into two balanced lines before growing the button.
 */
#include "textfit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolButton>

namespace TextFit {

int linesWidth(const QFontMetrics &metrics, const QString &text)
{
    // Splits on line breaks and keeps the widest advance; an empty text is one empty line, so the
    // result is 0.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString balancedLines(const QFontMetrics &metrics, const QString &text)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The given text is the starting best and is replaced only by a strictly narrower candidate,
    // so a single word (no split is tried) or a tie returns the text unchanged.
    QString best = text;
    int bestWidth = linesWidth(metrics, text);
    // Each split puts the words before it on the first line and the rest on the second: "Open
    // saved file" tries "Open\nsaved file" and "Open saved\nfile", and the one whose wider line is
    // narrower wins.
    for (int split = 1; split < words.size(); ++split) {
        const QString candidate = words.mid(0, split).join(QLatin1Char(' ')) + QLatin1Char('\n') +
                                  words.mid(split).join(QLatin1Char(' '));
        const int width = linesWidth(metrics, candidate);
        if (width < bestWidth) {
            best = candidate;
            bestWidth = width;
        }
    }
    return best;
}

int toolButtonWidthNeeded(const QToolButton *button)
{
    int width = button->sizeHint().width();
    // A button that opens a menu draws its small arrow in the bottom right
    // corner, beside the last line of the label, without making room for
    // it: room on both sides keeps the centred label clear of it.
    if (button->popupMode() == QToolButton::InstantPopup) {
        // The indicator metric less 4 is added on each side: a metric of 12 gives 8, so the width
        // grows by 16, and a metric of 4 or less adds nothing.
        const int arrow =
            button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button) - 4;
        width += 2 * qMax(0, arrow);
    }
    return width;
}

void fitToolButton(QToolButton *button, const QSize &designed)
{
    // Let the button report what it needs, then settle on a fixed size.
    button->setMinimumSize(0, 0);
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Wrapping is tried only when the one-line label is wider than designed; the width is measured
    // again afterwards because the new text changes the size hint.
    if (toolButtonWidthNeeded(button) > designed.width())
        button->setText(balancedLines(button->fontMetrics(), button->text()));
    const QSize hint = button->sizeHint();
    button->setFixedSize(qMax(designed.width(), toolButtonWidthNeeded(button)),
                         qMax(designed.height(), hint.height()));
}

int headerTextWidth(const QHeaderView *header, const QString &text)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = text;
    option.orientation = header->orientation();
    option.fontMetrics = header->fontMetrics();
    option.iconAlignment = Qt::AlignVCenter;
    option.section = 0;
    option.position = QStyleOptionHeader::Middle;
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

namespace {
QStyleOptionViewItem itemOption(const QAbstractItemView *view, const QString &text)
{
    // A text-only, left-aligned item in the view's font with no check or decoration feature, so
    // measured sizes cover the text and the style's item margins; callers add features themselves.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return option;
}
} // namespace

int cellTextWidth(const QAbstractItemView *view, const QString &text)
{
    QStyleOptionViewItem option = itemOption(view, text);
    const int plain =
        view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width();
    option.font.setBold(true);
    option.fontMetrics = QFontMetrics(option.font);
    const int bold =
        view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width();
    // One pixel more for the grid line that closes the cell.
    return qMax(plain, bold) + 1;
}

int compactRowHeight(const QTableWidget *table)
{
    // The sample holds a capital and a descender so the height spans a full line; a style height
    // of 18 with a font height of 16 gives 18 + 4 + 1 = 23.
    const QStyleOptionViewItem option = itemOption(table, QStringLiteral("Xg"));
    const int text =
        table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table).height();
    // A little air above and below the text, and the grid line.
    return qMax(text, table->fontMetrics().height()) + 4 + 1;
}

void fitColumns(QTableWidget *table, const QList<int> &designed,
                const QList<QStringList> &extraTexts, bool growOnly)
{
    const QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column) {
        // A designed list shorter than the columns gives 0 for the missing ones, leaving their
        // width to the header and extra texts.
        int width = designed.value(column, 0);
        if (growOnly)
            width = qMax(width, table->columnWidth(column));
        const QTableWidgetItem *headerItem = table->horizontalHeaderItem(column);
        if (headerItem)
            width = qMax(width, headerTextWidth(header, headerItem->text()));
        for (const QString &text : extraTexts.value(column))
            width = qMax(width, cellTextWidth(table, text));
        if (width != table->columnWidth(column))
            table->setColumnWidth(column, width);
    }
}

void fitColumnsToCells(QTableWidget *table)
{
    QList<QStringList> texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        // A set measures each distinct text once; cells without an item are skipped, and order
        // does not matter since only the widest counts.
        QSet<QString> distinct;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QTableWidgetItem *item = table->item(row, column))
                distinct.insert(item->text());
        }
        texts.append(QStringList(distinct.begin(), distinct.end()));
    }
    fitColumns(table, {}, texts, true);
}

int tableWidthForColumns(const QTableWidget *table)
{
    // Room for a vertical scroll bar is counted whether or not one is shown, plus the frame on
    // both sides.
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    if (table->verticalHeader()->isVisible())
        width += table->verticalHeader()->width();
    for (int column = 0; column < table->columnCount(); ++column)
        width += table->columnWidth(column);
    return width;
}

void fitPopupToEntries(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    int widest = 0;
    for (int row = 0; row < combo->count(); ++row) {
        QStyleOptionViewItem option = itemOption(view, combo->itemText(row));
        // The check indicator is counted for every entry, so the list keeps room for one beside
        // the widest text.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        widest =
            qMax(widest, view->style()
                             ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view)
                             .width());
    }
    // Frame and a vertical scroll bar may share the row with the widest entry.
    const int frame = 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(widest + frame + scrollBar + 4);
}

} // namespace TextFit

namespace TextFit {

void giveBackToLastColumn(QTableWidget *table, int designedTotal, int minimum)
{
    // A stretched last column keeps the width it was given as its least
    // width: what the other columns grew is taken from it, so the table
    // does not scroll sideways at its designed size.
    const int last = table->columnCount() - 1;
    // With fewer than two columns there are no other columns to take width from.
    if (last < 1)
        return;
    int others = 0;
    for (int column = 0; column < last; ++column)
        others += table->columnWidth(column);
    QHeaderView *header = table->horizontalHeader();
    const bool stretch = header->stretchLastSection();
    // Stretching is switched off around setColumnWidth so the width is set on the section itself,
    // then restored to what it was.
    header->setStretchLastSection(false);
    // With designedTotal 600 and others at 450 the last column gets 150; others at 560 would give
    // 40, so a minimum of 80 wins.
    table->setColumnWidth(last, qMax(minimum, designedTotal - others));
    header->setStretchLastSection(stretch);
}

} // namespace TextFit
