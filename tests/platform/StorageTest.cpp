// Atomic file writes, the settings store and finding the game's directories.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "FileSizeLimit.h"
#include "ScratchDir.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary that closes at the end of the statement, so the bytes can be read back
// on the next line. A failed write is not reported here.
void WriteRaw(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Slurp(const std::string& path) {
  std::string out;
  EXPECT_TRUE(ww::ReadFile(path, out)) << path;
  return out;
}

// Sets an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable is changed, since the pointer from getenv may
    // not survive setenv. had_ keeps a variable that was set to nothing apart from one that was
    // not set.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Puts back the value found by the constructor, or removes the variable if there was none. Two
  // of these in one scope undo themselves in reverse order.
  ~EnvVar() {
    if (had_) {
      ::setenv(name_.c_str(), old_.c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

TEST(WriteFileAtomic, ReplacesTheWholeFileAndLeavesNoTemporary) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  // The length is given because the text has a zero byte inside, where a plain C string would end.
  // It is also shorter than the first version, so a leftover tail would show.
  std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(ww::WriteFileAtomic(path, "a much longer first version of the file"));
  ASSERT_TRUE(ww::WriteFileAtomic(path, bytes));
  EXPECT_EQ(Slurp(path), bytes);
  // Counts the entries of the directory: one is the file itself, and a temporary left behind would
  // make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.str()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, AFailedWriteKeepsTheOldFile) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  ASSERT_TRUE(ww::WriteFileAtomic(path, "old"));

  // The disk fills up part way.
  std::string error;
  {
    // The limit lives only in this block and is gone before the old file is read back; error is
    // declared outside so that its message can be checked afterwards.
    FileSizeLimit full(2);
    EXPECT_FALSE(ww::WriteFileAtomic(path, "a new and longer text", &error));
  }
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(Slurp(path), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.str()), fs::directory_iterator()), 1) << "no temporary left";

  // The target is a directory: the rename fails, the directory and its content stay.
  std::string asDir = dir / "taken";
  fs::create_directory(asDir);
  WriteRaw(asDir + "/inside", "x");
  // The message of the failed write above is still in the string, and without this the check for a
  // non-empty error would pass on it.
  error.clear();
  EXPECT_FALSE(ww::WriteFileAtomic(asDir, "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Slurp(asDir + "/inside"), "x");
  // The two entries are myinfo.txt and the directory called taken.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.str()), fs::directory_iterator()), 2) << "no temporary left";

  // The directory does not exist.
  EXPECT_FALSE(ww::WriteFileAtomic(dir / "missing/myinfo.txt", "new", &error));
}

// The browser copies its in-memory folder to lasting storage from this hook: it must
// hear of every file put in place, and of no write that left the old file.
TEST(WriteFileAtomic, TellsTheHookOfEachFilePutInPlaceOnly) {
  ScratchDir dir;
  std::vector<std::string> written;
  // The hook is shared by the whole process and holds a reference to this local vector, so it has
  // to be taken off before the test returns.
  ww::OnFileWritten([&](const std::string& path) { written.push_back(path); });
  std::string path = dir / "myinfo.txt";
  EXPECT_TRUE(ww::WriteFileAtomic(path, "one"));
  EXPECT_FALSE(ww::WriteFileAtomic(dir / "missing/myinfo.txt", "two"));
  {
    FileSizeLimit full(2);
    EXPECT_FALSE(ww::WriteFileAtomic(path, "a longer text than fits"));
  }
  ww::OnFileWritten(nullptr);
  EXPECT_TRUE(ww::WriteFileAtomic(path, "three"));
  // Four writes leave one entry: the first is heard, the two failures are not, and the last
  // succeeds after the hook was taken off.
  EXPECT_EQ(written, std::vector<std::string>{path});
}

TEST(WriteFileIfChanged, WritesOnlyWhatDiffersFromTheFile) {
  ScratchDir dir;
  std::string path = dir / "settings.json";
  std::vector<std::string> written;
  ww::OnFileWritten([&](const std::string& p) { written.push_back(p); });
  // The cases build on each other: each text is compared with what the one before left in the
  // file. "Back to fewer" puts 15 bytes over 16, so a check that only looked for growth or a
  // common start would miss it.
  struct Case {
    const char* what;
    std::string text;
    bool writes;
  } cases[] = {
      {"no file yet", "{\"language\": 0}", true},
      {"the same bytes", "{\"language\": 0}", false},
      {"one byte more", "{\"language\": 0}\n", true},
      {"back to fewer", "{\"language\": 0}", true},
      {"empty", "", true},
      {"empty again", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    written.clear();
    // The result is true whether or not anything was written, so only the hook tells the two
    // apart.
    EXPECT_TRUE(ww::WriteFileIfChanged(path, c.text));
    EXPECT_EQ(written.size(), c.writes ? 1u : 0u);
    std::string back;
    ASSERT_TRUE(ww::ReadFile(path, back));
    EXPECT_EQ(back, c.text);
  }
  ww::OnFileWritten(nullptr);
}

// Whatever sits under the name a temporary file once had (a directory left behind, a link
// someone planted, a FIFO) neither blocks the save nor receives it.
TEST(WriteFileAtomic, NothingBesideTheFileBlocksOrRedirectsTheWrite) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  std::string victim = dir / "elsewhere";
  WriteRaw(victim, "not yours");
  struct Case {
    const char* what;
    std::function<void(const std::string&)> plant;
  } cases[] = {
      {"a directory", [](const std::string& p) { fs::create_directory(p); }},
      {"a link", [&](const std::string& p) { fs::create_symlink(victim, p); }},
      {"a dangling link", [&](const std::string& p) { fs::create_symlink(dir / "nowhere", p); }},
      {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case planted. For a link this removes the link and not its target,
    // so the victim file stays for the next check.
    fs::remove_all(path + ".tmp");
    c.plant(path + ".tmp");
    std::string error;
    EXPECT_TRUE(ww::WriteFileAtomic(path, c.what, &error)) << error;
    EXPECT_EQ(Slurp(path), c.what);
    // Had the text gone through a planted link that was then renamed into place, the path itself
    // would now be a link.
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(Slurp(victim), "not yours");
    // Opening the dangling link for writing would have created its target.
    EXPECT_FALSE(ww::FileExists(dir / "nowhere"));
  }
}

TEST(WriteFileAtomic, ADirectoryWithoutWriteAccessKeepsTheOldFile) {
  // Permission bits do not hold root back, so the write expected to fail would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  ASSERT_TRUE(ww::WriteFileAtomic(path, "old"));
  // Without write permission no entry can be created or renamed in the directory, while the file
  // in it can still be reached.
  fs::permissions(dir.str(), fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(ww::WriteFileAtomic(path, "new", &error));
  EXPECT_FALSE(error.empty());
  // Removing entries needs write permission as well, so it is given back before the scratch
  // directory goes away.
  fs::permissions(dir.str(), fs::perms::owner_all);
  EXPECT_EQ(Slurp(path), "old");
}

TEST(ReadFile, MissingFilesAndDirectoriesAreNotFiles) {
  ScratchDir dir;
  std::string out = "kept";
  EXPECT_FALSE(ww::ReadFile(dir / "nothing", out));
  EXPECT_FALSE(ww::ReadFile(dir.str(), out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(ww::FileExists(dir / "nothing"));
  // A directory exists for FileExists although ReadFile refuses it, so the one does not promise
  // the other.
  EXPECT_TRUE(ww::FileExists(dir.str()));
  WriteRaw(dir / "empty", "");
  // An empty file is a success that empties the output, unlike a missing one, which leaves it as
  // it was.
  EXPECT_TRUE(ww::ReadFile(dir / "empty", out));
  EXPECT_EQ(out, "");
}

// A FIFO would hold the open until someone writes to it; a device reads for ever.
TEST(ReadFile, WhatIsNoRegularFileIsRefusedAtOnce) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::string out = "kept", error;
  EXPECT_FALSE(ww::ReadFile(dir / "fifo", out, &error));
  EXPECT_EQ(error, "it is not a regular file");
  EXPECT_FALSE(ww::ReadFile("/dev/zero", out, &error));
  EXPECT_FALSE(ww::ReadFile(dir.str(), out, &error));
  EXPECT_EQ(error, "it is a directory");
  EXPECT_EQ(out, "kept");
  // The link is made before its target, which symbolic links allow. Reading through it works
  // because what counts is the file it leads to.
  fs::create_symlink(dir / "real", dir / "link");
  WriteRaw(dir / "real", "through the link");
  EXPECT_TRUE(ww::ReadFile(dir / "link", out));
  EXPECT_EQ(out, "through the link");
}

TEST(SettingsStore, KeepsIntsAcrossRunsOnlyAfterFlush) {
  ScratchDir dir;
  std::string path = dir / "settings.json";
  {
    ww::SettingsStore s(path);
    EXPECT_FALSE(s.HasKey("language"));
    // A missing key gives the caller's own default, which is how the cases below tell "lost" from
    // a stored value.
    EXPECT_EQ(s.GetInt("language", -1), -1);
    s.SetInt("language", 3);
    s.SetInt("BG", 2);
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
    EXPECT_EQ(s.GetInt("language"), 3);
    // Setting and deleting keys changes memory only; the file first appears with Flush.
    EXPECT_FALSE(ww::FileExists(path));
    ASSERT_TRUE(s.Flush());
    s.SetInt("BG", 4);  // never flushed
  }
  ww::SettingsStore again(path);
  EXPECT_EQ(again.GetInt("language"), 3);
  // Still the flushed 2 and not 4: the first store went out of scope with a change pending and did
  // not write it.
  EXPECT_EQ(again.GetInt("BG"), 2);
  EXPECT_FALSE(again.HasKey("gone"));
}

// A file that cannot be read as settings is moved aside, not overwritten by the next flush;
// one with entries that are not ints keeps the rest and is copied aside as it was.
TEST(SettingsStore, ABadFileIsLoggedKeptAsideAndIgnored) {
  ScratchDir dir;
  ww::App::Get().clock = nullptr;  // the system clock stamps the copies
  struct Case {
    std::function<void(const std::string&)> make;
    int ok;  // what survives of "ok"
    // True where the file is renamed and its old name becomes free, false where a copy is put
    // aside and the file stays.
    bool moved;
  } cases[] = {
      {[](const std::string& p) { WriteRaw(p, "{ not json"); }, -1, true},
      {[](const std::string& p) { WriteRaw(p, "[1, 2]"); }, -1, true},
      {[](const std::string& p) { WriteRaw(p, "{\"ok\": 7, \"x\": " + std::string(100000, '[') + "}"); }, -1, true},
      {[](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, -1, true},
      {[](const std::string& p) { WriteRaw(p, R"({"language": "two", "BG": 1.5, "big": 99999999999, "ok": 7})"); }, 7,
       false},
  };
  for (const auto& c : cases) {
    // Starting from an empty directory keeps the copies of earlier cases out of the count below.
    fs::remove_all(dir.str());
    fs::create_directories(dir.str());
    std::string path = dir / "settings.json";
    c.make(path);
    ww::Log::ClearCaptured();
    ww::SettingsStore s(path);
    EXPECT_FALSE(ww::Log::Captured().empty());
    EXPECT_EQ(s.GetInt("ok", -1), c.ok);
    // In the last case BG is 1.5, which is dropped rather than cut down to 1.
    EXPECT_FALSE(s.HasKey("BG"));
    EXPECT_EQ(ww::FileExists(path), !c.moved);
    // Looking backwards from position 0 can match only at the start of the name, so this counts
    // the names beginning with that prefix.
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir.str()))
      kept += e.path().filename().string().rfind("settings.json.bad-", 0) == 0;
    EXPECT_EQ(kept, 1) << ww::Log::Captured().back();
    // After a bad file the store must still save under the usual name, whether that name was freed
    // or still holds the old content.
    s.SetInt("language", 1);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(ww::SettingsStore(path).GetInt("language"), 1);
  }
}

TEST(Directories, DataDirFollowsXdgAndIsCreated) {
  ScratchDir dir;
  {
    EnvVar xdg("XDG_DATA_HOME", dir.str().c_str());
    EXPECT_EQ(ww::DefaultDataDir(), dir / "whiskerwall");
    EXPECT_TRUE(fs::is_directory(dir / "whiskerwall"));
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    // HOME is replaced along with XDG_DATA_HOME, so the fallback creates its directories in the
    // scratch directory and not in the real home of whoever runs the test.
    EnvVar home("HOME", dir.str().c_str());
    EXPECT_EQ(ww::DefaultDataDir(), dir / ".local/share/whiskerwall");
    EXPECT_TRUE(fs::is_directory(dir / ".local/share/whiskerwall"));
  }
}

TEST(Directories, AssetsComeFromTheEnvironmentFirst) {
  ScratchDir dir;
  fs::create_directories(dir / "Text");
  WriteRaw(dir / "Text/English.json", "{}");
  EnvVar assets("WW_ASSETS", dir.str().c_str());
  EXPECT_EQ(ww::AssetsDir(), dir.str());
  {
    EnvVar none("WW_ASSETS", nullptr);
    EXPECT_TRUE(fs::is_directory(ww::AssetsDir()));  // beside the build or the source tree
  }
}

TEST(Directories, ResourcesStayInsideTheAssets) {
  ScratchDir dir;
  fs::create_directories(dir / "assets/Map");
  WriteRaw(dir / "assets/Map/0.json", "map");
  // The file is really there, so the refusals below come from where the path leads: straight up,
  // up again after entering Map, and as an absolute path.
  WriteRaw(dir / "secret", "no");
  EnvVar assets("WW_ASSETS", (dir / "assets").c_str());
  std::string out;
  // App is one object for all tests in the process, so its directory is put back at the end.
  std::string saved = ww::App::Get().assetsDir;
  ww::App::Get().assetsDir.clear();  // unset: found through WW_ASSETS
  EXPECT_TRUE(ww::ReadResource("Map/0.json", out));
  EXPECT_EQ(out, "map");
  EXPECT_FALSE(ww::ReadResource("../secret", out));
  EXPECT_FALSE(ww::ReadResource("Map/../../secret", out));
  EXPECT_FALSE(ww::ReadResource((dir / "secret"), out));
  EXPECT_FALSE(ww::ReadResource("Map/1.json", out));
  // None of the four refusals touched the output of the earlier read.
  EXPECT_EQ(out, "map");
  ww::App::Get().assetsDir = saved;
}

}  // namespace
