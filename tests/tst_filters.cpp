/*
 * Qt Test cases for the filter row above the event table in MainWindow, and for QCheckList on its
 * own. The row is a ColumnAlignedLayout of five items, one per table column: the item over the
 * Device column holds Set and Reset, and items 2 to 4 hold the date, user and event lists, each
 * behind its label. Window tests fill the table with the six fixture events, tick items through
 * the list models, then call onSetFilter or click Set and compare visibleRows. Ticking alone
 * changes nothing, Reset unticks and shows every row, and a language change rebuilds the row with
 * empty lists.
 */
#include "eventfixtures.h"
#include "testsupport.h"
#include "windowsupport.h"

#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/columnalignedlayout.h"
#include "widgets/qchecklist.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>

using namespace EventFixtures;

namespace {
// Rows: 0 Master 12/03 bolt open, 1 User 07 12/03 bolt open, 2 Master 11/03
// time delay, 3 User 07 without time, 4 Master 12/03 on the keypad, open
// window, 5 Master without time.
AuditEventList sampleEvents()
{
    // A time of 0 gives an undated row, which the date list shows as an empty text. The row order
    // here is what every expected index list of visibleRows refers to.
    return {makeEvent(at(2020, 3, 12, 10), 5, 0, 1),  makeEvent(at(2020, 3, 12, 9), 5, 7, 1),
            makeEvent(at(2020, 3, 11, 8), 8, 0, 1),   makeEvent(0, 5, 7, 1),
            makeEvent(at(2020, 3, 12, 7), 9, 0, 126), makeEvent(0, 5, 0, 1)};
}

// Every row index, hidden or not, so comparing visibleRows with it asserts that no row is hidden.
QList<int> allRows(MainWindow &window)
{
    QList<int> rows;
    for (int row = 0; row < window.form()->tableWidget->rowCount(); ++row)
        rows.append(row);
    return rows;
}

// The three lists in the order of their columns: date, user, event.
QList<QCheckList *> lists(MainWindow &window)
{
    // Items 0 and 1 of the layout are skipped because they hold no list. Without a
    // ColumnAlignedLayout the loop never runs and the result is empty, which
    // listsHoldDistinctValuesInOrder catches with its size check.
    const auto *layout = qobject_cast<ColumnAlignedLayout *>(window.form()->widget->layout());
    QList<QCheckList *> found;
    // Each list stands behind its label in the item of its column.
    for (int i = 2; layout && i < 5; ++i)
        found.append(layout->itemAt(i)->widget()->findChild<QCheckList *>());
    return found;
}

// A widget's left edge in the filter row.
int rowX(MainWindow &window, const QWidget *widget)
{
    // Mapped to the filter row rather than the screen, so a list's position can be compared before
    // and after scrolling the table sideways.
    return widget->mapTo(window.form()->widget, QPoint(0, 0)).x();
}

QStringList itemTexts(QCheckList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Ticks items by setting their check state in the model, without clicks, so the filter itself is
// not applied. Texts must match exactly one item; the empty text picks the undated entry.
void check(QCheckList *list, const QStringList &texts)
{
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    for (const QString &text : texts) {
        const QList<QStandardItem *> found = model->findItems(text);
        // A failure here returns from this helper only; the calling test carries on but is already
        // marked as failed.
        QVERIFY2(found.size() == 1, qPrintable(text));
        found.first()->setCheckState(Qt::Checked);
    }
}

// Finds a button by its shown text, so the lookup depends on the language (German after onLangDe).
// Returns nullptr when no button matches.
QPushButton *button(MainWindow &window, const QString &text)
{
    for (QPushButton *b : window.form()->widget->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// Each slot is one test case; a slot ending in _data supplies the rows for the case of the same
// name.
class TestFilters : public QObject
{
    Q_OBJECT

private slots:
    void listsHoldDistinctValuesInOrder();
    void nothingCheckedShowsEverything();
    void checkingAloneChangesNothing();
    void shownCountFollowsSetAndReset();
    void setFilter_data();
    void setFilter();
    void resetUnchecksAndShowsEverything();
    void monthFirstDates();
    void sameLanguageAgainClearsTheFilter();
    void refilledAfterLanguageChange();
    void widgetsFollowColumns();
    void checkListStates();
    void checkListSummary_data();
    void checkListSummary();
    void clickInPopupTogglesOnce();
    void clickAnywhereOnTheBoxOpensTheList();
};

void TestFilters::listsHoldDistinctValuesInOrder()
{
    // Dates newest first (undated last), users and events by text, whatever
    // order the table holds them in.
    TestHome home;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AuditEventList events = sampleEvents();
    // Reversed so that the list order cannot come from the table order.
    std::reverse(events.begin(), events.end());
    window.showEventList(events);
    const QList<QCheckList *> l = lists(window);
    QCOMPARE(l.size(), 3);
    // Dates default to day first; monthFirstDates covers the other setting.
    QCOMPARE(itemTexts(l[0]), QStringList({"12/03/2020", "11/03/2020", ""}));
    QCOMPARE(itemTexts(l[1]), QStringList({"Master", "User 07"}));
    QCOMPARE(itemTexts(l[2]),
             QStringList({"Bolt open (5)", "Open window started (9)", "Time delay started (8)"}));
    // Each box has its label in front.
    const QStringList labels = {"Date", "User", "Event"};
    for (int i = 0; i < 3; ++i) {
        auto *label = l[i]->parentWidget()->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), labels[i]);
        QCOMPARE(label->buddy(), l[i]);
        // The label sits fully left of its list, with no overlap.
        QVERIFY(label->geometry().right() < l[i]->geometry().left());
    }
    for (QCheckList *list : l) {
        QVERIFY(list->checkedTexts().isEmpty());
        // A globalCheckState of 0 means nothing is ticked, as checkListStates shows.
        QCOMPARE(list->globalCheckState(), 0);
    }
}

void TestFilters::nothingCheckedShowsEverything()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    check(lists(window)[1], {"User 07"});
    window.onSetFilter();
    // Rows 1 and 3 are the two rows of User 07.
    QCOMPARE(visibleRows(window), QList<int>({1, 3}));
    lists(window)[1]->uncheckAll();
    button(window, "Set")->click();
    // A list left empty does not restrict at all; it never means "match nothing".
    QCOMPARE(visibleRows(window), allRows(window));
}

void TestFilters::shownCountFollowsSetAndReset()
{
    TestHome home;
    MainWindow window;
    window.show();
    window.showEventList(sampleEvents());
    auto *shown = window.findChild<QLabel *>(QStringLiteral("labelShownCount"));
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->text(), QStringLiteral("Showing 6 of 6 events"));
    check(lists(window)[1], {"User 07"});
    // The count follows the applied filter, not the ticks.
    QCOMPARE(shown->text(), QStringLiteral("Showing 6 of 6 events")); // not before Set
    button(window, "Set")->click();
    QCOMPARE(shown->text(), QStringLiteral("Showing 2 of 6 events"));
    button(window, "Reset")->click();
    QCOMPARE(shown->text(), QStringLiteral("Showing 6 of 6 events"));
    window.on_buttonNew_clicked();
    // Starting a new file hides the count.
    QVERIFY(!shown->isVisible());
}

