#pragma once
// Colours live in the core now (fields of every module can hold them).
#include "engine/core/color.hpp"
