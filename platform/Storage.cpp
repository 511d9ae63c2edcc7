/*
 * Reads and writes whole files, finds the data and asset directories, and keeps integer settings
 * in a JSON file. Writes go to a temporary file that is renamed over the target, so a reader sees
 * the old content or the new, not a mixture. SettingsStore loads once in its constructor, changes
 * values in memory, and writes them back through Flush. Settings it cannot use are logged and,
 * where possible, kept under another name before a later Flush can replace them.
 */
#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/App.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace ww {
namespace {

std::function<void(const std::string&)>& FileWrittenHook() {
  // Built on first use, so a hook can be set during static initialisation of another file.
  static std::function<void(const std::string&)> hook;
  return hook;
}

std::string Reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

// Assigns out only after the whole file was read, so a failure leaves the caller's string as it
// was.
bool ReadFile(const std::string& path, std::string& out, std::string* error) {
  auto fail = [&](const std::string& why, int fd) {
    if (fd >= 0) ::close(fd);
    if (error) *error = why;
    return false;
  };
  // Without O_NONBLOCK a FIFO would hold the open until someone writes to it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fail(std::strerror(errno), -1);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno), fd);
  // Asked of the open descriptor, not the path, so the answer is about the very file being read.
  if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file", fd);
  std::string bytes;
  // The size is only a hint; the loop reads to the end, whatever the file's length turns out to
  // be.
  bytes.reserve(size_t(st.st_size));
  char buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno), fd);
    if (n == 0) break;
    bytes.append(buf, size_t(n));
  }
  ::close(fd);
  out = std::move(bytes);
  return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error) {
  // O_EXCL under mkostemp: the name is new, so it is no link to follow and no directory or
  // FIFO of anyone's making.
  std::string temp = path + ".tmp-XXXXXX";
  // The error number is passed by value because close and unlink may overwrite errno.
  auto fail = [&](const std::string& what, const std::string& where, int err, int fd) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    if (error) *error = Reason(what, where, err);
    return false;
  };

  // Replaces the X's in temp with the name chosen. The file lies beside the target because rename
  // cannot cross file systems.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    if (error) *error = Reason("cannot create a temporary file beside", path, err);
    return false;  // nothing was made, nothing to remove
  }
  // mkostemp makes the file private; the game's files have always been readable by others.
  ::fchmod(fd, 0644);
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write", temp, errno, fd);
    }
    // A write may take only part: 60 of 100 bytes leaves 40 to send from p + 60.
    p += n;
    left -= size_t(n);
  }
  // Flushed before the rename, or a crash could leave the final name on data that never reached
  // the disk.
  if (::fsync(fd) != 0) return fail("cannot flush", temp, errno, fd);
  // On Linux the descriptor is released even when close fails, so fail gets -1 and does not close
  // it twice.
  if (::close(fd) != 0) return fail("cannot close", temp, errno, -1);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace", path, errno, -1);

  // Make the rename itself durable; the data is already safe, so a failure here is ignored.
  std::string dir = fs::path(path).parent_path().string();
  int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  if (FileWrittenHook()) FileWrittenHook()(path);
  return true;
}

bool WriteFileIfChanged(const std::string& path, std::string_view data, std::string* error) {
  std::string old;
  // A file that is missing or unreadable counts as changed. Equal content skips the write, and
  // with it the hook.
  if (ReadFile(path, old) && old == data) return true;
  return WriteFileAtomic(path, data, error);
}

void OnFileWritten(std::function<void(const std::string& path)> hook) { FileWrittenHook() = std::move(hook); }

std::string AsideName(const std::string& path, const DateTime& when) {
  std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", when.year, when.month, when.day, when.hour,
                                  when.minute, when.second);
  std::string aside = path + ".bad-" + stamp;
  // Renaming would replace an existing file, so a taken name gets -2, then -3, until one is free.
  for (int n = 2; FileExists(aside); ++n) aside = path + ".bad-" + stamp + "-" + std::to_string(n);
  return aside;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // Looks at the link, not its target, so a dangling link still counts as a taken name.
  return fs::exists(fs::symlink_status(path, ec)) && !ec;
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (error) *error = Reason("cannot move", from + " to " + to, errno);
  return false;
}

std::string DefaultDataDir() {
  std::string base;
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    base = ".";
  }
  std::string dir = base + "/whiskerwall";
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The path is returned even so; later writes there report their own errors.
  if (ec) Log::Error("Cannot create the data directory " + dir + ": " + ec.message());
  return dir;
}

