#pragma once
// One number for the state a run has reached, to tell bit for bit whether two runs (a recording
// and its replay) ended in the same place: every object's local transform and active flag, every
// rigid body's velocities and every saved key. Objects are taken scene by scene in creation
// order, so two runs that made the same objects in the same order hash alike.
#include <cstdint>
#include <string>

namespace engine {

class Engine;

std::uint64_t stateHash(const Engine& engine);

// "state hash 0123456789abcdef": what a recorded or replayed run prints as its last line.
std::string stateHashLine(std::uint64_t hash);

}  // namespace engine
