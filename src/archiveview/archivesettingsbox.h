#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

// The archive's part of the Settings dialog: whether every download and key
// read is archived, and where the archive is (empty: Archive.sqlite beside
// the settings; a path; or postgresql://user@host[:port]/db, never with a
// password).
class ArchiveSettingsBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ArchiveSettingsBox(QWidget *parent = nullptr);

    void store() const;
    QCheckBox *automaticBox() const { return m_automatic; }
    QLineEdit *locationEdit() const { return m_location; }

private:
    QCheckBox *m_automatic;
    QLineEdit *m_location;
};
