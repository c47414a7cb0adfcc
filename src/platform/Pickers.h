#pragma once

#include "platform/Callback.h"

#include <QStringList>

namespace brix {

struct FileRequest {
    QString title;
    QString filterName;
    /// Such as "*.png".
    QStringList patterns;
};

/// The system's file-open dialog. Frames go on while it is open.
class FileDialog {
public:
    using Chosen = std::function<void(const QString& path)>;

    virtual ~FileDialog() = default;

    /// Opens in the desktop folder and closes with `context`. Cancelling calls nothing.
    virtual void open(const FileRequest& request, const QObject* context, Chosen chosen) = 0;
};

/// A device's photo library or its camera.
class MediaPicker : public QObject {
    Q_OBJECT

public:
    /// Lets the player choose or take one still picture.
    virtual void open() = 0;

signals:
    /// The picture's whole file. Cancelling emits nothing.
    void picked(const QByteArray& bytes);
};

} // namespace brix
