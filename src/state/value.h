// A cell of the game state: unset, or a value of its kind. Unset reads as 0 or "",
// and is kept apart from a set 0 only so that the save file can write it back as an empty item.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace hk {

// Storing a real into an integer cell takes the nearest whole number, halves to the even neighbour.
inline int64_t RoundHalfEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

// A number a cell takes: arithmetic, or one of the state's named values.
template <class U>
concept CellNumber = std::is_arithmetic_v<U> || std::is_enum_v<U>;

template <class T>
class Value {
 public:
  Value() = default;
  template <CellNumber U>
  Value(U u) { *this = u; }

  template <CellNumber U>
  Value& operator=(U u) {
    if constexpr (std::is_integral_v<T> && std::is_floating_point_v<U>)
      v_ = RoundHalfEven(static_cast<double>(u));
    else
      v_ = static_cast<T>(u);
    set_ = true;
    return *this;
  }

  operator T() const { return v_; }
  T get() const { return v_; }
  bool isSet() const { return set_; }
  void unset() { v_ = T{}; set_ = false; }

  template <class U> requires std::is_arithmetic_v<U>
  Value& operator+=(U d) { return *this = v_ + d; }
  template <class U> requires std::is_arithmetic_v<U>
  Value& operator-=(U d) { return *this = v_ - d; }
  template <class U> requires std::is_arithmetic_v<U>
  Value& operator*=(U d) { return *this = v_ * d; }
  // Cell to cell arithmetic reads the other cell's value (unset reads as 0).
  template <class U>
  Value& operator+=(const Value<U>& d) { return *this += d.get(); }
  template <class U>
  Value& operator-=(const Value<U>& d) { return *this -= d.get(); }
  template <class U>
  Value& operator*=(const Value<U>& d) { return *this *= d.get(); }
  Value& operator++() { return *this = v_ + 1; }
  Value& operator--() { return *this = v_ - 1; }
  T operator++(int) { T old = v_; *this = v_ + 1; return old; }
  T operator--(int) { T old = v_; *this = v_ - 1; return old; }

  bool operator==(const Value& o) const = default;  // unset and set 0 differ: the file shows it
  template <CellNumber U>
  friend bool operator==(const Value& a, U b) {
    if constexpr (std::is_enum_v<U>)
      return a.v_ == static_cast<T>(b);
    else
      return a.v_ == b;
  }

 private:
  T v_{};
  bool set_ = false;
};

using IntField = Value<int64_t>;
using RealField = Value<double>;

// A text cell (UTF-8 in memory).
class TextField {
 public:
  TextField() = default;
  TextField(std::string s) : v_(std::move(s)), set_(true) {}
  TextField(const char* s) : v_(s), set_(true) {}
  TextField& operator=(std::string s) { v_ = std::move(s); set_ = true; return *this; }
  TextField& operator=(const char* s) { v_ = s; set_ = true; return *this; }

  operator const std::string&() const { return v_; }
  const std::string& str() const { return v_; }
  const char* c_str() const { return v_.c_str(); }
  bool empty() const { return v_.empty(); }
  bool isSet() const { return set_; }
  void unset() { v_.clear(); set_ = false; }

  friend bool operator==(const TextField& a, std::string_view b) { return a.v_ == b; }
  // Exact overloads, so that comparing with a literal or a std::string is not ambiguous.
  friend bool operator==(const TextField& a, const char* b) { return a.v_ == b; }
  friend bool operator==(const TextField& a, const std::string& b) { return a.v_ == b; }
  bool operator==(const TextField& o) const = default;

 private:
  std::string v_;
  bool set_ = false;
};

inline std::string operator+(const TextField& a, std::string_view b) { return a.str() + std::string(b); }
inline std::string operator+(std::string_view a, const TextField& b) { return std::string(a) + b.str(); }

}  // namespace hk
