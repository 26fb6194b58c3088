#include "game/missions/game_handler.hpp"
