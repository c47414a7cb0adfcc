#pragma once

#include "driver/Game.h"

namespace brix::tour {

using test::Game;
using test::GameSetup;

/// One walk through the game in one language, saving pictures on the way.
class Tour {
public:
    Tour(QString directory, Language language);

    /// A player in the tour's language who has played before, with these keys in the record.
    GameSetup player(const Json& record = Json::object()) const;
    /// Saves what the game shows now. `name` starts with the class that is on show.
    void save(Game& game, const QString& name) const;
    void save(const QImage& picture, const QString& name) const;

private:
    QString m_directory;
    Language m_language;
};

} // namespace brix::tour
