#pragma once

// Small byte images for the tests, made here rather than shipped.

#include "audit/auditdecoder.h"
#include "audit/dallaskeyimage.h"
#include "audit/heldaudit.h"
#include "documents/auditfile.h"
#include "widgets/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QVector>

#include <cstring>

namespace Fixtures {

// One 8-byte download record.
inline QByteArray downloadRecord(int year, int month, int day, int hour, int minute, int second,
                                 int event, int user)
{
    return AuditDecoder::encodeDownloadRecord(year, month, day, hour, minute, second, event, user);
}

// An audit image of `count` records, newest first, one minute apart, with
// event codes cycling through a few ordinary ones.
inline QByteArray downloadImage(int count, int size = HeldAudit::AuditImageSize)
{
    QByteArray image(size, '\0');
    static const int events[] = {5, 249, 2, 8, 9, 160, 161};
    for (int i = 0; i < count; ++i) {
        const int minutes = 600000 - i; // counts down from a fixed moment
        const int day = minutes / 1440, inDay = minutes % 1440;
        const QDate date = QDate(2018, 1, 1).addDays(day - 400);
        const QByteArray r = downloadRecord(date.year(), date.month(), date.day(), inDay / 60,
                                            inDay % 60, i % 60, events[i % 7], 2 + i % 20);
        std::memcpy(image.data() + i * 8, r.constData(), 8);
    }
    return image;
}

// A 6-byte key audit record.
inline QByteArray keyRecord(qint32 time, int event, int user)
{
    QByteArray r(6, '\0');
    const quint32 t = quint32(time);
    r[0] = char(t >> 24);
    r[1] = char(t >> 16);
    r[2] = char(t >> 8);
    r[3] = char(t);
    r[4] = char(event);
    r[5] = char(user);
    return r;
}

inline QByteArray bigEndian16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v >> 8);
    b[1] = char(v);
    return b;
}

// Key data image pieces.
inline QByteArray keyHeader(quint8 marker = DallasKey::LumoMarker)
{
    QByteArray raw(DallasKey::RawSize, '\0');
    DallasKey::buildEmptyKeyImage(marker, reinterpret_cast<quint8 *>(raw.data()));
    return raw.left(DallasKey::HeaderSize);
}

inline QByteArray timeBlock(int year, int month, int day, int hour, int minute, int second)
{
    QByteArray b(10, '\0');
    b[1] = char(DallasKey::TypeDownloadTime);
    const int v[6] = {year - 2000, month, day, hour, minute, second};
    for (int i = 0; i < 6; ++i)
        b[4 + i] = char(v[i]);
    return b;
}

inline QByteArray typedBlock(quint8 type, int device, const QByteArray &data, int length = -1)
{
    QByteArray b;
    b.append('\0');
    b.append(char(type));
    b.append(bigEndian16(length < 0 ? data.size() + 1 : length));
    b.append(char(device));
    b.append(data);
    return b;
}

inline QByteArray auditBlock(int device, const QVector<QByteArray> &records)
{
    QByteArray data;
    for (const QByteArray &r : records)
        data.append(r);
    return typedBlock(DallasKey::TypeAudit, device, data);
}

// Raw key image: the data image cut into 126-byte blocks with their check
// words, unwritten (0x55) blocks behind them.
inline QByteArray rawKeyImage(const QByteArray &dataImage)
{
    QByteArray raw(DallasKey::RawSize, char(DallasKey::UnwrittenByte));
    const int blocks = (dataImage.size() + DallasKey::BlockDataSize - 1) / DallasKey::BlockDataSize;
    for (int k = 0; k < blocks && k < DallasKey::BlockCount; ++k) {
        quint8 *block = reinterpret_cast<quint8 *>(raw.data()) + k * DallasKey::BlockSize;
        std::memset(block, 0, DallasKey::BlockSize);
        const QByteArray part =
            dataImage.mid(k * DallasKey::BlockDataSize, DallasKey::BlockDataSize);
        std::memcpy(block, part.constData(), size_t(part.size()));
        const quint16 check = quint16(~DallasKey::wordSum(block, DallasKey::BlockDataSize));
        block[126] = quint8(check >> 8);
        block[127] = quint8(check);
    }
    return raw;
}

