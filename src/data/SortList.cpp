#include "data/SortList.h"

#include <algorithm>

#include "data/Codec.h"

namespace kalv {

// Keys compare by character codes (std::string compares bytes as unsigned).
// A stable sort keeps keys that compare equal in the order they were added.
void SortList::sortAscending() {
  if (count <= 1) return;
  setCount(count);
  std::stable_sort(keys_.begin() + 1, keys_.begin() + 1 + count);
}

void SortList::sortDescending() {
  if (count <= 1) return;
  setCount(count);
  std::stable_sort(keys_.begin() + 1, keys_.begin() + 1 + count,
                   [](const std::string& a, const std::string& b) { return a > b; });
}

int SortList::itemNumber(int i) const {
  const std::string& k = (*this)[i];
  return ValInt(k.size() >= 3 ? std::string_view(k).substr(k.size() - 3) : std::string_view(k));
}

}  // namespace kalv
