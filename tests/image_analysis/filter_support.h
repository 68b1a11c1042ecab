// Support of the filter tests: source images with exactly the margin a
// filter may read (so that AddressSanitizer sees any read beyond it) and the
// exact rounding of the references.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace pictorel::test {

// A width x height region with `left`, `right`, `top` and `bottom` pixels of
// margin, in one allocation of exactly that many pixels: at(x, y) for x in
// [-left, width + right), y in [-top, height + bottom).
template <class T>
class MarginImage {
public:
    MarginImage(int width, int height, int channels, int left, int right, int top, int bottom)
        : width_(width), height_(height), channels_(channels), left_(left), top_(top),
          rowElems_(static_cast<std::size_t>(left + width + right) * channels),
          buf_(rowElems_ * static_cast<std::size_t>(top + height + bottom))
    {
    }
    MarginImage(int width, int height, int channels, int margin)
        : MarginImage(width, height, channels, margin, margin, margin, margin)
    {
    }

    int step() const { return static_cast<int>(rowElems_ * sizeof(T)); }
    const T* origin() const { return buf_.data() + top_ * rowElems_ + static_cast<std::size_t>(left_) * channels_; }
    T* origin() { return buf_.data() + top_ * rowElems_ + static_cast<std::size_t>(left_) * channels_; }
    T& at(int x, int y, int c = 0)
    {
        return buf_[static_cast<std::size_t>(y + top_) * rowElems_ + static_cast<std::size_t>(x + left_) * channels_ + c];
    }
    const T& at(int x, int y, int c = 0) const
    {
        return buf_[static_cast<std::size_t>(y + top_) * rowElems_ + static_cast<std::size_t>(x + left_) * channels_ + c];
    }
    std::vector<T>& all() { return buf_; }

    // Random pixels: integers over their whole range, floats in [lo, hi].
    void fillRandom(std::uint32_t seed, double lo = -100, double hi = 100)
    {
        std::mt19937 gen(seed);
        for (T& v : buf_) {
            if constexpr (std::is_floating_point_v<T>)
                v = static_cast<T>(std::uniform_real_distribution<double>(lo, hi)(gen));
            else
                v = static_cast<T>(gen());
        }
    }
    // Pixel (x, y) = f(x, y), margin included.
    template <class F>
    void fillWith(F f, int right, int bottom)
    {
        for (int y = -top_; y < height_ + bottom; ++y)
            for (int x = -left_; x < width_ + right; ++x)
                for (int c = 0; c < channels_; ++c) at(x, y, c) = static_cast<T>(f(x, y));
    }

private:
    int width_, height_, channels_, left_, top_;
    std::size_t rowElems_;
    std::vector<T> buf_;
};

// A float rounded to nearest (ties to even) and saturated; NaN gives 0.
template <class T>
T roundFloatTo(float v)
{
    if (std::isnan(v)) return T(0);
    const double r = std::nearbyint(static_cast<double>(v));
    if (r <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (r >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

inline bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace pictorel::test
