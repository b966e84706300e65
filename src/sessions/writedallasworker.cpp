/*
 * Passes the key image and its block count to writeDallasKey on the worker thread; progress and
 * errors go through the reporter.
 */
#include "writedallasworker.h"

WriteDallasWorker::WriteDallasWorker(const QString &interfaceName, const quint8 *keyImage,
                                     int blockCount)
    : m_interfaceName(interfaceName), m_image(keyImage), m_blockCount(blockCount)
{
}

void WriteDallasWorker::run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop)
{
    writeDallasKey(link, m_image, m_blockCount, stop, reporter);
}
