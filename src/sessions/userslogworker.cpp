#include "userslogworker.h"

#include "link/usblink.h"
#include "signalreporter.h"

UsersLogWorker::UsersLogWorker(int interfaceIndex, const QString &interfaceName,
                               quint8 *usersLogImage, bool *done, const int *lockNumber)
    : m_interfaceName(interfaceName), m_interfaceIndex(interfaceIndex), m_image(usersLogImage),
      m_done(done), m_lock(lockNumber)
{
}

void UsersLogWorker::doWork()
{
    *m_done = false;
    UsbLink link;
    SignalReporter<UsersLogWorker> reporter(this);
    *m_done = downloadUsersLog(link, m_interfaceIndex, *m_lock, m_image, *m_stop, reporter, m_fast);
    emit finished();
}

void UsersLogWorker::stopWork()
{
    *m_stop = true;
}
