/*
 * Checks the OpenAL backend by ear: each test plays sources into the loopback device, then
 * measures the rendered samples or asks the source for its state. Loopback time moves only while
 * hear() renders, so the seconds passed to it are the clock and nothing sleeps. Engine frames are
 * run just where per-frame work matters: dropping finished one-shots and following the camera.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AudioFixture.h"
#include "platform/render/Camera.h"

using namespace furrow;
using furrow::test::AudioFixture;

namespace {

class OpenAlBackendTest : public AudioFixture {
 protected:
  // The base constructor has already built the engine; the backend goes in before any sound plays,
  // since it is not swapped under playing ones.
  OpenAlBackendTest() { useLoopback(); }
};

TEST_F(OpenAlBackendTest, PitchScalesTheHeardFrequency) {
  AudioClip* clip = tone("engine", 2.0, 200);
  for (float pitch : {1.0f, 2.0f, 0.5f}) {
    AudioSource& s = source(clip);
    s.setPitch(pitch);
    s.play();
    hear(0.05);  // past the start
    // Half a second at pitch 0.5 holds 50 cycles of 100 Hz, so a count off by one is 2 Hz, the
    // whole 2 % allowed.
    EXPECT_NEAR(frequency(hear(0.5)), 200 * pitch, 200 * pitch * 0.02) << "pitch " << pitch;
    s.stop();
  }
}

TEST_F(OpenAlBackendTest, PitchChangedWhilePlayingTakesEffectAtOnce) {
  AudioSource& s = source(tone("engine", 2.0, 200));
  s.play();
  hear(0.3);
  s.setPitch(2);
  hear(0.01);
  EXPECT_NEAR(frequency(hear(0.4)), 400, 8);
  // 0.3 s, then 0.41 s at twice the rate.
  EXPECT_NEAR(s.time(), 0.3f + 0.82f, 0.01f);
}

TEST_F(OpenAlBackendTest, NonLoopingClipEndsAfterLengthOverPitch) {
  struct Case {
    float pitch;
    double playing, stopped;  // seconds heard
  };
  AudioClip* clip = tone("pop", 0.5);
  // The 0.5 s clip should end after 0.5, 0.25 and 1.0 s; each case listens 0.05 s short of that,
  // then 0.05 s past it.
  for (const Case& c : {Case{1, 0.45, 0.55}, Case{2, 0.2, 0.3}, Case{0.5, 0.95, 1.05}}) {
    AudioSource& s = source(clip);
    s.setPitch(c.pitch);
    s.play();
    hear(c.playing);
    EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
    hear(c.stopped - c.playing);
    EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
    EXPECT_EQ(s.time(), 0);
    EXPECT_LT(rms(hear(0.05), 0), 1e-4) << "pitch " << c.pitch;
  }
}

TEST_F(OpenAlBackendTest, LoopPlaysOnAndOneShotsPlayOverIt) {
  AudioSource& s = source(tone("engine_loop", 0.25));
  AudioClip* pop = tone("pop", 0.1, 1000);
  s.setLoop(true);
  s.play();
  hear(1.0);  // four passes
  EXPECT_TRUE(s.isPlaying());
  EXPECT_GT(rms(hear(0.05), 0), 0.1);

  s.playOneShot(pop);
  s.playOneShot(pop);
  // Each pop lasts 0.1 s, so both still sound at 0.05 s and are over at 0.15 s.
  hear(0.05);
  EXPECT_TRUE(s.isPlaying()) << "a one-shot stopped the loop";
  EXPECT_EQ(s.oneShotsPlaying(), 2);
  hear(0.1);
  EXPECT_EQ(s.oneShotsPlaying(), 0);
  EXPECT_TRUE(s.isPlaying());

  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_LT(rms(hear(0.05), 0), 1e-4);
}

TEST_F(OpenAlBackendTest, PlayRestartsAPlayingClip) {
  AudioSource& s = source(tone("engine", 1.0));
  s.play();
  hear(0.6);
  s.play();
  hear(0.1);
  // Counted from the restart: without one the time would be near 0.7.
  EXPECT_NEAR(s.time(), 0.1f, 0.01f);
}

TEST_F(OpenAlBackendTest, ClipsDecodeOnceAndFinishedVoicesAreReused) {
  AudioClip* pop = tone("pop", 0.1);
  AudioSource& a = source(pop, "A");
  AudioSource& b = source(pop, "B");
  for (int i = 0; i < 20; ++i) {
    a.playOneShot(pop);
    b.playOneShot(pop);
    hear(0.12);
    engine->runFrame(0.12f);  // the sources drop their finished one-shots
  }
  // Forty one-shots share one decoded buffer, and since each round outlasts its 0.1 s pops, two
  // sources are enough.
  EXPECT_EQ(loopback->bufferCount(), 1);
  EXPECT_LE(loopback->sourceCount(), 2);
  EXPECT_EQ(a.timesPlayed("pop"), 20);
}

TEST_F(OpenAlBackendTest, BrokenFileStaysSilentWithOneLogLine) {
  std::ofstream(dir / "sounds" / "broken.wav") << "not a sound";
  AudioClip broken("broken", 1.0f, (dir / "sounds" / "broken.wav").string());
  AudioSource& s = source(&broken);
  s.play();
  // Played again to show that the failure is logged once, not at each play.
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(logLinesWith("sound 'broken': cannot read"), 1);
}

TEST_F(OpenAlBackendTest, ClipWithoutFileRunsForItsLengthInSilence) {
  AudioClip made("made", 0.5f);
  AudioSource& s = source(&made);
  s.play();
  hear(0.45);
  EXPECT_TRUE(s.isPlaying());
  hear(0.1);
  EXPECT_FALSE(s.isPlaying());
}

// The ears sit on the active camera; left and right must be the player's left and right in the
// game's left-handed space.
TEST_F(OpenAlBackendTest, SpatialSourceIsHeardFromItsSideOfTheCamera) {
  Node& eye = engine->scene().createNode("Eye");
  eye.addComponent<Camera>();
  AudioSource& s = source(tone("engine_loop", 0.5));
  s.node().setPosition({3, 0, 0});  // to the camera's right
  s.setSpatial(true);
  s.setLoop(true);
  s.play();
  struct Case {
    float yaw;
    bool louderRight;
  };
  // Yaw 0 faces +z with the source on the right; a half turn puts it on the left. The flag of the
  // 90 case is not read.
  for (const Case& c : {Case{0, true}, Case{180, false}, Case{90, false}}) {
    // Yaw 90 faces +x: the source is straight ahead, so both sides hear it alike.
    eye.setEulerAngles({0, c.yaw, 0});
    engine->runFrame(0.02f);
    hear(0.05);  // OpenAL glides to the new gains
    std::vector<float> heard = hear(0.1);
    double left = rms(heard, 0), right = rms(heard, 1);
    if (c.yaw == 90) {
      EXPECT_NEAR(left, right, 0.05 * right);
    } else {
      EXPECT_EQ(right > 1.5 * left, c.louderRight) << "yaw " << c.yaw;
      EXPECT_EQ(left > 1.5 * right, !c.louderRight) << "yaw " << c.yaw;
    }
  }
}

TEST_F(OpenAlBackendTest, NonSpatialSourceIsCentredWherever) {
  Node& eye = engine->scene().createNode("Eye");
  eye.addComponent<Camera>();
  eye.setPosition({50, 0, 0});
  AudioSource& s = source(tone("click", 0.5));
  s.node().setPosition({-40, 0, 0});
  s.play();
  engine->runFrame(0.02f);
  std::vector<float> heard = hear(0.1);
  EXPECT_NEAR(rms(heard, 0), rms(heard, 1), 1e-4);
  // Such a sine has an RMS of about 0.35, or 0.25 if centring costs 3 dB, so 0.2 leaves room while
  // distance fading would fail.
  EXPECT_GT(rms(heard, 0), 0.2);  // full volume: a 0.5 sine, panned centre
}

}  // namespace
