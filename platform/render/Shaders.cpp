/*
 * Holds the GLSL for meshes, shadows, sky, particles and UI as strings, to be compiled with any
 * #define lines placed in front. Lit meshes are assembled from the defines, kLitLighting in
 * whichever stage lights, and then that stage's body. Attribute locations are fixed in the text
 * and have to match how the vertex buffers are bound, while uniforms are found by name, so
 * renaming one here also means changing its lookup. Matching in and out variables sit under the
 * same #ifdefs in both stages, and a variant links only if they stay paired.
 */
#include "platform/render/Shaders.h"

namespace furrow::shaders {

// lightAt adds sky light, the sun and the point lights, and hands the highlight back separately so
// that the surface's colour does not tint it. Sky light runs from 0.55 of the ambient facing down
// to all of it facing up, 0.775 for a wall. A point light's falloff is squared: a quarter of its
// strength at half its range, nothing at the range itself. The arrays and the loop are 8 long and
// have to match kMaxPointLights. fogAt gives the share of colour that survives: 1 at the camera,
// falling toward 0.
const char* const kLitLighting = R"(
uniform int uUnlit;
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;       // colour x intensity; black when there is no sun
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];

// The light that reaches a surface at `world` facing `n` (unit), and in `shine` the sun's
// highlight on it; `shadow` is the share of the sun that gets there.
vec3 lightAt(vec3 world, vec3 n, float shadow, out vec3 shine) {
  // Sky light from above, a little bounce from the ground below.
  vec3 light = uAmbient * mix(0.55, 1.0, n.y * 0.5 + 0.5);
  float sun = max(dot(n, uSunDirection), 0.0);
  light += uSunColor * sun * shadow;
#ifdef POINT_LIGHTS
  for (int i = 0; i < 8; ++i) {
    if (i >= uPointCount) break;
    vec3 toLight = uPointPosition[i] - world;
    float d = length(toLight);
    float fall = clamp(1.0 - d / uPointRange[i], 0.0, 1.0);
    light += uPointColor[i] * fall * fall * max(dot(n, toLight / max(d, 1e-4)), 0.0);
  }
#endif
  vec3 view = normalize(uCameraPosition - world);
  vec3 halfway = normalize(view + uSunDirection);
  // The 32nd power by five squarings: pow() costs a logarithm and an exponential per pixel.
  float s = max(dot(n, halfway), 0.0);
  s *= s;
  s *= s;
  s *= s;
  s *= s;
  s *= s;
  shine = uSunColor * (s * 0.15 * sun);
  return light;
}

float fogAt(vec3 world) { return exp(-uFogDensity * length(world - uCameraPosition)); }
)";

// The model matrix arrives as rows, so each world coordinate is one dot product. Normals use
// cofactors, which need no division: stretching x by 2 turns (1, 1, 0) into (1, 2, 0), the same
// direction the inverse transpose gives. vColor is flat because it is the same across an instance.
// With VERTEX_LIGHT an unlit surface gets light 1 and no highlight, so the fragment stage needs no
// branch. The normal goes out at any length, as the fragment stage normalizes it.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;  // the instance's model matrix, its top three rows
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aColor;   // the instance's colour
uniform mat4 uViewProjection;
flat out vec4 vColor;
#ifdef VERTEX_LIGHT
out vec3 vLight;  // what lightAt gives, worked out per vertex
out vec3 vShine;
out float vFog;   // the share of the colour the fog leaves
#else
out vec3 vWorld;
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWS
uniform mat4 uLightViewProjection;
out vec4 vLightSpace;
#endif
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec4 world = vec4(dot(aModel0, p), dot(aModel1, p), dot(aModel2, p), 1.0);
  // The cofactors turn normals as the inverse transpose does, up to a length normalised away;
  // the sign keeps mirrored instances facing out.
  vec3 a = vec3(aModel0.x, aModel1.x, aModel2.x);
  vec3 b = vec3(aModel0.y, aModel1.y, aModel2.y);
  vec3 c = vec3(aModel0.z, aModel1.z, aModel2.z);
  vec3 bc = cross(b, c);
  vec3 normal = mat3(bc, cross(c, a), cross(a, b)) * aNormal * sign(dot(a, bc));
  vColor = aColor;
#ifdef VERTEX_LIGHT
  if (uUnlit == 1) {
    vLight = vec3(1.0);
    vShine = vec3(0.0);
  } else {
    vLight = lightAt(world.xyz, normalize(normal), 1.0, vShine);
  }
  vFog = fogAt(world.xyz);
#else
  vWorld = world.xyz;
  vNormal = normal;
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
#ifdef SHADOWS
  vLightSpace = uLightViewProjection * world;
#endif
  gl_Position = uViewProjection * world;
}
)";

// Fog is mixed in last and applies to unlit surfaces too; alpha is left alone by light and fog.
// sunShadow maps clip space from -1..1 to 0..1 and treats anything outside the map as fully lit,
// so the map's edge casts no shadow. The compared depth is pulled toward the sun by 1.5 texels
// facing it and 4.5 edge-on, against self-shadowing. Mode 2 averages nine lookups: 3 of 9 lit
// gives a third of the sun.
const char* const kLitFragment = R"(
flat in vec4 vColor;
#ifdef VERTEX_LIGHT
in vec3 vLight;
in vec3 vShine;
in float vFog;
uniform vec3 uFogColor;
#else
in vec3 vWorld;
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWS
in vec4 vLightSpace;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;      // 0 none, 1 hard, 2 soft (3 x 3 filter)
uniform float uShadowTexel;   // 1 / shadow map size
#endif
out vec4 fragColor;

