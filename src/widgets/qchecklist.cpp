/*
 * A combo box whose drop-down holds checkable items in its own QStandardItemModel, and whose
 * read-only line edit shows a summary of them. A press on an item flips its check state. The
 * model's dataChanged signal drives on_modelDataChanged, which rewrites the summary and emits the
 * overall state. Bulk changes block the model's signals while they set each row, then send one
 * dataChanged for all rows. Mouse handling on the line edit and the frame opens the pop-up only
 * when the click ends.
 */
#include "qchecklist.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>

namespace {
// The check state as stored; anything that is not a number reads as -1.
int storedState(const QStandardItem *item)
{
    bool ok = false;
    const int state = item->data(Qt::CheckStateRole).toInt(&ok);
    return ok ? state : -1;
}
} // namespace

QCheckList::QCheckListStyledItemDelegate::QCheckListStyledItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void QCheckList::QCheckListStyledItemDelegate::paint(QPainter *painter,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    // Only showDecorationSelected is switched off, and on a copy; the caller's option is left as
    // it is.
    QStyleOptionViewItem plain(option);
    plain.showDecorationSelected = false;
    QStyledItemDelegate::paint(painter, plain, index);
}

QCheckList::QCheckList(QWidget *parent) : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);

    // Editable so the summary can sit in a line edit; read-only and filtered so that clicks on it
    // open the list instead of editing.
    setEditable(true);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);

    setItemDelegate(new QCheckListStyledItemDelegate(this));

    connect(lineEdit(), &QLineEdit::selectionChanged, lineEdit(), &QLineEdit::deselect);
    // Each press on a row of the pop-up toggles that row through on_itemPressed.
    connect(view(), &QAbstractItemView::pressed, this, &QCheckList::on_itemPressed);
    connect(m_model, &QStandardItemModel::dataChanged, this, &QCheckList::on_modelDataChanged);
}

bool QCheckList::eventFilter(QObject *object, QEvent *event)
{
    // The list opens when the click ends: opened at the press, the release
    // that follows would close it again at once.
    if (object == lineEdit()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Presses and double clicks never reach the line edit, so it neither places a cursor
            // nor selects text.
            return true;
        case QEvent::MouseButtonRelease:
            if (!view()->isVisible())
                showPopup();
            return true;
        default:
            break;
        }
    }
    return false;
}

bool QCheckList::onArrow(const QPoint &position) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, position, this) ==
           QStyle::SC_ComboBoxArrow;
}

void QCheckList::mousePressEvent(QMouseEvent *event)
{
    // The arrow behaves as in every drop-down; the rest of the box (its
    // frame around the text) opens the list too, when the click ends.
    m_openOnRelease = !onArrow(event->pos());
    if (m_openOnRelease)
        event->accept();
    else
        QComboBox::mousePressEvent(event);
}

void QCheckList::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_openOnRelease) {
        QComboBox::mouseReleaseEvent(event);
        return;
    }
    m_openOnRelease = false;
    event->accept();
    // A release outside the box, after the press was dragged away, leaves the list closed.
    if (!view()->isVisible() && rect().contains(event->pos()))
        showPopup();
}

QStandardItem *QCheckList::addCheckItem(const QString &label, const QVariant &userValue,
                                        Qt::CheckState checkState)
{
    auto *item = new QStandardItem(label);
    item->setCheckState(checkState);
    item->setData(userValue, UserValueRole);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    m_model->appendRow(item);
    // Appending is no data change, so the summary is refreshed here.
    updateText();
    return item;
}

void QCheckList::addUncheckedItems(const QStringList &labels)
{
    QList<QStandardItem *> items;
    items.reserve(labels.size());
    for (const QString &label : labels) {
        auto *item = new QStandardItem(label);
        item->setCheckState(Qt::Unchecked);
        item->setData(false, UserValueRole);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        items.append(item);
    }
    // Only a non-empty batch is appended; the summary is rebuilt once either way.
    if (!items.isEmpty())
        m_model->invisibleRootItem()->appendRows(items);
    updateText();
}

void QCheckList::uncheckAll()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    {
        // Signals are blocked so that setting each row neither rewrites the summary nor emits
        // globalCheckStateChanged once per row.
        const QSignalBlocker blocker(m_model);
        for (int row = 0; row < rows; ++row)
            m_model->item(row)->setCheckState(Qt::Unchecked);
    }
    // One notice for the whole list: the view repaints and the summary follows.
    emit m_model->dataChanged(m_model->index(0, 0), m_model->index(rows - 1, 0),
                              {Qt::CheckStateRole});
}

void QCheckList::checkOnly(const QStringList &texts)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    // Items match by exact text. A wanted text with no item is ignored, and items that share a
    // wanted text are all checked.
    const QSet<QString> wanted(texts.begin(), texts.end());
    {
        const QSignalBlocker blocker(m_model);
        for (int row = 0; row < rows; ++row) {
            QStandardItem *item = m_model->item(row);
            item->setCheckState(wanted.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    emit m_model->dataChanged(m_model->index(0, 0), m_model->index(rows - 1, 0),
                              {Qt::CheckStateRole});
}

QStringList QCheckList::checkedTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        // Partly checked rows, and rows whose state is not a number, do not count as checked.
        if (storedState(item) == Qt::Checked)
            texts.append(item->text());
    }
    return texts;
}

int QCheckList::globalCheckState() const
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return 3;
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows; ++row) {
        const int state = storedState(m_model->item(row));
        if (state == Qt::Checked)
            ++checked;
        else if (state == Qt::Unchecked)
            ++unchecked;
        else
            return 3;
    }
    if (checked == rows)
        return 2;
    if (unchecked == rows)
        return 0;
    return 1;
}

void QCheckList::updateText()
{
    QString text;
    const int rows = m_model->rowCount();
    if (rows == 0) {
        // An empty list shows unknownCheckedText, matching state 3 of globalCheckState.
        text = unknownCheckedText;
    } else {
        QStringList checked;
        int unchecked = 0;
        bool unknown = false;
        // The loop stops at the first row in another state, since the summary is then
        // unknownCheckedText whatever follows.
        for (int row = 0; row < rows && !unknown; ++row) {
            const QStandardItem *item = m_model->item(row);
            const int state = storedState(item);
            if (state == Qt::Checked)
                checked.append(item->text());
            else if (state == Qt::Unchecked)
                ++unchecked;
            else
                unknown = true;
        }
        // Tests run in this order: unknown, all, none, then the checked texts in row order. For
        // example, A and C checked out of A, B, C give "A, C".
        if (unknown)
            text = unknownCheckedText;
        else if (checked.size() == rows)
            text = allCheckedText;
        else if (unchecked == rows)
            text = noneCheckedText;
        else
            text = checked.join(QStringLiteral(", "));
    }
    lineEdit()->setText(text);
}

void QCheckList::on_modelDataChanged()
{
    updateText();
    // Emitted after every data change of the model, whether the overall state changed or not.
    emit globalCheckStateChanged(globalCheckState());
}

void QCheckList::on_itemPressed(const QModelIndex &index)
{
    QStandardItem *item = m_model->itemFromIndex(index);
    if (!item)
        return;
    // Toggles by the stored state: a checked item becomes unchecked, and any other item, partly
    // checked ones included, becomes checked. The dataChanged that follows refreshes the summary.
    item->setCheckState(storedState(item) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
