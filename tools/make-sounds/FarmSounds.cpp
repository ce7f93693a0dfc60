#include "tools/make-sounds/FarmSounds.h"

#include <algorithm>
#include <cmath>

#include "tools/make-sounds/Noise.h"
#include "tools/make-sounds/Recipes.h"
#include "tools/make-sounds/Shaping.h"

namespace furrow::sounds {

namespace {

double seconds(size_t i) {
  return static_cast<double>(i) / kSampleRate;
}

// A note of a soft plucked instrument: a few harmonics under a quick attack and a decay.
double pluck(double hz, double t, double decay) {
  if (t < 0) return 0;
  const double env = (1 - std::exp(-t * 400)) * std::exp(-t / decay);
  return env * (std::sin(kTau * hz * t) + 0.35 * std::sin(2 * kTau * hz * t) +
                0.12 * std::sin(3 * kTau * hz * t));
}

double noteHz(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

}  // namespace

std::vector<float> hydraulics() {
  // 2 s with whole cycles of every tone (the whine at 220 Hz, its wobble at 3 Hz), and noise made
  // for a loop, so it starts over cleanly.
  const size_t n = samplesFor(2.0);
  std::vector<float> hiss = loopingNoise(n, 0.3f, 21), out(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = seconds(i), wobble = 1 + 0.15 * std::sin(kTau * 3 * t);
    const double whine =
        std::sin(kTau * 220 * t) + 0.5 * std::sin(kTau * 440 * t) + 0.25 * std::sin(kTau * 660 * t);
    out[i] = static_cast<float>(0.35 * wobble * whine + 0.5 * hiss[i]);
  }
  normalise(out);
  return out;
}

std::vector<float> tipping() {
  const size_t n = samplesFor(2.2);
  std::vector<float> rumble = loopingNoise(n, 0.95f, 23), grit = loopingNoise(n, 0.5f, 29);
  std::vector<float> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = seconds(i);
    phase += (90 + 40 * t) / kSampleRate;  // the ram's groan rises as the body lifts
    const double ram = std::exp(-std::pow((t - 0.6) / 0.5, 2)) * std::sin(kTau * phase);
    const double slide = std::exp(-std::pow((t - 1.5) / 0.35, 2)) * (rumble[i] + 0.3 * grit[i]);
    out[i] = static_cast<float>(0.6 * ram + slide);
  }
  fadeEnds(out, 0.01, 0.1);
  normalise(out);
  return out;
}

std::vector<float> hitch() {
  const size_t n = samplesFor(0.45);
  WhiteNoise white(31);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = seconds(i);
    const double clunk = std::exp(-t / 0.02) * (0.8 * white.next() + std::sin(kTau * 120 * t));
    const double ring =
        std::exp(-t / 0.12) * (std::sin(kTau * 1250 * t) + 0.6 * std::sin(kTau * 1830 * t));
    out[i] = static_cast<float>(clunk + 0.35 * ring);
  }
  fadeEnds(out, 0.001, 0.02);
  normalise(out);
  return out;
}

std::vector<float> jingleWin() {
  // C major up to the octave, then the chord rings.
  const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6 above A4
  const size_t n = samplesFor(1.6);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = seconds(i);
    double s = 0;
    for (int k = 0; k < 4; ++k) s += pluck(noteHz(notes[k]), t - 0.12 * k, k == 3 ? 0.5 : 0.25);
    s += 0.5 * (pluck(noteHz(3), t - 0.5, 0.45) + pluck(noteHz(7), t - 0.5, 0.45) +
                pluck(noteHz(10), t - 0.5, 0.45));
    out[i] = static_cast<float>(s);
  }
  fadeEnds(out, 0.002, 0.2);
  normalise(out);
  return out;
}

std::vector<float> jingleFail() {
  // Down a minor line, slower, ending low.
  const int notes[] = {7, 5, 2, -2};
  const size_t n = samplesFor(1.8);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = seconds(i);
    double s = 0;
    for (int k = 0; k < 4; ++k) s += pluck(noteHz(notes[k] - 12), t - 0.25 * k, k == 3 ? 0.6 : 0.3);
    out[i] = static_cast<float>(s);
  }
  fadeEnds(out, 0.002, 0.25);
  normalise(out);
  return out;
}

std::vector<float> birds() {
  // Four seconds: chirps (fast downward sweeps) at fixed places, silence between; the loop's
  // ends are quiet, so it joins without a click.
  const size_t n = samplesFor(4.0);
  std::vector<float> out(n, 0.0f);
  struct Chirp {
    double at, hz, length;
  } chirps[] = {{0.4, 3400, 0.08}, {0.55, 3600, 0.07}, {0.7, 3300, 0.09},  {1.9, 2800, 0.12},
                {2.1, 3000, 0.1},  {3.0, 4200, 0.05},  {3.08, 4300, 0.05}, {3.16, 4100, 0.06}};
  for (const Chirp& c : chirps) {
    double phase = 0;
    for (size_t i = samplesFor(c.at); i < std::min(n, samplesFor(c.at + c.length)); ++i) {
      const double u = (seconds(i) - c.at) / c.length;  // 0..1 through the chirp
      phase += c.hz * (1.15 - 0.35 * u) / kSampleRate;
      out[i] += static_cast<float>(std::sin(kTau * phase) * std::sin(3.14159265 * u));
    }
  }
  normalise(out);
  return out;
}

std::vector<float> wind() {
  // Dark noise under a slow gust that rises and falls twice a loop (whole cycles).
  const size_t n = samplesFor(6.0);
  std::vector<float> air = loopingNoise(n, 0.985f, 37), out(n);
  for (size_t i = 0; i < n; ++i) {
    const double gust = 0.6 + 0.4 * std::sin(kTau * seconds(i) / 3.0);
    out[i] = static_cast<float>(gust * air[i]);
  }
  normalise(out);
  return out;
}

std::vector<float> music() {
  // Eight bars of 4/4 at 120 beats a minute (16 s): a plucked tune over soft chords, I-V-vi-IV
  // twice, in C. Every note has died away before the loop's end.
  constexpr double kBeat = 0.5;
  const size_t n = samplesFor(16.0);
  std::vector<float> out(n, 0.0f);
  const int chords[4][3] = {
      {-9, -5, -2}, {-14, -10, -7}, {-12, -9, -5}, {-16, -12, -9}};  // C G Am F
  const int tune[32] = {3, 7, 10, 7,  5,  7, 2, -2, 0, 3, 7, 3, 0, -2, 0, 3,
                        3, 7, 10, 12, 10, 7, 5, 2,  0, 3, 5, 7, 3, 2,  0, 3};
  auto add = [&](double at, double hz, double decay, double gain) {
    const size_t from = samplesFor(at), to = std::min(n, samplesFor(at + decay * 6));
    for (size_t i = from; i < to; ++i)
      out[i] += static_cast<float>(gain * pluck(hz, seconds(i) - at, decay));
  };
  for (int bar = 0; bar < 8; ++bar) {
    const int* chord = chords[bar % 4];
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * kBeat;
      for (int k = 0; k < 3; ++k) add(at, noteHz(chord[k]), 0.3, 0.25);
      // The tune: one note a beat, a rest on each bar's last beat of the second half.
      const int step = (bar * 4 + beat);
      if (!(bar >= 4 && beat == 3)) add(at, noteHz(tune[step % 32]), 0.25, 0.6);
    }
  }
  fadeEnds(out, 0.002, 0.3);
  normalise(out);
  return out;
}

}  // namespace furrow::sounds
