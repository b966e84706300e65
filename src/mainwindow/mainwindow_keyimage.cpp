/*
 * Hands the building and parsing of key images to DallasKey and applies the parse result to the
 * window. The window shows one error box per CRC error and clears the screen on a data error;
 * otherwise it stores the keypad, lock and identity data.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/dallaskeyimage.h"
#include "widgets/messageboxes.h"

int MainWindow::buildEmptyKeyImage(quint8 familyMarker, quint8 *image)
{
    return DallasKey::buildEmptyKeyImage(familyMarker, image);
}

void MainWindow::parseDallasKeyImage()
{
    const DallasKey::KeyImageContent content =
        DallasKey::parseDallasKeyImage(m_held->dallasKeyImage, m_held->identity);
    // Two CRC errors give two boxes, and all of them are shown before the data error check.
    for (int i = 0; i < content.crcErrors; ++i)
        MessageBoxes::critical(this, DallasKey::crcErrorText());
    if (content.dataError) {
        // Nothing of a broken key is shown.
        clearAuditData();
        MessageBoxes::critical(this, DallasKey::dataErrorText());
        return;
    }
    m_held->keypadList = content.keypad;
    m_held->lockList = content.lock;
    m_held->identity = content.identity;
    if (content.identityBlocks > 0)
        showIdentity();
    if (content.empty)
        MessageBoxes::information(this, DallasKey::emptyKeyText());
}
