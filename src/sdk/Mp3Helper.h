#pragma once

#include "platform/Callback.h"

namespace brix {

class Moth;

/// Records a voice clip through the recorder extension.
class Mp3Helper final : public QObject {
public:
    /// Receives the path of the MP3 file; "" when nothing could be recorded.
    using Recorded = std::function<void(const QString& path)>;

    explicit Mp3Helper(Moth& moth);

    /// Ignored while a recording runs.
    void StartRecord(const QObject* context, Recorded recorded);
    void StopRecord();

private:
    void onStatus(const QString& code, const QString& level);

    Moth& m_moth;
    /// Set for as long as a recording runs.
    Recorded m_recorded;
};

} // namespace brix
