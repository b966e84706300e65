// The pictures embedded under ":/Resources": every name the windows use must
// be there, at the size it was drawn for, be a real drawing rather than an
// empty square, and the application icon must open with all of its sizes.

#include <QCryptographicHash>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

struct Picture
{
    const char *name;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"new_page-128.png", 128, 128},
    {"Save.png", 128, 128},
    {"Open.png", 128, 128},
    {"if_export_32403.png", 128, 128},
    {"build-256.png", 128, 128},
    {"down-256.png", 128, 128},
    {"down-red.png", 128, 128},
    {"Settings.png", 128, 128},
    {"Select-language-256.png", 128, 128},
    {"Information.png", 128, 128},
    {"if_pdf_272705.png", 128, 128},
    {"if_excel_272703.png", 128, 128},
    {"Flash Disk.png", 128, 128},
    {"Refresh.png", 64, 64},
    {"Delete.png", 64, 64},
    {"Italy.png", 128, 128},
    {"United Kingdom.png", 128, 128},
    {"Germany.png", 128, 128},
    {"France.png", 128, 128},
    {"Netherlands.png", 128, 128},
    {"Spain.png", 128, 128},
    {"Logo.png", 400, 52},
};

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/Resources/") + name;
}

// Distinct pixel values, counted up to a small cap: a blank square has one,
// a drawing has its palette plus the shades along its edges.
int distinctPixels(const QImage &image, int cap)
{
    QSet<QRgb> seen;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height() && seen.size() < cap; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width() && seen.size() < cap; ++x) {
            seen.insert(line[x]);
        }
    }
    return seen.size();
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    void listsExactlyThePictures()
    {
        QStringList expected{QStringLiteral("LogoBrin.ico")};
        for (const Picture &p : kPictures)
            expected << QString::fromLatin1(p.name);
        expected.sort();
        QStringList present = QDir(QStringLiteral(":/Resources")).entryList(QDir::Files);
        present.sort();
        QCOMPARE(present, expected);
    }

    void pictureIsADrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const Picture &p : kPictures)
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.width, p.height);
    }

    void pictureIsADrawing()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image(resourcePath(name));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), size);
        QVERIFY(distinctPixels(image, 4) >= 4);
    }

    void picturesDiffer()
    {
        QHash<QByteArray, QString> byContent;
        for (const Picture &p : kPictures) {
            const QImage image = QImage(resourcePath(QString::fromLatin1(p.name)))
                                     .convertToFormat(QImage::Format_ARGB32);
            const QByteArray hash = QCryptographicHash::hash(
                QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()),
                                        int(image.sizeInBytes())),
                QCryptographicHash::Sha1);
            QVERIFY2(!byContent.contains(hash),
                     qPrintable(QString::fromLatin1(p.name) + " repeats " + byContent.value(hash)));
            byContent.insert(hash, QString::fromLatin1(p.name));
        }
    }

    // The window icon is read through Qt's ico plugin, which must open every
    // entry, the small ones for title bars and the large one for docks.
    void applicationIconHasAllSizes()
    {
        QImageReader reader(resourcePath(QStringLiteral("LogoBrin.ico")));
        QCOMPARE(reader.imageCount(), 4);
        const int sizes[] = {16, 32, 48, 256};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
            // Transparent around the shield, solid in the middle of the dial.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(sizes[i] / 2, sizes[i] / 2)), 255);
        }
        QIcon icon(resourcePath(QStringLiteral("LogoBrin.ico")));
        QCOMPARE(icon.availableSizes().size(), 4);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
