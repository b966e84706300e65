#include "writedallasworker.h"

#include "link/usblink.h"
#include "signalreporter.h"

WriteDallasWorker::WriteDallasWorker(const QString &interfaceName, const quint8 *keyImage,
                                     int blockCount)
    : m_interfaceName(interfaceName), m_image(keyImage), m_blockCount(blockCount)
{
}

void WriteDallasWorker::doWork()
{
    UsbLink link;
    SignalReporter<WriteDallasWorker> reporter(this);
    writeDallasKey(link, m_image, m_blockCount, *m_stop, reporter);
    emit finished();
}

void WriteDallasWorker::stopWork()
{
    *m_stop = true;
}
