#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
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

    // Whether the typed location can be stored; if not, the box says why
    // (a password belongs in ~/.pgpass, a mistyped address) and keeps it.
    bool acceptable();
    // Stores the settings; a location that is not acceptable is not stored.
    bool store();
    QCheckBox *automaticBox() const { return m_automatic; }
    QLineEdit *locationEdit() const { return m_location; }
    QLabel *problemLabel() const { return m_problem; }

private:
    QCheckBox *m_automatic;
    QLineEdit *m_location;
    QLabel *m_problem;
};
