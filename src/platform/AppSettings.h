#pragma once

#include "platform/Json.h"

#include <stdexcept>

namespace brix {

/// Names the settings file and says what is wrong with it.
class SettingsError : public std::runtime_error {
public:
    SettingsError(const QString& path, const QString& fault);
};

/// What whoever installs the game may set, in `brix/settings.json`. Every key is optional.
struct AppSettings {
    /// Without a trailing "/". Empty: the game runs a server of its own.
    QString backEndRoot;
    /// The game server's host until the back end names one.
    QString gameHost;
    QString facebookAppId;
    QString facebookPictureRoot;
    /// Advert ids and store pages: an object of texts for each edition.
    Json editions = Json::object();

    /// The defaults when there is no such file. Throws `SettingsError` for a malformed one.
    static AppSettings load(const QString& path);
};

} // namespace brix