#ifdef SHADOWS
float sunShadow(vec3 n) {
  if (uShadowMode == 0) return 1.0;
  vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, uSunDirection), 0.0, 1.0);
  p.z -= uShadowTexel * (1.5 + 3.0 * slope);
  if (uShadowMode == 1) return texture(uShadowMap, p);
  float lit = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      lit += texture(uShadowMap, p + vec3(float(x), float(y), 0.0) * uShadowTexel);
  return lit / 9.0;
}
#endif

void main() {
#ifdef TEXTURED
  vec4 albedo = vColor * texture(uTexture, vUv);
#else
  vec4 albedo = vColor;
#endif
#ifdef VERTEX_LIGHT
  fragColor = vec4(mix(uFogColor, albedo.rgb * vLight + vShine, vFog), albedo.a);
#else
  vec3 colour;
  if (uUnlit == 1) {
    colour = albedo.rgb;
  } else {
    vec3 n = normalize(vNormal);
#ifdef SHADOWS
    float shadow = sunShadow(n);
#else
    float shadow = 1.0;
#endif
    vec3 shine;
    colour = albedo.rgb * lightAt(vWorld, n, shadow, shine) + shine;
  }
  fragColor = vec4(mix(uFogColor, colour, fogAt(vWorld)), albedo.a);
#endif
}
)";

// Uses the same attribute locations and row layout as kLitVertex, so one mesh and instance binding
// serves both passes. The world position has to be computed the same way in both, or shadows would
// drift off their meshes.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;  // the instance's model matrix, its top three rows
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
uniform mat4 uLightViewProjection;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  gl_Position = uLightViewProjection * vec4(dot(aModel0, p), dot(aModel1, p), dot(aModel2, p), 1.0);
}
)";

// The shadow framebuffer has no colour attachment, so this output goes nowhere; the depth is
// written by the fixed depth stage.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle whose
// inside covers the whole -1..1 square without a diagonal seam. The view ray is the far point
// minus the near one, which cancels the camera's position. It is not unit length, so the fragment
// stage normalizes it after interpolation.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);  // depth 1: behind everything, kept where nothing is
}
)";

// The gradient rises fast near the horizon: at a height of 0.1 it is already about 35% sky colour,
// and below the horizon it stays the horizon colour. Both versions of cover feed the same
// thresholds, so a cover of 0.65 gives half a cloud either way. The noise weights add up to 1,
// which keeps cover within 0..1. Dividing by the height projects the ray onto a flat layer, and
// the floor of 0.06 keeps that finite at the horizon. Clouds go on after the sun and hide up to
// 85% of it.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
#ifdef BAKED_CLOUDS
uniform sampler2D uClouds;  // the cover of one tile of the cloud layer, in red
uniform float uCloudTile;   // the tile's side, in the layer's units
float cover(vec2 p) { return texture(uClouds, p / uCloudTile).r; }
#else
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
float cover(vec2 p) {
  return noise(p) * 0.5 + noise(p * 2.1 + 3.7) * 0.3 + noise(p * 4.3 + 9.1) * 0.2;
}
#endif
// Fair-weather clouds on a flat layer overhead, fading out toward the horizon.
float clouds(vec3 d) {
  vec2 p = d.xz / max(d.y, 0.06) * 1.6;
  return smoothstep(0.52, 0.78, cover(p)) * smoothstep(0.03, 0.3, d.y);
}
void main() {
  vec3 d = normalize(vDirection);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 colour = mix(uHorizonColor, uSkyColor, pow(up, 0.45));
  float sun = max(dot(d, uSunDirection), 0.0);
  colour += uSunColor * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.08);
  float cloud = clouds(d);
  vec3 cloudColour = mix(vec3(0.82, 0.85, 0.9), vec3(1.0), clamp(uSunColor.r, 0.0, 1.0));
  colour = mix(colour, cloudColour, cloud * 0.85);
  fragColor = vec4(colour, 1.0);
}
)";

// Positions arrive already in world space, with no model matrix, so facing the camera has to be
// settled before the vertices are uploaded. vCorner carries the place within the quad to the
// fragment stage.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Opacity is full out to 0.35 from the centre and reaches zero at 1, which makes a round spot of a
// square quad. Fog changes the colour but not the alpha, so a distant particle takes on the fog's
// colour instead of vanishing.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float edge = 1.0 - smoothstep(0.35, 1.0, r);
  float fog = exp(-uFogDensity * length(vWorld - uCameraPosition));
  fragColor = vec4(mix(uFogColor, vColor.rgb, fog), vColor.a * edge);
}
)";

// Pixels count from the top left with y down, so y is flipped for clip space. On an 800 x 600
// screen, (0, 0) becomes (-1, 1) and (400, 300) the centre. uScreen has to be non-zero in both
// directions.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                     0.0, 1.0);
}
)";

// A glyph takes its colour from the vertex and uses the texture only as opacity. Anything else
// multiplies the two, so a flat quad needs a white texel to show its own colour.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGlyphs;  // 1: the texture is the font atlas, coverage in red
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uGlyphs == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

}  // namespace furrow::shaders
