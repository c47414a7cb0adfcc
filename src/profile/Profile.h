#pragma once

#include "profile/ArchManager.h"
#include "profile/DataEventManager.h"
#include "profile/GlobalDatas.h"
#include "profile/PlayerData.h"
#include "profile/Setting.h"

namespace brix {

/// Everything that is kept about the local player, wired together. `datas.init` loads it.
class Profile {
public:
    explicit Profile(Moth& moth)
        : setting(moth)
        , datas(moth, events, setting, archs)
        , archs(datas, events)
    {}

    PlayerData me() { return {datas, archs}; }

    DataEventManager events;
    Setting setting;
    GlobalDatas datas;
    ArchManager archs;
};

} // namespace brix
