#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

class QStandardItem;
class QStandardItemModel;

// A drop-down list whose items carry check boxes. The read-only line edit
// shows a summary of the checked items; a press on an item toggles it and
// the pop-up stays open, since the items are not selectable.
class QCheckList : public QComboBox
{
    Q_OBJECT

public:
    // Paints the items without the selection highlight, so the row under
    // the mouse does not look chosen.
    class QCheckListStyledItemDelegate : public QStyledItemDelegate
    {
    public:
        explicit QCheckListStyledItemDelegate(QObject *parent = nullptr);
        void paint(QPainter *painter, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const override;
    };

    // Role of the caller's value attached to each item.
    static constexpr int UserValueRole = Qt::UserRole + 1;

    explicit QCheckList(QWidget *parent = nullptr);

    QString noneCheckedText;
    QString allCheckedText;
    QString unknownCheckedText;

    QStandardItem *addCheckItem(const QString &label, const QVariant &userValue,
                                Qt::CheckState checkState);
    // Appends unchecked items with the user value false in one model change;
    // the same as addCheckItem for each label, without a summary per item.
    void addUncheckedItems(const QStringList &labels);
    QStringList checkedTexts() const;
    // 0 all unchecked, 1 mixed, 2 all checked, 3 unknown (empty list or an
    // item in another state).
    int globalCheckState() const;
    void updateText();
    // Unchecks every item in one model change.
    void uncheckAll();
    // Checks the entries with these texts and unchecks the others.
    void checkOnly(const QStringList &texts);

    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

signals:
    void globalCheckStateChanged(int state);

public slots:
    void on_modelDataChanged();
    void on_itemPressed(const QModelIndex &index);

private:
    bool onArrow(const QPoint &position) const;

    QStandardItemModel *m_model;
    bool m_openOnRelease = false;
};
