/*
 * Runs the users-log download on the worker thread; success reaches the caller only through the
 * done flag.
 */
#include "userslogworker.h"

UsersLogWorker::UsersLogWorker(int interfaceIndex, const QString &interfaceName,
                               quint8 *usersLogImage, bool *done, const int *lockNumber)
    : m_interfaceName(interfaceName), m_interfaceIndex(interfaceIndex), m_image(usersLogImage),
      m_done(done), m_lock(lockNumber)
{
}

// The lock number is read through its pointer only when the session starts.
void UsersLogWorker::run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop)
{
    *m_done = downloadUsersLog(link, m_interfaceIndex, *m_lock, m_image, stop, reporter, m_fast);
}
