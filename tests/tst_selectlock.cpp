/*
 * Tests SelectLockDialog and SelectLockDialog2 by finding their child widgets by object name,
 * clicking or filling them as a user would, then checking the ints the caller passed in by
 * pointer. Each test builds a fresh dialog with a parent of nullptr and never calls exec, so
 * clicking OK or Cancel only sets the result and writes the answers. The family number given to
 * the first dialog decides how many lock buttons are enabled.
 */
#include "dialogs/selectlockdialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestSelectLock : public QObject
{
    Q_OBJECT

private slots:
    void familyEnabling_data();
    void familyEnabling();
    void okAtOnceGivesLock1And500();
    void answers_data();
    void answers();
    void countFieldTakesOnlyFiveDigits();
    void cancelKeepsCallerValues();
    void secondDialog();
};

// Families 0, 1 and 2 enable 5, 2 and 1 locks; family 3 and an unlisted family such as 9 both act
// like family 2.
void TestSelectLock::familyEnabling_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("locks");
    QTest::newRow("kestrel") << 0 << 5;
    QTest::newRow("lumo") << 1 << 2;
    QTest::newRow("varda") << 2 << 1;
    QTest::newRow("varda two users") << 3 << 1;
    QTest::newRow("unknown family as varda") << 9 << 1;
}

// For locks = 2, buttons L1 and L2 must be enabled and L3 to L5 disabled; the keypad stays enabled
// in every row.
void TestSelectLock::familyEnabling()
{
    QFETCH(int, family);
    QFETCH(int, locks);
    int count = 0, device = 0;
    SelectLockDialog dialog(nullptr, &count, &device, family);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(
            dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonL%1").arg(i))->isEnabled(),
            i <= locks);
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonKeypad"))->isEnabled());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Brinvale VKL Audit"));
}

// Pressing OK without touching anything must still write the defaults: 500 events and device 1.
void TestSelectLock::okAtOnceGivesLock1And500()
{
    int count = 0, device = 0;
    SelectLockDialog dialog(nullptr, &count, &device, 0);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(count, 500);
    QCOMPARE(device, 1);
}

// The keypad answers as device 126, and an empty count field yields 0, the same as typing "0".
void TestSelectLock::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("events");
    QTest::newRow("keypad is 126") << "radioButtonKeypad"
                                   << "300" << 126 << 300;
    QTest::newRow("lock 5") << "radioButtonL5"
                            << "12" << 5 << 12;
    QTest::newRow("empty field is all") << "radioButtonL3"
                                        << "" << 3 << 0;
    QTest::newRow("zero") << "radioButtonL2"
                          << "0" << 2 << 0;
}

void TestSelectLock::answers()
{
    QFETCH(QString, button);
    QFETCH(QString, count);
    QFETCH(int, device);
    QFETCH(int, events);
    // Starting at -7 makes a value the dialog never wrote show up as a mismatch.
    int eventCount = -7, deviceNumber = -7;
    SelectLockDialog dialog(nullptr, &eventCount, &deviceNumber, 0);
    dialog.findChild<QRadioButton *>(button)->setChecked(true);
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(count);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    QCOMPARE(deviceNumber, device);
    QCOMPARE(eventCount, events);
}

void TestSelectLock::countFieldTakesOnlyFiveDigits()
{
    int count = 0, device = 0;
    SelectLockDialog dialog(nullptr, &count, &device, 0);
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    field->clear();
    // Only digits are accepted and at most five of them: from "1a2b34567" the letters are dropped
    // and "67" overflows, leaving "12345".
    QTest::keyClicks(field, QStringLiteral("1a2b34567"));
    QCOMPARE(field->text(), QStringLiteral("12345"));
}

// Cancel must not write the checked lock or the count back to the caller.
void TestSelectLock::cancelKeepsCallerValues()
{
    int count = 0, device = 0;
    SelectLockDialog dialog(nullptr, &count, &device, 0);
    dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonL4"))->setChecked(true);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(count, 0);
    QCOMPARE(device, 0);
}

void TestSelectLock::secondDialog()
{
    // The first dialog lives in its own scope, so it is destroyed before the second one reuses the
    // same lock variable.
    int lock = -1;
    {
        SelectLockDialog2 dialog(nullptr, &lock);
        QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonKeypad")));
        QVERIFY(!dialog.findChild<QLineEdit *>());
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        QCOMPARE(lock, -1);
    }
    SelectLockDialog2 dialog(nullptr, &lock);
    dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonL3"))->setChecked(true);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(lock, 3);
}

QTEST_MAIN(TestSelectLock)
#include "tst_selectlock.moc"
