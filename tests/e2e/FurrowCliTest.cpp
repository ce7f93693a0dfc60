// The built `furrow` executable, run as a developer or a test script runs it: a session repeats
// byte for byte, input changes it, and every kind of bad input is one line and a failed status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::cli {

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

std::string tmpPath(const std::string& name) {
  std::filesystem::create_directories(FURROW_E2E_TMP "/cli");
  return std::string(FURROW_E2E_TMP "/cli") + "/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string writeFile(const std::string& name, const std::string& text) {
  std::string path = tmpPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Runs furrow with `args` (already shell-quoted where needed); `tag` keeps parallel runs apart.
Result runFurrow(const std::string& args, const std::string& tag) {
  std::string out = tmpPath(tag + ".out"), err = tmpPath(tag + ".err");
  // A run that plays a scene never touches the player's own save: it gets an empty folder.
  std::string saveFolder;
  if (args.find("--scene") != std::string::npos && args.find("--data-dir") == std::string::npos) {
    std::filesystem::remove_all(tmpPath(tag + "-data"));
    saveFolder = " --data-dir '" + tmpPath(tag + "-data") + "'";
  }
  std::string cmd =
      std::string("'") + FURROW_EXE + "' " + args + saveFolder + " >'" + out + "' 2>'" + err + "'";
  int raw = std::system(cmd.c_str());
  Result r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a signal (a crash) is never a pass
  r.out = readFile(out);
  r.err = readFile(err);
  return r;
}

const std::string kSandbox = "--headless --scene sandbox --frames 120 --dt 0.0166667";

}  // namespace

TEST(FurrowCli, SandboxRunsRepeatExactlyAndInputChangesThem) {
  const std::string a = tmpPath("a.json"), b = tmpPath("b.json"), c = tmpPath("c.json");
  Result ra = runFurrow(kSandbox + " --dump '" + a + "'", "repeat_a");
  Result rb = runFurrow(kSandbox + " --dump '" + b + "'", "repeat_b");
  ASSERT_EQ(ra.status, 0) << ra.err;
  ASSERT_EQ(rb.status, 0) << rb.err;
  EXPECT_EQ(ra.err, "");
  const std::string dump = readFile(a);
  EXPECT_NE(dump.find("\"scene\": \"sandbox\""), std::string::npos);
  EXPECT_NE(dump.find("\"type\": \"Spinner\""), std::string::npos);
  EXPECT_EQ(dump, readFile(b));

  std::string script = writeFile("reverse.txt",
                                 "# reverse every spinner once\n"
                                 "30 key down R\n31 key up R\n");
  Result rc = runFurrow(kSandbox + " --input '" + script + "' --dump '" + c + "'", "repeat_c");
  ASSERT_EQ(rc.status, 0) << rc.err;
  EXPECT_NE(readFile(c), dump);
  EXPECT_NE(readFile(c).find("\"reversed\": true"), std::string::npos);
}

