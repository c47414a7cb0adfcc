#pragma once

#include "platform/Json.h"
#include "ui/screen/PagedScreen.h"

namespace brix {

/// The players of the highest levels.
class HallOfFame final : public PagedScreen {
public:
    explicit HallOfFame(Services& services);

private:
    void adopt(const QByteArray& answer);
    void showPlayers();
    Clip& addCard(Clip& page, int index) override;
};

} // namespace brix
