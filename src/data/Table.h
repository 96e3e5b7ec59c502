/*
 * Stores a table in one flat array inside the object and turns a list of indexes into a position
 * in it. The call operators and [] check each index before using it; unchecked goes straight to
 * the position. The first index runs fastest, so cells that differ only in it by one lie side by
 * side. Indexes start at 0, so a table for numbers 1 to 400 needs extent 401.
 */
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
  [[gnu::always_inline]] T& operator()(I... idx) {
    static_assert(sizeof...(I) == kRank, "wrong number of indexes");
    check(static_cast<int>(idx)...);
    return data_[plainOffset(static_cast<std::size_t>(idx)...)];
  }
  template <typename... I>
  [[gnu::always_inline]] const T& operator()(I... idx) const {
    static_assert(sizeof...(I) == kRank, "wrong number of indexes");
    check(static_cast<int>(idx)...);
    return data_[plainOffset(static_cast<std::size_t>(idx)...)];
  }
  // One-dimensional tables may also be indexed with [].
  T& operator[](int i) {
    static_assert(kRank == 1, "use (i, j, ...) on tables of more than one dimension");
    check(i);
    return data_[static_cast<std::size_t>(i)];
  }
  const T& operator[](int i) const {
    static_assert(kRank == 1, "use (i, j, ...) on tables of more than one dimension");
    check(i);
    return data_[static_cast<std::size_t>(i)];
  }

  // Access without the range check, for hot loops whose indexes were
  // checked beforehand.
  template <typename... I>
  [[gnu::always_inline]] T& unchecked(I... idx) {
    // Each index must already lie within its extent; inRange can test that.
    return data_[plainOffset(static_cast<std::size_t>(idx)...)];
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
  template <typename... Rest>
  static constexpr std::size_t plainOffset(std::size_t first, Rest... rest) {
    if constexpr (sizeof...(Rest) == 0) {
      return first;
    } else {
      constexpr int dim = kRank - static_cast<int>(sizeof...(Rest)) - 1;
      // In a 401 by 10 table, (5, 2) gives 5 + 401 * 2 = 807.
      return first + static_cast<std::size_t>(kExtents[dim]) * plainOffset(rest...);
    }
  }
  template <typename... Rest>
  [[gnu::always_inline]] static void check(int first, Rest... rest) {
    constexpr int dim = kRank - static_cast<int>(sizeof...(Rest)) - 1;
    // The cast turns -1 into a huge unsigned number, so one comparison catches both ends. Each
    // dimension needs its own check: (401, 0) in a 401 by 10 table would otherwise land on (0, 1).
    if (static_cast<unsigned>(first) >= static_cast<unsigned>(kExtents[dim])) [[unlikely]]
      outOfRange(first, kExtents[dim]);
    if constexpr (sizeof...(Rest) > 0) check(rest...);
  }
  [[noreturn]] [[gnu::cold]] [[gnu::noinline]] static void outOfRange(int index, int extent) {
    throw std::out_of_range("table index " + std::to_string(index) + " outside 0.." + std::to_string(extent - 1));
  }
  // The braces start numbers at 0 and strings empty.
  std::array<T, kSize> data_{};
};

}  // namespace kalv