TEST(FurrowCli, DumpsTheChosenFramesAndWritesLogAndSummary) {
  const std::string d = tmpPath("at.json"), log = tmpPath("at.log");
  std::string script = writeFile("at.txt", "10 press \"Turntable\"\n");
  Result r = runFurrow(kSandbox + " --dump-at 0,60,120 --dump '" + d + "' --log '" + log +
                           "' --input '" + script + "' --summary",
                       "dump_at");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string dump = readFile(d);
  EXPECT_NE(dump.find("\"frame\": 0,"), std::string::npos);
  EXPECT_NE(dump.find("\"frame\": 60,"), std::string::npos);
  EXPECT_NE(dump.find("\"frame\": 120,"), std::string::npos);
  EXPECT_EQ(readFile(log), "10\t" + script + ":1: node 'Turntable' has no Button\n");
  EXPECT_NE(r.out.find("scene sandbox: 120 frames, 2.000 s of game time"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("1 log line\n"), std::string::npos) << r.out;
}

TEST(FurrowCli, BadInputIsOneLineAndAFailedStatus) {
  const std::string badLine = writeFile("bad_line.txt", "1 key down W\n2 kye down W\n");
  const std::string badKey = writeFile("bad_key.txt", "5 key down Q1\n");
  const std::string noNode = writeFile("no_node.txt", "3 press \"Canvas/Nowhere\"\n");
  const std::string brokenScene = writeFile("broken.json", "{ \"nodes\": [ { \"name\": ");
  struct Case {
    std::string args;
    int status;
    std::string error;  // a part of the one line on stderr
  } cases[] = {
      {kSandbox + " --turbo", 2, "furrow: unknown option '--turbo' (see --help)"},
      {"--headless --scene sandbox --frames ten", 2, "--frames: 'ten' is not a whole number"},
      {"--headless --scene sandbox --frames 5 --dt 0", 2, "--dt: '0' is not a number of seconds"},
      {"--headless --frames 5", 2, "furrow: --scene NAME|FILE is required"},
      {"--headless --scene Nosuch --frames 5", 1,
       "Nosuch: no scene of that name or file; scenes: sandbox"},
      {kSandbox + " --input '" + badLine + "'", 1, badLine + ":2: unknown event 'kye'"},
      {kSandbox + " --input '" + badKey + "'", 1, badKey + ":1: unknown key 'Q1'"},
      {kSandbox + " --input '" + tmpPath("absent.txt") + "'", 1, "cannot open the input script"},
      {kSandbox + " --input '" + std::string(FURROW_E2E_TMP) + "'", 1,
       "is a folder, not an input script"},
      {kSandbox + " --input '" + noNode + "'", 1,
       noNode + ":1: no node 'Canvas/Nowhere' in scene 'sandbox' at frame 3"},
      {"--headless --scene /nonexistent/farm.json --frames 5", 1,
       "/nonexistent/farm.json: no scene of that name or file"},
      {"--headless --scene '" + brokenScene + "' --frames 5", 1, brokenScene},
      {kSandbox + " --setting promo.host", 2, "--setting: 'promo.host' is not KEY=VALUE"},
      {kSandbox + " --dump /nonexistent/dir/d.json", 1,
       "/nonexistent/dir/d.json: cannot write the state dump"},
  };
  int n = 0;
  for (const Case& c : cases) {
    Result r = runFurrow(c.args, "bad_" + std::to_string(n++));
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << "\n" << r.err;
  }
}

// What the save file says on opening reaches the --log file: it is attached first.
TEST(FurrowCli, DamagedSaveIsSetAsideAndSaidInTheLog) {
  const std::string data = tmpPath("damaged_data"), log = tmpPath("damaged.log");
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::ofstream(data + "/furrow.db", std::ios::binary) << "not a save file at all\n";
  Result r = runFurrow(kSandbox + " --data-dir '" + data + "' --log '" + log + "'", "damaged");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(readFile(log).find("is damaged"), std::string::npos) << readFile(log);
  bool setAside = false;
  for (const auto& e : std::filesystem::directory_iterator(data))
    setAside |= e.path().filename().string().starts_with("furrow.db.corrupt-");
  EXPECT_TRUE(setAside);
}

// The profile names the loop's phases and the component types that ran, and profiling leaves the
// run itself exactly as it was.
TEST(FurrowCli, ProfileShowsThePhasesAndChangesNothing) {
  const std::string plain = tmpPath("profile_plain.json"), timed = tmpPath("profile_timed.json");
  Result a = runFurrow("--headless --scene yard --frames 30 --dump '" + plain + "'", "profile_a");
  Result b = runFurrow("--headless --scene yard --frames 30 --profile --dump '" + timed + "'",
                       "profile_b");
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(readFile(plain), readFile(timed));
  for (const char* phase : {"profile: 30 frames of scene 'yard'", "frame (all phases)", "input",
                            "start steps", "physics: world step", "physics: wheel solve",
                            "physics: transform sync out", "physics: contacts", "Tractor_01 fixed",
                            "Tractor_01 late", "heap allocations: ", "peak memory: "})
    EXPECT_NE(b.out.find(phase), std::string::npos) << phase << "\n" << b.out;
  EXPECT_EQ(a.out.find("profile:"), std::string::npos);
}

// Driving with the engine on, every frame of a level's second half allocates nothing: the scenes
// with a delivery counter, a reversing assist, two tractors, or the home screen's menus each once
// allocated on every frame (a counter text built anew, a list of a trailer's bodies). Counted at
// the C allocator, which the sanitizer builds replace: there the check is skipped.
TEST(FurrowCli, SteadyFramesAllocateNothing) {
  const std::string drive = tmpPath("steady_drive.txt");
  std::ofstream(drive) << "1 key down E\n2 key up E\n3 key down UpArrow\n3 key down RightArrow\n";
  for (const char* scene : {"yard", "serbest", "career07", "career09", "two-tractors", "giris"}) {
    SCOPED_TRACE(scene);
    const Result r = runFurrow(std::string("--headless --scene ") + scene +
                                   " --frames 600 --dt 0.02 --profile --input '" + drive + "'",
                               std::string("steady_") + scene);
    ASSERT_EQ(r.status, 0) << r.err;
    if (r.out.find("heap allocations: not counted") != std::string::npos)
      GTEST_SKIP() << "this build does not count allocations";
    const size_t at = r.out.find(" per frame in the second half");
    ASSERT_NE(at, std::string::npos) << r.out;
    const size_t from = r.out.rfind(", ", at);
    ASSERT_NE(from, std::string::npos) << r.out;
    // Below one allocation in every other frame: what is left is a contact or a sound now and then.
    EXPECT_LT(std::stod(r.out.substr(from + 2, at - from - 2)), 0.5) << r.out;
  }
}

TEST(FurrowCli, HelpNamesEveryOption) {
  Result r = runFurrow("--help", "help");
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--headless", "--scene", "--frames", "--dt", "--input", "--dump",
                             "--dump-at", "--log", "--seed", "--assets", "--summary", "--profile"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// A headless run needs no window, sound or network: those libraries (and the eighty they bring)
// are opened only when a window, a sound device or a request is asked for; the GL loader and the
// model reader with the first draw; SQLite and the image libraries are in the executable.
TEST(FurrowCli, HeadlessRunLoadsNoWindowSoundOrNetworkLibrary) {
  // The dynamic linker's own account of every file it opens (on stderr).
  ASSERT_EQ(setenv("LD_DEBUG", "files", 1), 0);
  const Result r = runFurrow("--headless --scene yard --frames 2", "lazy-libraries");
  unsetenv("LD_DEBUG");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_NE(r.err.find("libBulletDynamics"), std::string::npos) << "no loader account";
  for (const char* library : {"libSDL2", "libopenal", "libcurl", "libsndfile", "libX11",
                              "libwayland", "libpulse", "libssl", "libasound", "libepoxy",
                              "libtinygltf", "libstb", "libsqlite3", "libpng", "libjpeg", "libz."})
    EXPECT_EQ(r.err.find(library), std::string::npos) << library << " was loaded";
}

}  // namespace e2e::cli