void TestFilters::checkingAloneChangesNothing()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    check(lists(window)[0], {"11/03/2020"});
    check(lists(window)[1], {"User 07"});
    QCOMPARE(visibleRows(window), allRows(window));
}

// Within one list the ticked values are alternatives; across lists they must all hold. For "two
// days and an event" the dates give rows 0, 1, 2 and 4, the two events give rows 0, 1, 2, 3 and 5,
// and the overlap is 0, 1, 2. For "nothing matches" the only row of 11/03 is a Master row.
void TestFilters::setFilter_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("one day") << QStringList{"12/03/2020"} << QStringList{} << QStringList{}
                             << QList<int>{0, 1, 4};
    QTest::newRow("day and user") << QStringList{"12/03/2020"} << QStringList{"Master"}
                                  << QStringList{} << QList<int>{0, 4};
    QTest::newRow("events without time")
        << QStringList{""} << QStringList{} << QStringList{} << QList<int>{3, 5};
    QTest::newRow("two days and an event")
        << QStringList{"12/03/2020", "11/03/2020"} << QStringList{}
        << QStringList{"Bolt open (5)", "Time delay started (8)"} << QList<int>{0, 1, 2};
    QTest::newRow("all three") << QStringList{"", "12/03/2020"} << QStringList{"User 07"}
                               << QStringList{"Bolt open (5)"} << QList<int>{1, 3};
    QTest::newRow("nothing matches")
        << QStringList{"11/03/2020"} << QStringList{"User 07"} << QStringList{} << QList<int>{};
}

