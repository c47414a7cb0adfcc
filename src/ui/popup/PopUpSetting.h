#pragma once

#include "profile/Setting.h"
#include "ui/widget/Dialog.h"

namespace brix {

/// A row with a caption and a switch for one of the player's settings, about its origin.
/// `onChanged` runs after the setting has been stored.
Clip& addSettingRow(Clip& parent, Services& services, Taps& taps, const QString& name, const Text& caption,
                    Setting::Toggle toggle, Callback onChanged = {});

/// The menus' settings, with the feedback form. Given a text, it shows that message from the server.
class PopUpSetting final : public Dialog {
public:
    explicit PopUpSetting(Services& services, const QString& message = {});

private:
    void showMainPage();
    void showFeedbackPage();
    void showMessagePage(const QString& message);
    void rate();
    void dismiss();

    Label& m_title = addTitle({"Settings", "设置"});
    Clip& m_page = add<Clip>({});
};

} // namespace brix
