#pragma once

#include "sessions.h"
#include "sessionworker.h"

// The users log of one Kestrel lock; success travels through the done flag.
// The session sets no message line.
class UsersLogWorker : public SessionWorker
{
    Q_OBJECT

public:
    UsersLogWorker(int interfaceIndex, const QString &interfaceName, quint8 *usersLogImage,
                   bool *done, const int *lockNumber);

    // Fast mode for the session (the "FastDownloads" setting).
    void setFast(bool fast) { m_fast = fast; }

protected:
    void run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop) override;

private:
    QString m_interfaceName;
    int m_interfaceIndex;
    quint8 *m_image;
    bool *m_done;
    const int *m_lock;
    bool m_fast = false;
};