void TestFilters::setFilter()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, users);
    QFETCH(QStringList, events);
    QFETCH(QList<int>, shown);
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    // A filter set before does not linger.
    check(lists(window)[2], {"Open window started (9)"});
    button(window, "Set")->click();
    QCOMPARE(visibleRows(window), QList<int>({4}));
    lists(window)[2]->uncheckAll();

    check(lists(window)[0], dates);
    check(lists(window)[1], users);
    check(lists(window)[2], events);
    button(window, "Set")->click();
    QCOMPARE(visibleRows(window), shown);
    // The filter changes the display only.
    QCOMPARE(window.form()->tableWidget->rowCount(), 6);
    QCOMPARE(window.held().eventList, sampleEvents());
}

void TestFilters::resetUnchecksAndShowsEverything()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    check(lists(window)[0], {"12/03/2020"});
    check(lists(window)[1], {"Master"});
    check(lists(window)[2], {"Bolt open (5)"});
    window.onSetFilter();
    QCOMPARE(visibleRows(window), QList<int>({0}));
    // Spies on the user list, which has one item ticked.
    QSignalSpy changed(lists(window)[1], &QCheckList::globalCheckStateChanged);
    button(window, "Reset")->click();
    QCOMPARE(visibleRows(window), allRows(window));
    for (QCheckList *list : lists(window)) {
        QVERIFY(list->checkedTexts().isEmpty());
        QCOMPARE(list->lineEdit()->text(), QString());
    }
    QCOMPARE(changed.size(), 1);
    // Reset emits one change for that list, to the state 0 of nothing ticked.
    QCOMPARE(changed.first().first().toInt(), 0);
}

void TestFilters::monthFirstDates()
{
    TestHome home;
    // Written before MainWindow is built; the value 1 gives month-first texts, as the comparisons
    // below show.
    writeSetting(QStringLiteral("DateFormat"), 1);
    MainWindow window;
    window.showEventList(sampleEvents());
    QCOMPARE(itemTexts(lists(window)[0]), QStringList({"03/12/2020", "03/11/2020", ""}));
    check(lists(window)[0], {"03/11/2020"});
    window.onSetFilter();
    QCOMPARE(visibleRows(window), QList<int>({2}));
}

// A language change redraws the table from the held events: the lists are
// refilled with the new texts, nothing is checked or hidden, and the
// rebuilt row still filters.
void TestFilters::sameLanguageAgainClearsTheFilter()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    check(lists(window)[1], {"User 07"});
    window.onSetFilter();
    QVERIFY(visibleRows(window) != allRows(window));

    window.onLangEn(); // the current language: no reload, but a full redraw

    QCOMPARE(visibleRows(window), allRows(window));
    for (QCheckList *list : lists(window))
        QVERIFY(list->checkedTexts().isEmpty());
    QCOMPARE(window.form()->tableWidget->rowCount(), 6);
}

void TestFilters::refilledAfterLanguageChange()
{
    TestHome home;
    MainWindow window;
    window.show();
    window.showEventList(sampleEvents());
    check(lists(window)[1], {"User 07"});
    window.onSetFilter();
    QCOMPARE(visibleRows(window), QList<int>({1, 3}));

    window.onLangDe();

    QCOMPARE(visibleRows(window), allRows(window));
    // Sorted again in the new language.
    QCOMPARE(itemTexts(lists(window)[1]), QStringList({"Benutzer 07", "Master"}));
    // Translated event texts keep the number in brackets.
    QVERIFY(itemTexts(lists(window)[2]).contains(QStringLiteral("Riegel offen (5)")));
    for (QCheckList *list : lists(window))
        QVERIFY(list->checkedTexts().isEmpty());
    QPushButton *set = button(window, "Anwenden");
    QVERIFY(set);
    QVERIFY(button(window, "Zurücksetzen"));
    // Exactly two buttons: the rebuilt row leaves no old ones behind.
    QCOMPARE(window.form()->widget->findChildren<QPushButton *>().size(), 2);
    check(lists(window)[1], {"Benutzer 07"});
    set->click();
    // The filter still works on the translated texts and gives the same rows.
    QCOMPARE(visibleRows(window), QList<int>({1, 3}));
}

