/*
 * Reads the installer's JSON settings over the built-in defaults and refuses the file at the first
 * fault, with a SettingsError that names the path. Since load() fills a local object, a caller
 * gets complete settings or none.
 */
#include "platform/AppSettings.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <map>

namespace brix {
namespace {

Json readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(path, file.errorString());
    try {
        Json content = Json::parse(file.readAll().toStdString());
        if (content.is_object())
            return content;
    } catch (const Json::exception& error) {
        // The library's messages start with a tag in square brackets; this keeps what follows the
        // first "] ".
        throw SettingsError(path, QString(error.what()).section("] ", 1));
    }
    throw SettingsError(path, "it must hold one JSON object");
}

bool isWebAddress(const QUrl& url)
{
    // The host test matters for addresses such as "localhost:8080", where QUrl takes "localhost"
    // as the scheme and finds no host.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

} // namespace

SettingsError::SettingsError(const QString& path, const QString& fault)
    : std::runtime_error((path + ": " + fault).toStdString())
{}

AppSettings AppSettings::load(const QString& path)
{
    AppSettings settings;
    if (!QFile::exists(path))
        return settings;

    // Maps each text key to the field it fills, so a new text setting needs only a line here and a
    // field.
    const std::map<std::string, QString*> texts = {
        {"backEndRoot", &settings.backEndRoot},
        {"gameHost", &settings.gameHost},
        {"facebookAppId", &settings.facebookAppId},
        {"facebookPictureRoot", &settings.facebookPictureRoot},
    };
    const Json content = readObject(path);
    for (const auto& [key, value] : content.items()) {
        const QString quotedKey = '"' + QString::fromStdString(key) + '"';
        if (key == "editions") {
            // An empty object passes, as there is no edition in it to fail the test.
            if (!value.is_object() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_object)))
                throw SettingsError(path, quotedKey + " must hold an object for each edition");
            settings.editions = value;
        } else if (!texts.contains(key)) {
            // An unknown key is an error, so a misspelt setting does not go unnoticed.
            throw SettingsError(path, quotedKey + " is not a setting");
        } else if (!value.is_string()) {
            throw SettingsError(path, quotedKey + " must be a text");
        } else {
            *texts.at(key) = textOf(value);
        }
    }

    while (settings.backEndRoot.endsWith('/'))
        settings.backEndRoot.chop(1);
    if (!settings.backEndRoot.isEmpty() && !isWebAddress(QUrl(settings.backEndRoot)))
        throw SettingsError(path, "\"backEndRoot\" must be an http or https address");
    return settings;
}

} // namespace brix
