// SPDX-License-Identifier: GPL-3.0-or-later
// A 64-bit FNV-1a digest of numbers and texts: tells cheaply whether what a picture is
// painted from has changed since the last time.
#pragma once

#include <cstddef>
#include <string>

class Digest {
 public:
  void Zahl(double v) { Mische(&v, sizeof v); }
  void Text(const std::string& t) { Mische(t.data(), t.size()); }
  unsigned long long Wert() const { return h_; }

 private:
  void Mische(const void* data, size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  unsigned long long h_ = 1469598103934665603ull;
};