void TestFilters::widgetsFollowColumns()
{
    TestHome home;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showEventList(sampleEvents());
    QHeaderView *header = window.form()->tableWidget->horizontalHeader();
    auto *layout = qobject_cast<ColumnAlignedLayout *>(window.form()->widget->layout());
    QVERIFY(layout);
    // One item per table column.
    QCOMPARE(layout->count(), 5);

    // Item i starts 15 pixels right of column i and is 30 pixels narrower. A
    // column scrolled off to the left leaves its widget cut at the row's
    // left edge, where the layout item stops it; one that runs past the
    // visible part of the table ends 15 pixels before its right edge, so a
    // list's arrow stays in reach.
    const auto aligned = [&] {
        const int headerX = header->mapToGlobal(QPoint(0, 0)).x();
        const int hostX = window.form()->widget->mapToGlobal(QPoint(0, 0)).x();
        // Where the visible part of the header ends, relative to the filter row, less the 15
        // pixels kept free for the arrow.
        const int visibleEnd = headerX - hostX + header->viewport()->width() - 15;
        for (int i = 0; i < 5; ++i) {
            const QRect geometry = layout->itemAt(i)->geometry();
            const int left = headerX - hostX + header->sectionViewportPosition(i) + 15;
            int width = header->sectionSize(i) - 30;
            // Clamps an item that runs past the visible end; one that starts beyond it keeps its
            // full width.
            if (left < visibleEnd && left + width > visibleEnd)
                width = visibleEnd - left;
            // For a cut item the expected width is what remains right of the row's edge. For
            // example left -40 and width 100 give x 0 and width 60, and a width that would fall
            // below 0 counts as 0.
            const bool cut = left < 0 && layout->itemAt(i)->widget();
            if (cut ? (geometry.x() != 0 || qMax(0, geometry.width()) != qMax(0, left + width))
                    : (geometry.x() != left || geometry.width() != width))
                return false;
        }
        return true;
    };
    // QTRY because the layout follows the header only after pending events are processed.
    QTRY_VERIFY(aligned());

    header->resizeSection(2, 230);
    header->resizeSection(1, 190);
    QTRY_VERIFY(aligned());
    // 230 pixels of column minus 30 leaves 200 for the date item.
    QCOMPARE(layout->itemAt(2)->geometry().width(), 200);

    // The button layout stands over the Device column.
    QPushButton *set = button(window, "Set");
    QPushButton *reset = button(window, "Reset");
    QVERIFY(set && reset);
    QVERIFY(set->geometry().left() >= layout->itemAt(1)->geometry().left());
    QVERIFY(reset->geometry().right() <= layout->itemAt(1)->geometry().right());

    // Scrolling sideways shifts the widgets with their columns.
    header->resizeSection(3, 1400);
    QScrollBar *scroll = window.form()->tableWidget->horizontalScrollBar();
    QTRY_VERIFY(scroll->maximum() >= 2);
    QTRY_VERIFY(aligned());
    const int eventListX = rowX(window, lists(window)[2]);
    scroll->setValue(scroll->maximum());
    QTRY_VERIFY(header->offset() > 0);
    QTRY_VERIFY(aligned());
    // The event list moves left by exactly the header's scroll offset.
    QCOMPARE(rowX(window, lists(window)[2]), eventListX - header->offset());

    // A wide Event column keeps the Event list's arrow in view.
    scroll->setValue(0);
    header->resizeSection(3, 150);
    // The Event column runs far past the view, so its item is clamped to the visible end.
    header->resizeSection(4, 3000);
    QTRY_VERIFY(aligned());
    const QWidget *eventList = lists(window)[2];
    const QWidget *viewport = window.form()->tableWidget->viewport();
    QTRY_VERIFY(eventList->mapToGlobal(QPoint(eventList->width(), 0)).x() <=
                viewport->mapToGlobal(QPoint(viewport->width(), 0)).x());
}

