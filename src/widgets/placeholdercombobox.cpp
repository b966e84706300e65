#include "placeholdercombobox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

PlaceholderComboBox::PlaceholderComboBox(QWidget *parent) : QComboBox(parent) {}

void PlaceholderComboBox::paintEvent(QPaintEvent *event)
{
    if (currentIndex() >= 0 || placeholderText().isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    // The frame and arrow as the style draws them, the text by hand in the
    // placeholder colour: the style's label drawing shows nothing here.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRect text = field.adjusted(2, 0, -1, 0);
    painter.setPen(option.palette.placeholderText().color());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(placeholderText(), Qt::ElideRight, text.width()));
}
