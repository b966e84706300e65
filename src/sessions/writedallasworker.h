#pragma once

#include "sessions.h"
#include "sessionworker.h"

// Writes an empty audit key image into a Dallas key.
class WriteDallasWorker : public SessionWorker
{
    Q_OBJECT

public:
    WriteDallasWorker(const QString &interfaceName, const quint8 *keyImage, int blockCount);

protected:
    void run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop) override;

private:
    QString m_interfaceName;
    const quint8 *m_image;
    int m_blockCount;
};
