#pragma once
// What the graphics quality level (Engine::qualityLevel(), 0 = lowest) changes: the sun's
// shadow map, multisampling and how far the cameras see.

namespace furrow {

struct RenderQuality {
  int shadowSize = 1024;  // texels per side of the sun's shadow map; 0 = no shadows
  int msaaSamples = 2;    // 0 = no anti-aliasing
  float farScale = 1;     // multiplies every camera's far clip; the fog thickens by its inverse

  static RenderQuality forLevel(int level) {
    if (level <= 0) return {0, 0, 0.5f};
    if (level == 1) return {512, 0, 0.75f};
    if (level == 2) return {1024, 2, 1.0f};
    return {2048, 4, 1.0f};
  }
};

}  // namespace furrow
