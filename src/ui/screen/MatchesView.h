#pragma once

#include "ui/screen/PagedScreen.h"

namespace brix {

/// The top matches of all players, which it downloads and keeps.
class MatchesView final : public PagedScreen {
public:
    explicit MatchesView(Services& services);

private:
    void adoptList(const QByteArray& answer);
    void downloadNext();
    void showRecords();
    Clip& addCard(Clip& page, int index) override;

    QStringList m_toDownload;
};

} // namespace brix
