// The engine switch: one key (or tractor switching) starts and stops the engine. Switching plays
// the start or stop sound, swings the two dashboard needles and shows or hides the running
// image at once; a timed sequence then starts the engine loop and grants the drive, or
// withdraws it at its next poll.

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "tractor/TractorShow.h"
#include "tractor/Tractor_01.h"

namespace furrow {

using tractor::setShown;

// The key keeps engineSwitch.startT and engineSwitch.STT equal; other callers of StartStop_Tractor
// set engineSwitch.startT themselves.
void Tractor_01::engineKey() {
  if (!scene().input().getKeyDown(engineSwitch.startTractor)) return;
  if (engineSwitch.startT) {
    engineSwitch.startT = false;
    StartStop_Tractor();
  } else {
    engineSwitch.startT = true;
    StartStop_Tractor();
  }
}

void Tractor_01::StartStop_Tractor() {
  if (engineSwitch.STT) {
    if (engineSound.audioSourceCar) engineSound.audioSourceCar->playOneShot(engineSound.start_DV);
    // Its first part runs now and sees the engine still stopped, so it begins polling.
    scene().sequences().start(*this, startTractorDV());
    engineSwitch.IE_TractorStart = false;
    engineSwitch.IE_TractorStop = true;
    setShown(engineSwitch.startDV, true);
    needles.swingOut();
    engineSwitch.STT = false;
  } else {
    // Its first part runs now and sees the engine still running: it restarts the loop and sets
    // the drive to the running values (dropping a boost) before the stop below silences it.
    scene().sequences().start(*this, startTractorDV());
    if (engineSound.audioSourceCar) {
      engineSound.audioSourceCar->stop();
      engineSound.audioSourceCar->setLoop(false);
      engineSound.audioSourceCar->playOneShot(engineSound.stop_DV);
    }
    engineSwitch.IE_TractorStart = true;
    engineSwitch.IE_TractorStop = false;
    setShown(engineSwitch.startDV, false);
    needles.swingBack();
    engineSwitch.STT = true;
  }
}

// One instance per switch; instances never stop each other. An instance leaves its first loop
// only while the engine runs and ends only at a poll that finds it stopped, so the drive is
// never withdrawn from a running engine.
Sequence Tractor_01::startTractorDV() {
  while (engineSwitch.IE_TractorStart) co_await waitSeconds(kStartPoll);
  if (engineSound.audioSourceCar) {
    engineSound.audioSourceCar->setLoop(true);
    engineSound.audioSourceCar->play();
  }
  maxAccel = kRunningAccel;
  maxSteer = kRunningSteer;
  while (engineSwitch.IE_TractorStop) co_await waitSeconds(kStopPoll);
  maxAccel = 0;
  maxSteer = 0;
}

}  // namespace furrow
