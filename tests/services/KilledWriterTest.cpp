// A writer killed with SIGKILL in the middle of its writes: the file still opens, every write the
// writer saw committed is there, and the values present are exactly a run of writes from the
// first, so no transaction was half applied. Fifty kills at random moments on one file, which
// keeps growing across them as a player's save file does.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/storage/SaveFile.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

namespace {

std::string key(int round, int i) {
  return "r" + std::to_string(round) + "_" + std::to_string(i);
}

// The child: writes settings and progress in a loop and tells the parent, through the pipe,
// each write that returned saved. It never returns.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int round, int ackFd) {
  SaveFile save(nullptr, file);
  for (int i = 0;; ++i) {
    const bool saved = i % 4 == 3 ? save.setLevelProperty("Level 1", key(round, i), true).saved()
                                  : save.setInt(key(round, i), i).saved();
    if (!saved) _exit(3);
    if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
  }
}

bool present(const SaveFile& save, int round, int i) {
  return i % 4 == 3 ? save.levelProperty("Level 1", key(round, i))
                    : save.getInt(key(round, i), -1) == i;
}

}  // namespace

TEST(KilledWriter, CommittedWritesSurviveSigkill) {
  TempDir dir;
  const auto file = dir / "furrow.db";
  std::mt19937 random(20240501);
  std::vector<int> lastAcked;  // per round, the last write the child saw committed (-1: none)

  for (int round = 0; round < 50; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      writeUntilKilled(file, round, pipeFds[1]);
    }
    close(pipeFds[1]);
    // Kill after a random number of committed writes, sometimes before the first one.
    const int waitFor = std::uniform_int_distribution<int>(0, 40)(random);
    int acked = -1;
    for (int n = 0; n < waitFor; ++n) {
      int i = 0;
      if (read(pipeFds[0], &i, sizeof i) != sizeof i) break;
      acked = i;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Acknowledgements already in the pipe were committed too.
    for (int i = 0; read(pipeFds[0], &i, sizeof i) == sizeof i;) acked = i;
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": writer failed on its own";
    lastAcked.push_back(acked);

    SaveFile save(nullptr, file);
    ASSERT_TRUE(save.isOpen()) << "round " << round;
    ASSERT_TRUE(save.setAsidePath().empty()) << "round " << round << ": file judged damaged";
    int highest = -1;
    while (present(save, round, highest + 1)) ++highest;
    EXPECT_GE(highest, acked) << "round " << round << ": a committed write is missing";
    EXPECT_FALSE(present(save, round, highest + 2)) << "round " << round << ": a gap";
  }
  SaveFile save(nullptr, file);
  for (int round = 0; round < 50; ++round)
    for (int i = 0; i <= lastAcked[static_cast<size_t>(round)]; ++i)
      ASSERT_TRUE(present(save, round, i)) << "round " << round << " write " << i;
}
