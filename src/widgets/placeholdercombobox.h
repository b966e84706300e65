#pragma once

#include <QComboBox>

// A combo box that shows its placeholder text whenever nothing is selected,
// an empty list included: the toolkit's own box of this version paints no
// placeholder at all, and an empty box says nothing to the user.
class PlaceholderComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PlaceholderComboBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
