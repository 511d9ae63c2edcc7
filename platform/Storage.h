#pragma once
// Files the game keeps between runs (save, settings) and the read-only resources it ships.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace ww {

// Whole file as bytes; false when it cannot be opened or read, or is no regular file (a FIFO
// in its place is refused at once, not waited on), with the reason in `error` if given.
bool ReadFile(const std::string& path, std::string& out, std::string* error = nullptr);

// Writes a temporary file beside `path`, flushes it to the device and renames it over
// `path`, so a crash or a full disk never leaves half a file: on false the old file is
// still there, untouched, and `error` (if given) says what failed. The temporary file has a
// name of its own, made new (never a link or a file already there), so nothing left in the
// folder can block the write or redirect it.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

// WriteFileAtomic, except that a file already holding exactly these bytes is left alone
// (true, and no hook call): rewriting it would cost two flushes to the device for nothing.
bool WriteFileIfChanged(const std::string& path, std::string_view data, std::string* error = nullptr);

// Called after each file WriteFileAtomic put in place: a browser keeps files in memory and
// copies them to its lasting storage then. One hook; an empty one removes it.
void OnFileWritten(std::function<void(const std::string& path)> hook);

// Where a damaged file is kept so that what replaces it destroys nothing:
// "<path>.bad-YYYYMMDD-HHMMSS" for `when`, with "-2", "-3", ... added while that name is taken.
std::string AsideName(const std::string& path, const DateTime& when);

// Something (file or directory) exists at the path.
bool FileExists(const std::string& path);

// Moves a file; false with the reason when it cannot.
bool RenameFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// $XDG_DATA_HOME (or ~/.local/share) + "/whiskerwall", created if missing.
std::string DefaultDataDir();

// The assets/ directory: $WW_ASSETS, else an assets/ beside the executable or in one of
// its parent directories, else the source tree's assets/ the build was made from.
std::string AssetsDir();

// A resource by its path under assets/ (App::Get().assetsDir when set, else AssetsDir()).
// Paths that leave the assets directory (absolute, or with "..") are refused.
bool ReadResource(const std::string& relativePath, std::string& out);

// Named integers that outlive the run (the language, the chosen background). Changes stay
// in memory until Flush, which writes them as one JSON object atomically.
class SettingsStore {
 public:
  // Loads the file at `path` if there is one. A file that cannot be read as settings is
  // logged, moved aside (AsideName) and ignored; entries that are not ints are logged and
  // dropped, and the file as it was is copied aside. An empty path keeps settings in memory.
  explicit SettingsStore(std::string path = {});

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  bool Flush();  // false (and logged) when the file could not be written
  // While held, Flush only notes that the values are to be written, and Release writes them
  // once: building a scene sets several in a row (a new player's language, then its reset).
  void Hold() { ++held_; }
  bool Release();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, int> values_;
  int held_ = 0;
  bool unflushed_ = false;
};

}  // namespace ww
