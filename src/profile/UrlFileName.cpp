#include "profile/UrlFileName.h"

#include <QRegularExpression>

namespace brix {

std::optional<QString> urlFileName(const QString& url)
{
    // Not hidden, and nothing that some file system reads as a separator or drops from the end.
    static const QRegularExpression plainName(R"(\A(?!\.)[^\\:\x00-\x1f]{1,200}(?<![. ])\z)");
    const QString name = url.section('/', -1);
    return plainName.match(name).hasMatch() ? std::optional(name) : std::nullopt;
}

} // namespace brix
