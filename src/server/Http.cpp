/*
 * Splits a request's target and decodes its fields. `takeUntil` does the cutting on views, without
 * copying, and `unescape` makes the decoded copies that a `Form` keeps. Bad input leaves as a
 * thrown `Refusal`.
 */
#include "server/Http.h"

#include <algorithm>
#include <charconv>

namespace brix::server {
namespace {

constexpr std::size_t maxPairs = 16;

/// Takes the text up to `separator` off the front, and the separator with it.
std::string_view takeUntil(std::string_view& text, char separator)
{
    // Without a separator the head is the whole text; the `min` below then keeps the removal
    // within bounds and leaves nothing.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

std::string unescape(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain.push_back(text[at] == '+' ? ' ' : text[at]);
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Insists on two hex digits, so "%4" at the end of the text is refused. "%2B" gives a
        // plus, while a bare plus gives a space.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
            throw Refusal{status::badRequest, "bad percent escape"};
        plain.push_back(static_cast<char>(byte));
        at += digits.size();
    }
    return plain;
}

} // namespace

std::string_view HttpRequest::path() const
{
    std::string_view rest = target;
    return takeUntil(rest, '?');
}

std::string_view HttpRequest::query() const
{
    std::string_view rest = target;
    takeUntil(rest, '?');
    return rest;
}

Form::Form(std::string_view encoded)
{
    while (!encoded.empty()) {
        std::string_view pair = takeUntil(encoded, '&');
        // Splits before decoding, so an escaped "&" or "=" stays data. Only the first "=" divides:
        // "a=b=c" gives "a" the value "b=c".
        std::string key = unescape(takeUntil(pair, '='));
        // `emplace` keeps the first value of a repeated key.
        m_values.emplace(std::move(key), unescape(pair));
        if (m_values.size() > maxPairs)
            throw Refusal{status::badRequest, "too many fields"};
    }
}

const std::string& Form::text(const std::string& key) const
{
    if (!has(key))
        throw Refusal{status::badRequest, key + " is missing"};
    return m_values.at(key);
}

std::string Form::base64Text(const std::string& key) const
{
    std::string value = text(key);
    std::ranges::replace(value, ' ', '+');
    return value;
}

} // namespace brix::server
