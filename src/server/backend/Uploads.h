#pragma once

// What players upload, checked and made ready for the store. Whatever is not what it should be throws a
// `Refusal`.

#include "server/Http.h"
#include "server/store/Store.h"

#include <nlohmann/json.hpp>

namespace brix::server {

/// The object in the field `jsonData` of a posted form.
nlohmann::json postedObject(const Form& form);

/// The text under `key` of a posted object.
const std::string& postedText(const nlohmann::json& object, const char* key);

void checkIntegrityToken(std::string_view token, std::string_view playerId, std::string_view deviceId);

/// A record must be an object with a stamp; any figure that it lacks counts as 0 on the boards.
Save readSave(std::string playerId, std::string record);

/// Every other player's game will decode the photo, so it must be a PNG of at most 128 x 128 pixels.
void checkPhoto(std::string_view png);

/// A ZIP archive whose one entry is the match record's JSON text in Base64.
std::string zipMatchRecord(const nlohmann::json& record);

} // namespace brix::server
