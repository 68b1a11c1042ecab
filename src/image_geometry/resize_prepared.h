// The pieces of the prepared resizes that the tests reach
// directly: the destination offset of the centred members, and a hook that
// makes one of a call's blocks unobtainable.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace pictorel::geometry {

// The offset of one axis of a centred resize: size / 2 - trunc(centre),
// both divisions truncating toward zero. The centre is tested in double
// before it is converted: false for NaN or a centre whose truncation lies
// outside int; the subtraction is done in 64 bits, and an offset that does
// not fit an int is false too. (An offset outside the destination is the
// resize's to refuse.)
inline bool centredOffset(int size, double centre, int& offset) noexcept
{
    if (!(centre > -2147483649.0 && centre < 2147483648.0)) return false;  // NaN fails both
    const std::int64_t t = static_cast<std::int64_t>(std::trunc(centre));
    const std::int64_t o = static_cast<std::int64_t>(size / 2) - t;
    if (o < std::numeric_limits<int>::min() || o > std::numeric_limits<int>::max()) return false;
    offset = static_cast<int>(o);
    return true;
}

namespace testing {
// While n > 0, the n-th block that each prepared resize
// obtains (1 the first, in the order the members obtain them) comes back
// null; 0 turns the hook off.
void setResizeBlockFailure(int n) noexcept;
// How many blocks the prepared resizes have asked for so far.
int resizeBlocksRequested() noexcept;
}  // namespace testing

}  // namespace pictorel::geometry
