#pragma once

#include "platform/Json.h"

#include <QObject>

namespace brix {

/// One native extension: calls that answer at once, and status reports that come later.
class ExtensionContext : public QObject {
    Q_OBJECT

public:
    /// `call("Vibrate", 200)`. The answer is null when the call gives none.
    template <class... Arguments>
    Json call(const QString& name, const Arguments&... arguments)
    {
        return invoke(name, Json::array_t{Json(arguments)...});
    }

signals:
    void status(const QString& code, const QString& level);

protected:
    virtual Json invoke(const QString& name, const Json::array_t& arguments) = 0;
};

} // namespace brix
