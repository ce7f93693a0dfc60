#pragma once
// What the graphics quality level (Engine::qualityLevel(), 0 = lowest) changes: the sun's
// shadow map, multisampling, how far the cameras see and how small a thing may be and still be
// drawn, and how much of the shading is worked out per pixel.

namespace furrow {

struct RenderQuality {
  int shadowSize = 1024;  // texels per side of the sun's shadow map; 0 = no shadows
  int msaaSamples = 2;    // 0 = no anti-aliasing
  float farScale = 1;     // multiplies every camera's far clip; the fog thickens by its inverse
  // Radius over distance below which a thing is left out: 0.005 is about 3 pixels across on a
  // phone held sideways (360 pixels high, 60 degrees of view).
  float minAngularSize = 0.0015f;
  bool vertexLighting = false;  // light and fog per vertex, blended across each triangle
  bool bakedClouds = false;     // the sky reads its clouds from a texture instead of noise
  // Multiplies every renderer's far distance: in a phone's small picture a coarser model
  // passes for the full one from nearer.
  float farMeshScale = 1;

  static RenderQuality forLevel(int level) {
    if (level <= 0) return {0, 0, 0.5f, 0.005f, true, true, 0.5f};
    if (level == 1) return {512, 0, 0.75f, 0.003f};
    if (level == 2) return {1024, 2, 1.0f, 0.0015f};
    return {2048, 4, 1.0f, 0.001f};
  }
};

}  // namespace furrow
