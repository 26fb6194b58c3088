#pragma once
// Key taps and clicks queued as real window events before a chosen frame, for the window
// probes.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace probe {

inline void pushClick(float x, float y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        SDL_PushEvent(&e);
    }
}

inline void pushKeyTap(SDL_Scancode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&e);
    }
}

// Text typed into whatever has the keyboard (up to 31 bytes at once, as SDL sends it).
inline void pushText(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    text.copy(e.text.text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

// "150:Escape,160:Down" as frame and key; an unknown name is SDL_SCANCODE_UNKNOWN.
inline std::multimap<long long, SDL_Scancode> parseKeys(const std::string& list) {
    std::multimap<long long, SDL_Scancode> out;
    for (std::size_t at = 0; at < list.size();) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(at, end - at);
        const std::size_t colon = item.find(':');
        if (colon != std::string::npos)
            out.emplace(std::atoll(item.substr(0, colon).c_str()),
                        SDL_GetScancodeFromName(item.substr(colon + 1).c_str()));
        at = end + 1;
    }
    return out;
}

}  // namespace probe
