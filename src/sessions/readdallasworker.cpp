/*
 * Reads a Dallas key into the caller's image; success shows only as the reporter's final "Done".
 */
#include "readdallasworker.h"

ReadDallasWorker::ReadDallasWorker(const QString &interfaceName, quint8 *keyImage, int blockCount)
    : m_interfaceName(interfaceName), m_image(keyImage), m_blockCount(blockCount)
{
}

void ReadDallasWorker::run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop)
{
    readDallasKey(link, m_image, m_blockCount, stop, reporter);
}
