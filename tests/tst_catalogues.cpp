// The translation catalogues: every text of the code is in every catalogue,
// finished, with the same placeholders as its source.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts catalogue, tagged with the context it sits in.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per numerus form
    QString type;             // "", "unfinished", "obsolete", "vanished"
};

// Reads a .ts file with a streaming XML reader, keeping the last context name seen and starting a
// fresh Message at each message element. On an open failure it sets the error and returns nothing;
// on an XML error it sets the error but still returns the messages read before it.
QVector<Message> readCatalogue(const QString &path, QString *error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Resetting here keeps the source, numerus forms and type of the previous message from
            // leaking into this one.
            current = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plain translation, or numerus forms inside it.
            QString text;
            // Reads past the translation's own children up to its end tag: character data builds
            // the plain text, and each numerusform element adds one form.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.translations << xml.readElementText();
            }
            // Without numerus forms the whole text, possibly empty, becomes the single
            // translation, so an empty translation is still listed and gets flagged.
            if (current.translations.isEmpty())
                current.translations << text;
            // A message is stored when its translation is read, so a message element without a
            // translation is never listed.
            messages << current;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList placeholders(const QString &text)
{
    // %L1 and %1 count as the same placeholder: the L is dropped and the list is sorted, so order
    // may change but the count of each must match. For "%L2 of %1" the result is %1, %2.
    static const QRegularExpression pattern(QStringLiteral("%L?\\d"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

QString sourceDir()
{
    // The path comes from the build as a macro, so the test reads the catalogues in the source
    // tree.
    return QStringLiteral(VKL_SOURCE_DIR);
}

const QStringList kLanguages = {QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("nl"), QStringLiteral("de"), QStringLiteral("en")};

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void finishedWithPlaceholders_data();
    void finishedWithPlaceholders();
    // Reuses the same six catalogue rows.
    void matchesTheCode_data() { finishedWithPlaceholders_data(); }
    void matchesTheCode();

private:
    // Texts extracted from the code, filled on the first row and kept for the rest, since the test
    // object lives across all rows.
    QVector<Message> m_extracted;
};

void TestCatalogues::finishedWithPlaceholders_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &code : kLanguages)
        QTest::newRow(qPrintable(code))
            << sourceDir() + QStringLiteral("/translations/audit_%1.ts").arg(code);
}

void TestCatalogues::finishedWithPlaceholders()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QString error;
    const QVector<Message> messages = readCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        // A non-empty type marks the message as unfinished, obsolete or vanished, and each of
        // these counts as a problem.
        if (!m.type.isEmpty())
            problems << m.type + QStringLiteral(" - ") + where;
        for (const QString &t : m.translations) {
            if (t.isEmpty())
                problems << QStringLiteral("empty - ") + where;
            else if (placeholders(t) != placeholders(m.source))
                problems << QStringLiteral("placeholders differ - ") + where;
        }
    }
    // Problems are collected first, so one failure lists every broken message in the catalogue.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestCatalogues::matchesTheCode()
{
    QFETCH(QString, path);
    // If extraction fails, the list stays empty and the next row runs it again.
    if (m_extracted.isEmpty()) {
        // Extract the texts of the code afresh, as the catalogues were made.
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        // Line locations are left out, so the extracted file holds only the contexts and sources
        // that are compared.
        lupdate.start(QStringLiteral(VKL_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"),
                       QStringLiteral("none"), sourceDir() + QStringLiteral("/src"),
                       QStringLiteral("-ts"), fresh});
        // A hang of lupdate fails this row after two minutes instead of blocking the run.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QString error;
        m_extracted = readCatalogue(fresh, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QString error;
    const QVector<Message> catalogue = readCatalogue(path, &error);
    QSet<QString> have;
    for (const Message &m : catalogue)
        have.insert(m.context + QLatin1Char('\x1f') + m.source);
    QSet<QString> wanted;
    for (const Message &m : m_extracted)
        wanted.insert(m.context + QLatin1Char('\x1f') + m.source);
    // Missing texts are in the code but not in the catalogue; stale ones are in the catalogue
    // only. Both lists are sorted so the failure message is stable.
    QStringList missing = (wanted - have).values();
    QStringList stale = (have - wanted).values();
    missing.sort();
    stale.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") +
                                           missing.join(QStringLiteral(" | "))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer in the code: ") +
                                         stale.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
