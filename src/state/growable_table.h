// A table that grows when a row past its end is written. Reading past the end gives an unset row,
// so a rule sees the same "unset beyond the count" as in the fixed tables.
#pragma once

#include <cstddef>
#include <vector>

namespace hk {

template <class T>
class GrowableTable {
 public:
  // Far more rows than decades of play fill; an index from here on (a negative index taken as
  // unsigned among them) is refused.
  static constexpr size_t kMaxRows = size_t{1} << 16;

  // A refused index gets a scratch row: what is written there is dropped and the rows stay.
  T& operator[](size_t i) {
    if (i >= kMaxRows) {
      scratch_ = T{};
      return scratch_;
    }
    if (i >= rows_.size()) rows_.resize(i + 1);
    return rows_[i];
  }
  const T& operator[](size_t i) const {
    static const T unset{};
    return i < rows_.size() ? rows_[i] : unset;
  }
  size_t size() const { return rows_.size(); }  // rows ever touched; the count scalar says how many are used
  void clear() { rows_.clear(); }

  // Equal when every row is equal, rows never touched counting as unset.
  friend bool operator==(const GrowableTable& a, const GrowableTable& b) {
    const size_t n = a.size() > b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  }

 private:
  std::vector<T> rows_;
  T scratch_{};
};

}  // namespace hk
