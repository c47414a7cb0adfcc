#pragma once

#include "ui/widget/Dialog.h"

namespace brix {

class PhotoEditor;

/// Gives the player a new picture.
class PopUpAvatarSetup final : public Dialog {
    Q_OBJECT

public:
    /// With `force` it cannot be cancelled.
    PopUpAvatarSetup(Services& services, bool force);

signals:
    void complete();

private:
    void onOpened() override;
    void setPicture();

    PhotoEditor& m_editor;
};

} // namespace brix
