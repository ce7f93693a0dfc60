#include "tools/make-sounds/Recipes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/make-sounds/FarmSounds.h"
#include "tools/make-sounds/Noise.h"
#include "tools/make-sounds/Shaping.h"

namespace furrow::sounds {

namespace {

// One firing cycle of the diesel at `phase` (in cycles): strong low harmonics for the body, a
// burst of noise at each firing for the knock, and every second cycle a little weaker, as one
// cylinder always is. Periodic in two cycles.
float dieselAt(double phase, float noise) {
  static constexpr float kHarmonics[] = {1.0f,  0.75f, 0.45f, 0.6f, 0.3f,
                                         0.35f, 0.18f, 0.15f, 0.1f, 0.08f};
  double body = 0;
  for (int k = 1; k <= 10; ++k) body += kHarmonics[k - 1] * std::sin(kTau * k * phase);
  double inCycle = phase - std::floor(phase);
  double knock = (1 - std::exp(-inCycle * 60.0)) * std::exp(-inCycle * 9.0) * noise;
  double lope = 1.0 + 0.12 * std::cos(kTau * phase / 2);
  return static_cast<float>(std::tanh(lope * (0.35 * body + 0.9 * knock)));
}

// The diesel with its firing rate and loudness changing over time (engine start and stop).
std::vector<float> dieselSweep(double seconds, const std::function<double(double)>& hz,
                               const std::function<double(double)>& gain, uint32_t seed) {
  size_t n = samplesFor(seconds);
  std::vector<float> noise = loopingNoise(n, 0.6f, seed);
  std::vector<float> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(gain(t)) * dieselAt(phase, noise[i]);
    phase += hz(t) / kSampleRate;
  }
  return out;
}

double smoothstep(double a, double b, double t) {
  double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace

std::vector<float> engineLoop() {
  size_t n = samplesFor(kLoopSeconds);
  std::vector<float> noise = loopingNoise(n, 0.6f, 7);
  std::vector<float> rumble = loopingNoise(n, 0.97f, 11);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    // The phase from the sample index, not summed up, so the last cycle ends exactly at n.
    double phase = static_cast<double>(kIdleHz) * static_cast<double>(i) / kSampleRate;
    out[i] = dieselAt(phase, noise[i]) + 0.08f * rumble[i];
  }
  normalise(out);
  return out;
}

// The starter motor whines up and cranks against compression, the engine catches at about
// 0.55 s, flares above idle and settles; the sound then fades under the engine loop, which the
// game starts 0.8 s in.
std::vector<float> engineStart() {
  constexpr double kSeconds = 1.6;
  size_t n = samplesFor(kSeconds);
  std::vector<float> out = dieselSweep(
      kSeconds,
      [](double t) {
        double flare = 12 + 38 * smoothstep(0.55, 0.85, t);  // up to 50 Hz
        return flare - 15 * smoothstep(0.85, 1.25, t);       // and back to 35
      },
      [](double t) { return smoothstep(0.5, 0.75, t) * (1 - smoothstep(1.15, 1.6, t)); }, 3);
  WhiteNoise white(5);
  double whinePhase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double crank = 0.55 + 0.45 * std::pow(std::sin(kTau * 2.5 * t), 2);  // 5 strokes a second
    double whineHz = (150 + 110 * smoothstep(0, 0.3, t)) * (0.92 + 0.08 * crank);
    whinePhase += whineHz / kSampleRate;
    double whine = std::sin(kTau * whinePhase) + 0.4 * std::sin(2 * kTau * whinePhase) +
                   0.2 * std::sin(3 * kTau * whinePhase) + 0.08 * white.next();
    double starterGain = 0.45 * crank * (1 - smoothstep(0.65, 0.95, t));
    out[i] += static_cast<float>(starterGain * whine);
  }
  fadeEnds(out, 0.005, 0.02);
  normalise(out);
  return out;
}

// Fuel cut: the firing slows from idle to a few strokes a second and fades, with a last shudder
// of the block as it stops.
std::vector<float> engineStop() {
  constexpr double kSeconds = 1.4;
  std::vector<float> out = dieselSweep(
      kSeconds, [](double t) { return 4 + (kIdleHz - 4) * std::exp(-t / 0.4); },
      [](double t) { return std::pow(1 - t / kSeconds, 1.5); }, 9);
  for (size_t i = samplesFor(1.0); i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate - 1.0;
    out[i] += static_cast<float>(0.35 * std::exp(-t / 0.08) * std::sin(kTau * 55 * t));
  }
  fadeEnds(out, 0.003, 0.03);
  normalise(out);
  return out;
}

// A soft "plop": a tone that bends up quickly and dies away, with a tick of noise at its start.
std::vector<float> pop() {
  size_t n = samplesFor(0.15);
  std::vector<float> out(n);
  WhiteNoise white(13);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    phase += (250 + 450 * smoothstep(0, 0.04, t)) / kSampleRate;
    double tone = std::sin(kTau * phase) * std::exp(-t / 0.035);
    double tick = 0.3 * white.next() * std::exp(-t / 0.003);
    out[i] = static_cast<float>(tone + tick);
  }
  fadeEnds(out, 0.002, 0.01);
  normalise(out);
  return out;
}

// A short bright tick for on-screen buttons.
std::vector<float> click() {
  size_t n = samplesFor(0.04);
  std::vector<float> out(n);
  WhiteNoise white(17);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double tone = std::sin(kTau * 1800 * t) + 0.5 * white.next();
    out[i] = static_cast<float>(tone * std::exp(-t / 0.006));
  }
  fadeEnds(out, 0.0005, 0.005);
  normalise(out);
  return out;
}

std::vector<Sound> gameSounds() {
  return {{"engine_loop", engineLoop(), true},
          {"engine_start", engineStart()},
          {"engine_stop", engineStop()},
          {"pop", pop()},
          {"click", click()},
          {"hydraulics", hydraulics(), true},
          {"tipping", tipping()},
          {"hitch", hitch()},
          {"jingle_win", jingleWin()},
          {"jingle_fail", jingleFail()},
          {"birds", birds(), true},
          {"wind", wind(), true},
          {"music", music(), true}};
}

}  // namespace furrow::sounds
