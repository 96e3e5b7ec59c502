#pragma once
// A shared list of sort keys. Keys live at 1..count; element 0 is never used.
// The list grows to fit when more keys are added than its nominal capacity.

#include <string>
#include <vector>

namespace kalv {

class SortList {
 public:
  explicit SortList(int capacity) : keys_(static_cast<std::size_t>(capacity) + 1) {}

  void clear() {
    for (auto& k : keys_) k.clear();
    count = 0;
  }
  void add(std::string key) {
    ++count;
    if (static_cast<std::size_t>(count) >= keys_.size()) keys_.resize(static_cast<std::size_t>(count) + 1);
    keys_[static_cast<std::size_t>(count)] = std::move(key);
  }
  std::string& operator[](int i) { return keys_.at(static_cast<std::size_t>(i)); }
  const std::string& operator[](int i) const { return keys_.at(static_cast<std::size_t>(i)); }
  int capacity() const { return static_cast<int>(keys_.size()) - 1; }
  // Sets the count, growing the list if needed.
  void setCount(int n) {
    count = n;
    if (n >= 0 && static_cast<std::size_t>(n) >= keys_.size()) keys_.resize(static_cast<std::size_t>(n) + 1);
  }
  // Stable ascending sort of 1..count by character codes.
  void sortAscending();
  // Stable descending sort of 1..count.
  void sortDescending();
  // The item number held in the last three characters of key i.
  int itemNumber(int i) const;

  int count = 0;

 private:
  std::vector<std::string> keys_;
};

}  // namespace kalv
