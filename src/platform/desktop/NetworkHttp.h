#pragma once

#include "platform/Http.h"

#include <QNetworkAccessManager>

namespace brix {

/// HTTP over the real network.
class NetworkHttp final : public Http {
public:
    /// A request that neither sends nor receives for this long ends as an I/O error.
    static constexpr double silenceLimitMs = 15'000;
    /// A longer answer ends as an I/O error. Songs are the largest thing fetched.
    static constexpr qint64 maxAnswerBytes = 24 << 20;

    using Http::Http;

private:
    void transfer(const HttpRequest& request, const QObject* context, HttpCallback done) override;

    QNetworkAccessManager m_network;
};

} // namespace brix
