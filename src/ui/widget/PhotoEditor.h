#pragma once

#include "stage/Picture.h"
#include "ui/widget/Taps.h"

namespace brix {

/// Lets the player pick a photo and turn it within a square frame, about its origin.
class PhotoEditor final : public Clip {
    Q_OBJECT

public:
    /// On a device with neither a photo library nor a camera it starts with `fallback` in the frame.
    PhotoEditor(Clip& parent, Services& services, Taps& taps, const QImage& fallback);

    bool hasPhoto() const { return !m_photo.isNull(); }
    /// What shows in the frame.
    QImage framed() const { return m_photo; }
    void openPicker();

signals:
    void photoTaken();

private:
    void takeUp(const QImage& photo);
    void showPhoto();

    Services& m_services;
    /// Cut to a square and turned.
    QImage m_photo;
    Picture& m_frame = add<Picture>("container", centredBox(200, 200), DrawFunction());
    Clip& m_sources = add<Clip>({});
    Clip& m_tools = add<Clip>({});
};

} // namespace brix
