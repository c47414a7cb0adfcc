/*
 * Checks which addresses may be fetched and which requests carry the key, using a scripted
 * network, and then how the real client judges answers that come over a loopback socket. In the
 * second part the silence limit runs on a clock that the test ticks itself, so no real waiting is
 * needed.
 */
#include "platform/desktop/NetworkHttp.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Http, OnlyWebAddressesAreFetchedAndOnlyTheBackEndGetsTheKey)
{
    TestPlatform platform;
    platform.http->authorize("http://club.test/brix", "Bearer key");
    int failures = 0;
    // A refused address still gets its callback, with the next frame, and nothing is passed on to
    // the network.
    for (const char* url : {"file:///etc/passwd", "ftp://club.test/x", "data:,x", ""})
        platform.http->get(url, &platform.clock,
                           [&](const HttpResponse& answer) { failures += !answer.ok(); });
    platform.runFrames();
    EXPECT_EQ(failures, 4);
    EXPECT_TRUE(platform.network().requests.empty());

    // The key goes to addresses below the back end's root. Sharing its first letters is not
    // enough, as "/brixton" shows; ".." leads out of the root, another port is another server, and
    // in the last case the host is what follows the @.
    const std::pair<const char*, bool> cases[] = {
        {"http://club.test/brix/getboard.php?v=2", true},
        {"http://club.test/brixton/x", false},
        {"http://club.test/brix/../x", false},
        {"http://club.test:81/brix/x", false},
        {"http://club.test.evil.test/brix/x", false},
        {"http://club.test@evil.test/brix/x", false},
    };
    for (const auto& [url, carriesKey] : cases) {
        platform.http->get(url, &platform.clock);
        EXPECT_EQ(!platform.network().requests.back().authorization.isEmpty(), carriesKey) << url;
    }
}

/// A real exchange with a server on loopback that sends `reply` and then, unless it is empty, hangs up.
HttpResponse exchange(const QByteArray& reply, QByteArray* received = nullptr)
{
    Clock clock;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] {
            if (received)
                *received += peer->readAll();
            // An empty reply stands for a server that keeps silent: the whole limit passes in one
            // tick.
            if (reply.isEmpty())
                return clock.tick(NetworkHttp::silenceLimitMs);
            peer->write(reply);
            peer->disconnectFromHost();
        });
    });

    NetworkHttp http(clock);
    std::optional<HttpResponse> response;
    // The escaped characters go in through the last arg(), because a "%2B" in the pattern itself
    // would be taken for the place marker %2.
    http.get(QString("http://127.0.0.1:%1/x?e=a+b&q=%2").arg(server.serverPort()).arg("%2B%26"), &clock,
             [&](const HttpResponse& answer) { response = answer; });
    // Socket events arrive through the real event loop, which sleeps here until there is one.
    while (!response)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *response;
}

TEST(NetworkHttp, AnythingButAWholeTimelyAnswerIsAnError)
{
    QByteArray request;
    EXPECT_EQ(exchange("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", &request).body, "hi");
    // The query must reach the server as it was written, neither decoded nor escaped a second
    // time.
    EXPECT_TRUE(request.startsWith("GET /x?e=a+b&q=%2B%26 "));

    const HttpResponse refused = exchange("HTTP/1.1 403 Forbidden\r\nContent-Length: 2\r\n\r\nno");
    EXPECT_EQ(refused.status, 403);
    // The text of an error answer is withheld, though two bytes of it were sent.
    EXPECT_EQ(refused.body, "");
    // Nine bytes are announced but three come before the connection closes.
    EXPECT_FALSE(exchange("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut").ok());
    // No length is given here, so the limit has to act on the bytes as they arrive, one more than
    // allowed.
    EXPECT_FALSE(exchange("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(NetworkHttp::maxAnswerBytes + 1, 'x')).ok());
    EXPECT_FALSE(exchange("").ok());
}

} // namespace
} // namespace brix::test
