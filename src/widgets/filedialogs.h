#pragma once

#include <QString>

class QWidget;

// File dialogs of the main window: no caption, no start folder, one filter.
// Tests queue the answer the next dialog gives instead of driving a platform
// dialog; the user sees the ordinary dialogs.
namespace FileDialogs {
// The answer gets the filter's first suffix ("*.pdf" gives ".pdf") when the
// typed name has none. `suggestedName`: the name the dialog offers.
QString getSaveFileName(QWidget *parent, const QString &filter,
                        const QString &suggestedName = QString());
QString getOpenFileName(QWidget *parent, const QString &filter);

// The name with the first suffix of the filter added when it has none.
QString withDefaultSuffix(const QString &fileName, const QString &filter);

// Test seam: the next dialog returns this name (empty = cancelled) without
// showing anything.
void setNextFileName(const QString &name);
// Test seam: the name the last save dialog offered.
QString lastSuggestedName();
} // namespace FileDialogs
