#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

// The signing key's part of the Settings dialog: this installation's key ID
// and a button that saves its public key as a minisign public-key file, for
// whoever checks the audits (minisign -Vm FILE.aud -p FILE.pub).
class SigningKeyBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit SigningKeyBox(QWidget *parent = nullptr);

    QLabel *keyLabel() const { return m_key; }
    QPushButton *exportButton() const { return m_export; }

private:
    void exportPublicKey();
    void showKey();

    QLabel *m_key;
    QPushButton *m_export;
};
