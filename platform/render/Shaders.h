#pragma once
// The renderer's shader bodies, without their #version line (GlProgram adds the one of the
// context: "#version 330 core" on the desktop, "#version 300 es" on phones). They use only what
// both languages share.

namespace furrow::shaders {

inline constexpr int kMaxPointLights = 8;

// Meshes lit by the sun (with its shadow map), up to kMaxPointLights point lights and a sky
// ambient, fogged with distance. Unlit surfaces (signal lamps) show their colour as it is.
// Built in variants: with kTextured defined it samples the material's texture, with kShadows
// the sun's shadow map; a software GL pays for every texture fetch and varying per pixel. With
// kVertexLight the light and fog are worked out per vertex and only blended across the
// triangle (the lowest quality: a phone's pixels cost more than its vertices). kLitLighting, the
// lighting itself, goes before the body of the stage that lights: the fragment's, or the
// vertex's with kVertexLight. Only builds with kPointLights loop over the point lights: a
// software GL pays for the loop on every vertex or pixel even when it runs no turn, so the
// meshes no lamp reaches are drawn with a build without it.
extern const char* const kLitLighting;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, from the sun, for the shadow map.
inline constexpr const char* kTextured = "#define TEXTURED\n";
inline constexpr const char* kShadows = "#define SHADOWS\n";
inline constexpr const char* kVertexLight = "#define VERTEX_LIGHT\n";
inline constexpr const char* kPointLights = "#define POINT_LIGHTS\n";
inline constexpr const char* kBakedClouds = "#define BAKED_CLOUDS\n";
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The sky behind everything: a gradient from the sky colour overhead to the fog colour at the
// horizon with a sun and fair-weather clouds, drawn as one full-screen triangle. The clouds'
// cover is value noise worked out per pixel, or with kBakedClouds read from a texture baked
// once (CloudCover.h).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particle quads with a soft round edge, fogged like the meshes.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// On-screen UI in pixels: textured or flat quads and glyphs from the font atlas.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace furrow::shaders
