/*
 * Serves HTTP on one accepted socket as a chain of asynchronous steps: read the header, judge it,
 * read the body, hand the whole request to the service, write the answer, then start again or shut
 * down. Beast calls each step through a Continuation whose shared pointer keeps the connection
 * alive, so a step that returns without starting another operation lets the object go and the
 * socket close. The parser, buffer and response are members because pending operations still refer
 * to them after the step that started them has returned. Refusals are decided from the header
 * alone, before the body is read.
 */
#include "server/Identity.h"
#include "server/net/Connections.h"

#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

namespace brix::server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;

/// Room for a long feedback text, which travels escaped in the query.
constexpr std::size_t maxHeaderBytes = 32 * 1024;
/// For a whole request, and again for its answer, however the peer trickles.
constexpr std::chrono::seconds transferTime{30};
constexpr std::chrono::seconds lingerTime{2};

/// For an answer that is given before the request has been read.
std::string reasonFor(int refusal)
{
    switch (refusal) {
    case status::badRequest: return "bad request";
    case status::forbidden: return "the installation key is missing";
    case status::notFound: return "not found";
    case status::methodNotAllowed: return "wrong method";
    case status::gone: return "no such session";
    case status::tooLarge: return "too large";
    case status::tooManyRequests: return "too many requests";
    default: return "refused";
    }
}

// Has one operation under way at a time, a socket operation or a call to the service, and each
// starts the next. That order is what lets the steps share the members without a lock.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Arrival arrival, const HttpService& service)
        : m_stream(std::move(arrival.socket))
        , m_address(std::move(arrival.address))
        , m_ticket(std::move(arrival.ticket))
        , m_service(service)
    {}

    void readHeader()
    {
        // A parser takes a single message, so each request on a kept connection needs a new one.
        // The buffer stays, since it may already hold the start of the next request.
        m_parser.emplace();
        m_parser->header_limit(maxHeaderBytes);
        // The parser compares a declared length with this limit while it reads the header, so the
        // default would reject a large upload before readBody could look up what its path allows.
        m_parser->body_limit(std::numeric_limits<std::uint64_t>::max()); // Until the path is known.
        // Not renewed by readBody, so header and body share one deadline. On a kept connection it
        // also bounds the idle wait for the next request.
        m_stream.expires_after(transferTime);
        http::async_read_header(m_stream, m_buffer, *m_parser, then(&HttpConnection::readBody));
    }

