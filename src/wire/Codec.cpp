/*
 * Turns messages into CBOR and back by way of a JSON tree, both ways driven by one table that
 * lists the fields of each structure. Encoding visits the held message and writes its name and
 * fields. Decoding checks the size, parses to a bounded depth and then tries the message types in
 * turn until one fits. Limits are checked on reading only. A change to a layout changes the
 * format, so both ends need it at once.
 */
#include "wire/Codec.h"

#include "wire/Limits.h"
#include "wire/Parse.h"
#include "wire/Text.h"

#include <tuple>
#include <utility>

namespace brix::wire {
namespace {

using nlohmann::json;

/// The deepest message is a buddy list: message, list, buddy, variables.
constexpr std::size_t maxMessageDepth = 4;

/// A structure travels as the array of its fields; a message has its name in front of them.
template <class... Members>
struct Layout {
    std::string_view name;
    std::tuple<Members...> fields;
};

// Takes pointers to members, which are bound to no object: `value.*field` later picks the field
// out of whichever instance is written or read.
template <class... Members>
constexpr Layout<Members...> message(std::string_view name, Members... fields)
{
    return {name, {fields...}};
}

// The empty name marks a structure that is nested in a message. `Writer` then puts no name in
// front, and `Reader` expects none.
constexpr auto record(auto... fields)
{
    return message({}, fields...);
}

// clang-format off
template <class T> constexpr std::nullptr_t layout = nullptr;
// The order of the pointers is the order in the array: a user travels as `[name, variables]`. A
// type without a specialisation keeps the `nullptr`, which has no `fields` and so doesn't count as
// a `Structure`.
template <> constexpr auto layout<User> = record(&User::name, &User::variables);
template <> constexpr auto layout<Room> =
    record(&Room::id, &Room::name, &Room::group, &Room::isGame, &Room::userCount, &Room::maxUsers);
template <> constexpr auto layout<Buddy> =
    record(&Buddy::name, &Buddy::online, &Buddy::variables, &Buddy::userVariables);
template <> constexpr auto layout<Invitation> =
    record(&Invitation::id, &Invitation::inviter, &Invitation::seconds, &Invitation::parameters);
template <> constexpr auto layout<MatchTerm> = record(&MatchTerm::property, &MatchTerm::value);

template <> constexpr auto layout<Login> = message("login", &Login::zone, &Login::userName, &Login::password);
// Without fields the name stands alone: `["logout"]`, an array of one.
template <> constexpr auto layout<Logout> = message("logout");
template <> constexpr auto layout<SubscribeGroup> = message("subscribe", &SubscribeGroup::group);
template <> constexpr auto layout<UnsubscribeGroup> = message("unsubscribe", &UnsubscribeGroup::group);
template <> constexpr auto layout<FindRooms> =
    message("findRooms", &FindRooms::group, &FindRooms::terms, &FindRooms::limit);
template <> constexpr auto layout<CreateGameRoom> =
    message("createRoom", &CreateGameRoom::name, &CreateGameRoom::group, &CreateGameRoom::maxUsers);
template <> constexpr auto layout<JoinRoom> = message("joinRoom", &JoinRoom::room);
template <> constexpr auto layout<SetUserVariables> = message("setUser", &SetUserVariables::variables);
template <> constexpr auto layout<SendObject> = message("object", &SendObject::object);
template <> constexpr auto layout<SendPublic> = message("public", &SendPublic::text);
template <> constexpr auto layout<LoadBuddyList> = message("loadBuddies");
template <> constexpr auto layout<AddBuddy> = message("addBuddy", &AddBuddy::name);
template <> constexpr auto layout<RemoveBuddy> = message("removeBuddy", &RemoveBuddy::name);
template <> constexpr auto layout<SetBuddyVariables> = message("setBuddy", &SetBuddyVariables::variables);
template <> constexpr auto layout<Invite> =
    message("invite", &Invite::invitee, &Invite::seconds, &Invite::parameters);
template <> constexpr auto layout<AnswerInvitation> =
    message("answer", &AnswerInvitation::id, &AnswerInvitation::reply);

template <> constexpr auto layout<Refused> =
    message("refused", &Refused::request, &Refused::code, &Refused::message);
template <> constexpr auto layout<LoggedIn> = message("loggedIn", &LoggedIn::user);
template <> constexpr auto layout<GroupSubscribed> = message("subscribed", &GroupSubscribed::group);
template <> constexpr auto layout<RoomsFound> = message("roomsFound", &RoomsFound::rooms);
template <> constexpr auto layout<RoomAdded> = message("roomAdded", &RoomAdded::room);
template <> constexpr auto layout<RoomJoined> = message("roomJoined", &RoomJoined::room, &RoomJoined::users);
template <> constexpr auto layout<UserEntered> = message("entered", &UserEntered::room, &UserEntered::user);
template <> constexpr auto layout<UserExited> = message("exited", &UserExited::room, &UserExited::userName);
template <> constexpr auto layout<UserVariablesUpdated> = message("userUpdated", &UserVariablesUpdated::user);
template <> constexpr auto layout<ObjectReceived> =
    message("object", &ObjectReceived::sender, &ObjectReceived::object);
template <> constexpr auto layout<PublicReceived> =
    message("public", &PublicReceived::sender, &PublicReceived::text);
template <> constexpr auto layout<BuddyList> =
    message("buddies", &BuddyList::buddies, &BuddyList::ownVariables);
template <> constexpr auto layout<BuddyAdded> = message("buddyAdded", &BuddyAdded::buddy);
template <> constexpr auto layout<BuddyRemoved> = message("buddyRemoved", &BuddyRemoved::name);
template <> constexpr auto layout<BuddyOnlineChanged> = message("buddyOnline", &BuddyOnlineChanged::buddy);
template <> constexpr auto layout<BuddyVariablesUpdated> =
    message("buddyUpdated", &BuddyVariablesUpdated::buddy);
template <> constexpr auto layout<Invited> = message("invited", &Invited::invitation);
template <> constexpr auto layout<InvitationAnswered> =
    message("answered", &InvitationAnswered::invitee, &InvitationAnswered::reply);
// clang-format on

template <class T>
concept Structure = requires
{
    layout<T>.fields;
};
template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Overloads in a class, so that they find each other in any order.
struct Writer {
    static json write(bool value) { return value; }
    static json write(int value) { return value; }
    // The enumerators' numbers are thus part of the format: `ErrorCode::RoomFull` travels as 20,
    // and renumbering it would change its meaning for the other end.
    static json write(Enumeration auto value) { return static_cast<int>(value); }
    static json write(const std::string& text) { return text; }
    // Not being a template, this overload wins over the one for lists, which would write an array
    // of numbers. CBOR keeps binary apart from text, and `Reader` relies on that to tell the two
    // kinds of `Object` value apart.
    static json write(const Bytes& bytes) { return json::binary(bytes); }

