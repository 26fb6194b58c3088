#!/usr/bin/env bash
# World code (the creature, the city, the inhabitants and the game manager) tells the level's
# rules and screens what happened through the world events (game/state/world_events.hpp); it
# never reaches them itself. Fails, naming the file and line, when world code includes a rules
# or menu header, names the in-level screen, or its target links the rules or menu targets
# (which would put their headers back on its include path).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

world=(game/city game/creature game/inhabitants game/support/game_manager.hpp
    game/support/game_manager.cpp)
targets=(game/city/CMakeLists.txt game/creature/CMakeLists.txt game/inhabitants/CMakeLists.txt
    game/support/CMakeLists.txt)

status=0
report() {
    if [[ -n "$2" ]]; then
        echo "$1:"
        echo "$2"
        status=1
    fi
}
report "world code includes a rules or menu header" \
    "$(grep -rnE '#include[[:space:]]*"game/(missions|frontend)/' "${world[@]}" || true)"
report "world code reaches the in-level screen" \
    "$(grep -rnw 'Game_Dailogue' "${world[@]}" || true)"
report "a world target links the rules or menu target" \
    "$(grep -nwE 'game_(missions|frontend)' "${targets[@]}" || true)"
if ((status == 0)); then echo "layers: world code reaches no rule or screen"; fi
exit "$status"
