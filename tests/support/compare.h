// Exact comparisons of the records the tests handle.
#pragma once

#include <cstring>
#include <ostream>

#include <pictorel/Complex32f.h>

#include "platform/types.h"

// Bitwise equality: the kernels are required to give the same bits.
inline bool operator==(const Ipp32fc& a, const Ipp32fc& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool operator==(const Complex32f& a, const Complex32f& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline std::ostream& operator<<(std::ostream& os, const Ipp32fc& v) { return os << '(' << v.re << ", " << v.im << ')'; }
inline std::ostream& operator<<(std::ostream& os, const Complex32f& v) { return os << '(' << v.re << ", " << v.im << ')'; }
