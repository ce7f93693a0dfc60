#pragma once
// Whole-game runs for the end-to-end tests: the built `furrow` executable plays a scene headless
// with an input script, and the test reads the state dump (docs/state-dump.md). The including
// test target defines FURROW_EXE (the executable) and FURROW_E2E_TMP (a folder for its files).
// Each test source file writes into a folder of its own under FURROW_E2E_TMP, so that two files'
// runs, which CTest may start side by side, never share a file name.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace furrow::test {

using nlohmann::json;

// FURROW_E2E_TMP/<the running test's file name without extension>/name.
inline std::string tmpPath(const std::string& name) {
  std::filesystem::path folder = FURROW_E2E_TMP;
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    folder /= std::filesystem::path(test->file()).stem();
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

inline std::string writeTemp(const std::string& name, const std::string& text) {
  const std::string path = tmpPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct FurrowArgs {
  std::string scene;        // a scene name or a scene file
  int frames = 0;           // frames to run
  std::string dt = "0.02";  // seconds per frame, as written on the command line
  std::string dumpAt;       // "F1,F2,...", or empty for the last frame only
  std::string scriptFile;   // an input script file, or empty
  std::string script;       // or the script's text, written to a file of the run's own
  std::string dataDir;      // the save folder, or empty for a fresh one of the run's own
};

struct FurrowRun {
  int status = -1;           // exit status; -1 if it did not exit normally
  std::string command;       // as run, for messages
  std::string err, log;      // its standard error and its log file
  std::vector<json> frames;  // the dumped frames, in order

  // A dumped frame by number.
  const json& frame(int number) const {
    for (const json& f : frames)
      if (f["frame"] == number) return f;
    throw std::runtime_error("frame " + std::to_string(number) + " was not dumped");
  }
};

// Runs the game; its files are tmpPath(<tag>.json, .log, .err and .txt).
inline FurrowRun runFurrow(const std::string& tag, const FurrowArgs& a) {
  const std::string dump = tmpPath(tag + ".json"), log = tmpPath(tag + ".log"),
                    err = tmpPath(tag + ".err");
  FurrowRun r;
  std::string& cmd = r.command;
  cmd = std::string("'") + FURROW_EXE + "' --headless --scene '" + a.scene + "' --frames " +
        std::to_string(a.frames) + " --dt " + a.dt + " --dump '" + dump + "' --log '" + log + "'";
  if (!a.dumpAt.empty()) cmd += " --dump-at " + a.dumpAt;
  // Never the player's own save: a run without a folder of its own starts from an empty one.
  std::string dataDir = a.dataDir;
  if (dataDir.empty()) {
    dataDir = tmpPath(tag + "-data");
    std::filesystem::remove_all(dataDir);
  }
  cmd += " --data-dir '" + dataDir + "'";
  const std::string script = a.script.empty() ? a.scriptFile : writeTemp(tag + ".txt", a.script);
  if (!script.empty()) cmd += " --input '" + script + "'";
  std::filesystem::remove(dump);
  const int raw = std::system((cmd + " 2>'" + err + "'").c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = readFile(err);
  r.log = readFile(log);
  if (r.status == 0) r.frames = json::parse(readFile(dump))["frames"].get<std::vector<json>>();
  return r;
}

// Lookups in one dumped frame; a missing node or component throws, which fails the test.
inline const json& nodeAt(const json& frame, const std::string& path) {
  for (const json& n : frame["nodes"])
    if (n["path"] == path) return n;
  throw std::runtime_error("no node " + path + " in the dump of frame " + frame["frame"].dump());
}

inline const json& componentOf(const json& frame, const std::string& path,
                               const std::string& type) {
  for (const json& c : nodeAt(frame, path)["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type + " on " + path);
}

inline const json& fieldsOf(const json& frame, const std::string& path, const std::string& type) {
  return componentOf(frame, path, type)["fields"];
}

inline bool active(const json& frame, const std::string& path) {
  return nodeAt(frame, path)["active"].get<bool>();
}

inline bool hasNode(const json& frame, const std::string& path) {
  for (const json& n : frame["nodes"])
    if (n["path"] == path) return true;
  return false;
}

// The distance between two dumped positions.
inline double distance(const json& a, const json& b) {
  double s = 0;
  for (int i = 0; i < 3; ++i)
    s += (a[i].get<double>() - b[i].get<double>()) * (a[i].get<double>() - b[i].get<double>());
  return std::sqrt(s);
}

}  // namespace furrow::test
