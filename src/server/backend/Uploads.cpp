/*
 * Checks and unpacks what games upload: saves, photos and match records. Input that breaks a rule
 * is thrown as a Refusal, while optional fields that are missing or of the wrong type fall back to
 * zero or empty. A save is kept as the text that arrived, with a few figures copied out beside it;
 * a match record is packed into a ZIP archive in memory.
 */
#include "server/backend/Uploads.h"

#include "server/Encoding.h"
#include "wire/IntegrityToken.h"
#include "wire/Parse.h"
#include "wire/Text.h"

#include <zip.h>

namespace brix::server {
namespace {

using nlohmann::json;

constexpr std::size_t maxCountryBytes = 8;
constexpr int topVipLevel = 3;
constexpr std::uint32_t maxPhotoPixels = 128;
/// Above this a double no longer holds every whole number.
constexpr double maxFigure = 0x1p53;

void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal{status::badRequest, reason};
}

/// Null when the path leads nowhere.
const json& valueAt(const json& tree, std::initializer_list<const char*> path)
{
    // One lasting null stands for all missing values, so a reference can be returned. contains()
    // is false for anything but an object, so the walk stays on null once it has left the tree.
    static const json none;
    const json* node = &tree;
    for (const char* key : path)
        node = node->contains(key) ? &node->at(key) : &none;
    return *node;
}

std::int64_t figureAt(const json& record, std::initializer_list<const char*> path)
{
    const json& value = valueAt(record, path);
    // Clamped before the cast, as converting a double beyond the integer's range is undefined. -5
    // becomes 0, 2.9 becomes 2 and 1e300 becomes 2^53.
    return value.is_number() ? static_cast<std::int64_t>(std::clamp(value.get<double>(), 0.0, maxFigure)) : 0;
}

std::string textAt(const json& record, const char* key, std::size_t maxBytes = wire::maxTextBytes)
{
    const json& value = valueAt(record, {key});
    return value.is_string() ? wire::clipText(value.get_ref<const std::string&>(), maxBytes) : "";
}

std::string vipLevels(const json& record)
{
    const json& held = valueAt(record, {"vip"});
    json levels = json::array();
    // Going through the levels and not the upload drops duplicates and unknown entries and sorts
    // the rest: [3, 3, "x", 1] becomes [1,3].
    for (int level = 1; level <= topVipLevel; ++level) {
        if (std::find(held.begin(), held.end(), level) != held.end())
            levels.push_back(level);
    }
    return levels.dump();
}

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    // Without the cast a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::string zipOneEntry(const char* name, std::string_view content)
{
    const auto check = [](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error("cannot build a ZIP archive");
    };
    using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // libzip does not copy the content, so it must stay alive until zip_close() has read it.
    Source entry(zip_source_buffer_create(content.data(), content.size(), 0, nullptr), zip_source_free);
    check(memory && entry);

    // An archive takes over the sources that it is given, and closing it frees it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    check(archive != nullptr);
    // The archive now owns one reference to the buffer and drops it on closing. This second one
    // keeps the finished bytes readable and is freed by `memory`.
    zip_source_keep(memory.get());
    check(zip_file_add(archive.get(), name, entry.get(), 0) == 0);
    // Ownership passes only when the add succeeds, so the release must come after the check. The
    // same goes for zip_close() below: if it fails, the archive is still discarded here.
    std::ignore = entry.release();
    check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();

    zip_stat_t facts{};
    check(zip_source_stat(memory.get(), &facts) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(facts.size, '\0');
    check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

} // namespace

json postedObject(const Form& form)
{
    std::optional<json> object = wire::parseJson(fromBase64(form.base64Text("jsonData")).value_or(""));
    require(object && object->is_object(), "jsonData is not the Base64 of a JSON object");
    return std::move(*object);
}

const std::string& postedText(const json& object, const char* key)
{
    const json& value = valueAt(object, {key});
    if (!value.is_string())
        throw Refusal{status::badRequest, std::string(key) + " is missing"};
    // Points into the object, which must outlive the result.
    return value.get_ref<const std::string&>();
}

void checkIntegrityToken(std::string_view token, std::string_view playerId, std::string_view deviceId)
{
    if (token != wire::integrityToken(playerId, deviceId))
        throw Refusal{status::forbidden, "wrong integrity token"};
}

Save readSave(std::string playerId, std::string record)
{
    // A match record holds two player records, one level down.
    const std::optional<json> tree = wire::parseJson(record, wire::defaultMaxDepth - 1);
    require(tree.has_value(), "the record is not JSON");
    const auto stamp = toInteger(postedText(*tree, "stamp"));
    // An empty optional compares as less than 0, so this refuses both a non-number and a negative,
    // and makes *stamp valid below.
    require(stamp >= 0, "the stamp is not a time");
    return {
        .playerId = std::move(playerId),
        .stamp = *stamp,
        .name = textAt(*tree, "name"),
        .country = textAt(*tree, "country", maxCountryBytes),
        .vip = vipLevels(*tree),
        .level = figureAt(*tree, {"level"}),
        .coinsWon = figureAt(*tree, {"wc"}),
        .maximumBreaks = figureAt(*tree, {"snooker", "b147"}),
        .pool8Clearances = figureAt(*tree, {"pool", "8", "bb"}),
        .pool9Clearances = figureAt(*tree, {"pool", "9", "bb"}),
        .record = std::move(record),
    };
}

void checkPhoto(std::string_view png)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain literal would be cut off. The header is
    // 16 bytes long, so width and height lie at 16 and 20 and at least 24 bytes are needed.
    constexpr auto header = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv; // The width and the height follow.
    require(png.starts_with(header) && png.size() >= header.size() + 8, "the photo is not a PNG");
    for (const std::size_t offset : {0, 4}) {
        const std::uint32_t pixels = bigEndian(png.substr(header.size() + offset, 4));
        require(pixels > 0 && pixels <= maxPhotoPixels, "the photo is too large");
    }
}

std::string zipMatchRecord(const json& record)
{
    const std::string& game = postedText(record, "type");
    require((game == "snooker" || game == "pool8" || game == "pool9") &&
                valueAt(record, {"aclist"}).is_array() && valueAt(record, {"pa"}).is_object() &&
                valueAt(record, {"pb"}).is_object(),
            "not a match record");
    // The archive's single entry holds Base64 text, not bare JSON.
    return zipOneEntry("record", toBase64(record.dump()));
}

} // namespace brix::server
