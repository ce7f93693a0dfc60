#pragma once
// win: the level's end and the in-level menus. Its trigger shows the success panel when the
// player reaches the finish; Execute (the success panel's Levels button) records the stars and
// the completed flag and returns to level select, NextLevel and ReplayLevel record them and go
// on to the next level or play this one again; every other operation is an on-screen button of
// the pause, success and failure panels or of the menus.
//
// The win that holds the success panel also records the finish as soon as the panel shows,
// once: a player who closes the game on the panel (or the phone that ends it) keeps the stars,
// as the best time and the best run are kept then too. A playback of a kept run records nothing.
//
// A level with star times in levels.json earns its stars by the time left on its clock at the
// finish; one without them earns starsCount.
//
// The time scale is left alone by everything that leaves the scene except tekrargame: a scene
// loaded from a paused game starts paused unless the same button also resumes.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class win : public Component {
 public:
  static constexpr const char* kTypeName = "win";

  // Scene names, and the level name that the level-progress package loads.
  static constexpr const char* kHomeScene = "giris";
  static constexpr const char* kLevelSelectScene = "Level Selects";
  static constexpr const char* kFreeModeScene = "serbest";
  static constexpr const char* kLevelSelectLevel = "Level Select";
  static constexpr const char* kStarPrefix = "star_";
  static constexpr const char* kPlayerTag = "Player";

  bool completeLevel = false;     // finishing marks the current level completed
  int starsCount = 0;             // stars finishing awards: star_1 .. star_<starsCount>
  Node* levelbasarili = nullptr;  // the level-success panel
  std::string rateUsAddress = "market://details?id=com.furrow.tractor";  // our store page
  std::string moreGamesAddress = "market://search?q=pub:Furrow";         // our games

  template <class V>
  void fields(V& v) {
    v("completeLevel", completeLevel);
    v("starsCount", starsCount);
    v("levelbasarili", levelbasarili, kOptional);  // a menu-only instance has no finish
    v("rateUsAddress", rateUsAddress);
    v("moreGamesAddress", moreGamesAddress);
    v.op("zamandur", &win::zamandur);
    v.op("zamandevam", &win::zamandevam);
    v.op("yuksek", &win::yuksek);
    v.op("orta", &win::orta);
    v.op("dusuk", &win::dusuk);
    v.op("tekrargame", &win::tekrargame);
    v.op("home", &win::home);
    v.op("levelsec", &win::levelsec);
    v.op("serbest", &win::serbest);
    v.op("levelatla", &win::levelatla);
    v.op("rateus", &win::rateus);
    v.op("moreoyun", &win::moreoyun);
    // Not a menu button: the success panel's end calls it by name once the panel has shown.
    v.op("Execute", &win::Execute);
    v.op("NextLevel", &win::NextLevel);
    v.op("ReplayLevel", &win::ReplayLevel);
  }

  // Every scene with the menus starts at the lowest quality, whatever was chosen before.
  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  // Records the finish in the frame the success panel first shows (after the frame steps, which
  // decide the stars).
  void lateStep() override;
  // Switches off every countdown of the scene (the finish, and replay's last frame).
  void stopClocks();

  void zamandur();
  void zamandevam();
  void yuksek();
  void orta();
  void dusuk();
  void tekrargame();
  void home();
  void levelsec();
  void serbest();
  void levelatla();
  void rateus();
  void moreoyun();
  void Execute();
  void NextLevel();
  void ReplayLevel();

  // The stars this finish earns: by the clock's time left where the level has star times.
  int earnedStars();

 private:
  // Records the stars and the completed flag, and counts the finish for the rate prompt; once
  // per finish, however many buttons follow.
  void record();
  bool holdsPanel() const;

  bool recordsFinish_ = false;  // this win holds the success panel (found at start)
  // This finish is in the save file. Not in the state dump: a playback of the run, which records
  // nothing, must dump the same as the run did.
  bool finishRecorded_ = false;
};

}  // namespace furrow
