/*
 * Unpacks the first entry of a ZIP archive held in memory, in chunks, and gives up once the
 * content exceeds the limit.
 */
#include "platform/Archive.h"

#include <zip.h>

#include <array>
#include <memory>

namespace brix {

std::optional<QByteArray> firstEntryOfZip(const QByteArray& archive, qint64 maxBytes)
{
    zip_source_t* source = zip_source_buffer_create(archive.constData(), archive.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open_from_source(source, ZIP_RDONLY, nullptr), &zip_discard);
    if (!zip) {
        // An opened archive owns its source; after a failed open it must be freed here.
        zip_source_free(source);
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), 0, 0),
                                                                   &zip_fclose);

    // The size that the archive declares is not to be trusted, so the limit is kept while reading.
    QByteArray content;
    std::array<char, 16384> chunk{};
    // Exactly maxBytes still passes, because one more read finds the end; one byte more stops the
    // loop. An archive without entries never enters it.
    while (entry && content.size() <= maxBytes) {
        const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size());
        if (count == 0)
            return content;
        if (count < 0)
            break;
        content.append(chunk.data(), count);
    }
    return std::nullopt;
}

} // namespace brix
