// Test images whose every byte outside the region is a known guard pattern:
// a guard zone before the first row and after the last, and the padding
// between the end of each row's region and the next row. Kernels must leave
// all of it untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

namespace pictorel::test {

inline constexpr unsigned char kGuardByte = 0xA5;

template <class T>
class GuardedImage {
public:
    // `padBytes` of guard follow each row's `width * channels` elements, so
    // the step is the row plus the padding.
    GuardedImage(int width, int height, int channels = 1, int padBytes = 24)
        : width_(width), height_(height), channels_(channels),
          step_(static_cast<int>(rowBytes() + padBytes)),
          buf_(kGuardZone * 2 + static_cast<std::size_t>(step_) * (height > 0 ? height : 0), kGuardByte)
    {
    }

    T* data() { return reinterpret_cast<T*>(buf_.data() + kGuardZone); }
    const T* data() const { return reinterpret_cast<const T*>(buf_.data() + kGuardZone); }
    int step() const { return step_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width_) * channels_ * sizeof(T); }

    T* row(int y) { return reinterpret_cast<T*>(buf_.data() + kGuardZone + static_cast<std::size_t>(step_) * y); }
    const T* row(int y) const
    {
        return reinterpret_cast<const T*>(buf_.data() + kGuardZone + static_cast<std::size_t>(step_) * y);
    }
    T& at(int x, int y, int c = 0) { return row(y)[x * channels_ + c]; }
    const T& at(int x, int y, int c = 0) const { return row(y)[x * channels_ + c]; }

    void fill(T v)
    {
        for (int y = 0; y < height_; ++y)
            for (int i = 0; i < width_ * channels_; ++i) row(y)[i] = v;
    }

    // Random region content; floats are drawn from [lo, hi].
    void fillRandom(std::uint32_t seed, double lo = 0, double hi = 0)
    {
        std::mt19937 gen(seed);
        for (int y = 0; y < height_; ++y)
            for (int i = 0; i < width_ * channels_; ++i) row(y)[i] = draw(gen, lo, hi);
    }

    // True when every byte outside the region still holds the guard pattern.
    bool guardsIntact() const
    {
        for (std::size_t i = 0; i < kGuardZone; ++i)
            if (buf_[i] != kGuardByte || buf_[buf_.size() - 1 - i] != kGuardByte) return false;
        for (int y = 0; y < height_; ++y) {
            const unsigned char* r = buf_.data() + kGuardZone + static_cast<std::size_t>(step_) * y;
            for (std::size_t i = rowBytes(); i < static_cast<std::size_t>(step_); ++i)
                if (r[i] != kGuardByte) return false;
        }
        return true;
    }

    // Region content row by row, without padding.
    std::vector<T> pixels() const
    {
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(width_) * channels_ * height_);
        for (int y = 0; y < height_; ++y) out.insert(out.end(), row(y), row(y) + width_ * channels_);
        return out;
    }

    // Whole-buffer byte comparison (region, padding and guards).
    bool bytesEqual(const GuardedImage& o) const { return buf_ == o.buf_; }
    // The whole buffer: region, padding and guards.
    const std::vector<unsigned char>& bytes() const { return buf_; }

private:
    static constexpr std::size_t kGuardZone = 128;

    template <class G>
    static T draw(G& gen, double lo, double hi)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (lo == hi) { lo = -1000; hi = 1000; }
            return static_cast<T>(std::uniform_real_distribution<double>(lo, hi)(gen));
        } else if constexpr (std::is_integral_v<T>) {
            T v;
            const std::uint64_t bits = (static_cast<std::uint64_t>(gen()) << 32) | gen();
            std::memcpy(&v, &bits, sizeof(T));
            return v;
        } else {  // records of floats (complex)
            T v;
            float parts[sizeof(T) / sizeof(float)];
            for (auto& p : parts) p = std::uniform_real_distribution<float>(-1000.f, 1000.f)(gen);
            std::memcpy(&v, parts, sizeof(T));
            return v;
        }
    }

    int width_, height_, channels_, step_;
    std::vector<unsigned char> buf_;
};

// A vector with guard elements on both sides.
template <class T>
class GuardedVector {
public:
    explicit GuardedVector(int len) : len_(len), buf_(kGuard * 2 + sizeof(T) * (len > 0 ? len : 0), kGuardByte) {}
    T* data() { return reinterpret_cast<T*>(buf_.data() + kGuard); }
    const T* data() const { return reinterpret_cast<const T*>(buf_.data() + kGuard); }
    int size() const { return len_; }
    T& operator[](int i) { return data()[i]; }
    const T& operator[](int i) const { return data()[i]; }
    bool guardsIntact() const
    {
        for (std::size_t i = 0; i < kGuard; ++i)
            if (buf_[i] != kGuardByte || buf_[buf_.size() - 1 - i] != kGuardByte) return false;
        return true;
    }
    std::vector<T> values() const { return std::vector<T>(data(), data() + len_); }
    // The whole buffer: elements and guards.
    const std::vector<unsigned char>& bytes() const { return buf_; }

private:
    static constexpr std::size_t kGuard = 64;
    int len_;
    std::vector<unsigned char> buf_;
};

}  // namespace pictorel::test
