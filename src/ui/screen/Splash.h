#pragma once

#include "ui/frame/Loading.h"
#include "ui/frame/ViewState.h"

namespace brix {

/// The first screen: finds out who is playing, loads their record and opens the game.
class Splash final : public ViewState {
public:
    /// Of the game's name, from the top of the screen.
    static constexpr double logoY = 110;

    explicit Splash(Services& services);

private:
    void addChoices();
    void logIn(const QString& method);
    void askFirst(const Text& title, const Text& message, Callback onOk);
    void logInByGameCenter();
    void signUpGuest();
    void onLoginFailed();
    void askForPicture();
    void loadRecord();
    void openGame();

    Clip& m_choices = add<Clip>({});
    BusyIndicator m_loading{services()};
};

} // namespace brix
