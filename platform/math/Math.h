#pragma once
// The game's 3D conventions, stated once: space is left-handed with y up, z forward and x right.
// Angles are in degrees. Euler angles (x, y, z) build a rotation that turns z degrees about z,
// then x about x, then y about y: rotation = Ry * Rx * Rz. Euler angles read back lie in
// [0, 360). A * B applies B in A's own frame. Storage and arithmetic are glm's.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace furrow {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // unit quaternion; glm stores (w, x, y, z)
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// The three axes of a node at rest: up (+y), forward (+z) and right (+x).
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

inline Quat identityQuat() {
  return Quat(1, 0, 0, 0);
}

// Rotation of `degrees` about `axis` (need not be unit length; a zero axis gives identity).
Quat angleAxis(float degrees, Vec3 axis);

// Rotation from Euler degrees in the game's order (z, then x, then y).
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) {
  return fromEuler(Vec3(x, y, z));
}

// Euler degrees of a rotation, each within [0, 360). Near the poles (x = ±90) z is 0 and y
// takes the whole turn about the vertical.
Vec3 toEuler(Quat q);

// Rotation whose forward (+z) points along `forward` and whose up lies as near `up` as it can.
// A zero forward gives identity; a forward parallel to `up` picks another up.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

// Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
Quat nlerp(Quat a, Quat b, float t);

// Spherical interpolation along the shorter way; t is clamped to [0, 1].
Quat slerp(Quat a, Quat b, float t);

// The angle in degrees between two rotations (0 to 180).
float angleBetween(Quat a, Quat b);

// Moves `current` toward `target` by at most `maxDelta`, never past it.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);

// Two vectors count as equal when their squared distance is below 1e-10.
bool approxEqual(Vec3 a, Vec3 b);

// Floating remainder that keeps the sign of the divisor: repeat(-10, 360) = 350.
float repeat(float value, float length);

float clamp(float value, float lo, float hi);

}  // namespace furrow
