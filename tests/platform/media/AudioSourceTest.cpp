/*
 * Steps AudioSource through simulated frames and checks when clips, loops and one-shots end, and
 * how many voices the shared AudioSystem still holds. The fixture's clips are made from a name and
 * a length, with no sound file, so the expected frame counts follow from the numbers in each test.
 * State is read through the public methods and, in the last test, through fields() with a small
 * visitor.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace furrow;
using furrow::test::MediaFixture;

namespace {

// Reads two state fields the way a dump does, through the field list.
struct Peek {
  bool playing = false;
  // Starts at -1 so that a field never visited cannot pass for a count of zero.
  int oneShots = -1;
  template <class T>
  void operator()(const char* name, T& v, unsigned = kNoFlags) {
    // fields() hands over values of several types. if constexpr drops the assignment for the
    // others, which might not compile.
    if constexpr (std::is_same_v<T, bool>)
      if (std::string(name) == "playing") playing = v;
    if constexpr (std::is_same_v<T, int>)
      if (std::string(name) == "oneShots") oneShots = v;
  }
  // Lets a component offer operations to this visitor; they are ignored.
  template <class... A>
  void op(A&&...) {}
};

// Frames are 0.02 s; checks stay a frame or more away from the exact end of a sound.
class AudioSourceTest : public MediaFixture {
 protected:
  AudioSource& source(AudioClip* clip = nullptr) {
    auto& s = node("Tractor").addComponent<AudioSource>();
    s.setClip(clip);
    return s;
  }
  // The engine's assets own the clip. Use a new name while an earlier clip of the same name is
  // still held by a source.
  AudioClip* clip(const std::string& name, float seconds) {
    return &engine->assets().put(name, std::make_unique<AudioClip>(name, seconds));
  }
};

// At 0.02 s a frame, 1 s at pitch 1 lasts 50 frames, at pitch 2 it lasts 25, and 0.5 s at pitch
// 0.5 lasts 50 again. The checks stand two frames to either side. Once stopped, time() is back at
// 0.
TEST_F(AudioSourceTest, NonLoopingClipEndsAfterLengthOverPitch) {
  struct Case {
    float length, pitch;
    int stillPlaying, stopped;  // frames after play()
  };
  for (const Case& c :
       {Case{1.0f, 1.0f, 48, 52}, Case{1.0f, 2.0f, 23, 27}, Case{0.5f, 0.5f, 48, 52}}) {
    // A clip of its own per case: replacing an asset would free the one the last case holds.
    AudioSource& s =
        source(clip("engine" + std::to_string(c.stopped) + std::to_string(c.pitch), c.length));
    s.setPitch(c.pitch);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    runFrames(c.stillPlaying);
    EXPECT_TRUE(s.isPlaying()) << "length " << c.length << " pitch " << c.pitch;
    runFrames(c.stopped - c.stillPlaying);
    EXPECT_FALSE(s.isPlaying()) << "length " << c.length << " pitch " << c.pitch;
    EXPECT_EQ(s.time(), 0);
  }
}

// After 25 frames 0.5 s of the clip is left. At pitch 0.5 that takes 1 s, or 50 frames, so the
// clip still plays after 48 and has ended after 52.
TEST_F(AudioSourceTest, PitchChangedMidwayStretchesTheRest) {
  AudioSource& s = source(clip("engine", 1.0f));
  s.play();
  runFrames(25);  // half the clip
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
  s.setPitch(0.5f);  // the other half now takes a second
  runFrames(48);
  EXPECT_TRUE(s.isPlaying());
  runFrames(4);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopRunsOnAndFinishesItsPassWhenLoopingStops) {
  AudioSource& s = source(clip("loop", 0.5f));
  s.setLoop(true);
  s.play();
  runFrames(60);  // 1.2 s: two passes and 0.2 s of the third
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2f, 1e-3f);
  // 0.3 s is 15 frames, so the checks come after 13 and 16.
  s.setLoop(false);  // the remaining 0.3 s still play
  runFrames(13);
  EXPECT_TRUE(s.isPlaying());
  runFrames(3);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheOwnClipWithoutChangingIt) {
  AudioClip* engineLoop = clip("engine", 2.0f);
  AudioClip* start = clip("start", 0.3f);
  AudioSource& s = source(engineLoop);
  s.setLoop(true);
  s.play();
  s.playOneShot(start);
  EXPECT_EQ(s.clip(), engineLoop);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.oneShotsPlaying(), 1);
  EXPECT_EQ(s.timesPlayed("start"), 1);
  EXPECT_EQ(s.timesPlayed("engine"), 1);
  // The 0.3 s one-shot lasts 15 frames: still there after 14, gone after 16. By then the own clip
  // stands at 16 * 0.02 = 0.32 s.
  runFrames(14);
  EXPECT_EQ(s.oneShotsPlaying(), 1);
  runFrames(2);
  EXPECT_EQ(s.oneShotsPlaying(), 0);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.32f, 1e-3f) << "the one-shot did not restart the own clip";

  s.playOneShot(start);
  s.playOneShot(start);
  EXPECT_EQ(s.oneShotsPlaying(), 2);
  EXPECT_EQ(s.timesPlayed("start"), 3);
  s.playOneShot(nullptr);  // ignored
  EXPECT_EQ(s.oneShotsPlaying(), 2);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
  AudioSource& s = source(clip("engine", 2.0f));
  s.setLoop(true);
  s.play();
  s.playOneShot(clip("start", 1.0f));
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotsPlaying(), 0);
  // The engine's stop: loop off, then the stop click over the silence.
  s.setLoop(false);
  // A one-shot may follow stop(). isPlaying() speaks for the own clip only and so stays false.
  s.playOneShot(clip("stop", 0.2f));
  EXPECT_EQ(s.oneShotsPlaying(), 1);
  EXPECT_FALSE(s.isPlaying());
}

// The clip lasts five frames, and ten are run at time scale 0: sounds follow the frame time, not
// the scaled game time.
TEST_F(AudioSourceTest, SoundsRunOnWhileTheGameIsPaused) {
  AudioSource& s = source(clip("click", 0.1f));
  engine->time().setTimeScale(0);
  s.play();
  runFrames(10);
  EXPECT_FALSE(s.isPlaying()) << "a paused game still finishes a click";
}

// A source needs no clip of its own for one-shots. At 5 s none ends by itself, so the count is
// held down by the limit alone, and the voice count shows that the cut ones gave theirs back.
TEST_F(AudioSourceTest, OneShotsBeyondTheLimitCutTheOldest) {
  AudioSource& s = source();
  AudioClip* click = clip("click", 5.0f);
  for (int i = 0; i < AudioSource::kMaxOneShots + 3; ++i) s.playOneShot(click);
  EXPECT_EQ(s.oneShotsPlaying(), AudioSource::kMaxOneShots);
  EXPECT_EQ(engine->service<AudioSystem>().liveVoices(), AudioSource::kMaxOneShots);
}

TEST_F(AudioSourceTest, SwitchingOffSilencesAndPlayOnAwakePlaysWhenOn) {
  Node& n = node("Radio");
  // The node is off before the source is added, so play-on-awake has nothing to start until the
  // node is switched on. Each later switching on plays again, hence the count of 2.
  n.setActive(false);
  auto& s = n.addComponent<AudioSource>();
  s.setClip(clip("tune", 3.0f));
  s.setPlayOnAwake(true);
  EXPECT_FALSE(s.isPlaying());
  n.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.timesPlayed("tune"), 2);
}

TEST_F(AudioSourceTest, PlayWithoutClipLogsOnce) {
  AudioSource& s = source();
  s.play();
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(logLinesWith("AudioSource on 'Tractor': no clip"), 1);
}

TEST_F(AudioSourceTest, VoicesGoBackWhenSourcesGo) {
  AudioSystem& audio = engine->service<AudioSystem>();
  AudioSource& a = source(clip("engine", 2.0f));
  a.play();
  a.playOneShot(clip("start", 1.0f));
  EXPECT_EQ(audio.liveVoices(), 2);
  scene().destroy(a.node());
  // The count is taken a frame after destroy, so the test promises nothing about the moment in
  // between.
  runFrames(1);
  EXPECT_EQ(audio.liveVoices(), 0);

  source(clip("engine", 2.0f)).play();
  engine->resetScene();  // a scene load tears the old scene down without onDisable
  EXPECT_EQ(audio.liveVoices(), 0);
}

TEST_F(AudioSourceTest, StateFieldsMirrorTheBackendEachFrame) {
  AudioSource& s = source(clip("engine", 0.1f));
  s.play();
  Peek peek;
  s.fields(peek);
  EXPECT_TRUE(peek.playing);
  runFrames(10);
  s.fields(peek);
  EXPECT_FALSE(peek.playing);
  EXPECT_EQ(peek.oneShots, 0);
}

}  // namespace
