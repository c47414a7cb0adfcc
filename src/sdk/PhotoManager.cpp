/*
 * Hands a picture from the library, the camera or a file dialog to the latest caller. A request
 * first stores its callback in the shared `m_picked`, then opens a picker; the result arrives
 * later, is decoded and leaves through `deliver`.
 */
#include "sdk/PhotoManager.h"

#include "sdk/Moth.h"
#include "sdk/Pictures.h"

namespace brix {

PhotoManager::PhotoManager(Moth& moth)
    : m_platform(moth.platform())
{}

bool PhotoManager::supportSelectPhoto() const
{
    return m_platform.photoLibrary != nullptr;
}

bool PhotoManager::supportTakePhoto() const
{
    return m_platform.camera != nullptr;
}

void PhotoManager::selectPhoto(const QObject* context, Picked picked)
{
    request(m_platform.photoLibrary.get(), context, std::move(picked));
}

void PhotoManager::takePhoto(const QObject* context, Picked picked)
{
    request(m_platform.camera.get(), context, std::move(picked));
}

void PhotoManager::browseForPhoto(const QObject* context, Picked picked)
{
    // Needed even without a library: `request` then just stores the callback, where `deliver`
    // finds it once the dialog answers.
    selectPhoto(context, std::move(picked));
    if (supportSelectPhoto())
        return;
    // The dialog's own words are the system's, in its language; its title and filter are the game's, in
    // any language.
    m_platform.fileDialog->open(
        {"Photo browser", "Picture Files", {"*.png", "*.jpg"}}, context,
        whileAlive(this, [this](const QString& path) { deliver(readPicture(path)); }));
}

void PhotoManager::request(MediaPicker* picker, const QObject* context, Picked picked)
{
    m_picked = whileAlive(context, std::move(picked));
    if (!picker)
        return;
    // Made again on every request; being unique, it keeps one picked photo from being delivered
    // several times.
    connect(picker, &MediaPicker::picked, this, &PhotoManager::onPicked, Qt::UniqueConnection);
    picker->open();
}

void PhotoManager::onPicked(const QByteArray& bytes)
{
    deliver(decodePicture(bytes));
}

void PhotoManager::deliver(const QImage& picture)
{
    const Picked picked = m_picked; // It may ask again, and so replace itself.
    if (!picture.isNull())
        picked(picture);
}

} // namespace brix
