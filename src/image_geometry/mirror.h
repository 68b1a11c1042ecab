// The mirror axis that a caller's flip code selects.
#pragma once

#include "platform/types.h"

namespace pictorel::geometry {

// Bits 0 and 1 both set: both axes; otherwise bit 0 set: rows reversed (the
// horizontal axis); otherwise each row reversed (the vertical axis). No
// other bit is read.
constexpr IppiAxis mirrorAxis(int flipCode) noexcept
{
    const unsigned bits = static_cast<unsigned>(flipCode) & 3u;
    if (bits == 3u) return ippAxsBoth;
    if (bits & 1u) return ippAxsHorizontal;
    return ippAxsVertical;
}

}  // namespace pictorel::geometry
