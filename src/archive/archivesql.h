#pragma once

#include "archivedatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

// One statement with bound values: text from files and users reaches the
// database only this way.
class ArchiveSql
{
public:
    ArchiveSql(ArchiveDatabase &archive, const QString &statement, const QVariantList &values = {})
        : m_archive(archive), m_query(archive.database())
    {
        m_query.setForwardOnly(true);
        m_ok = m_query.prepare(statement);
        // A text is never NULL in the archive: a null QString binds as "".
        for (const QVariant &v : values)
            m_query.addBindValue(
                v.type() == QVariant::String && v.isNull() ? QVariant(QStringLiteral("")) : v);
        m_ok = m_ok && m_query.exec();
        if (!m_ok)
            m_archive.setSqlError(m_query.lastError());
    }
    bool ok() const { return m_ok; }
    bool next() { return m_ok && m_query.next(); }
    QVariant value(int i) const { return m_query.value(i); }
    // The first column of the first row, or `fallback`.
    QVariant scalar(const QVariant &fallback = {})
    {
        return next() && !m_query.value(0).isNull() ? m_query.value(0) : fallback;
    }

private:
    ArchiveDatabase &m_archive;
    QSqlQuery m_query;
    bool m_ok = false;
};
