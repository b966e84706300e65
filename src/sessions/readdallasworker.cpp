#include "readdallasworker.h"

#include "link/usblink.h"
#include "signalreporter.h"

ReadDallasWorker::ReadDallasWorker(const QString &interfaceName, quint8 *keyImage, int blockCount)
    : m_interfaceName(interfaceName), m_image(keyImage), m_blockCount(blockCount)
{
}

void ReadDallasWorker::doWork()
{
    UsbLink link;
    SignalReporter<ReadDallasWorker> reporter(this);
    readDallasKey(link, m_image, m_blockCount, *m_stop, reporter);
    emit finished();
}

void ReadDallasWorker::stopWork()
{
    *m_stop = true;
}
