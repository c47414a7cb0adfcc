#include "sdk/MothDataSaver.h"

#include "sdk/Base64Util.h"
#include "sdk/Moth.h"

#include <algorithm>

namespace brix {
namespace {

constexpr int stampDigits = 13;

} // namespace

MothDataSaver::MothDataSaver(Moth& moth)
    : m_moth(moth)
{}

void MothDataSaver::setUid(const QString& uid)
{
    m_uid = uid.isEmpty() ? m_moth.native().macAddress() : uid;
}

void MothDataSaver::getData(Callback loaded)
{
    openStore();
    const Json request = {
        {"appid", m_moth.AppID()}, {"userid", m_uid}, {"dev", m_moth.native().macAddress()}};
    m_moth.server().getSavedData(request, this, [this, loaded = std::move(loaded)](const QByteArray& answer) {
        merge(parseJson(Base64Util::decodeBytes(answer)));
        loaded();
    });
}

Json& MothDataSaver::data()
{
    return m_store->data()["_d"];
}

void MothDataSaver::flush(bool submit)
{
    // A save must outrank the one before it, or the next load would take the back end's older copy. The
    // clock alone does not see to that: it stands still within a frame, and it can be set back.
    const QString before = textAt(data(), "stamp");
    const qint64 earliest = before.size() == stampDigits ? before.toLongLong() + 1 : 0;
    data()["stamp"] = QString::number(std::max(m_moth.platform().clock.deviceTime(), earliest));
    m_store->flush();
    if (submit)
        upload();
}

void MothDataSaver::reset(Json record)
{
    data() = std::move(record);
    flush(true);
}

void MothDataSaver::openStore()
{
    Stores& stores = m_moth.platform().stores;
    m_store = &stores.open(m_moth.AppID() + '_' + Base64Util::encode(m_uid));
    stores.preventBackup();

    const bool isOlderForm = data().is_string(); // The record used to be kept as JSON text.
    if (isOlderForm)
        data() = parseJson(textOf(data()).toUtf8());
    if (!data().is_object())
        data() = Json::object();
    if (isOlderForm)
        m_store->flush();
}

void MothDataSaver::merge(Json remote)
{
    if (memberOf(remote, "stamp").is_null())
        return;
    // Stamps have 13 digits, so they compare as texts. A missing local one is the oldest of all.
    if (textAt(remote, "stamp") < textAt(data(), "stamp")) {
        upload();
    } else {
        data() = std::move(remote);
        m_store->flush();
    }
}

void MothDataSaver::upload()
{
    const Json request = {{"appid", m_moth.AppID()},
                          {"userid", m_uid},
                          {"k", m_moth.native().macAddress()},
                          {"data", toJsonText(data()).toStdString()}};
    m_moth.server().saveData(request, this);
}

} // namespace brix
