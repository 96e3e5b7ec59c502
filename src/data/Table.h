#pragma once
// Fixed-size tables of the tournament, addressed by their natural indexes
// (team, round, slot, ...). Every access is range-checked: an index outside
// the table throws std::out_of_range instead of touching other memory.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kalv {

template <typename T, int... Extents>
class Table {
 public:
  static constexpr int kRank = sizeof...(Extents);
  static constexpr std::size_t kSize = (static_cast<std::size_t>(Extents) * ...);
  static constexpr std::array<int, kRank> kExtents{Extents...};

  template <typename... I>
  T& operator()(I... idx) {
    static_assert(sizeof...(I) == kRank, "wrong number of indexes");
    return data_[offset({static_cast<int>(idx)...})];
  }
  template <typename... I>
  const T& operator()(I... idx) const {
    static_assert(sizeof...(I) == kRank, "wrong number of indexes");
    return data_[offset({static_cast<int>(idx)...})];
  }
  // One-dimensional tables may also be indexed with [].
  T& operator[](int i) {
    static_assert(kRank == 1, "use (i, j, ...) on tables of more than one dimension");
    return data_[offset({i})];
  }
  const T& operator[](int i) const {
    static_assert(kRank == 1, "use (i, j, ...) on tables of more than one dimension");
    return data_[offset({i})];
  }

  // Access without the range check, for hot loops whose indexes were
  // checked beforehand.
  template <typename... I>
  T& unchecked(I... idx) {
    const std::array<int, kRank> a{static_cast<int>(idx)...};
    std::size_t off = 0, stride = 1;
    for (int d = 0; d < kRank; ++d) {
      off += static_cast<std::size_t>(a[d]) * stride;
      stride *= static_cast<std::size_t>(kExtents[d]);
    }
    return data_[off];
  }

  static constexpr int extent(int dim) { return kExtents[dim]; }
  static bool inRange(std::array<int, kRank> idx) {
    for (int d = 0; d < kRank; ++d)
      if (idx[d] < 0 || idx[d] >= kExtents[d]) return false;
    return true;
  }

  void fill(const T& v) { data_.fill(v); }
  bool operator==(const Table&) const = default;

 private:
  [[noreturn]] [[gnu::cold]] [[gnu::noinline]] static void outOfRange(int index, int extent) {
    throw std::out_of_range("table index " + std::to_string(index) + " outside 0.." + std::to_string(extent - 1));
  }
  // First index varies fastest.
  static std::size_t offset(const std::array<int, kRank>& idx) {
    std::size_t off = 0, stride = 1;
    for (int d = 0; d < kRank; ++d) {
      if (static_cast<unsigned>(idx[d]) >= static_cast<unsigned>(kExtents[d])) [[unlikely]]
        outOfRange(idx[d], kExtents[d]);
      off += static_cast<std::size_t>(idx[d]) * stride;
      stride *= static_cast<std::size_t>(kExtents[d]);
    }
    return off;
  }
  std::array<T, kSize> data_{};
};

}  // namespace kalv
