/*
 * Builds the archive group of the Settings dialog from the stored archive settings and writes them
 * back. The constructor fills the checkbox and the location field, with the default location as
 * placeholder text. acceptable() checks the typed location and shows the reason in a red label
 * under the field. store() runs that check before handing the text and the checkbox state to
 * ArchiveSettings. In the demo the box only displays, and store() writes nothing.
 */
#include "archivesettingsbox.h"

#include "archive/archivedatabase.h"
#include "archive/archivesettings.h"
#include "base/appinfo.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ArchiveSettingsBox::ArchiveSettingsBox(QWidget *parent) : QGroupBox(tr("Archive"), parent)
{
    setObjectName(QStringLiteral("groupBoxArchive"));
    m_automatic = new QCheckBox(tr("Archive every download and key read"), this);
    m_automatic->setObjectName(QStringLiteral("checkBoxArchiveAutomatically"));
    m_automatic->setChecked(ArchiveSettings::automatic());
    // The field starts with the stored location; while that is empty, the placeholder shows the
    // default location instead.
    m_location = new QLineEdit(ArchiveSettings::storedLocation(), this);
    m_location->setObjectName(QStringLiteral("lineEditArchiveLocation"));
    m_location->setPlaceholderText(QDir::toNativeSeparators(ArchiveDatabase::defaultLocation()));
    m_location->setToolTip(tr("Empty: the archive beside the settings. A file path, or "
                              "postgresql://user@host[:port]/database (the password comes from "
                              "the PostgreSQL password file)."));
    m_location->setMinimumWidth(200);
    if (AppInfo::isDemo()) {
        // The demo works on an archive of its own, whatever the settings say:
        // it shows that one and changes nothing.
        m_location->setText(QDir::toNativeSeparators(ArchiveSettings::location()));
        m_location->setReadOnly(true);
        m_location->setToolTip(tr("The demo's own archive, used only while the demo runs."));
        // With the field read-only and the checkbox disabled, nothing typed here can change the
        // settings; store() also returns early in the demo.
        m_automatic->setEnabled(false);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_automatic);
    layout->addWidget(new QLabel(tr("Location"), this));
    layout->addWidget(m_location);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("labelArchiveLocationProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00020"));
    // The label stays hidden until acceptable() finds a problem, so it takes no room otherwise.
    m_problem->hide();
    layout->addWidget(m_problem);
}

bool ArchiveSettingsBox::acceptable()
{
    const QString location = m_location->text().trimmed();
    QString problem;
    // The password test comes first, whatever locationProblem would say; an empty location skips
    // both checks and is accepted, which means the default archive.
    if (ArchiveDatabase::holdsPassword(location))
        problem = tr("The location must not hold a password, so it is not stored. Put the "
                     "password in ~/.pgpass, where the PostgreSQL client reads it.");
    else if (!location.isEmpty())
        problem = ArchiveDatabase::locationProblem(location);
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        m_location->setFocus();
    return problem.isEmpty();
}

bool ArchiveSettingsBox::store()
{
    if (AppInfo::isDemo())
        return true; // the demo's own archive: shown, never stored
    if (!acceptable())
        return false;
    ArchiveSettings::store(m_location->text(), m_automatic->isChecked());
    return true;
}
