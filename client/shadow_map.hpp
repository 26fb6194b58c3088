#pragma once
// The sun's depth texture and the framebuffer that draws into it, remade when the quality
// changes its size.
#include <epoxy/gl.h>

namespace client {

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the framebuffer at this size (square), cleared to the far depth.
    void begin(int size);
    int size() const { return size_; }
    GLuint texture() const { return texture_; }

  private:
    void release();

    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace client