private:
    using Step = void (HttpConnection::*)(error_code);

    /// One type for every step, so that Beast's operations are compiled once each.
    struct Continuation {
        std::shared_ptr<HttpConnection> self;
        Step step;

        void operator()(error_code error, std::size_t) const { (*self.*step)(error); }
    };

    Continuation then(Step step) { return {shared_from_this(), step}; }

    void readBody(error_code error)
    {
        if (error)
            return explain(error);
        if (!m_address.empty() && !m_service.admission.admitRequest(m_address))
            return refuse(status::tooManyRequests);

        const http::request<http::string_body>& header = m_parser->get();
        const std::string_view target = header.target();
        // Without a query, find gives npos and substr keeps the whole target.
        const std::optional<std::size_t> limit = m_service.maxBodyBytes(target.substr(0, target.find('?')));
        // A chunked body declares no length and is counted at the most its path allows: with a
        // limit of 1000 it is expected to be 1000. With neither a length nor chunks the request
        // has no body.
        const std::size_t expected =
            m_parser->content_length().value_or(m_parser->chunked() ? limit.value_or(0) : 0);
        const bool hasBody = expected > 0 || m_parser->chunked();
        // A request without a body goes on even when the path has no limit, and gets its answer
        // from the service.
        if (!limit && hasBody)
            return refuse(status::notFound);
        // The limit may be dereferenced here, because a body without one has just been refused.
        if (hasBody && *limit == 0)
            return refuse(status::methodNotAllowed);
        if (expected > limit.value_or(0))
            return refuse(status::tooLarge);
        // A large body is let in only for somebody who may send it, and counts against their key and address.
        if (expected > Admission::smallBodyBytes) {
            // The verdict comes before the ticket, so a sender who may not upload takes up none of
            // the allowance.
            const HttpRequest request = requestOf(header);
            if (const int verdict = m_service.admitsBody(request); verdict != status::ok)
                return refuse(verdict);
            m_bodyTicket =
                m_service.admission.admitBody(m_address, hashOfKey(request.authorization).value(), expected);
            if (!m_bodyTicket)
                return refuse(status::tooManyRequests);
        }
        // Replaces the open limit from readHeader. This is what stops a chunked body that grows
        // too long, since its size could not be checked beforehand.
        m_parser->body_limit(limit.value_or(0));
        http::async_read(m_stream, m_buffer, *m_parser, then(&HttpConnection::handle));
    }

    void handle(error_code error)
    {
        if (error)
            return explain(error);
        http::request<http::string_body>& request = m_parser->get();
        HttpRequest whole = requestOf(request);
        whole.body = std::move(request.body());
        // No socket operation is pending while the service works, so the pointer in the callback
        // is all that keeps the connection alive until the answer comes.
        m_service.handle(std::move(whole),
                         [self = shared_from_this(), keepAlive = request.keep_alive()](
                             HttpResponse response) { self->write(std::move(response), keepAlive); });
    }

    /// Without its body.
    HttpRequest requestOf(const http::request<http::string_body>& header) const
    {
        return {.method = header.method_string(),
                .target = header.target(),
                .host = header[http::field::host],
                .authorization = header[http::field::authorization],
                .address = m_address};
    }

    /// Answers a request that could not be read, unless the peer has simply gone.
    void explain(error_code error)
    {
        // Only errors of Beast's HTTP category mean that the peer sent something malformed.
        // Timeouts and socket errors belong to other categories and get no answer, nor does
        // end_of_stream, which is a peer closing between requests.
        if (error == http::error::body_limit || error == http::error::header_limit)
            refuse(status::tooLarge);
        else if (error.category() == make_error_code(http::error::bad_method).category() &&
                 error != http::error::end_of_stream)
            refuse(status::badRequest);
    }

    // The connection can't be kept, because unread body bytes would be taken for the next request.
    void refuse(int status) { write({.status = status, .body = reasonFor(status)}, /*keepAlive=*/false); }

    void write(HttpResponse response, bool keepAlive)
    {
        // Given back before the answer is sent, so that a peer that reads slowly doesn't hold on
        // to its upload allowance.
        m_bodyTicket.reset();
        m_response = {};
        m_response.result(static_cast<unsigned>(response.status));
        m_response.set(http::field::content_type, response.contentType);
        m_response.keep_alive(keepAlive);
        // Must come before the body is moved away. An answer to HEAD keeps this length, though its
        // body is left out.
        m_response.content_length(response.body.size());
        if (m_parser->get().method() != http::verb::head)
            m_response.body() = std::move(response.body);
        m_stream.expires_after(transferTime);
        http::async_write(m_stream, m_response, then(&HttpConnection::written));
    }

    void written(error_code error)
    {
        if (error)
            return;
        // The exchange also frees the answer's body before the wait for the next request.
        if (std::exchange(m_response, {}).keep_alive())
            return readHeader();
        m_stream.socket().shutdown(Socket::shutdown_send, error);
        // Set once for the whole of the lingering, so a peer that goes on sending is cut off after
        // two seconds.
        m_stream.expires_after(lingerTime);
        linger(error);
    }

    /// Closing with bytes unread would reset the connection, and the peer might never see the answer.
    void linger(error_code error)
    {
        // Drops what the last read brought. Reading goes on until an error, be it the end of the
        // stream or the deadline.
        m_buffer.clear();
        if (!error)
            m_stream.async_read_some(m_buffer.prepare(maxHeaderBytes), then(&HttpConnection::linger));
    }

    beast::basic_stream<boost::asio::ip::tcp, Executor> m_stream;
    std::string m_address;
    // Untouched by the steps and held for as long as the connection exists.
    Admission::Ticket m_ticket;
    Admission::Ticket m_bodyTicket;
    // Must outlive every connection, as pending steps still use it.
    const HttpService& m_service;
    // A cap of 128 KiB on growth, not memory taken at once.
    beast::flat_buffer m_buffer{4 * maxHeaderBytes};
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_response;
};

} // namespace

void serveHttp(Arrival arrival, const HttpService& service)
{
    // The shared pointer has to exist before the first step, since shared_from_this throws without
    // one.
    std::make_shared<HttpConnection>(std::move(arrival), service)->readHeader();
}

} // namespace brix::server
