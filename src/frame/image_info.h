// The private descriptor of Movari::Lumetry::Image.
#pragma once

#include <atomic>
#include <cstddef>

#include <pictorel/Image.h>

namespace Movari::Lumetry {

// The seven fields the accessors read, in this order, then the count of the
// objects that share the descriptor (see frame/shared_block.h): it is
// released by the last of them.
struct ImageInfo {
    int width = 0;
    int height = 0;
    int stride = 0;
    int channels = 0;
    int pixelBytes = 0;
    int type = 0;
    unsigned char* data = nullptr;
    std::atomic<int> owners{1};
};

static_assert(offsetof(ImageInfo, width) == 0 && offsetof(ImageInfo, type) == 5 * sizeof(int) &&
                  offsetof(ImageInfo, data) == 6 * sizeof(int),
              "the descriptor's fields keep their order");

}  // namespace Movari::Lumetry
