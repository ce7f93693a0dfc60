#include "levels/JobBoard.h"

#include "platform/audio/AudioSource.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Text.h"

namespace furrow {

void JobBoard::start() {
  Storage& store = engine().service<Storage>();
  recorded.assign(jobs.size(), false);
  for (size_t i = 0; i < jobs.size(); ++i) {
    recorded[i] = store.getFloat(kKeyPrefix + jobs[i].id, 0) > 0;
    if (recorded[i] && jobs[i].done) jobs[i].done->setActive(true);
  }
  show();
}

void JobBoard::frameStep() {
  bool changed = false;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (recorded[i] || !jobs[i].done || !jobs[i].done->activeInHierarchy()) continue;
    recorded[i] = true;
    changed = true;
    // A failed write is logged by the store; the job still shows as done this visit.
    (void)engine().service<Storage>().setFloat(kKeyPrefix + jobs[i].id, 1);
    if (ses) ses->play();
  }
  if (changed) show();
}

void JobBoard::show() {
  finishedCount = 0;
  std::string rows;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (recorded[i]) ++finishedCount;
    rows += std::string("\n") + (recorded[i] ? "[x] " : "[ ] ") + jobs[i].title;
  }
  // The heading says when all are done, so the board keeps one line a job beside it.
  const bool allDone = !jobs.empty() && finishedCount == static_cast<int>(jobs.size());
  if (text) text->text = (allDone ? "Jobs: all done!" : "Jobs") + rows;
}

}  // namespace furrow
