// Mistakes on the driver's command line and in its script lines: each ends the run with a
// message saying what is wrong and status 2 (3 for a command that cannot be carried out),
// never with a number taken some odd way or a silent nothing.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "ScratchDir.h"
#include "app/CommandLine.h"

namespace {

// The program's name goes in front so that the arguments under test begin at index 1, as in a real
// argv. The pointers are taken only after that insert, which can move the strings, and they point
// into this function's own copy of the list, so they hold until the call returns.
CommandLine Read(std::vector<std::string> args) {
  args.insert(args.begin(), "whiskerwall");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return ReadCommandLine(int(argv.size()), argv.data());
}

TEST(CommandLineTest, EveryMistakeIsSaidAndEndsWithStatusTwo) {
  ScratchDir dir;
  // A regular file serves two cases: given as the data folder it is no directory, and a folder
  // below it cannot be created because its parent is a file.
  std::ofstream(dir / "afile") << "x";
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--size", "5"}, "--size"},
      {{"--size", "wide"}, "--size"},
      {{"--seed", "-1x"}, "--seed"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
      {{"--seed", ""}, "--seed takes a whole number"},
      {{"--now", ""}, "--now needs a real date and time"},
      {{"--data-dir", ""}, "--data-dir needs a directory"},
      {{"--now"}, "--now"},
      {{"--now", "+026-01-01T10:00:00"}, "--now needs a real date and time"},
      {{"--now", "2026-02-30T10:00:00"}, "--now needs a real date and time"},
      {{"--now", "2026-1-01T10:00:00"}, "--now needs a real date and time"},
      {{"--now", "2026-01-01T10:00:00Z"}, "--now needs a real date and time"},
      {{"--device-language", "Klingon"}, "--device-language takes one of English, Korean"},
      {{"--data-dir", dir / "afile"}, "is not a directory"},
      {{"--data-dir", dir / "afile/below"}, "cannot be made"},
      {{"--script", "x.txt"}, "--script needs --headless"},
      {{"--frames", "0"}, "--frames"},
      {{"--headless", "--frames", "3"}, "--frames is for the window"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    CommandLine line = Read(c.args);
    // Stops the test here, since reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(line.exitNow.has_value()) << shown;
    EXPECT_EQ(*line.exitNow, 2) << shown;
    EXPECT_NE(line.message.find(c.says), std::string::npos) << shown << "-> " << line.message;
  }
}

TEST(CommandLineTest, SoundOptionsAreTakenAsTheySay) {
  ScratchDir dir;
  // Neither "new" nor "new/dir" exists yet, so reading the line has to create both levels.
  CommandLine line = Read({"--headless", "--data-dir", dir / "new/dir", "--now", "2026-12-23T06:45:12", "--seed", "9",
                           "--device-language", "German", "--size", "270"});
  ASSERT_FALSE(line.exitNow.has_value()) << line.message;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "new/dir"));
  EXPECT_EQ(line.options.now->ToString(), "2026-12-23 06:45:12");
  EXPECT_EQ(*line.options.seed, 9u);
  // The largest 64-bit value, 2^64 - 1, is still taken; one more is refused in the cases above.
  EXPECT_EQ(*Read({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
  EXPECT_EQ(line.options.deviceLanguage, "German");
  // The height follows from the width: 270 * 16 / 9 = 480.
  EXPECT_EQ(line.options.height, 480);
}

class DriverErrorsTest : public GameFixture {
 protected:
  // The status the line ends the run with, or -1 when the run goes on.
  int Run(const std::string& line) {
    // Each line gets a new Driver, so whatever lasts from one line to the next, such as the clock
    // and the scene, lives in the runner.
    Driver driver(*runner);
    int status = -1;
    return driver.Execute(line, 1, &status) ? -1 : status;
  }
};

TEST_F(DriverErrorsTest, NumbersOutsideWhatACommandCanDoAreMistakes) {
  StartGame({2026, 12, 23, 12, 0, 0});
  for (const char* line : {"wait 1e300", "wait 1000001", "wait -1", "wait nan", "clock advance 1e13",
                           "clock advance -1e13", "clock advance 2.6e11", "touch down 1e300 5", "touch up 5 -1e39",
                           "frames 1e3", "clock set +026-01-01T10:00:00"}) {
    // Exact equality is meant: a single frame would already move the scene's time.
    double before = scene().time.time;
    EXPECT_EQ(Run(line), 2) << line;
    EXPECT_EQ(scene().time.time, before) << line << ": no frames run";
  }
  // Checked once after the loop, so no refused line, "clock set" included, may have moved the
  // clock.
  EXPECT_EQ(runner->manualClock()->Now().ToString(), "2026-12-23 12:00:00");
  EXPECT_EQ(Run("clock advance 3600"), -1);
  EXPECT_EQ(runner->manualClock()->Now().ToString(), "2026-12-23 13:00:00");
  EXPECT_EQ(Run("wait 0.5"), -1);
  // The tolerance is a little over one 1/60 s frame. Landing near 0.5 also shows that advancing
  // the clock by an hour added nothing to the scene's time.
  EXPECT_NEAR(scene().time.time, 0.5, 0.02);
}

TEST_F(DriverErrorsTest, AScreenshotReplacesOnlyARegularFile) {
  StartGame();
  ScratchDir dir;
  // Opening a pipe for writing normally blocks until a reader comes, so a screenshot that simply
  // opened its path could hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::ofstream(dir / "target") << "keep";
  // Writing through the link would change "target", and renaming over it would destroy the link;
  // the checks below cover both.
  std::filesystem::create_symlink(dir / "target", dir / "link");
  std::filesystem::create_directory(dir / "folder");
  for (const char* name : {"fifo", "link", "folder"}) { EXPECT_EQ(Run("screenshot " + (dir / name)), 3) << name; }
  EXPECT_EQ(std::filesystem::status(dir / "fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  std::ifstream kept(dir / "target");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");

  std::ofstream(dir / "old.png") << "an old picture";
  EXPECT_EQ(Run("screenshot " + (dir / "old.png")), -1);
  // The old text is 14 bytes long, so a size above 1000 means new content took its place.
  EXPECT_GT(std::filesystem::file_size(dir / "old.png"), 1000u);
}

}  // namespace
