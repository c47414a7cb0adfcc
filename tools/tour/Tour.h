#pragma once

#include "driver/Game.h"

namespace brix::tour {

using test::Game;
using test::GameSetup;

/// One walk through the game in one language, saving pictures on the way. A walk that does something
/// else at each picture, such as timing what led to it, overrides `save`.
class Tour {
public:
    Tour(QString directory, Language language);
    virtual ~Tour() = default;
    Tour(const Tour&) = default;
    Tour& operator=(const Tour&) = default;

    /// A player in the tour's language who has played before, with these keys in the record.
    GameSetup player(const Json& record = Json::object()) const;
    /// Saves what the game shows now. `name` starts with the class that is on show.
    virtual void save(Game& game, const QString& name) const;
    virtual void save(const QImage& picture, const QString& name) const;
    Language language() const { return m_language; }

private:
    QString m_directory;
    Language m_language;
};

} // namespace brix::tour
