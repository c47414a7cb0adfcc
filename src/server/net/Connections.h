#pragma once

// The two kinds of connection. Each keeps itself alive for as long as its socket is of any use, and all of
// them run on the one thread of their `io_context`.

#include "server/Http.h"
#include "server/net/Admission.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace brix::server {

class GameServer;

using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;

/// A connection that has just been accepted.
struct Arrival {
    Socket socket;
    /// Empty on loopback, which has no limits of its own: behind a proxy everybody comes from there.
    std::string address;
    Admission::Ticket ticket;
};

/// What stands behind the HTTP port.
struct HttpService {
    Admission& admission;
    /// Nothing for a path that is not served.
    std::function<std::optional<std::size_t>(std::string_view path)> maxBodyBytes;
    /// Whether a request that has only its header so far may send a body too large to be let in unasked:
    /// status::ok, or the refusal.
    std::function<int(const HttpRequest& header)> admitsBody;
    /// Calls back once, on the connections' thread.
    std::function<void(HttpRequest, Respond)> handle;
};

void serveHttp(Arrival arrival, const HttpService& service);
void serveGame(Arrival arrival, GameServer& game);

} // namespace brix::server
