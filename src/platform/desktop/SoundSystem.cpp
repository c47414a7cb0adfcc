#include "platform/desktop/SoundSystem.h"

#include <SDL2/SDL.h>

namespace brix {

SoundSystem::~SoundSystem()
{
    if (m_connected)
        SDL_Quit();
}

bool SoundSystem::connect()
{
    std::call_once(m_once, [this] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Or Ctrl-C would no longer end the game.
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Brix");
        m_connected = SDL_Init(SDL_INIT_AUDIO) == 0;
    });
    return m_connected;
}

} // namespace brix
