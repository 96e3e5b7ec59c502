#pragma once
// What a refused upload must leave as it was: every file of the data folder,
// byte for byte, and every table the start-up load fills.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Support.h"
#include "data/Tournament.h"

namespace kalv::test {

class UploadSnapshot {
 public:
  explicit UploadSnapshot(const Tournament& t)
      : folder_(t.dataPath("")), files_(Files(folder_)), tables_(std::make_unique<DataTables>(t)) {}

  // Fails the test at every file and at the tables that differ from the snapshot.
  void expectUnchanged(const Tournament& t) const {
    const std::map<std::string, std::string> now = Files(folder_);
    EXPECT_EQ(now.size(), files_.size()) << "files were added to or removed from " << folder_;
    for (const auto& [name, bytes] : files_) {
      auto it = now.find(name);
      if (it == now.end()) {
        ADD_FAILURE() << name << " is gone";
        continue;
      }
      EXPECT_TRUE(it->second == bytes) << name << " was changed";
    }
    EXPECT_TRUE(static_cast<const DataTables&>(t) == *tables_) << "the tables in memory were changed";
  }

 private:
  static std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
      if (e.is_regular_file()) all[e.path().filename().string()] = fileBytes(e.path().string());
    return all;
  }

  std::string folder_;
  std::map<std::string, std::string> files_;
  std::unique_ptr<DataTables> tables_;
};

}  // namespace kalv::test