    template <class... Ts>
    static json write(const std::variant<Ts...>& value)
    {
        // No index of the alternative is written, so the reader has to tell the alternatives apart
        // by their shape or by the message's name.
        return std::visit([](const auto& held) { return write(held); }, value);
    }

    template <class T>
    static json write(const std::vector<T>& list)
    {
        // A plain `json` would be null and stay so for an empty list, which the reader refuses as
        // it is no array. The same goes for the object below.
        json array = json::array();
        for (const T& item : list)
            array.push_back(write(item));
        return array;
    }

    template <class T>
    static json write(const std::map<std::string, T>& entries)
    {
        json object = json::object();
        for (const auto& [key, value] : entries)
            object[key] = write(value);
        return object;
    }

    template <Structure T>
    static json write(const T& value)
    {
        json array = json::array();
        if (!layout<T>.name.empty())
            array.push_back(layout<T>.name);
        // The comma fold runs from left to right, so the fields follow in layout order: `JoinRoom`
        // with the id 7 becomes `["joinRoom", 7]`.
        std::apply([&](auto... field) { (array.push_back(write(value.*field)), ...); }, layout<T>.fields);
        return array;
    }
};

/// Each overload is false when the value has another shape or goes beyond a limit.
struct Reader {
    static bool read(const json& from, bool& value)
    {
        value = from == true;
        return from.is_boolean();
    }

    /// No number in any message is negative.
    static bool read(const json& from, int& value)
    {
        // The type is tested before the value is fetched. A negative number is parsed as a signed
        // one and fails the first test; 3000000000 passes it but doesn't fit a 32-bit `int`.
        if (!from.is_number_unsigned() || !std::in_range<int>(from.get<std::uint64_t>()))
            return false;
        value = from.get<int>();
        return true;
    }

    template <Enumeration T>
    static bool read(const json& from, T& value)
    {
        int number = 0;
        const bool good = read(from, number);
        value = static_cast<T>(number);
        return good;
    }

    static bool read(const json& from, std::string& text, std::size_t maxBytes = maxTextBytes)
    {
        if (!from.is_string())
            return false;
        text = from.get_ref<const std::string&>();
        // The limit counts bytes, not characters: 256 bytes have room for 85 Chinese characters of
        // three bytes each.
        return text.size() <= maxBytes && isUtf8(text);
    }

