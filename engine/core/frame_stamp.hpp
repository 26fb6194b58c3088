#pragma once
// Timing rules shared by delayed calls and sequences.
#include <cstdint>

namespace engine {

// Float frame times summed in double drift by far less than this; without the slack a wait of
// 1.5 s at 60 frames per second could end one frame late.
inline constexpr double kTimeSlack = 1e-6;

// Work scheduled with stamp S runs in the first frame whose number is greater than S.
using FrameStamp = std::int64_t;

}  // namespace engine
