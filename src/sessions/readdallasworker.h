#pragma once

#include "sessions.h"
#include "sessionworker.h"

// Reads a Dallas audit key; success is its final "Done" (done = true).
class ReadDallasWorker : public SessionWorker
{
    Q_OBJECT

public:
    ReadDallasWorker(const QString &interfaceName, quint8 *keyImage, int blockCount);

protected:
    void run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop) override;

private:
    QString m_interfaceName;
    quint8 *m_image;
    int m_blockCount;
};
