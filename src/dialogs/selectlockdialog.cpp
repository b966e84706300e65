/*
 * Two dialogs that pick a device before a session. SelectLockDialog takes an event count and a
 * device, and it enables only as many lock buttons as the lock family has. SelectLockDialog2 takes
 * a lock number from 1 to 5. Both write into the caller's integers only on Ok and leave them
 * untouched on Cancel.
 */
#include "selectlockdialog.h"
#include "ui_selectlockdialog.h"
#include "ui_selectlockdialog2.h"

#include "audit/auditevent.h"
#include "base/appinfo.h"

#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// Measures five zeros plus two average characters, then lets the style add a line edit's frame and
// margins. The width therefore fits the field's own font and style.
int countFieldWidth(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QFontMetrics metrics = field->fontMetrics();
    const QSize text(metrics.horizontalAdvance(QStringLiteral("00000")) +
                         metrics.averageCharWidth() * 2,
                     metrics.height());
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width();
}
} // namespace

SelectLockDialog::SelectLockDialog(QWidget *parent, int *eventCount, int *deviceNumber,
                                   int lockFamily)
    : QDialog(parent), ui(new Ui::SelectLockDialog), m_eventCount(eventCount),
      m_deviceNumber(deviceNumber)
{
    ui->setupUi(this);
    // Only digits can be typed, and at most five of them.
    ui->lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{5}")), ui->lineEdit));
    ui->radioButtonL1->setChecked(true);
    ui->lineEdit->setText(QStringLiteral("500"));
    // Five digits whole (16250 events fit a full lock), with room to spare
    // for the cursor, in any font.
    ui->lineEdit->setFixedWidth(countFieldWidth(ui->lineEdit));

    // Kestrel has up to five locks, Lumo two, Varda one; every family a keypad.
    const int locks = lockFamily == 0 ? 5 : lockFamily == 1 ? 2 : 1;
    // Family 1, for example, leaves L1 and L2 enabled and greys out L3 to L5. The keypad button is
    // always enabled.
    QRadioButton *lockButtons[5] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                    ui->radioButtonL4, ui->radioButtonL5};
    for (int i = 0; i < 5; ++i)
        lockButtons[i]->setEnabled(i < locks);
    ui->radioButtonKeypad->setEnabled(true);
    setWindowTitle(AppInfo::applicationTitle());
}

SelectLockDialog::~SelectLockDialog()
{
    delete ui;
}

void SelectLockDialog::on_pushButtonOk_clicked()
{
    *m_eventCount = ui->lineEdit->text().toInt(); // empty field reads as 0 (all)
    const QRadioButton *buttons[6] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                      ui->radioButtonL4, ui->radioButtonL5, ui->radioButtonKeypad};
    const int numbers[6] = {1, 2, 3, 4, 5, KeypadAddress};
    // The first checked button sets the device, and the keypad maps to KeypadAddress. If no button
    // is checked, the caller's device number stays as it was.
    for (int i = 0; i < 6; ++i) {
        if (buttons[i]->isChecked()) {
            *m_deviceNumber = numbers[i];
            break;
        }
    }
    accept();
    close();
}

void SelectLockDialog::on_pushButtonCancel_clicked()
{
    reject();
    close();
}

SelectLockDialog2::SelectLockDialog2(QWidget *parent, int *lockNumber)
    : QDialog(parent), ui(new Ui::SelectLockDialog2), m_lockNumber(lockNumber)
{
    ui->setupUi(this);
    ui->radioButtonL1->setChecked(true);
    setWindowTitle(AppInfo::applicationTitle());
}

SelectLockDialog2::~SelectLockDialog2()
{
    delete ui;
}

void SelectLockDialog2::on_pushButtonOk_clicked()
{
    const QRadioButton *buttons[5] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                      ui->radioButtonL4, ui->radioButtonL5};
    for (int i = 0; i < 5; ++i) {
        if (buttons[i]->isChecked()) {
            *m_lockNumber = i + 1;
            break;
        }
    }
    accept();
    close();
}

void SelectLockDialog2::on_pushButtonCancel_clicked()
{
    reject();
    close();
}
