#pragma once
// What the scene-file fuzzer does with one input, shared by the libFuzzer target and the test
// that replays the kept corpus: read it as a scene into a running scene and as a prefab, and
// write back whatever loaded. A bad file must end in a SceneFileError; anything else escaping
// (or a sanitizer report) is a bug.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Returns true when the input loaded as a scene.
bool runSceneFileInput(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
