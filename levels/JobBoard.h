#pragma once
// JobBoard: free mode's small jobs, taken in any order. Each job is done when its `done` object
// is shown (by a delivery zone, a garden or a dig site); the board lists the jobs with their
// marks and keeps finished ones in the save file, so a later visit to the farm finds them done
// (their `done` object shown again from the start).

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;
class Text;

struct FarmJob {
  std::string id;        // save-file name of the job: "job.<id>"
  std::string title;     // what the board says
  Node* done = nullptr;  // shown once the job is done

  template <class V>
  void fields(V& v) {
    v("id", id);
    v("title", title);
    v("done", done);
  }
};

class JobBoard : public Component {
 public:
  static constexpr const char* kTypeName = "JobBoard";
  static constexpr const char* kKeyPrefix = "job.";

  std::vector<FarmJob> jobs;   // the board, in the order shown
  Text* text = nullptr;        // the list with its marks
  AudioSource* ses = nullptr;  // played as a job is finished

  int finished() const { return finishedCount; }

  template <class V>
  void fields(V& v) {
    v("jobs", jobs);
    v("text", text);
    v("ses", ses, kOptional);
    v("finished", finishedCount, kState);
  }

  void start() override;
  void frameStep() override;

 private:
  void show();

  std::vector<bool> recorded;  // per job: finished and saved
  int finishedCount = 0;       // jobs finished, this visit or before
};

}  // namespace furrow
