#pragma once

#include <utility>

namespace brix {

class AdHelper;
class Moth;
class Navigator;
class PanelNotify;
class PhotoManager;
class Platform;
class PopUpConfirm;
class Profile;
class SoundManager;
class Stage;
class Tips;
class ViewManager;
struct Online;
struct RunMemory;

/// What a screen, a popup or a play session may use. `Snooker` owns all of it, and outlives them.
struct Services {
    Platform& platform;
    Moth& moth;
    Profile& profile;
    Online& online;
    SoundManager& sound;
    AdHelper& ads;
    PhotoManager& photoPicker;

    Stage& stage;
    ViewManager& view;
    Navigator& navigator;
    PanelNotify& notify;
    Tips& tips;
    PopUpConfirm& confirm;
    RunMemory& memory;

    /// Builds a screen, a panel or a popup, which puts itself on its layer and lives until it leaves.
    template <class Piece, class... Arguments>
    Piece& open(Arguments&&... arguments)
    {
        return *new Piece(*this, std::forward<Arguments>(arguments)...);
    }
};

} // namespace brix
