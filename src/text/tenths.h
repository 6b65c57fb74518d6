// Points and scores as exact whole numbers of tenths, with their shortest decimal form.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace lq {

class Tenths {
 public:
  constexpr Tenths() = default;
  static constexpr Tenths FromTenths(int32_t tenths) { return Tenths(tenths); }
  static constexpr Tenths Whole(int32_t units) { return Tenths(units * 10); }

  constexpr int32_t Raw() const { return tenths_; }
  constexpr Tenths operator+(Tenths other) const { return Tenths(tenths_ + other.tenths_); }
  constexpr Tenths operator-(Tenths other) const { return Tenths(tenths_ - other.tenths_); }
  constexpr Tenths& operator+=(Tenths other) { tenths_ += other.tenths_; return *this; }
  constexpr Tenths& operator-=(Tenths other) { tenths_ -= other.tenths_; return *this; }
  constexpr auto operator<=>(const Tenths&) const = default;

 private:
  constexpr explicit Tenths(int32_t tenths) : tenths_(tenths) {}
  int32_t tenths_ = 0;
};

// Shortest decimal form: 5, 12.4, 0.4, -0.4.
std::string FormatTenths(Tenths value);

// Reads a decimal number ("12.4", " 5 ", "-0.4") to the nearest tenth; false when it is no number.
bool ParseTenths(const std::string& text, Tenths& value);

}  // namespace lq
