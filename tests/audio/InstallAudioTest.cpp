#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/render/Camera.h"

using namespace furrow;
using furrow::test::AudioFixture;

namespace {

using InstallAudioTest = AudioFixture;

AudioBackend& backendOf(Engine& engine) {
  return engine.service<AudioSystem>().backend();
}

// Under the tests' null driver the default device opens and plays to nowhere.
TEST_F(InstallAudioTest, DefaultDeviceBecomesTheEnginesSound) {
  EXPECT_TRUE(installOpenAlAudio(*engine));
  EXPECT_NE(dynamic_cast<OpenAlBackend*>(&backendOf(*engine)), nullptr);
  EXPECT_TRUE(engine->log().lines().empty());

  AudioSource& s = source(tone("engine", 1.0));
  s.play();
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(InstallAudioTest, NoDeviceFallsBackToSilenceWithOneLogLine) {
  EXPECT_FALSE(installOpenAlAudio(*engine, "no such device"));
  ASSERT_EQ(engine->log().lines().size(), 1u);
  EXPECT_EQ(logLinesWith("sound: no output device 'no such device', playing silently"), 1);
  EXPECT_NE(dynamic_cast<HeadlessAudioBackend*>(&backendOf(*engine)), nullptr);

  // The game goes on: sounds keep their time on the headless backend.
  AudioSource& s = source(tone("engine", 0.5));
  s.play();
  for (int i = 0; i < 20; ++i) engine->runFrame(0.02f);
  EXPECT_TRUE(s.isPlaying());
  for (int i = 0; i < 10; ++i) engine->runFrame(0.02f);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(InstallAudioTest, NotSwappedUnderPlayingSounds) {
  AudioSource& s = source(tone("engine", 1.0));
  s.play();
  EXPECT_FALSE(installOpenAlAudio(*engine));
  EXPECT_EQ(logLinesWith("sound:"), 1);
  EXPECT_NE(dynamic_cast<HeadlessAudioBackend*>(&backendOf(*engine)), nullptr);
  EXPECT_TRUE(s.isPlaying());
}

// The window mutes while it is in the background, maybe before the device is up; the mix goes
// silent while every sound keeps playing, and comes back as it was.
TEST_F(InstallAudioTest, MasterMuteSilencesTheMixAndOutlivesABackendChange) {
  AudioSystem& audio = engine->service<AudioSystem>();
  audio.setMuted(true);
  EXPECT_TRUE(dynamic_cast<HeadlessAudioBackend&>(audio.backend()).muted());

  useLoopback();
  AudioSource& s = source(tone("engine_loop", 0.25));
  s.setLoop(true);
  s.play();
  EXPECT_LT(rms(hear(0.3), 0), 1e-4) << "the mute was lost with the headless backend";
  EXPECT_TRUE(s.isPlaying());

  audio.setMuted(false);
  EXPECT_GT(rms(hear(0.1), 0), 0.1);
  EXPECT_FALSE(audio.muted());
}

// Headless state plus the last listener it was given.
class ListenerProbe : public HeadlessAudioBackend {
 public:
  ListenerProbe() : HeadlessAudioBackend([] { return 0.0; }) {}
  void setListener(Vec3 position, Quat rotation) override {
    heard = position;
    facing = rotation * Vec3(0, 0, 1);
    ++calls;
  }
  Vec3 heard{-1};
  Vec3 facing{0};
  int calls = 0;
};

TEST_F(InstallAudioTest, ListenerFollowsTheActiveCamera) {
  auto probe = std::make_unique<ListenerProbe>();
  ListenerProbe& p = *probe;
  ASSERT_TRUE(useAudioBackend(*engine, std::move(probe)));

  engine->runFrame(0.02f);
  EXPECT_EQ(p.calls, 0) << "no camera: the ears stay put";

  Node& low = engine->scene().createNode("Low");
  Node& high = engine->scene().createNode("High");
  low.setPosition({1, 2, 3});
  high.setPosition({10, 0, 0});
  high.setEulerAngles({0, 90, 0});
  low.addComponent<Camera>().depth = 0;
  Camera& top = high.addComponent<Camera>();
  top.depth = 5;
  engine->runFrame(0.02f);
  EXPECT_EQ(p.heard, Vec3(10, 0, 0));
  EXPECT_TRUE(approxEqual(p.facing, Vec3(1, 0, 0)));

  high.setPosition({20, 0, 0});  // the orbit camera moving after the tractor
  engine->runFrame(0.02f);
  EXPECT_EQ(p.heard, Vec3(20, 0, 0));

  top.setEnabled(false);  // tractor switching hands over to the other view
  engine->runFrame(0.02f);
  EXPECT_EQ(p.heard, Vec3(1, 2, 3));
}

}  // namespace
