#pragma once

#include "platform/Callback.h"

#include <QImage>

namespace brix {

class MediaPicker;
class Moth;
class Platform;

/// Lets the player pick a picture or take one. A picture goes to the callback of the latest request;
/// cancelling, or choosing something that is no picture, calls nothing.
class PhotoManager final : public QObject {
public:
    using Picked = std::function<void(const QImage& picture)>;

    explicit PhotoManager(Moth& moth);

    bool supportSelectPhoto() const;
    bool supportTakePhoto() const;

    void selectPhoto(const QObject* context, Picked picked);
    void takePhoto(const QObject* context, Picked picked);
    /// The photo library where there is one, else the file-open dialog.
    void browseForPhoto(const QObject* context, Picked picked);

private:
    void request(MediaPicker* picker, const QObject* context, Picked picked);
    void onPicked(const QByteArray& bytes);
    void deliver(const QImage& picture);

    Platform& m_platform;
    Picked m_picked;
};

} // namespace brix
