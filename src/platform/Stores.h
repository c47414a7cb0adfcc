#pragma once

#include "platform/Folder.h"
#include "platform/Json.h"

#include <map>

namespace brix {

/// A named key-value object that lives in memory and is written to the device by `flush`.
class Store {
public:
    /// Loads the store. A file that cannot be parsed is kept aside and the store starts empty.
    Store(Folder folder, const QString& name);

    /// Always an object.
    Json& data() { return m_data; }
    const Json& data() const { return m_data; }
    bool flush() const;

private:
    Folder m_folder;
    QString m_fileName;
    Json m_data = Json::object();
};

/// The device's local stores. Any text can be a name, and one name is always one object.
class Stores {
public:
    explicit Stores(Folder folder);

    Store& open(const QString& name);
    /// Marks the stores' directory as one that backup programs should pass over.
    void preventBackup() const;

private:
    Folder m_folder;
    std::map<QString, Store> m_open;
};

} // namespace brix
