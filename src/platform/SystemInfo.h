#pragma once

#include <QStringList>

#include <vector>

namespace brix {

/// What the application says of itself: one value per edition.
struct AppDescriptor {
    struct Name {
        /// Empty for a name that serves every language.
        QString language;
        QString text;
    };

    QString id;
    QString versionLabel;
    QString versionNumber;
    std::vector<Name> names;
};

/// What the application runs on, and as what.
struct SystemInfo {
    /// Holds "iOS", "Android", "Macintosh", "Windows" or "Linux".
    QString manufacturer;
    /// The user's preferred languages, best first.
    QStringList languages;
    /// The system's own language, which may differ from the first preferred one.
    QString language;
    bool isDebugger = false;
    AppDescriptor descriptor;
};

/// The descriptor of the edition that this tree builds.
AppDescriptor linuxEdition();

} // namespace brix
