#pragma once

#include <QByteArray>

#include <optional>

namespace brix {

/// The content of a ZIP archive's first entry; nothing when the archive is damaged or the entry unpacks
/// to more than `maxBytes`.
std::optional<QByteArray> firstEntryOfZip(const QByteArray& archive, qint64 maxBytes);

} // namespace brix
