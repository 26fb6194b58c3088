/*
 * Folds the state of the loaded scenes and the saved keys into one 64-bit number. stateHash walks
 * them in a fixed sequence and feeds each value to a Hasher, whose typed methods all end in bytes.
 * The order and width of what is fed in are part of the result, so changing either changes the
 * hash of an unchanged state.
 */
#include "engine/journal/state_hash.hpp"

#include <bit>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace engine {

namespace {

// FNV-1a over the bytes fed in; small, and enough to tell two states apart.
class Hasher {
  public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    void u32(std::uint32_t v) {
        // Low byte first whatever the machine's own byte order, so the same value hashes alike on
        // each platform.
        for (int i = 0; i < 4; ++i) {
            const auto b = static_cast<unsigned char>(v >> (8 * i));
            bytes(&b, 1);
        }
    }
    // The float's bits, but one zero and one NaN: a sign on zero is not a different place.
    void number(float v) {
        // Negative zero compares equal to zero, so this replaces it with the positive one.
        if (v == 0.0f) v = 0.0f;
        // NaN alone differs from itself, which makes this the test for it.
        if (v != v) v = std::numeric_limits<float>::quiet_NaN();
        u32(std::bit_cast<std::uint32_t>(v));
    }
    void vec(const Vec3& v) {
        number(v.x);
        number(v.y);
        number(v.z);
    }
    void text(const std::string& s) {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        u32(static_cast<std::uint32_t>(s.size()));
        bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t stateHash(const Engine& engine) {
    Hasher h;
    for (const Scene* scene : engine.loadedScenes()) {
        h.text(scene->name());
        // The count marks where one scene's objects end and what follows begins.
        h.u32(static_cast<std::uint32_t>(scene->objects().size()));
        for (const GameObject* o : scene->objects()) {
            h.text(o->name());
            h.u32(o->activeSelf() ? 1u : 0u);
            const Transform& t = o->transform();
            h.vec(t.localPosition());
            const Quat& q = t.localRotation();
            h.number(q.w);
            h.number(q.x);
            h.number(q.y);
            h.number(q.z);
            h.vec(t.localScale());
            // An object without a rigid body adds nothing here.
            for (const Component* c : o->components())
                if (const auto* body = dynamic_cast<const Rigidbody*>(c)) {
                    h.vec(body->velocity());
                    h.vec(body->angularVelocity());
                }
        }
    }
    if (const auto* store = engine.service<PrefsStore>()) {
        h.u32(static_cast<std::uint32_t>(store->values().size()));
        for (const auto& [key, value] : store->values()) {
            h.text(key);
            h.u32(static_cast<std::uint32_t>(value));
        }
    }
    return h.value();
}

std::string stateHashLine(std::uint64_t hash) {
    // Padded with zeros to 16 hex digits, so 0xab ends in 00000000000000ab.
    return fmt::format("state hash {:016x}", hash);
}

}  // namespace engine
