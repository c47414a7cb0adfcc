/*
 * Takes a photo from the library, the camera or the browser, cuts it to a square and lets the
 * player turn it. New photos go through takeUp(), which ends in showPhoto() and `photoTaken`.
 * Whether a photo is held decides which controls show: the source buttons without one, the tools
 * and the pressable frame with one.
 */
#include "ui/widget/PhotoEditor.h"

#include "art/Button.h"
#include "sdk/PhotoManager.h"
#include "ui/widget/Avatar.h"

namespace brix {
namespace {

constexpr int framedPixels = 256;
constexpr Glyph folder{"M-11-8H-3L-1-5H11V9H-11Z"};

} // namespace

PhotoEditor::PhotoEditor(Clip& parent, Services& services, Taps& taps, const QImage& fallback)
    : Clip(parent)
    , m_services(services)
{
    PhotoManager& picker = services.photoPicker;
    const auto take = [this](const QImage& photo) { takeUp(photo); };
    const ButtonStyle style{Tone::Neutral, 170, 46};
    Button& library = m_sources.add<Button>("selectPhotoBtn", Text{"Library", "相册"}, style).at(0, -32);
    library.setEnabled(picker.supportSelectPhoto());
    taps.on(library, [this, &picker, take] { picker.selectPhoto(this, take); });
    Button& camera = m_sources.add<Button>("takePhotoBtn", Text{"Camera", "拍照"}, style).at(0, 32);
    camera.setEnabled(picker.supportTakePhoto());
    taps.on(camera, [this, &picker, take] { picker.takePhoto(this, take); });

    taps.on(m_tools.add<RoundButton>("btnRotate", glyph::again, 50).at(144, 34), [this] {
        // Quarter turns keep the square at 256 by 256 pixels. The turned image replaces the held
        // one, so framed() returns it as shown; `photoTaken` is not emitted again.
        m_photo = m_photo.transformed(QTransform().rotate(90));
        showPhoto();
    });
    taps.on(m_tools.add<RoundButton>("btnBrowse", folder, 50).at(144, -34), [this] { openPicker(); });
    taps.on(m_frame, [this] { openPicker(); });

    if (picker.supportSelectPhoto() || picker.supportTakePhoto())
        showPhoto();
    else
        takeUp(fallback);
}

void PhotoEditor::openPicker()
{
    m_services.photoPicker.browseForPhoto(this, [this](const QImage& photo) { takeUp(photo); });
}

void PhotoEditor::takeUp(const QImage& photo)
{
    // Cuts from the middle before scaling, so nothing is stretched: 1200 by 800 loses 200 at the
    // left and right, then shrinks to 256 by 256.
    const int side = std::min(photo.width(), photo.height());
    m_photo = photo.copy((photo.width() - side) / 2, (photo.height() - side) / 2, side, side)
                  .scaled(framedPixels, framedPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    showPhoto();
    emit photoTaken();
}

void PhotoEditor::showPhoto()
{
    m_sources.setVisible(!hasPhoto());
    m_tools.setVisible(hasPhoto());
    m_frame.setEnabled(hasPhoto());
    // The photo is scaled to fit in each drawing, which each band of one would pay for again, at about a
    // millisecond: it is drawn whole on another thread, from what it holds by value.
    m_frame.setDrawingAside(
        [photo = m_photo, area = m_frame.box()](QPainter& painter) { drawPortrait(painter, area, photo); });
}

} // namespace brix
