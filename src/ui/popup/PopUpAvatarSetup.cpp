/*
 * Lets the player choose a photo, frame it in the PhotoEditor and keep it as the identity's user
 * icon. The picker opens as soon as the dialog has opened, and OK shows once the editor has a
 * photo. Cancel and OK both end in complete(), so that signal alone does not tell whether the
 * picture changed.
 */
#include "ui/popup/PopUpAvatarSetup.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/widget/PhotoEditor.h"

namespace brix {
namespace {

QImage presentPicture(const GCHandler& identity)
{
    return identity.playerIcon().isNull() ? defaultPortrait() : identity.playerIcon();
}

} // namespace

PopUpAvatarSetup::PopUpAvatarSetup(Services& services, bool force)
    : Dialog(services, {.width = 520, .height = 430, .narrowShare = 0.75})
    , m_editor(add<PhotoEditor>({}, services, taps(), presentPicture(services.online.identity)).at(0, -14))
{
    addTitle({"Your picture", "你的头像"});
    Button& cancel = add<Button>("btnCancel", Text{"Cancel", "取消"}, ButtonStyle{Tone::Dark}).at(-110, 152);
    cancel.setVisible(!force);
    taps().on(cancel, [this] { close([this] { emit complete(); }); });

    // With `force` OK has no neighbour and moves from x 110 to the middle.
    Button& ok = add<Button>("btnOk", Text{"OK", "确定"}).at(force ? 0 : 110, 152);
    ok.setVisible(m_editor.hasPhoto());
    connect(&m_editor, &PhotoEditor::photoTaken, &ok, [&ok] { ok.setVisible(true); });
    taps().on(ok, [this] { setPicture(); });
}

void PopUpAvatarSetup::onOpened()
{
    m_editor.openPicker();
}

void PopUpAvatarSetup::setPicture()
{
    // Stored before the close, so that whoever hears iconChanged afterwards already finds the new
    // picture.
    services().online.identity.setUserIcon(m_editor.framed());
    close([this] {
        emit services().profile.events.iconChanged();
        emit complete();
    });
}

} // namespace brix
