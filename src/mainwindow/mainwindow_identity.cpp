/*
 * Decodes the held audit's identity, either from its identity image or from one block of a key
 * image, into the held identity values. Both paths end in showIdentity, which reads the date and
 * hour format settings on each call and fills the identity labels and the user table.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/identitydecoder.h"
#include "audit/identitypanel.h"
#include "base/settingspath.h"
#include "widgets/textfit.h"

void MainWindow::decodeIdentityImage()
{
    m_held->identity = IdentityDecoder::decodeIdentityImage(m_held->identityImage);
    showIdentity();
}

void MainWindow::decodeKeyIdentityBlock(const quint8 *image, int position, int length)
{
    // The decoder gets the full key image size along with the block's position and length, and it
    // writes into the held identity in place.
    IdentityDecoder::decodeKeyIdentityBlock(image, HeldAudit::DallasKeyImageSize, position, length,
                                            m_held->identity);
    showIdentity();
}

void MainWindow::showIdentity()
{
    const IdentityPanelTexts texts =
        identityPanelTexts(m_held->identity, readIntSetting(QStringLiteral("DateFormat"), 0),
                           readIntSetting(QStringLiteral("HourFormat"), 0));
    ui->labelDlDate->setText(texts.downloadLabel);
    // The labels must be in the same order as the value indexes of IdentityPanelTexts. A missing
    // value shows as empty because value(i) returns a default string.
    QLabel *const labels[IdentityPanelTexts::ValueCount] = {
        ui->labelKeypadName,  ui->labelKeypadVersion,
        ui->labelKeypadDate,  ui->labelKeypadDescription,
        ui->labelLockName,    ui->labelLockSN,
        ui->labelLockVersion, ui->labelTD,
        ui->labelOW};
    for (int i = 0; i < IdentityPanelTexts::ValueCount; ++i)
        labels[i]->setText(texts.values.value(i));

    QTableWidget *table = ui->tableWidget_2;
    // Setting the row count to zero first drops every old item before the new rows are made. A row
    // with fewer than two entries gets empty text in the missing cell.
    table->setRowCount(0);
    table->setRowCount(texts.userRows.size());
    for (int row = 0; row < texts.userRows.size(); ++row)
        for (int column = 0; column < 2; ++column)
            table->setItem(row, column, new QTableWidgetItem(texts.userRows[row].value(column)));
    TextFit::fitColumnsToCells(table); // "Utilisateur 90" is wider than the designed column
}
