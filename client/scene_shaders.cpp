#include "client/scene_shaders.hpp"

namespace client::shaders {

// Per instance: the model matrix (2..5), how opaque it is (7, for buildings in the way) and its
// colour (8), times the vertex colour (6); the surface (9) per vertex in merged geometry, else
// one value for the draw. Merged geometry is in world space and takes constant instance values.
// Built with SHADOWS 1 and 0: without the sun's map every vertex hands on fewer values, and the
// software renderer sets each up per triangle on the drawing thread. The one without (the
// lowest quality) is also CHEAP: approximations where a pixel's exact value is not seen. SURFACE
// is the one surface a variant draws, fully opaque, or -1 for any (see mesh_programs.hpp).
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aOpacity;
layout(location = 8) in vec4 aTint;
layout(location = 9) in float aSurface;
uniform mat4 uViewProjection;
uniform mat4 uSunViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
// Lane marks: across the slab in metres from its middle, and its half width (negative when the
// slab runs along z).
out vec2 vLane;
#if SHADOWS
out vec4 vSunClip;
#endif
#if SURFACE < 0
out float vOpacity;
flat out int vSurface;
#endif
void main() {
    vColor = aColor * aTint;
#if SURFACE < 0
    vSurface = int(aSurface + 0.5);
    vOpacity = aOpacity;
#endif
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Rotation times scale: dividing by the squared scales gives the inverse transpose
    // without inverting per vertex (the software renderer runs this on one thread).
    mat3 m = mat3(model);
    vec3 squared = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / squared);
    vec3 scale = sqrt(squared);
    bool alongX = scale.x >= scale.z;
    vLane = alongX ? vec2(aPosition.z * scale.z, 0.5 * scale.z)
                   : vec2(aPosition.x * scale.x, -0.5 * scale.x);
#if SHADOWS
    vSunClip = uSunViewProjection * world;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Lighting in linear light, written out as sRGB. Vertex colours and tints arrive already linear
// (converted once on upload or per instance), as do the light, ambient and fog colours: only the
// window panes and lane marks, given as they look on screen, are converted here.
const char* const kMeshFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec2 vLane;
#if SHADOWS
in vec4 vSunClip;
#endif
#if SURFACE < 0
in float vOpacity;
flat in int vSurface;
#endif
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform sampler2DShadow uShadowMap;
uniform int uShadowTaps;
uniform float uShadowTexel;
layout(location = 0) out vec4 fragColor;

vec3 linear(vec3 c) { return pow(c, vec3(2.2)); }
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
#if CHEAP
// Close to pow(c, 1 / 2.2) (within 3 of 255 above black) at a fraction of its cost on a software
// renderer: two square roots' worth instead of a logarithm and a power per channel.
vec3 encode(vec3 c) { return max(1.138 * sqrt(c) - 0.138 * c, 0.0); }
#else
vec3 encode(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }
#endif

float sunlight(float facing) {
#if SHADOWS
    if (uShadowTaps == 0) return 1.0;
    vec3 p = vSunClip.xyz / vSunClip.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Steeper to the sun, more bias: keeps acne off slopes without lifting contact shadows.
    p.z -= uShadowTexel * (1.5 + 3.0 * (1.0 - facing));
    if (uShadowTaps == 1) return texture(uShadowMap, p);
    // Four bilinear compares: a 4x4 texel percentage-closer filter.
    float s = 0.0;
    s += texture(uShadowMap, p + vec3(-0.5, -0.5, 0.0) * uShadowTexel);
    s += texture(uShadowMap, p + vec3(0.5, -0.5, 0.0) * uShadowTexel);
    s += texture(uShadowMap, p + vec3(-0.5, 0.5, 0.0) * uShadowTexel);
    s += texture(uShadowMap, p + vec3(0.5, 0.5, 0.0) * uShadowTexel);
    return s * 0.25;
#else
    return 1.0;
#endif
}

// Houses and towers: a grid of windows on every wall, some lit from within.
vec3 windows(vec3 wall, vec3 n, out float glass) {
    glass = 0.0;
    if (abs(n.y) > 0.4 || vWorld.y < 1.3) return wall;
    float across = abs(n.x) > abs(n.z) ? vWorld.z : vWorld.x;
    vec2 cell = vec2(across / 2.6, (vWorld.y - 0.4) / 3.0);
    vec2 f = fract(cell);
    if (f.x < 0.22 || f.x > 0.78 || f.y < 0.3 || f.y > 0.8) return wall;
    glass = 1.0;
    float lit = step(0.82, hash(floor(cell) + floor(vWorld.xz / 97.0)));
    // A lighter band high in the pane, as if the sky shows in it.
    float band = (1.0 - lit) * smoothstep(0.6, 0.8, f.y) * 0.5;
#if CHEAP
    // Mixed in linear light: near enough, without a power per pixel.
    vec3 pane = mix(linear(vec3(0.16, 0.22, 0.30)), linear(vec3(0.95, 0.82, 0.5)), lit);
    return mix(pane, linear(vec3(0.55, 0.66, 0.78)), band);
#else
    vec3 pane = mix(vec3(0.16, 0.22, 0.30), vec3(0.95, 0.82, 0.5), lit);
    return linear(mix(pane, vec3(0.55, 0.66, 0.78), band));
#endif
}

// Streets: a dashed centre line and solid edge lines along the slab's long side.
vec3 laneMarks(vec3 ground, vec3 n) {
    if (n.y < 0.5) return ground;
    bool alongX = vLane.y >= 0.0;
    float along = alongX ? vWorld.x : vWorld.z;
    float across = vLane.x;
    float halfWidth = abs(vLane.y);
    float dash = step(fract(along / 6.0), 0.5) * step(abs(across), 0.12);
    float edge = step(abs(abs(across) - (halfWidth - 0.6)), 0.1);
    return mix(ground, linear(vec3(0.92, 0.9, 0.8)), max(dash, edge));
}

void main() {
#if SURFACE < 0
    // Buildings in the way of the camera thin out through an ordered dither.
    if (vOpacity < 0.999) {
        // The 4x4 Bayer matrix from the bits of x ^ y and y, interleaved and reversed: a
        // table indexed per pixel costs the software renderer a gather.
        ivec2 q = ivec2(gl_FragCoord.xy) & 3;
        int a = q.x ^ q.y;
        int bayer = ((a & 1) << 3) | ((q.y & 1) << 2) | (a & 2) | (q.y >> 1);
        if (vOpacity <= (float(bayer) + 0.5) / 16.0) discard;
    }
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 surface = vColor.rgb;
    float glass = 0.0;
#if SURFACE < 0
    if (vSurface == 1) surface = windows(surface, n, glass);
    else if (vSurface == 2) surface = laneMarks(surface, n);
#elif SURFACE == 1
    surface = windows(surface, n, glass);
#elif SURFACE == 2
    surface = laneMarks(surface, n);
#endif
    vec3 base = surface;
    float facing = dot(n, -uLightDirection);
    float direct = max(facing, 0.0) * sunlight(max(facing, 0.0));
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + uLightColor * direct);
    // Lit windows glow a little on their own.
    lit += glass * base * 0.25;
    float d = length(vWorld - uCameraPosition) * uFogDensity;
    float clear = clamp(exp(-d * d), 0.0, 1.0);
    vec3 color = mix(uFogColor, lit, clear);
    fragColor = vec4(encode(color), vColor.a);
}
)";