std::string AssetsDir() {
  if (const char* env = std::getenv("WW_ASSETS"); env && *env) {
    if (IsDirectory(env)) return env;
    Log::Error(std::string("WW_ASSETS is not a directory: ") + env);
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Climbs from the program's directory: for /opt/game/bin/ww it tries /opt/game/bin/assets,
    // /opt/game/assets, /opt/assets and /assets.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (IsDirectory((dir / "assets").string())) return (dir / "assets").string();
      // The root is its own parent, so without this the loop would not end.
      if (dir == dir.root_path()) break;
    }
  }
#ifdef WW_SOURCE_ASSETS
  if (IsDirectory(WW_SOURCE_ASSETS)) return WW_SOURCE_ASSETS;
#endif
  return "assets";
}

bool ReadResource(const std::string& relativePath, std::string& out) {
  fs::path rel(relativePath);
  bool escapes = relativePath.empty() || rel.is_absolute();
  // Compared part by part: "a..b" passes, while "a/../b" is refused even though it would stay
  // inside.
  for (const auto& part : rel) escapes |= part == "..";
  if (escapes) {
    Log::Error("Refused resource path outside the assets: " + relativePath);
    return false;
  }
  const std::string& configured = App::Get().assetsDir;
  std::string base = configured.empty() ? AssetsDir() : configured;
  return ReadFile(base + "/" + relativePath, out);
}

namespace {

DateTime Now() {
  if (DeviceClock* clock = App::Get().clock) return clock->Now();
  return SystemClock().Now();
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  // A missing file is no error: the store starts empty and callers get their defaults.
  if (path_.empty() || !FileExists(path_)) return;
  std::string text, error;
  Json doc;
  if (!ReadFile(path_, text, &error)) {
    error = "it cannot be read: " + error;
  } else if (!ParseJson(text, doc, &error)) {
    // error holds the parser's message
  } else if (!doc.is_object()) {
    error = "it does not hold a JSON object";
  }
  // From here a non-empty error is the sign of failure, whichever step set it.
  if (!error.empty()) {
    // Moved, not left for the next Flush to overwrite: it may still say what the player chose.
    std::string aside = AsideName(path_, Now()), why;
    if (RenameFile(path_, aside, &why))
      Log::Error("Settings file " + path_ + " ignored: " + error + "; kept as " + aside + ".");
    else
      Log::Error("Settings file " + path_ + " ignored: " + error + "; not kept aside (" + why + ").");
    return;
  }
  bool dropped = false;
  for (const auto& [key, value] : doc.items()) {
    bool isInt = value.is_number_integer() && value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX;
    // Unsigned values need their own test: 18446744073709551615 read as int64_t becomes -1 and
    // would pass the range check above.
    if (value.is_number_unsigned()) isInt = value.get<uint64_t>() <= uint64_t(INT_MAX);
    if (!isInt) {
      Log::Error("Settings file " + path_ + ": \"" + key + "\" is not an int; ignored.");
      dropped = true;
      continue;
    }
    values_[key] = value.get<int>();
  }
  if (dropped) {
    // A copy, not a move: the good keys stay loaded, and the next Flush writes the file without
    // the dropped ones.
    std::string aside = AsideName(path_, Now());
    if (WriteFileAtomic(aside, text)) Log::Error("Settings file " + path_ + " as it was is kept as " + aside + ".");
  }
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }
bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }
void SettingsStore::DeleteAll() { values_.clear(); }

bool SettingsStore::Flush() {
  if (path_.empty()) return true;
  // While held, true means only that the save was noted; Release does the writing.
  if (held_ > 0) {
    unflushed_ = true;
    return true;
  }
  Json doc = Json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  std::string error;
  // The replace handler swaps invalid UTF-8 in a key for a substitute character, where the default
  // would throw.
  if (!WriteFileIfChanged(path_, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", &error)) {
    Log::Error("Settings not saved: " + error);
    return false;
  }
  return true;
}

bool SettingsStore::Release() {
  // Holds nest: with two held and a Flush asked for, the first Release takes 2 to 1 and writes
  // nothing, and the second reaches 0 and saves once, however many flushes were asked for.
  if (held_ > 0) --held_;
  if (held_ > 0 || !unflushed_) return true;
  unflushed_ = false;
  return Flush();
}

}  // namespace ww
