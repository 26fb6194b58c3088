#pragma once
// The GLSL of the scene: lit meshes, the sun's depth pass and the particles.
namespace client::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace client::shaders
