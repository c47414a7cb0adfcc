#pragma once

#include "ui/widget/Dialog.h"

#include <array>

namespace brix {

class Button;

/// Sells the all-round privilege for a day, a week or a month.
class PopUpBuyAllRound final : public Dialog {
public:
    explicit PopUpBuyAllRound(Services& services);

private:
    void onRelease(const PointerEvent& event) override;
    void addPlan(std::size_t plan);
    void choose(std::size_t plan);
    void buy();

    std::size_t m_plan = 0;
    std::array<Clip*, 3> m_marks{};
    Label& m_notice;
    Button& m_btnOk;
};

} // namespace brix
