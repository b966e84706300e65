#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QFontMetrics;
class QHeaderView;
class QTableWidget;
class QToolButton;

// The designed sizes of the window were drawn for a smaller default font than
// many desktops use. These helpers keep every designed size as a minimum and
// let a widget grow only where its own font would otherwise cut its text.
namespace TextFit {

// Width of the widest line of a text that may hold line breaks.
int linesWidth(const QFontMetrics &metrics, const QString &text);

// The same words broken into at most two lines so that the wider line is as
// narrow as possible; the text as given when that is already narrowest.
QString balancedLines(const QFontMetrics &metrics, const QString &text);

// Sizes a tool button with its text under its icon to at least `designed`:
// a label too wide for it is first broken into two balanced lines, then the
// button grows to what its text needs.
void fitToolButton(QToolButton *button, const QSize &designed);
// Width a tool button needs for its label, clear of its menu arrow.
int toolButtonWidthNeeded(const QToolButton *button);

// Room a header section needs for its text, by the header's own style.
int headerTextWidth(const QHeaderView *header, const QString &text);
// Room a cell needs for a text of the view's font (its margins included),
// in bold as well: rows may be marked in bold (the events new since the last
// visit) and must not lose their ends then.
int cellTextWidth(const QAbstractItemView *view, const QString &text);
// Height of one row of text in a table, as the item delegate lays it out.
int compactRowHeight(const QTableWidget *table);

// Widens every column to at least its designed width, its header text and
// the texts of `extraTexts` (per column; may be shorter than the columns).
// Columns never shrink below their current width when `growOnly` is set.
void fitColumns(QTableWidget *table, const QList<int> &designed,
                const QList<QStringList> &extraTexts = {}, bool growOnly = false);
// Widens the columns to the texts of their cells (never shrinks them).
void fitColumnsToCells(QTableWidget *table);
// Sets the last column to what the others leave of designedTotal (at least
// `minimum`), so that widened columns do not push a stretched last column
// out of view.
void giveBackToLastColumn(QTableWidget *table, int designedTotal, int minimum);
// Width that shows every column of the table whole (frame and scroll bar
// included).
int tableWidthForColumns(const QTableWidget *table);

// Makes the pop-up list of a combo box at least as wide as its widest entry,
// check box included.
void fitPopupToEntries(QComboBox *combo);

} // namespace TextFit
