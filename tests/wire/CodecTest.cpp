/*
 * Checks the wire layer from bytes up to whole messages: the CBOR codec, the parsers with their
 * nesting limit, the UTF-8 helpers and the framing of the tunnel. Valid input must survive a round
 * trip, and malformed or oversized input must give an empty result, not an exception or a partial
 * value. Sizes come from the shared limits where possible, so the tests follow when a limit
 * changes.
 */
#include "wire/Codec.h"

#include "wire/Limits.h"
#include "wire/Parse.h"
#include "wire/Text.h"
#include "wire/Tunnel.h"

#include <gtest/gtest.h>

namespace brix::wire {
namespace {

using nlohmann::json;
using namespace std::string_literals;

// Encodes with the JSON library alone, bypassing encode(), so that expected bytes and malformed
// messages do not depend on the code under test.
std::string cbor(const json& value)
{
    std::string bytes;
    json::to_cbor(value, bytes);
    return bytes;
}

// Goes through the alternatives of the variant by a fold: each is default-constructed, encoded,
// decoded and compared by index. A default-constructed message must therefore be within the limits
// of the decoder.
template <class... Messages>
void expectEachKindSurvives(std::variant<Messages...> message, auto decode)
{
    const auto survives = [&] { return decode(encode(message)).value().index() == message.index(); };
    // The fold stops at the first failure, so `message` still holds the kind that failed and its
    // index can be printed.
    EXPECT_TRUE(((message = Messages{}, survives()) && ...)) << "kind " << message.index();
}

TEST(Codec, EveryKindOfMessageComesBackAsItself)
{
    expectEachKindSurvives(ClientMessage{}, decodeClientMessage);
    expectEachKindSurvives(ServerMessage{}, decodeServerMessage);
}

TEST(Codec, AMessageIsItsNameAndItsFields)
{
    const FindRooms search{"pool81", {{isGameProperty, true}, {userCountProperty, 1}, {"x", "台球"}}, 5};
    // The message is one array: its name, then its fields in order, with each search term as a
    // pair of key and value.
    const std::string bytes =
        cbor(json::parse(R"(["findRooms", "pool81", [["${ISG}", true], ["${UC}", 1], ["x", "台球"]], 5])"));
    EXPECT_EQ(encode(search), bytes);
    EXPECT_EQ(encode(decodeClientMessage(bytes).value()), bytes);
}

TEST(Codec, TheLargestMessagesThatTheServerBuildsFit)
{
    const std::string id(maxPlayerIdBytes, 'i');
    // The payload fills the object limit exactly, and the longest player id comes on top of it.
    const Object voice{{"VOICE", Bytes(maxObjectBytes, 0xff)}};
    EXPECT_EQ(std::get<ObjectReceived>(decodeServerMessage(encode(ObjectReceived{id, voice})).value()).object,
              voice);

    Variables full;
    // Repeating one letter up to the full key length gives keys that are as long as allowed and
    // still distinct.
    for (char key = 'a'; full.size() < maxEntries; ++key)
        full[std::string(maxKeyBytes, key)] = std::string(maxTextBytes, 'v');
    // Builds maxBuddies copies of one buddy whose two sets of variables are both full.
    EXPECT_TRUE(decodeServerMessage(encode(BuddyList{{maxBuddies, Buddy{id, true, full, full}}, full})));
}

TEST(Codec, RefusesWhatIsMalformedOrBeyondALimit)
{
    // Several cases lie just past a limit: a text one byte too long, a list one term too long, a
    // full object with one more entry. In the "deep" cases each byte opens another nested item,
    // which would exhaust the stack of a parser that recursed without a limit.
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"cut short", encode(AddBuddy{"ann"}).substr(0, 12)},
        {"trailing byte", encode(Logout{}) + '\0'},
        {"unknown name", cbor({"shout", "x"})},
        {"the other direction", encode(BuddyRemoved{"ann"})},
        {"missing field", cbor({"login", "BRIX"})},
        {"wrong type", cbor({"addBuddy", 7})},
        {"negative number", cbor({"joinRoom", -1})},
        {"huge number", cbor({"joinRoom", 1ULL << 40})},
        {"long text", encode(SendPublic{std::string(maxTextBytes + 1, '!')})},
        {"bad UTF-8", encode(SendObject{{{"ACTION", "\xc0\xaf"}}})},
        {"large object", encode(SendObject{{{"a", Bytes(maxObjectBytes)}, {"b", "x"}}})},
        {"many variables",
         encode(SetUserVariables{{{"a", true}, {"b", true}, {"c", true}, {"d", true}, {"e", true}}})},
        {"long list", encode(FindRooms{"g", std::vector<MatchTerm>(maxListLength + 1), 5})},
        {"deep arrays", std::string(200'000, '\x81')},
        {"deep text chunks", std::string(200'000, '\x7f')},
        {"deep tags", std::string(200'000, '\xc6')},
        {"array that claims 2^64 items", "\x9b\xff\xff\xff\xff\xff\xff\xff\xfe"},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(decodeClientMessage(bytes)) << name;
}

TEST(Parse, CountsNestingButNotBracketsInTexts)
{
    // The object and the array make two levels. The brackets in the text do not count, and its
    // escaped quote and final escaped backslash would mislead a scanner that finds the end of a
    // text wrongly.
    const std::string text = R"({"a": [1, 2.5, null, "\"[[[[\\"], "b": {}})";
    EXPECT_EQ(parseJson(text, 2), json::parse(text));
    EXPECT_EQ(parseCbor(cbor(json::parse(text)), 2), json::parse(text));
    EXPECT_FALSE(parseJson(text, 1));
    EXPECT_FALSE(parseCbor(cbor(json::parse(text)), 1));
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // The syntax is valid, but the number is too large for a double.
    EXPECT_FALSE(parseJson("{\"a\": 1e999}"));
}

TEST(Text, ClipsBetweenCharacters)
{
    // Both characters take three bytes, so five bytes hold only the first; half a character is
    // never kept.
    EXPECT_EQ(clipText("台球", 5), "台");
    EXPECT_EQ(clipText("台球", 6), "台球");
    EXPECT_EQ(decodeUtf8("aé台🎱"), U"aé台🎱");
    // In turn: a continuation byte without a start, a character cut short, a surrogate, a code
    // point above U+10FFFF, and a byte that UTF-8 never uses.
    for (const char* bad : {"\x80", "\xe5\x8f", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"})
        EXPECT_FALSE(isUtf8(bad));
}

TEST(Text, ARoomNameTellsOnlyItsOwnCreator)
{
    // Only the last bracketed number is the suffix, because a player's own name may contain
    // brackets: "V(9)(12)" belongs to "V(9)". The number needs digits and must end the name, and
    // the creator may not be empty.
    const std::pair<std::string_view, std::optional<std::string_view>> names[] = {
        {"ann(1)", "ann"},        {"V(9(1)", "V(9"},       {"V(9)(12)", "V(9)"},  {"ann(1)x", std::nullopt},
        {"ann(x)", std::nullopt}, {"ann()", std::nullopt}, {"(1)", std::nullopt}, {"ann", std::nullopt},
    };
    for (const auto& [name, creator] : names)
        EXPECT_EQ(roomCreator(name), creator) << name;
    EXPECT_EQ(roomCreator(roomName("V(9", 1234567)), "V(9");
}

TEST(Tunnel, FramesSplitAsTheyWereJoined)
{
    // Covers a zero byte inside a message, an empty message, and one whose length does not fit in
    // two bytes.
    const std::vector<std::string> messages = {"a\0b"s, "", std::string(70'000, 'x')};
    std::string body;
    for (const std::string& message : messages)
        appendFrame(body, message);
    // A frame starts with its length in four bytes, highest first: 0, 0, 0, 3 for the three bytes
    // of the first message.
    EXPECT_TRUE(body.starts_with("\0\0\0\3a\0b"s));
    EXPECT_EQ(splitFrames(body), messages);
    // One byte missing or left over spoils the whole body; the complete frames before it are not
    // returned.
    EXPECT_FALSE(splitFrames(body.substr(0, body.size() - 1)));
    EXPECT_FALSE(splitFrames(body + '\0'));
}

} // namespace
} // namespace brix::wire
