// Signed audits in the window: Save after a download signs, the Settings
// dialog exports the key minisign checks it with, an opened file shows its
// signature in the Configuration tab and the title, a copy keeps it only
// while its bytes are unchanged, and a changed file is a warning.
#include "auditfixtures.h"
#include "clirun.h"
#include "simsupport.h"
#include "testsupport.h"

#include "archive/archivedatabase.h"
#include "archive/archivesettings.h"
#include "archive/archivesignatures.h"
#include "dialogs/selectlockdialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "signing/signingkeystore.h"
#include "ui_aboutdialog.h"
#include "update/aboutdialog.h"
#include "widgets/filedialogs.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

using namespace SimSupport;

namespace {

// Answers the lock selection with lock 1 and all events, and every message
// box with OK, recording what the boxes said.
class Answerer : public QObject
{
public:
    QStringList boxes;
    Answerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == m_last)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                m_last = w;
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (qobject_cast<SelectLockDialog *>(w)) {
                m_last = w;
                w->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText("0");
                w->findChild<QRadioButton *>(QStringLiteral("radioButtonL1"))->setChecked(true);
                w->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
            }
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

CliRun minisignVerify(const QString &file, const QString &publicKey)
{
    return runProgram(QStandardPaths::findExecutable(QStringLiteral("minisign")),
                      {QStringLiteral("-Vm"), file, QStringLiteral("-p"), publicKey}, 20000);
}

} // namespace

class TestSigningWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveAfterDownloadSigns();
    void openedFileShowsItsSignature();
    void copyKeepsTheSignatureOnlyUnchanged();
    void changedFileIsAWarning();
    void aboutShowsTheKeyId();
    void unusableKeyKeepsTheFile(); // last: it moves the home

private:
    QString path(const QString &name) const { return m_home.path() + QLatin1Char('/') + name; }
    QString keyId() { return Minisign::keyIdText(SigningKeyStore().ownPublicKey().keyId); }

    TestHome m_home;
    QString m_signed; // saved after a download, signed
};

void TestSigningWindow::initTestCase()
{
    ArchiveSettings::setLocationOverride(path(QStringLiteral("Archive.sqlite")));
}

void TestSigningWindow::cleanupTestCase()
{
    ArchiveSettings::setLocationOverride(QString());
}

