// The selection screens keep their state in inline statics; this unit gives the library a body.
#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/main_script_zr.hpp"
#include "game/frontend/snake_selection_zr.hpp"