// The lock identity block a lock writes at data offset 42 (L = 85): serial
// number, name and version in the text, time delay 10, open window 15, slot
// states from byte 116 on.
inline QByteArray lockIdentityBlock(const QByteArray &slotBytes = QByteArray(1, char(0x1B)))
{
    QByteArray data(84, '\0');
    std::memcpy(data.data() + 3, "SN1234567", 9);
    std::memcpy(data.data() + 13, "LOCKA", 5);
    std::memcpy(data.data() + 21, "2.05", 4);
    data[62] = char(10); // image byte 109: time delay
    data[63] = char(15); // image byte 110: open window
    // image byte 116 = data byte 69: slots 0..3, then four slots per byte
    for (int i = 0; i < slotBytes.size() && 69 + i < 84; ++i)
        data[69 + i] = slotBytes[i];
    return typedBlock(DallasKey::TypeIdentity, 1, data);
}

inline QByteArray keypadIdentityBlock(const QByteArray &text)
{
    QByteArray data = text.leftJustified(32, '\0', true);
    return typedBlock(DallasKey::TypeIdentity, 126, data);
}

// Identity image of a download.
inline QByteArray identityImage(const QByteArray &keypadText, const QByteArray &lockText,
                                const QByteArray &states, const QByteArray &time)
{
    QByteArray image(256, '\0');
    std::memcpy(image.data(), time.constData(), size_t(qMin(6, time.size())));
    std::memcpy(image.data() + 6, keypadText.constData(), size_t(qMin(32, keypadText.size())));
    std::memcpy(image.data() + 38, lockText.constData(), size_t(qMin(218, lockText.size())));
    std::memcpy(image.data() + 85, states.constData(), size_t(qMin(91, states.size())));
    return image;
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// A reset time-lock programme.
inline QByteArray emptyTimeLock()
{
    QByteArray t(TimeLockImage::Size, '\0');
    HeldAudit::resetTimeLock(reinterpret_cast<quint8 *>(t.data()));
    return t;
}

// Answers every message box while it lives, recording what it said; the
// boxes are not shown (the message boxes' own seam for tests).
class BoxCatcher
{
public:
    explicit BoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        m_recorder.answer = answer;
        m_recorder.box = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
            texts << text;
            titles << title;
            icons << icon;
        };
        MessageBoxes::setRecorder(&m_recorder);
    }
    ~BoxCatcher() { MessageBoxes::setRecorder(nullptr); }
    BoxCatcher(const BoxCatcher &) = delete;
    BoxCatcher &operator=(const BoxCatcher &) = delete;

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

private:
    MessageBoxes::Recorder m_recorder;
};

// The main window's widgets, found by object name.
struct Widgets
{
    explicit Widgets(QWidget *window) : w(window) {}
    QWidget *const w; // first: the finders below use it
    template<class T = QWidget>
    T *find(const char *name) const
    {
        T *child = w->findChild<T *>(QLatin1String(name));
        Q_ASSERT(child);
        return child;
    }
    QTableWidget *table(const char *name) const { return find<QTableWidget>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }

    QTableWidget *tableWidget = table("tableWidget");
    QTableWidget *tableWidget_2 = table("tableWidget_2");
    QTableWidget *tableWidgetT1 = table("tableWidgetT1");
    QTableWidget *tableWidgetT2 = table("tableWidgetT2");
    QTableWidget *tableWidgetT3 = table("tableWidgetT3");
    QTableWidget *tableWidgetCl = table("tableWidgetCl");
    QTableWidget *tableWidgetOp = table("tableWidgetOp");
    QTableWidget *tableWidgetDst = table("tableWidgetDst");
    QLabel *labelDlDate = label("labelDlDate");
    QLabel *labelKeypadName = label("labelKeypadName");
    QLabel *labelKeypadVersion = label("labelKeypadVersion");
    QLabel *labelKeypadDate = label("labelKeypadDate");
    QLabel *labelKeypadDescription = label("labelKeypadDescription");
    QLabel *labelLockName = label("labelLockName");
    QLabel *labelLockSN = label("labelLockSN");
    QLabel *labelLockVersion = label("labelLockVersion");
    QLabel *labelTD = label("labelTD");
    QLabel *labelOW = label("labelOW");
    QLabel *label_13 = label("label_13");
    QLabel *label_15 = label("label_15");

    // Cell texts of a table, row by row.
    static QVector<QStringList> rows(const QTableWidget *t)
    {
        QVector<QStringList> out;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
            out << cells;
        }
        return out;
    }
};

} // namespace Fixtures