void TestSigningWindow::saveAfterDownloadSigns()
{
    const auto sim = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::Virtual);
    InstalledBridge installed(sim.get());
    MainWindow window;
    {
        Answerer answerer;
        window.onTechAuditDl();
        QCOMPARE(answerer.boxes, QStringList{QStringLiteral("Done")});
    }
    window.waitForArchive();
    QVERIFY(window.signatureLabel()->isHidden()); // nothing written yet

    m_signed = path(QStringLiteral("vault.aud"));
    FileDialogs::setNextFileName(m_signed);
    window.on_buttonSave_clicked();
    QVERIFY(QFile::exists(m_signed + QStringLiteral(".minisig")));
    const QString id = keyId();
    QCOMPARE(id.size(), 16);
    QVERIFY(!window.signatureLabel()->isHidden());
    QVERIFY2(window.signatureLabel()->text().startsWith(
                 QStringLiteral("Signature: Signed by this installation's key (%1)\nlock serial ")
                     .arg(id)),
             qPrintable(window.signatureLabel()->text()));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Brinvale VKL Audit 1.0.6.4 - vault.aud (Signed by this "
                            "installation's key (%1))")
                 .arg(id));

    // The Settings dialog hands out the public key; minisign checks the file.
    const QString publicKey = path(QStringLiteral("workshop.pub"));
    {
        SettingsDialog settings(&window);
        auto *label = settings.findChild<QLabel *>(QStringLiteral("labelSigningKey"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Key ID: %1").arg(id));
        FileDialogs::setNextFileName(publicKey);
        settings.findChild<QPushButton *>(QStringLiteral("buttonExportPublicKey"))->click();
    }
    const CliRun check = minisignVerify(m_signed, publicKey);
    QVERIFY2(check.status == 0, check.err.constData());

    // The archive filed the download with its signature.
    ArchiveDatabase archive(path(QStringLiteral("Archive.sqlite")));
    QVERIFY(archive.open());
    QHash<qint64, AuditSignature::Status> states;
    QVERIFY(ArchiveSignatures::states(archive, SigningKeyStore().keyRing(), states));
    QCOMPARE(states.value(1), AuditSignature::Status::ThisInstallation);
}

void TestSigningWindow::openedFileShowsItsSignature()
{
    QVERIFY(!m_signed.isEmpty());
    MainWindow window;
    Fixtures::BoxCatcher boxes;
    QVERIFY(window.openAuditFile(m_signed));
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(window.signatureLabel()->text().startsWith(
        QStringLiteral("Signature: Signed by this installation's key (%1)").arg(keyId())));
    QVERIFY(window.windowTitle().endsWith(
        QStringLiteral("(Signed by this installation's key (%1))").arg(keyId())));

    // An unsigned file keeps the plain title and says so in the tab.
    const QString plain = path(QStringLiteral("plain.aud"));
    QVERIFY(QFile::copy(m_signed, plain));
    QVERIFY(window.openAuditFile(plain));
    QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit 1.0.6.4 - plain.aud"));
    QCOMPARE(window.signatureLabel()->text(), QStringLiteral("Signature: Not signed"));
}

void TestSigningWindow::copyKeepsTheSignatureOnlyUnchanged()
{
    MainWindow window;
    QVERIFY(window.openAuditFile(m_signed));
    const QString copy = path(QStringLiteral("copy.aud"));
    QVERIFY(window.saveAuditFile(copy));
    QCOMPARE(readAll(copy), readAll(m_signed));
    QCOMPARE(readAll(copy + QStringLiteral(".minisig")), readAll(m_signed + ".minisig"));

    // A language switch clears the caption Save stores: other bytes, which
    // the window did not see come off a device, get no signature, and an
    // old one beside the target goes.
    window.onLangDe();
    QVERIFY(window.saveAuditFile(copy));
    window.onLangEn();
    QVERIFY(readAll(copy) != readAll(m_signed));
    QVERIFY(!QFile::exists(copy + QStringLiteral(".minisig")));
    QCOMPARE(window.signatureLabel()->text(), QStringLiteral("Signature: Not signed"));
}

void TestSigningWindow::changedFileIsAWarning()
{
    // A record changed and the digest made to fit: only the signature tells.
    AuditFileReader reader;
    QVERIFY(reader.readFile(m_signed));
    AuditFileData data = reader.data();
    data.auditImage[2] = char(data.auditImage[2] ^ 1);
    const QString changed = path(QStringLiteral("changed.aud"));
    QVERIFY(writeAll(changed, AuditFileWriter::toBytes(data)));
    QVERIFY(
        QFile::copy(m_signed + QStringLiteral(".minisig"), changed + QStringLiteral(".minisig")));

    MainWindow window;
    Fixtures::BoxCatcher boxes;
    QVERIFY(window.openAuditFile(changed));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("This audit file was changed after it was "
                                        "signed: it is not what the lock delivered.")});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QCOMPARE(window.signatureLabel()->text(), QStringLiteral("Signature: Changed after signing"));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Brinvale VKL Audit 1.0.6.4 - changed.aud (Changed after signing)"));
    // In the user's language.
    window.onLangDe();
    QCOMPARE(window.signatureLabel()->text(),
             QStringLiteral("Signatur: Nach dem Signieren verändert"));
    QVERIFY(window.windowTitle().endsWith(QStringLiteral("(Nach dem Signieren verändert)")));
    window.onLangEn();
}

void TestSigningWindow::aboutShowsTheKeyId()
{
    AboutDialog about;
    const QString text = about.findChild<QLabel *>(QStringLiteral("labelVersion"))->text();
    QVERIFY2(text.contains(QStringLiteral("Signing key: %1").arg(keyId())), qPrintable(text));
}

void TestSigningWindow::unusableKeyKeepsTheFile()
{
    // A folder where the secret key should be: it is neither read nor
    // replaced, and the audit is saved unsigned with a warning.
    TestHome home;
    SigningKeyStore store;
    QVERIFY(QDir().mkpath(store.secretKeyPath()));
    const auto sim = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::Virtual);
    InstalledBridge installed(sim.get());
    MainWindow window;
    {
        Answerer answerer;
        window.onTechAuditDl();
    }
    window.waitForArchive();
    const QString file = home.path() + QStringLiteral("/unsigned.aud");
    Fixtures::BoxCatcher boxes;
    QVERIFY(window.saveAuditFile(file));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().startsWith(
                 QStringLiteral("The audit file was saved, but it could not be signed: the "
                                "signing key ")),
             qPrintable(boxes.texts.first()));
    QVERIFY(AuditFileReader().readFile(file));
    QVERIFY(!QFile::exists(file + QStringLiteral(".minisig")));
    QVERIFY(QFileInfo(store.secretKeyPath()).isDir());
    QCOMPARE(window.signatureLabel()->text(), QStringLiteral("Signature: Not signed"));
}

QTEST_MAIN(TestSigningWindow)
#include "tst_signing_window.moc"
