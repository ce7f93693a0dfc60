// The save file on a real SQLite file in a temp folder: values survive reopening, a damaged file
// is set aside for a fresh one, a file that merely cannot be used right now is left alone while
// its changes wait in memory, and a write that cannot be made is never reported as saved.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Storage.h"
#include "tests/services/FaultVfs.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::FaultVfs;
using furrow::testing::TempDir;

namespace {

struct SaveFileTest : ::testing::Test {
  TempDir dir;
  std::filesystem::path file = dir / "furrow.db";
  std::vector<std::string> lines;
  SaveFile::Logger logger = [this](std::string_view line) { lines.emplace_back(line); };

  bool logged(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

void writeBytes(const std::filesystem::path& file, const std::string& bytes,
                std::streamoff at = 0) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  if (!out) out.open(file, std::ios::out | std::ios::binary);
  out.seekp(at);
  out << bytes;
}

}  // namespace

TEST_F(SaveFileTest, SettingsSurviveReopeningAndKeepTheirTypes) {
  {
    SaveFile save(logger, file);
    ASSERT_TRUE(save.isOpen());
    EXPECT_TRUE(save.setInt("gameOpenCounter", 3));
    EXPECT_TRUE(save.setFloat("volume", 0.25));
    EXPECT_TRUE(save.setString("name", "Çiftçi 'O''Brien'; DROP TABLE settings;--"));
    EXPECT_TRUE(save.setInt("gone", 1));
    EXPECT_TRUE(save.deleteKey("gone"));
    EXPECT_TRUE(save.setInt("gameOpenCounter", 4));  // replaces, does not duplicate
  }
  SaveFile save(logger, file);
  EXPECT_EQ(save.getInt("gameOpenCounter"), 4);
  EXPECT_DOUBLE_EQ(save.getFloat("volume"), 0.25);
  EXPECT_EQ(save.getString("name"), "Çiftçi 'O''Brien'; DROP TABLE settings;--");
  EXPECT_FALSE(save.hasKey("gone"));
  EXPECT_TRUE(save.hasKey("volume"));
  // Absent keys and keys holding another type give the default.
  EXPECT_EQ(save.getInt("missing", 7), 7);
  EXPECT_EQ(save.getInt("name", -1), -1);
  EXPECT_DOUBLE_EQ(save.getFloat("gameOpenCounter", 1.5), 1.5);
  EXPECT_EQ(save.getString("volume", "none"), "none");
  EXPECT_TRUE(lines.empty());
}

TEST_F(SaveFileTest, ProgressSurvivesReopening) {
  {
    SaveFile save(logger, file);
    EXPECT_TRUE(save.setLevelProperty("Level 1", "star_1", true));
    EXPECT_TRUE(save.setLevelProperty("Level 1", "star_2", true));
    EXPECT_TRUE(save.setLevelProperty("Level 1", "star_2", false));
    EXPECT_TRUE(save.setLevelCompleted("Level 1", true));
  }
  SaveFile save(logger, file);
  EXPECT_TRUE(save.levelCompleted("Level 1"));
  EXPECT_TRUE(save.levelProperty("Level 1", "star_1"));
  EXPECT_FALSE(save.levelProperty("Level 1", "star_2"));
  EXPECT_FALSE(save.levelProperty("Level 2", "star_1"));
  EXPECT_FALSE(save.levelCompleted("Level 2"));
}

// A file of this version is only read on opening: rewriting it would cost every start a write
// and a checkpoint. A table gone from it is made again, the rest of the progress kept.
TEST_F(SaveFileTest, AFileOfThisVersionIsOnlyReadWhenOpenedAndAMissingTableIsMadeAgain) {
  {
    SaveFile save(logger, file);
    EXPECT_TRUE(save.setInt("kept", 7));
    EXPECT_TRUE(save.setLevelCompleted("Level 1", true));
  }
  auto bytes = [this] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  {
    SaveFile save(logger, file);
    EXPECT_EQ(save.getInt("kept", 0), 7);
  }
  EXPECT_EQ(bytes(), before);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DROP TABLE level_progress", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  SaveFile save(logger, file);
  ASSERT_TRUE(save.isOpen());
  EXPECT_EQ(save.getInt("kept", 0), 7);
  EXPECT_FALSE(save.levelCompleted("Level 1"));
  EXPECT_TRUE(save.setLevelCompleted("Level 2", true));
  EXPECT_TRUE(save.levelCompleted("Level 2"));
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// Each way a save file can be found damaged: not a database at all, or a database whose pages
// were overwritten. Either way the game starts fresh and the old file is kept aside.
TEST_F(SaveFileTest, DamagedFileIsSetAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    void (*damage)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"not a database",
       [](const std::filesystem::path& f) { writeBytes(f, "this is not a save file\n"); }},
      {"overwritten pages",
       [](const std::filesystem::path& f) {
         {
           SaveFile save(nullptr, f);
           for (int i = 0; i < 300; ++i)
             (void)save.setString("key" + std::to_string(i), std::string(200, 'x'));
         }
         writeBytes(f, std::string(8192, '\x5a'), 4096);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    std::filesystem::remove(file);
    c.damage(file);
    const auto damagedSize = std::filesystem::file_size(file);
    writeBytes(dir / "furrow.db-wal", "stale journal of the damaged file");

    SaveFile save(logger, file);
    ASSERT_TRUE(save.isOpen());
    ASSERT_FALSE(save.setAsidePath().empty());
    EXPECT_TRUE(std::filesystem::exists(save.setAsidePath()));
    EXPECT_EQ(std::filesystem::file_size(save.setAsidePath()), damagedSize);
    EXPECT_NE(save.setAsidePath().filename().string().find("furrow.db.corrupt-"),
              std::string::npos);
    EXPECT_TRUE(logged("damaged")) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(save.getInt("key0", -1), -1);
    EXPECT_TRUE(save.setInt("gameOpenCounter", 1));
    save.close();
    SaveFile again(logger, file);
    EXPECT_TRUE(again.setAsidePath().empty());
    EXPECT_EQ(again.getInt("gameOpenCounter"), 1);
  }
}

TEST_F(SaveFileTest, WriteBlockedByAnotherLockIsKeptInMemoryAndSavedLater) {
  SaveFile save(logger, file, {.busyTimeoutMs = 20});
  ASSERT_TRUE(save.setInt("coins", 1));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  const SaveResult result = save.setInt("coins", 2);
  EXPECT_FALSE(result.saved());
  EXPECT_FALSE(result.error.empty());
  EXPECT_TRUE(logged("not saved: setting coins"));
  EXPECT_FALSE(save.setLevelCompleted("Level 1", true).saved());
  EXPECT_TRUE(save.hasUnsaved());
  EXPECT_FALSE(save.retry());
  // The game plays on with what it was given.
  EXPECT_EQ(save.getInt("coins"), 2);
  EXPECT_TRUE(save.levelCompleted("Level 1"));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(save.retry());
  EXPECT_FALSE(save.hasUnsaved());
  save.close();
  SaveFile again(logger, file);
  EXPECT_EQ(again.getInt("coins"), 2);
  EXPECT_TRUE(again.levelCompleted("Level 1"));
}

// A full disk or a failing read says nothing about the file: it stays where it is with what it
// held, changes wait in memory, and once the disk works they reach the file.
TEST_F(SaveFileTest, DiskFaultsLeaveTheFileAloneAndChangesWaitInMemory) {
  FaultVfs::install();
  struct Case {
    const char* name;
    std::atomic<bool>* fault;
    bool duringOpen;
  };
  const Case cases[] = {
      {"full disk while playing", &FaultVfs::fullDisk, false},
      {"full disk at start", &FaultVfs::fullDisk, true},
      {"read errors at start", &FaultVfs::readErrors, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    std::filesystem::remove(file);
    {
      SaveFile save(nullptr, file);
      ASSERT_TRUE(save.setInt("gameOpenCounter", 41));
      ASSERT_TRUE(save.setLevelProperty("Level 1", "star_1", true));
    }
    const SaveFileOptions options{.busyTimeoutMs = 20, .vfs = FaultVfs::kName};
    if (c.duringOpen) *c.fault = true;
    SaveFile save(logger, file, options);
    *c.fault = true;
    EXPECT_FALSE(save.addInt("gameOpenCounter", 1).result.saved());
    EXPECT_FALSE(save.setLevelProperty("Level 2", "star_1", true).saved());
    EXPECT_FALSE(save.setString("name", "Ayşe").saved());
    EXPECT_TRUE(save.hasUnsaved());
    EXPECT_FALSE(logged("damaged"));
    EXPECT_TRUE(save.setAsidePath().empty());
    EXPECT_TRUE(save.levelProperty("Level 2", "star_1"));
    EXPECT_EQ(save.getString("name"), "Ayşe");
    if (!c.duringOpen) {
      EXPECT_EQ(save.getInt("gameOpenCounter"), 42);
    }

    *c.fault = false;
    EXPECT_TRUE(save.retry());
    save.close();
    SaveFile again(logger, file);
    EXPECT_TRUE(again.setAsidePath().empty());
    EXPECT_EQ(again.getInt("gameOpenCounter"), 42);  // the increment went onto the file's 41
    EXPECT_TRUE(again.levelProperty("Level 1", "star_1"));
    EXPECT_TRUE(again.levelProperty("Level 2", "star_1"));
    EXPECT_EQ(again.getString("name"), "Ayşe");
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST_F(SaveFileTest, UnopenableFolderKeepsChangesInMemory) {
  writeBytes(dir / "blocker", "a file where the folder should be");
  SaveFile save(logger, dir / "blocker" / "furrow.db");
  EXPECT_FALSE(save.isOpen());
  EXPECT_TRUE(logged("cannot be opened"));
  EXPECT_FALSE(logged("damaged"));
  EXPECT_EQ(save.getInt("gameOpenCounter", 0), 0);
  EXPECT_FALSE(save.setInt("gameOpenCounter", 1).saved());
  EXPECT_FALSE(save.setLevelProperty("Level 1", "star_1", true).saved());
  EXPECT_EQ(save.getInt("gameOpenCounter", 0), 1);
  EXPECT_TRUE(save.levelProperty("Level 1", "star_1"));
  EXPECT_EQ(std::filesystem::file_size(dir / "blocker"), 33u);
}

// Games sharing one save: every launch counts, however the increments interleave, and a game
// that starts while another is creating the file waits for it.
TEST_F(SaveFileTest, GamesSharingTheFileLoseNoIncrementsAndWaitForEachOther) {
  constexpr int kGames = 4, kLaunches = 150;
  std::vector<std::thread> games;
  std::atomic<int> failures{0};
  for (int g = 0; g < kGames; ++g)
    games.emplace_back([&] {
      SaveFile save(nullptr, file, {.busyTimeoutMs = 10000});
      if (!save.isOpen()) ++failures;
      for (int i = 0; i < kLaunches; ++i)
        if (!save.addInt("gameOpenCounter", 1).result.saved()) ++failures;
    });
  for (auto& g : games) g.join();
  EXPECT_EQ(failures, 0);
  SaveFile save(logger, file);
  EXPECT_EQ(save.getInt("gameOpenCounter"), kGames * kLaunches);
  EXPECT_EQ(save.addInt("gameOpenCounter", 1).value, kGames * kLaunches + 1);
  ASSERT_TRUE(save.setString("gameOpenCounter", "not a number"));
  EXPECT_EQ(save.addInt("gameOpenCounter", 1).value, 1);  // another type counts from 0
}

// The player hears once that progress cannot be saved, on screen for a few seconds, and not at
// all while the file works.
TEST(StorageNotice, ShownWhileProgressCannotBeSavedAndOnlyThen) {
  TempDir dir;
  ComponentRegistry registry;
  {
    Engine engine(registry);
    ASSERT_TRUE(engine.service<Storage>().openIn(dir.path()));
    EXPECT_TRUE(engine.service<Storage>().setInt("gameOpenCounter", 1));
    EXPECT_EQ(engine.service<Storage>().playerNotice(), "");
  }
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  Engine engine(registry);
  Storage& storage = engine.service<Storage>();
  EXPECT_FALSE(storage.openIn(dir / "blocker"));
  EXPECT_EQ(storage.playerNotice(), Storage::kUnsavedNotice);
  EXPECT_EQ(storage.addInt("gameOpenCounter", 1).value, 1);  // the game plays on in memory
  engine.runFrame(0.02f);  // a retry that fails again says nothing new
  EXPECT_EQ(storage.playerNotice(), Storage::kUnsavedNotice);
}
