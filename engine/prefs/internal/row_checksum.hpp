#pragma once
// The checksum kept with every saved row: a flipped byte in a key or a value changes it.
#include <cstdint>
#include <string_view>

namespace engine::prefs_detail {

// 64-bit FNV-1a over the key's bytes, a separator and the value's four bytes. Each step is a
// bijection of the running state, so any single changed byte always changes the result.
inline std::int64_t rowChecksum(std::string_view key, int value) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&](unsigned char byte) {
        h ^= byte;
        h *= 0x100000001b3ull;
    };
    for (char c : key) mix(static_cast<unsigned char>(c));
    mix(0xff);
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(v >> shift));
    return static_cast<std::int64_t>(h);
}

}  // namespace engine::prefs_detail
