#pragma once

#include <QString>

#include <optional>

namespace brix {

/// The text after an address's last "/", if it is a plain name under which a download can be kept.
std::optional<QString> urlFileName(const QString& url);

} // namespace brix