// Attribute locations match those of kMeshVertex (position 0, model columns 2 to 5), so one vertex
// layout can feed both programs; changing a number here means changing it there. For the sun's
// pass uViewProjection has to hold the same matrix that kMeshVertex gets as uSunViewProjection, or
// shadows land away from their casters. sunlight() maps clip space to the 0 to 1 range of the map:
// a depth of 0.2 with w at 1 becomes 0.2 * 0.5 + 0.5 = 0.6, then loses a bias of 1.5 uShadowTexel
// facing the sun and up to 4.5 edge-on. Opacity is not read here, so a mesh drawn with this
// program writes its whole shape even where the lit pass dithers it thin.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Empty on purpose: the depth comes from gl_Position through the fixed depth test and write, and
// no colour output is declared. With neither a discard nor a write to gl_FragDepth, the driver may
// test depth before running this stage; adding either gives that up.
const char* const kDepthFragment = R"(
void main() {}
)";

// Camera-facing quads: per instance the centre and size (2) and the colour (3).
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 2) in vec4 aPlace;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vec3 world = aPlace.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * aPlace.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Shapes the quad into a soft disc. With corners at -1 and 1 the squared distance r is 1 at the
// middle of an edge and 2 at a corner, so the disc just fits, and the discard keeps 1 - r from
// going negative. The fade needs no square root: halfway out r is 0.25, so an alpha of 0.8 becomes
// 0.8 * 0.75 = 0.6. The colour is not multiplied by alpha, so blending has to weigh it by source
// alpha for the fade to show. Unlike kMeshFragment, this applies no light, fog or 1/2.2 power: the
// instance colour goes out as given.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    float soft = 1.0 - r;
    fragColor = vec4(vColor.rgb, vColor.a * soft);
}
)";

}  // namespace client::shaders
