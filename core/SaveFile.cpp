// Reading and writing the save file itself.
#include "core/SaveFile.h"

#include "platform/Base64.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Utf8.h"

namespace {

std::string_view TrimSpace(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Moves an unreadable save out of the way under a name stamped with the time it was
// found, so the new record that replaces it does not destroy what the player had.
void KeepAside(const std::string& path, const ww::DateTime& now, const std::string& reason) {
  std::string aside = ww::AsideName(path, now);
  std::string error;
  if (ww::RenameFile(path, aside, &error)) {
    ww::Log::Error("Save file " + path + " could not be loaded (" + reason + "); kept as " + aside +
                   ", starting a new record.");
  } else {
    ww::Log::Error("Save file " + path + " could not be loaded (" + reason + ") nor kept aside (" + error +
                   "); starting a new record.");
  }
}

// A save that loaded only with repairs is copied aside as it was: the next save overwrites it
// with what could be read, and whatever the repairs could not know must not be gone for good.
void KeepCopy(const std::string& path, const std::string& text, const ww::DateTime& now) {
  std::string aside = ww::AsideName(path, now);
  std::string error;
  if (ww::WriteFileAtomic(aside, text, &error)) {
    ww::Log::Error("Save file " + path + " was repaired while loading; the file as it was is kept as " + aside + ".");
  } else {
    ww::Log::Error("Save file " + path + " was repaired while loading; the file as it was could not be kept (" + error +
                   ").");
  }
}

}  // namespace

std::string EncodeSave(const MyInfo& record) { return ww::Base64::Encode(MyInfoToJsonText(record)); }

bool DecodeSave(const std::string& fileText, MyInfo& out, std::string* error, SaveRepairs* repairs) {
  std::string bytes;
  if (!ww::Base64::Decode(TrimSpace(fileText), bytes)) {
    if (error) *error = "the text is not Base64";
    return false;
  }
  if (!ww::Utf8::IsValid(bytes)) {
    if (error) *error = "the decoded bytes are not UTF-8";
    return false;
  }
  ww::Json doc;
  std::string parseError;
  if (!ww::ParseJson(bytes, doc, &parseError)) {
    if (error) *error = "the JSON cannot be parsed: " + parseError;
    return false;
  }
  return MyInfoFromJson(doc, out, error, repairs);
}

bool Save(const MyInfo& record, const std::string& path) {
  std::string text, error;
  try {
    text = EncodeSave(record);
  } catch (const std::exception& e) {
    ww::Log::Error(std::string("Save failed: ") + e.what());
    return false;
  }
  if (!ww::WriteFileIfChanged(path, text, &error)) {
    ww::Log::Error("Save failed: " + error);
    return false;
  }
  return true;
}

LoadOutcome ReadSave(const std::string& path, MyInfo& out, const LoadContext& context, SaveRepairs* repairs) {
  if (!ww::FileExists(path)) return LoadOutcome::NoFile;
  SaveRepairs unused;
  SaveRepairs& notes = repairs ? *repairs : unused;
  std::string text, error;
  MyInfo loaded;
  if (!ww::ReadFile(path, text, &error)) {
    error = "it cannot be read: " + error;
  } else {
    DecodeSave(text, loaded, &error, &notes);
  }
  if (!error.empty()) {
    KeepAside(path, context.now, error);
    return LoadOutcome::Unreadable;
  }
  RepairRecord(loaded, context, &notes);
  if (notes.Any()) KeepCopy(path, text, context.now);
  out = std::move(loaded);
  return LoadOutcome::Loaded;
}

LoadOutcome ReadSave(const std::string& path, MyInfo& out, const ww::DateTime& now) {
  LoadContext context;
  context.now = now;
  return ReadSave(path, out, context);
}
