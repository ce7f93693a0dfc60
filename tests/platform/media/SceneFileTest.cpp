/*
 * Loads scene text through the real node reader and checks that audio, render and UI components
 * get their settings, their assets by name and their links to each other. The constructor writes
 * the few assets that the scenes name, load() reads one scene and keeps its errors, and the tests
 * look up nodes by path. Failed loads must name the exact setting and leave no node behind.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace furrow;
using furrow::test::MediaFixture;

namespace {

// The media components read through the real scene reader, assets by name.
class SceneFileTest : public MediaFixture {
 protected:
  SceneFileTest() {
    writeSound("engine_loop.wav", 0.5);
    writePng("key", 16, 16);
    writeFile("materials.json", R"({"steel": {"color": [0.6, 0.6, 0.6]}, "lamp": {}})");
  }
  bool load(const std::string& text) {
    // Clearing first keeps the errors of an earlier load out of the counts, as one test loads
    // several times.
    errors.clear();
    return loadNodesFromText(scene(), text, "t.json", errors);
  }
  std::string allErrors() const {
    std::string s;
    for (const auto& e : errors) s += e.oneLine() + "\n";
    return s;
  }
  std::vector<LoadError> errors;
};

TEST_F(SceneFileTest, ComponentsLoadWithTheirAssetsAndAButtonDrivesThem) {
  // ASSERT stops the test here on failure, since the lines below dereference what findPath and
  // getComponent return. The button names its target by node name and its operations as text.
  ASSERT_TRUE(load(R"({ "nodes": [
    { "name": "Tractor", "components": [
      { "type": "AudioSource", "clip": "engine_loop", "pitch": 2, "loop": true },
      { "type": "MeshRenderer", "mesh": "box", "materials": ["steel", "lamp"] } ] },
    { "name": "Lamp", "components": [
      { "type": "Light", "kind": 1, "range": 4, "shadows": 2, "enabled": false } ] },
    { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Key", "components": [
        { "type": "Image", "sprite": "key", "size": [80, 80], "anchor": [0, 1], "pivot": [0, 1] },
        { "type": "Button", "target": "Tractor", "component": "AudioSource",
          "onPress": "play", "onRelease": "stop" } ] },
      { "name": "Time", "components": [ { "type": "Text", "text": "Time:59", "fontSize": 30 } ] }
    ] } ] })"))
      << allErrors();
  ASSERT_TRUE(errors.empty()) << allErrors();

  auto& sound = *scene().findPath("Tractor")->getComponent<AudioSource>();
  // Comparing addresses shows that the scene got the cached asset and not a second copy.
  EXPECT_EQ(sound.clip(), &asset<AudioClip>("engine_loop"));
  EXPECT_EQ(sound.pitch(), 2);
  auto& mesh = *scene().findPath("Tractor")->getComponent<MeshRenderer>();
  ASSERT_EQ(mesh.materialCount(), 2);
  EXPECT_EQ(mesh.sharedMaterial(1), &asset<Material>("lamp"));
  auto& lamp = *scene().findPath("Lamp")->getComponent<Light>();
  EXPECT_FALSE(lamp.enabled());
  EXPECT_EQ(lamp.shadows, LightShadows::kSoft);
  EXPECT_EQ(lamp.range, 4);
  auto& key = *scene().findPath("UI/Key")->getComponent<Image>();
  EXPECT_EQ(key.sprite, &asset<Sprite>("key"));
  // With anchor and pivot both at (0, 1), the image's corner sits on the canvas's corner. A height
  // of 80 and a min y of 640 put that edge at 720.
  EXPECT_EQ(key.rect().min, Vec2(0, 640));
  EXPECT_EQ(scene().findPath("UI/Time")->getComponent<Text>()->text, "Time:59");

  runFrames(1);
  auto& button = *scene().findPath("UI/Key")->getComponent<Button>();
  button.press();
  // The 0.5 s sound at pitch 2 takes 0.25 s a pass, so 0.6 s is well into the third, and only
  // looping keeps it playing.
  runFrames(30);  // 0.6 s: the 0.25 s loop goes on
  EXPECT_TRUE(sound.isPlaying());
  button.release();
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_TRUE(log().lines().empty());
}

// Both bad names are reported from a single load, so the reader goes on after the first. The index
// in materials[1] points at "chrome", as "steel" exists.
TEST_F(SceneFileTest, UnknownAssetsAreLoadErrorsNamingTheField) {
  EXPECT_FALSE(load(R"({ "nodes": [ { "name": "Signal", "components": [
    { "type": "MeshRenderer", "materials": ["steel", "chrome"] },
    { "type": "AudioSource", "clip": "horn" } ] } ] })"));
  std::string all = allErrors();
  EXPECT_NE(all.find("materials[1]"), std::string::npos) << all;
  EXPECT_NE(all.find("material 'chrome'"), std::string::npos) << all;
  EXPECT_NE(all.find("sound 'horn': no file"), std::string::npos) << all;
  EXPECT_EQ(scene().findPath("Signal"), nullptr);
}

// A button that names what is not there fails the load, at the setting that names it.
TEST_F(SceneFileTest, AButtonNamingAMissingOperationOrComponentIsALoadError) {
  // The AudioSource is component 0 and the Button component 1, hence the paths. Each case holds
  // one fault and expects one error: in the second, "play" is valid and only "hush" fails. A
  // missing or unknown component type is reported at "component", even when that setting is
  // absent. With no target given, the search is on the button's own node, Key.
  struct Case {
    const char* button;  // the Button's settings
    const char* where;   // JSON path of the error
    const char* reason;  // a part of the reason
  } cases[] = {
      {R"("component": "AudioSource", "onPress": "blast")", "/components/1/onPress",
       "AudioSource has no operation 'blast'"},
      {R"("component": "AudioSource", "onPress": "play", "onRelease": "hush")",
       "/components/1/onRelease", "AudioSource has no operation 'hush'"},
      {R"("component": "Horn", "onPress": "play")", "/components/1/component",
       "no component 'Horn' on 'Key'"},
      {R"("onPress": "play")", "/components/1/component", "no component type set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The case's settings are spliced into the Button's object, so they must be JSON members
    // without the outer braces.
    EXPECT_FALSE(load(std::string(R"({ "nodes": [ { "name": "Key", "components": [
      { "type": "AudioSource" }, { "type": "Button", )") +
                      c.button + " } ] } ] }"));
    ASSERT_EQ(errors.size(), 1u) << allErrors();
    EXPECT_EQ(errors[0].file, "t.json");
    EXPECT_EQ(errors[0].where, std::string("/nodes/0") + c.where);
    EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << allErrors();
    // A failed load adds nothing to the scene, so the next case also starts without a Key node.
    EXPECT_EQ(scene().findPath("Key"), nullptr);
  }
}

}  // namespace
