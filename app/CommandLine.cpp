/*
 * Turns the program's arguments into run options, or into an exit code with a message. CLI11
 * splits the arguments and checks plain ranges; the seed and the clock arrive as text and go
 * through stricter parsers afterwards, followed by checks on options that depend on each other.
 * The first mistake ends the reading with code 2, while a request for help ends it with CLI11's
 * success code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

#include "core/TextManager.h"

namespace {

std::string LanguageList() {
  std::string names;
  for (int i = 0; i < kLanguageCount; ++i) names += (i ? ", " : "") + std::string(LanguageName(Language(i)));
  return names;
}

bool CheckDataDir(const std::string& dir, std::string* why) {
  namespace fs = std::filesystem;
  // The error_code overloads report through ec instead of throwing, so a bad path ends as a
  // message.
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    *why = "--data-dir " + dir + " is not a directory";
    return false;
  }
  fs::create_directories(dir, ec);
  // Asks the disk again rather than using create_directories' result, which is false for a
  // directory that already exists.
  if (!fs::is_directory(dir, ec)) {
    *why = "--data-dir " + dir + " cannot be made" + (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

// Digits only: a sign or a number past 64 bits would otherwise wrap to some other seed.
bool ParseSeed(const std::string& s, uint64_t& out) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
  return err == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool ParseIsoDateTime(const std::string& s, ww::DateTime& out) {
  static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
  if (s.size() != sizeof kShape - 1) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    bool digit = s[i] >= '0' && s[i] <= '9';
    if (kShape[i] == 'd' ? !digit : s[i] != kShape[i]) return false;
  }
  // The shape check has left only digits in these places, so stoi cannot throw, and it reads 08 as
  // decimal 8.
  auto num = [&](size_t at, size_t n) { return std::stoi(s.substr(at, n)); };
  ww::DateTime t{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
  // The shape alone would accept month 13; out stays untouched unless this passes too.
  if (!t.IsValid()) return false;
  out = t;
  return true;
}

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  RunOptions& o = c.options;
  auto mistake = [&](const std::string& why) {
    c.exitNow = 2;
    c.message = why;
    return c;
  };

  CLI::App cli{"Whiskerwall: a merge-defence game with cats"};
  // Taken as text and converted after parsing, so the strict checks below decide what counts as a
  // seed or a date.
  std::string now, seed;
  cli.add_flag("--headless", o.headless, "Run without a window at 60 fixed steps a second, driven by a script");
  auto* dataDirOpt =
      cli.add_option("--data-dir", o.dataDir, "Persistent data directory (the save file is DIR/myinfo.txt)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source");
  auto* nowOpt = cli.add_option("--now", now, "Device clock at start, YYYY-MM-DDTHH:MM:SS (local time)");
  cli.add_option("--device-language", o.deviceLanguage, "Device language: " + LanguageList() + " (English by default)");
  cli.add_option("--script", o.script, "Driver script (standard input when none is named)");
  cli.add_flag("--title", o.title, "With --headless: start on the title scene, as the window does");
  cli.add_flag("--dev", o.dev, "Show the developer buttons (jump stages, grant currency, open slots)");
  cli.add_flag("--store-down", o.storeDown, "Start with an in-app store whose set-up fails (until 'store ready')");
  cli.add_option("--size", o.width, "Window or picture width in pixels; the height follows 9:16")
      ->check(CLI::Range(90, 4320));
  cli.add_option("--frames", o.windowFrames, "Window: close (and save) after this many frames, for measuring start-up")
      ->check(CLI::Range(1, 1000000));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help comes as a parse error that succeeds; CLI11 prints the help itself.
    if (e.get_exit_code() == int(CLI::ExitCodes::Success)) {
      c.exitNow = cli.exit(e);
      return c;
    }
    return mistake(e.what());
  }

  // True when the option was given at all, so an empty value is refused and not ignored.
  if (*seedOpt) {
    uint64_t value = 0;
    if (!ParseSeed(seed, value))
      return mistake("--seed takes a whole number from 0 to 18446744073709551615, not " + seed);
    o.seed = value;
  }
  if (*nowOpt) {
    ww::DateTime t;
    if (!ParseIsoDateTime(now, t))
      return mistake("--now needs a real date and time as YYYY-MM-DDTHH:MM:SS, not " + now);
    o.now = t;
  }
  // Checked even when the option is absent, so the default in RunOptions must be a known name too.
  if (!LanguageFromName(o.deviceLanguage))
    return mistake("--device-language takes one of " + LanguageList() + ", not " + o.deviceLanguage);
  // Multiplied before dividing: a width of 1080 gives 17280 / 9 = 1920, whereas 16 / 9 alone is 1
  // in integers.
  o.height = o.width * 16 / 9;
  if (!o.script.empty() && !o.headless) return mistake("--script needs --headless");
  if (o.windowFrames && o.headless) return mistake("--frames is for the window; a script counts its own frames");
  std::string why;
  // An empty name would quietly fall back on the player's own data directory.
  if (*dataDirOpt && o.dataDir.empty()) return mistake("--data-dir needs a directory");
  // Last of the checks because it creates the directory: a command line refused above leaves no
  // new folder behind.
  if (!o.dataDir.empty() && !CheckDataDir(o.dataDir, &why)) return mistake(why);
  return c;
}
