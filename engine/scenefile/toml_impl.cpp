// The one translation unit that holds toml++'s implementation, built with our flags (and
// sanitizers and fuzzer instrumentation when those are on).
#define TOML_IMPLEMENTATION
#include "engine/scenefile/internal/toml.hpp"
