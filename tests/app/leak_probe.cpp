// Leaks on purpose, from our own code, after starting SDL's video like the game does: the leak
// check with tests/lsan.supp must still report it.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

namespace {

char* keepNothing(std::size_t bytes) {
    char* block = new char[bytes];
    std::memset(block, 7, bytes);
    return block;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) SDL_Quit();
    char* lost = keepNothing(4096);
    std::printf("%d\n", lost[1]);
    lost = nullptr;
    return 0;
}
