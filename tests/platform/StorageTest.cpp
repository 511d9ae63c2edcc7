// Atomic file writes, the settings store and finding the game's directories.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ScratchDir.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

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
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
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
  std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(ww::WriteFileAtomic(path, "a much longer first version of the file"));
  ASSERT_TRUE(ww::WriteFileAtomic(path, bytes));
  EXPECT_EQ(Slurp(path), bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.str()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, AFailedWriteKeepsTheOldFile) {
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  ASSERT_TRUE(ww::WriteFileAtomic(path, "old"));

  // The temporary cannot be made (its name is taken by a directory).
  fs::create_directory(path + ".tmp");
  std::string error;
  EXPECT_FALSE(ww::WriteFileAtomic(path, "new", &error));
  EXPECT_NE(error.find(path + ".tmp"), std::string::npos) << error;
  EXPECT_EQ(Slurp(path), "old");
  fs::remove(path + ".tmp");

  // The target is a directory: the rename fails, the directory and its content stay.
  std::string asDir = dir / "taken";
  fs::create_directory(asDir);
  WriteRaw(asDir + "/inside", "x");
  error.clear();
  EXPECT_FALSE(ww::WriteFileAtomic(asDir, "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Slurp(asDir + "/inside"), "x");
  EXPECT_FALSE(ww::FileExists(asDir + ".tmp"));

  // The directory does not exist.
  EXPECT_FALSE(ww::WriteFileAtomic(dir / "missing/myinfo.txt", "new", &error));
}

TEST(WriteFileAtomic, ADirectoryWithoutWriteAccessKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  ScratchDir dir;
  std::string path = dir / "myinfo.txt";
  ASSERT_TRUE(ww::WriteFileAtomic(path, "old"));
  fs::permissions(dir.str(), fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(ww::WriteFileAtomic(path, "new", &error));
  EXPECT_FALSE(error.empty());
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
  EXPECT_TRUE(ww::FileExists(dir.str()));
  WriteRaw(dir / "empty", "");
  EXPECT_TRUE(ww::ReadFile(dir / "empty", out));
  EXPECT_EQ(out, "");
}

TEST(SettingsStore, KeepsIntsAcrossRunsOnlyAfterFlush) {
  ScratchDir dir;
  std::string path = dir / "settings.json";
  {
    ww::SettingsStore s(path);
    EXPECT_FALSE(s.HasKey("language"));
    EXPECT_EQ(s.GetInt("language", -1), -1);
    s.SetInt("language", 3);
    s.SetInt("BG", 2);
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
    EXPECT_EQ(s.GetInt("language"), 3);
    EXPECT_FALSE(ww::FileExists(path));
    ASSERT_TRUE(s.Flush());
    s.SetInt("BG", 4);  // never flushed
  }
  ww::SettingsStore again(path);
  EXPECT_EQ(again.GetInt("language"), 3);
  EXPECT_EQ(again.GetInt("BG"), 2);
  EXPECT_FALSE(again.HasKey("gone"));
}

TEST(SettingsStore, ABadFileIsLoggedAndIgnored) {
  ScratchDir dir;
  struct Case {
    std::string text;
    int language;  // what survives
  } cases[] = {
      {"{ not json", -1},
      {"[1, 2]", -1},
      {R"({"language": "two", "BG": 1.5, "big": 99999999999, "ok": 7})", -1},
  };
  for (const auto& c : cases) {
    std::string path = dir / "settings.json";
    WriteRaw(path, c.text);
    ww::Log::ClearCaptured();
    ww::SettingsStore s(path);
    EXPECT_FALSE(ww::Log::Captured().empty()) << c.text;
    EXPECT_EQ(s.GetInt("language", -1), c.language);
    EXPECT_FALSE(s.HasKey("BG"));
    s.SetInt("language", 1);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(ww::SettingsStore(path).GetInt("language"), 1);
  }
  WriteRaw(dir / "settings.json", R"({"language": "two", "ok": 7})");
  EXPECT_EQ(ww::SettingsStore(dir / "settings.json").GetInt("ok"), 7);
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
  WriteRaw(dir / "secret", "no");
  EnvVar assets("WW_ASSETS", (dir / "assets").c_str());
  std::string out;
  std::string saved = ww::App::Get().assetsDir;
  ww::App::Get().assetsDir.clear();  // unset: found through WW_ASSETS
  EXPECT_TRUE(ww::ReadResource("Map/0.json", out));
  EXPECT_EQ(out, "map");
  EXPECT_FALSE(ww::ReadResource("../secret", out));
  EXPECT_FALSE(ww::ReadResource("Map/../../secret", out));
  EXPECT_FALSE(ww::ReadResource((dir / "secret"), out));
  EXPECT_FALSE(ww::ReadResource("Map/1.json", out));
  EXPECT_EQ(out, "map");
  ww::App::Get().assetsDir = saved;
}

}  // namespace
