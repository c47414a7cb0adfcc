#pragma once

#include "ui/widget/Dialog.h"

namespace brix {

class TextInput;

/// Takes the id of whoever recommended the game, and pays when the back end accepts it.
class PopUpReferer final : public Dialog {
public:
    explicit PopUpReferer(Services& services);

private:
    void verify(TextInput& input);
    void showReward();
    void showRejection(Label& info);

    Clip& m_page = add<Clip>({});
};

} // namespace brix
