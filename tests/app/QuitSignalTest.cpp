// SIGTERM and SIGINT, as a phone's system or a terminal sends them, end the real program as
// its own quit does: the record is saved, then it exits with 128 + the signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "ScratchDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program is built beside the test programs.
std::string Program() { return (fs::read_symlink("/proc/self/exe").parent_path() / "whiskerwall").string(); }

// The program with its standard input and output on pipes.
struct Child {
  pid_t pid = -1;
  int in = -1, out = -1;

  explicit Child(const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<std::string> all{Program()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in = toChild[1];
    out = fromChild[0];
  }
  ~Child() {
    if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
  }
  void Send(const std::string& text) const { ASSERT_EQ(::write(in, text.data(), text.size()), ssize_t(text.size())); }
  // Reads standard output until a whole line has come.
  std::string ReadLine() const {
    std::string line;
    char c;
    while (::read(out, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  int Wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WaitFor(const std::string& path) {
  for (int i = 0; i < 600 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fs::exists(path);
}

// Ended while it waits for its next script line, and while it runs frames.
TEST(QuitSignalTest, TheDriverSavesAndEnds) {
  for (int signal : {SIGTERM, SIGINT}) {
    for (const char* busy : {"", "wait 100000\n"}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (*busy ? ", during a wait" : ", waiting for a line"));
      ScratchDir dir;
      std::string save = dir / "myinfo.txt";
      Child game({"--headless", "--data-dir", dir.str(), "--now", "2026-12-23T12:00:00"});
      ASSERT_GT(game.pid, 0);
      game.Send("wait 2\ndump\n");
      ASSERT_NE(game.ReadLine().find("\"record\""), std::string::npos);
      game.Send(busy);
      // The file is there from the start; gone, it can come back only by the save on the signal.
      ASSERT_TRUE(fs::remove(save));
      ::kill(game.pid, signal);
      int status = game.Wait();
      ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
      EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
      EXPECT_TRUE(fs::exists(save));
    }
  }
}

// The window opens on the title scene, where no record is loaded yet: ended there, it
// exits as its own quit does and leaves the save of the last game exactly as it was.
TEST(QuitSignalTest, TheWindowOnTheTitleEndsAndKeepsTheLastSave) {
  ScratchDir dir;
  std::string save = dir / "myinfo.txt", settings = dir / "settings.json";
  {
    Child last({"--headless", "--data-dir", dir.str(), "--now", "2026-12-23T12:00:00"});
    ASSERT_GT(last.pid, 0);
    last.Send("wait 2\nquit\n");
    ASSERT_EQ(last.Wait(), 0);
  }
  std::string before = ReadAll(save);
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(fs::remove(settings));
  Child game({"--data-dir", dir.str(), "--now", "2026-12-23T13:00:00"});
  ASSERT_GT(game.pid, 0);
  ASSERT_TRUE(WaitFor(settings)) << "the window is up";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(game.pid, SIGTERM);
  int status = game.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_EQ(ReadAll(save), before);
}

}  // namespace
