#pragma once

#include "platform/Callback.h"
#include "platform/Json.h"

namespace brix {

class Moth;
class Store;

/// Keeps one player's record in a local store and in step with the back end's copy: the newer one wins.
class MothDataSaver final : public QObject {
public:
    explicit MothDataSaver(Moth& moth);

    const QString& uid() const { return m_uid; }
    /// Whose record is kept; the device's when `uid` is empty. Comes before `getData`.
    void setUid(const QString& uid);

    /// Opens the store and merges the back end's copy. `loaded` runs once, whatever the back end does.
    void getData(Callback loaded);

    // The rest is for after `getData`.

    /// The record, to be read and changed in place. It stays at one address for the run.
    Json& data();
    /// Stamps the record and writes it to the device; with `submit`, uploads it too.
    void flush(bool submit = false);
    /// Replaces the whole record, then writes and uploads it.
    void reset(Json record);

private:
    void openStore();
    void merge(Json remote);
    void upload();

    Moth& m_moth;
    QString m_uid;
    Store* m_store = nullptr;
};

} // namespace brix