    template <class... Ts>
    static bool read(const json& from, std::variant<Ts...>& value)
    {
        // `emplace` discards what a failed try left behind, and `||` stops at the first
        // alternative that fits. `["joinRoom", "lobby"]` fails as `Login` for its length and as
        // `SubscribeGroup` for its name, then fits `JoinRoom`, where the text is refused as an
        // `int` and taken as a string.
        return (read(from, value.template emplace<Ts>()) || ...);
    }

    template <class T>
    static bool read(const json& from, std::vector<T>& list)
    {
        // The length is tested before any item is read, so an overlong list is never built.
        // Reading stops at the first bad item and leaves the list half filled.
        return from.is_array() && from.size() <= maxListLength &&
               std::ranges::all_of(from, [&](const json& item) { return read(item, list.emplace_back()); });
    }

    // Walks the entries for both kinds of map. `readEntry` is called only once the key has passed,
    // so a bad key never gets into the map.
    static bool readEntries(const json& from, auto readEntry)
    {
        if (!from.is_object() || from.size() > maxEntries)
            return false;
        return std::ranges::all_of(from.get_ref<const json::object_t&>(), [&](const auto& entry) {
            const auto& [key, value] = entry;
            return key.size() <= maxKeyBytes && isUtf8(key) && readEntry(key, value);
        });
    }

    static bool read(const json& from, Variables& variables)
    {
        return readEntries(
            from, [&](const std::string& key, const json& value) { return read(value, variables[key]); });
    }

    static bool read(const json& from, Object& object)
    {
        // The sum counts across all entries, keys left out. Two values of 200 and 100 KiB each
        // pass alone, but the second brings the sum to 300 KiB, above the 256 allowed, and the
        // object is refused.
        std::size_t bytes = 0;
        return readEntries(from, [&](const std::string& key, const json& value) {
            if (value.is_binary())
                bytes += object[key].emplace<Bytes>(value.get_binary()).size();
            else if (std::string text; read(value, text, maxObjectBytes))
                bytes += object[key].emplace<std::string>(std::move(text)).size();
            else
                return false;
            return bytes <= maxObjectBytes;
        });
    }

    template <Structure T>
    static bool read(const json& from, T& value)
    {
        constexpr std::string_view name = layout<T>.name;
        // Slot 0 belongs to the name if there is one. `["answer", 5, 0]` needs 1 + 2 slots, and
        // its fields are read from slot 1 on.
        std::size_t next = name.empty() ? 0 : 1;
        // The exact count keeps `from[0]` and `from[next++]` below within the array, as indexing a
        // const array isn't checked.
        if (!from.is_array() || from.size() != next + std::tuple_size_v<decltype(layout<T>.fields)>)
            return false;
        if (!name.empty() && (!from[0].is_string() || from[0].get_ref<const std::string&>() != name))
            return false;
        // `&&` also fixes the order, so `next++` keeps step with the fields; the first bad field
        // ends the reading.
        return std::apply([&](auto... field) { return (read(from[next++], value.*field) && ...); },
                          layout<T>.fields);
    }
};

std::string encodeAny(const auto& message)
{
    std::string bytes;
    json::to_cbor(Writer::write(message), bytes);
    return bytes;
}

template <class Message>
std::optional<Message> decodeAny(std::string_view bytes)
{
    // Tested before parsing, so that no tree is built from an oversized message.
    if (bytes.size() > maxMessageBytes)
        return std::nullopt;
    const std::optional<json> tree = parseCbor(bytes, maxMessageDepth);
    Message message;
    // A failed read may have filled part of `message`, which is dropped here: the caller gets a
    // whole message or nothing.
    if (!tree || !Reader::read(*tree, message))
        return std::nullopt;
    return message;
}

} // namespace

std::string encode(const ClientMessage& message)
{
    return encodeAny(message);
}

std::string encode(const ServerMessage& message)
{
    return encodeAny(message);
}

// The direction matters, as the two sides share some names. `["object", {}]` is a `SendObject`
// here but nothing to `decodeServerMessage`, where `ObjectReceived` has the sender as well and so
// needs three slots.
std::optional<ClientMessage> decodeClientMessage(std::string_view bytes)
{
    return decodeAny<ClientMessage>(bytes);
}

std::optional<ServerMessage> decodeServerMessage(std::string_view bytes)
{
    return decodeAny<ServerMessage>(bytes);
}

} // namespace brix::wire
