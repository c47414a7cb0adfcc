#pragma once

#include "Population.h"
#include "wire/Codec.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <stdexcept>

namespace brix::bench {

/// One made-up game on the game port, over a WebSocket.
class GamePlayer {
public:
    GamePlayer(boost::asio::io_context& io, long number)
        : m_socket(io)
        , m_number(number)
    {}

    /// Logs in, subscribes to `group` and introduces itself, as a game does.
    boost::asio::awaitable<void> logIn(std::uint16_t port, const std::string& group)
    {
        using boost::asio::use_awaitable;
        using boost::asio::ip::tcp;
        const tcp::endpoint server(boost::asio::ip::address_v4::loopback(), port);
        co_await m_socket.next_layer().async_connect(server, use_awaitable);
        m_socket.next_layer().set_option(tcp::no_delay(true));
        m_socket.set_option(boost::beast::websocket::stream_base::decorator(
            [this](boost::beast::websocket::request_type& request) {
                request.set("Authorization", authorization(m_number));
            }));
        m_socket.binary(true);
        co_await m_socket.async_handshake("localhost", "/", use_awaitable);
        // The messages have names because GCC 12 destroys an aggregate made inside a co_await twice.
        const wire::Login login{wire::defaultZone, playerId(m_number)};
        const wire::SubscribeGroup subscribe{group};
        const wire::SetUserVariables introduce{{{"screenname", "Bench"}}};
        co_await ask<wire::LoggedIn>(login);
        co_await ask<wire::GroupSubscribed>(subscribe);
        co_await ask<wire::BuddyList>(wire::LoadBuddyList());
        co_await ask<wire::UserVariablesUpdated>(introduce);
    }

    boost::asio::awaitable<void> send(wire::ClientMessage message)
    {
        const std::string bytes = wire::encode(message);
        co_await m_socket.async_write(boost::asio::buffer(bytes), boost::asio::use_awaitable);
    }

    boost::asio::awaitable<wire::ServerMessage> receive()
    {
        m_buffer.clear();
        co_await m_socket.async_read(m_buffer, boost::asio::use_awaitable);
        co_return wire::decodeServerMessage({static_cast<char*>(m_buffer.data().data()), m_buffer.size()})
            .value();
    }

    /// Throws at a refusal.
    template <class Answer>
    boost::asio::awaitable<void> ask(wire::ClientMessage message)
    {
        co_await send(std::move(message));
        for (bool answered = false; !answered;) {
            const wire::ServerMessage answer = co_await receive();
            if (const auto* refusal = std::get_if<wire::Refused>(&answer))
                throw std::runtime_error(refusal->message);
            answered = std::holds_alternative<Answer>(answer);
        }
    }

    void cutOff()
    {
        boost::system::error_code ignored;
        m_socket.next_layer().close(ignored);
    }

private:
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> m_socket;
    boost::beast::flat_buffer m_buffer;
    long m_number;
};

} // namespace brix::bench
