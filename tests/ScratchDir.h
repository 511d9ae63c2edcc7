/*
 * The constructor builds a path from the running test's suite, name and process id and starts it
 * empty; the destructor deletes it, so paths handed out as strings are good only while the object
 * lives.
 */
#pragma once
// A fresh directory per test under the system's temp directory, removed afterwards.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("ww_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid());
    // Parameterized tests carry slashes in their names, which would turn one directory into nested
    // ones.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    // A test may have taken permissions away; without the owner's rights back, the removal could
    // fail.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string operator/(const std::string& leaf) const { return (path_ / leaf).string(); }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};
