#pragma once

#include "ui/frame/ViewState.h"

namespace brix {

class PanelExit;

/// The twelve snooker tasks and free play, each on a card that shows its table.
class TrainingSelector final : public ViewState {
public:
    explicit TrainingSelector(Services& services);

private:
    bool isOpen(int level) const;
    void addTask(int level, QPointF place);
    void addFreePlay();
    void offer(Clip& card, int level);
    void leave(Callback next);

    QPointer<PanelExit> m_exit;
};

} // namespace brix