void TestFilters::checkListStates()
{
    QCheckList list;
    // An empty list reports 3, the same as a partial state.
    QCOMPARE(list.globalCheckState(), 3);
    QSignalSpy changed(&list, &QCheckList::globalCheckStateChanged);
    QStandardItem *a = list.addCheckItem("a", false, Qt::Unchecked);
    QStandardItem *b = list.addCheckItem("b", false, Qt::Unchecked);
    // The second argument to addCheckItem is kept under UserValueRole.
    QCOMPARE(a->data(QCheckList::UserValueRole), QVariant(false));
    QCOMPARE(a->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(changed.size(), 0); // appending is no change of data
    QCOMPARE(list.globalCheckState(), 0);

    // A press toggles the item: unticked becomes ticked. One ticked of two gives state 1, both
    // give 2.
    list.on_itemPressed(list.model()->index(1, 0));
    QCOMPARE(b->checkState(), Qt::Checked);
    QCOMPARE(list.globalCheckState(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().first().toInt(), 1);
    list.on_itemPressed(list.model()->index(0, 0));
    QCOMPARE(list.globalCheckState(), 2);
    QCOMPARE(list.checkedTexts(), QStringList({"a", "b"}));
    list.on_itemPressed(list.model()->index(0, 0));
    QCOMPARE(a->checkState(), Qt::Unchecked);

    b->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(list.globalCheckState(), 3);
    // A check state that is no valid value counts as partial too and is not listed as ticked.
    b->setData(QStringLiteral("nonsense"), Qt::CheckStateRole);
    QCOMPARE(list.globalCheckState(), 3);
    QVERIFY(list.checkedTexts().isEmpty());
    // A state that is not "checked" toggles to checked.
    list.on_itemPressed(list.model()->index(1, 0));
    QCOMPARE(b->checkState(), Qt::Checked);

    list.clear();
    QCOMPARE(list.count(), 0);
    // After clear the list is empty again, so the state is 3 once more.
    QCOMPARE(list.globalCheckState(), 3);
}

// An empty list and a partial state both give the unknown text, none ticked gives the none text,
// all ticked gives the all text, and otherwise the ticked texts are joined with a comma and a
// space.
void TestFilters::checkListSummary_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty list") << QList<int>{} << "unknown";
    QTest::newRow("none") << QList<int>{0, 0, 0} << "none";
    QTest::newRow("all") << QList<int>{2, 2, 2} << "all";
    QTest::newRow("some") << QList<int>{2, 0, 2} << "item 0, item 2";
    QTest::newRow("partial") << QList<int>{2, 1, 0} << "unknown";
}

void TestFilters::checkListSummary()
{
    QFETCH(QList<int>, states);
    QFETCH(QString, text);
    QCheckList list;
    list.noneCheckedText = "none";
    list.allCheckedText = "all";
    list.unknownCheckedText = "unknown";
    for (int i = 0; i < states.size(); ++i)
        list.addCheckItem(QStringLiteral("item %1").arg(i), false, Qt::CheckState(states[i]));
    list.updateText();
    QCOMPARE(list.lineEdit()->text(), text);
    QVERIFY(list.lineEdit()->isReadOnly());

    // The lists of the window keep all three texts empty.
    QCheckList plain;
    for (int i = 0; i < states.size(); ++i)
        plain.addCheckItem(QStringLiteral("item %1").arg(i), false, Qt::CheckState(states[i]));
    // No updateText call here, so adding items updates the text by itself. With all three summary
    // texts empty, only the "some" row shows a text.
    QCOMPARE(plain.lineEdit()->text(), text.startsWith("item") ? text : QString());
}

// A press on an item toggles it; the pop-up stays open for the next one, and
// a click right on the check box toggles it once, not twice.
void TestFilters::clickInPopupTogglesOnce()
{
    QCheckList list;
    list.resize(200, 24);
    list.addCheckItem("first", false, Qt::Unchecked);
    list.addCheckItem("second", false, Qt::Unchecked);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(list.view()->isVisible());

    QAbstractItemView *view = list.view();
    const QRect second = view->visualRect(list.model()->index(1, 0));
    // 40 pixels right of the centre hits the item's text, not its check box.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center() + QPoint(40, 0));
    QCOMPARE(list.checkedTexts(), QStringList({"second"}));
    QVERIFY(view->isVisible());

    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(list.model()->index(0, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // Works out where the style draws the check box of the first item, using the view's own
    // options, so the click lands on it whatever the style.
    const QPoint box = view->style()
                           ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view)
                           .center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(list.checkedTexts(), QStringList({"first", "second"}));
    // With all items ticked the empty all text is shown.
    QCOMPARE(list.lineEdit()->text(), QString()); // all checked
    list.hidePopup();
}

void TestFilters::clickAnywhereOnTheBoxOpensTheList()
{
    TestHome home;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showEventList(sampleEvents());
    QCheckList *list = lists(window)[1];
    QLineEdit *text = list->lineEdit();

    // On its text: the list opens when the click ends and stays open.
    QTest::mousePress(text, Qt::LeftButton, {}, text->rect().center());
    // Pressing alone does not open the list.
    QVERIFY(!list->view()->isVisible());
    QTest::mouseRelease(text, Qt::LeftButton, {}, text->rect().center());
    QTRY_VERIFY(list->view()->isVisible());
    // The list must still be open a moment later, so it did not close again right after opening.
    QTest::qWait(50);
    QVERIFY(list->view()->isVisible());
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());

    // On the frame beside the text.
    const QPoint frame(text->geometry().left() / 2, list->height() / 2);
    QVERIFY(!text->geometry().contains(frame));
    QTest::mouseClick(list, Qt::LeftButton, {}, frame);
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
}

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
