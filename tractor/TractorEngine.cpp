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

// The key keeps startT and STT equal; other callers of StartStop_Tractor set startT themselves.
void Tractor_01::engineKey() {
  if (!scene().input().getKeyDown(startTractor)) return;
  if (startT) {
    startT = false;
    StartStop_Tractor();
  } else {
    startT = true;
    StartStop_Tractor();
  }
}

void Tractor_01::StartStop_Tractor() {
  if (STT) {
    if (audioSourceCar) audioSourceCar->playOneShot(start_DV);
    // Its first part runs now and sees the engine still stopped, so it begins polling.
    scene().sequences().start(*this, startTractorDV());
    IE_TractorStart = false;
    IE_TractorStop = true;
    setShown(startDV, true);
    needles.swingOut();
    STT = false;
  } else {
    // Its first part runs now and sees the engine still running: it restarts the loop and sets
    // the drive to the running values (dropping a boost) before the stop below silences it.
    scene().sequences().start(*this, startTractorDV());
    if (audioSourceCar) {
      audioSourceCar->stop();
      audioSourceCar->setLoop(false);
      audioSourceCar->playOneShot(stop_DV);
    }
    IE_TractorStart = true;
    IE_TractorStop = false;
    setShown(startDV, false);
    needles.swingBack();
    STT = true;
  }
}

// One instance per switch; instances never stop each other. An instance leaves its first loop
// only while the engine runs and ends only at a poll that finds it stopped, so the drive is
// never withdrawn from a running engine.
Sequence Tractor_01::startTractorDV() {
  while (IE_TractorStart) co_await waitSeconds(kStartPoll);
  if (audioSourceCar) {
    audioSourceCar->setLoop(true);
    audioSourceCar->play();
  }
  maxAccel = kRunningAccel;
  maxSteer = kRunningSteer;
  while (IE_TractorStop) co_await waitSeconds(kStopPoll);
  maxAccel = 0;
  maxSteer = 0;
}

}  // namespace furrow
