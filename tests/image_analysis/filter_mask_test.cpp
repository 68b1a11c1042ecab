// Fixed-mask and bordered filters: their tables by their responses, against
// references of the tables written here, the bordered filters against the
// tables on images framed by the border copies, the Gaussian against a
// double reference, and the work-buffer queries.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "filter_support.h"
#include "support/exact_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;
using pictorel::test::MarginImage;

using Mask32f = bool (*)(const float*, int, float*, int, int, int);
using Bordered = bool (*)(const float*, int, float*, int, int, int, unsigned char*);
using Query = bool (*)(int, int, int*);

// ---- the tables, as the filters are to compute them -------------------------------------
// cell(j, i) weighs src(x + i, y + j); rows listed from j = -r.
using Table = std::vector<int>;

// Cell (j, i) becomes sign * rows[j] * cols[i], stored row by row. outer(d3, s3) is {-1, -2, -1,
// 0, 0, 0, 1, 2, 1}: a difference down the rows, smoothed across the columns.
Table outer(const Table& rows, const Table& cols, int sign = 1)
{
    Table t;
    for (int a : rows)
        for (int b : cols) t.push_back(sign * a * b);
    return t;
}
// The s lists smooth, the d lists take a first difference and the e lists a second one. Each 5-tap
// list is the 3-tap one convolved with s3: {1, 2, 1} gives {1, 4, 6, 4, 1}, and {-1, 0, 1} gives
// {-1, -2, 0, 2, 1}.
const Table s3{1, 2, 1}, s5{1, 4, 6, 4, 1}, d3{-1, 0, 1}, d5{-1, -2, 0, 2, 1}, e3{1, -2, 1}, e5{1, 0, -2, 0, 1};
// The cells sum to 0, as do those of kLaplace5 and kHipass5, so a flat area gives 0.
const Table kLaplace3{-1, -1, -1, -1, 8, -1, -1, -1, -1};
const Table kLaplace5{-1, -3, -4, -3, -1, -3, 0, 6, 0, -3, -4, 6, 20, 6, -4, -3, 0, 6, 0, -3, -1, -3, -4, -3, -1};
// Index 12 is the centre, row 2 and column 2 of a 5x5 table; its 24 balances the 24 cells of -1
// around it.
const Table kHipass5 = [] {
    Table t(25, -1);
    t[12] = 24;
    return t;
}();
// This is outer(e3, s3) plus outer(s3, e3): the centre is -2 * 2 + 2 * -2 = -8, and the cell above
// it is 1 * 2 + 1 * -2 = 0. The 5x5 table below follows in the same way from e5 and s5, with a
// centre of -12 - 12 = -24.
const Table kLaplacian3{2, 0, 2, 0, -8, 0, 2, 0, 2};
const Table kLaplacian5{2, 4, 4, 4, 2, 4, 0, -8, 0, 4, 4, -8, -24, -8, 4, 4, 0, -8, 0, 4, 2, 4, 4, 4, 2};
// The cells are plain ones; the division by 9 or 25 sits in the case's scale or divisor, so that
// tables remain whole numbers.
Table box(int r) { return Table((2 * r + 1) * (2 * r + 1), 1); }

// A margin-reading float member with its table and scale (the box: 1/9 or 1/25).
struct MarginCase {
    // TablesByTheirResponses finds a case by this name, so a renamed entry needs its rows there
    // renamed too. r is the mask's radius and the margin its source needs on each side.
    const char* name;
    Mask32f member;
    int r, channels;
    Table table;
    double scale;
};
// Built on the first call, from inside a test, when the namespace-scope tables it uses have been
// initialised.
const std::vector<MarginCase>& marginCases()
{
    static const std::vector<MarginCase> cases{
        {"Laplace3x3", Pictorel::FilterLaplace3x3_32f_C1R, 1, 1, kLaplace3, 1},
        {"Laplace5x5", Pictorel::FilterLaplace5x5_32f_C1R, 2, 1, kLaplace5, 1},
        {"Hipass3x3", Pictorel::FilterHipass3x3_32f_C1R, 1, 1, kLaplace3, 1},
        {"Hipass5x5", Pictorel::FilterHipass5x5_32f_C1R, 2, 1, kHipass5, 1},
        {"Lowpass3x3", Pictorel::FilterLowpass3x3_32f_C1R, 1, 1, box(1), 1.0 / 9},
        {"Lowpass5x5", Pictorel::FilterLowpass5x5_32f_C1R, 2, 1, box(2), 1.0 / 25},
        {"Lowpass3x3 C3", Pictorel::FilterLowpass3x3_32f_C3R, 1, 3, box(1), 1.0 / 9},
        {"Lowpass5x5 C3", Pictorel::FilterLowpass5x5_32f_C3R, 2, 3, box(2), 1.0 / 25},
        {"SobelCross3x3", Pictorel::FilterSobelCross3x3_32f_C1R, 1, 1, outer(d3, d3, -1), 1},
        {"SobelCross5x5", Pictorel::FilterSobelCross5x5_32f_C1R, 2, 1, outer(d5, d5, -1), 1},
    };
    return cases;
}

// Pairs a bordered filter with the query for its work buffer, since each mask listed below has a
// query of its own. These filters read a source without a margin.
struct BorderedCase {
    const char* name;
    Bordered member;
    Query query;
    int r;
    Table table;
    double scale;
};
// The Vert and NegVert entries have the same table with opposite signs: outer(s, d) weighs the
// right side positively, and the -1 turns that round.
const std::vector<BorderedCase>& borderedCases()
{
    static const std::vector<BorderedCase> cases{
        {"LaplacianBorder3x3", Pictorel::FilterLaplacianBorder3x3_32f_C1R,
         Pictorel::FilterLaplacianGetBufferSize3x3_32f_C1R, 1, kLaplacian3, 1},
        {"LaplacianBorder5x5", Pictorel::FilterLaplacianBorder5x5_32f_C1R,
         Pictorel::FilterLaplacianGetBufferSize5x5_32f_C1R, 2, kLaplacian5, 1},
        {"LowpassBorder3x3", Pictorel::FilterLowpassBorder3x3_32f_C1R,
         Pictorel::FilterLowpassGetBufferSize3x3_32f_C1R, 1, box(1), 1.0 / 9},
        {"LowpassBorder5x5", Pictorel::FilterLowpassBorder5x5_32f_C1R,
         Pictorel::FilterLowpassGetBufferSize5x5_32f_C1R, 2, box(2), 1.0 / 25},
        {"SobelHorizBorder3x3", Pictorel::FilterSobelHorizBorder3x3_32f_C1R,
         Pictorel::FilterSobelHorizGetBufferSize3x3_32f_C1R, 1, outer(d3, s3), 1},
        {"SobelHorizBorder5x5", Pictorel::FilterSobelHorizBorder5x5_32f_C1R,
         Pictorel::FilterSobelHorizGetBufferSize5x5_32f_C1R, 2, outer(d5, s5), 1},
        {"SobelVertBorder3x3", Pictorel::FilterSobelVertBorder3x3_32f_C1R,
         Pictorel::FilterSobelVertGetBufferSize3x3_32f_C1R, 1, outer(s3, d3, -1), 1},
        {"SobelVertBorder5x5", Pictorel::FilterSobelVertBorder5x5_32f_C1R,
         Pictorel::FilterSobelVertGetBufferSize5x5_32f_C1R, 2, outer(s5, d5, -1), 1},
        {"SobelNegVertBorder3x3", Pictorel::FilterSobelNegVertBorder3x3_32f_C1R,
         Pictorel::FilterSobelNegVertGetBufferSize3x3_32f_C1R, 1, outer(s3, d3), 1},
        {"SobelNegVertBorder5x5", Pictorel::FilterSobelNegVertBorder5x5_32f_C1R,
         Pictorel::FilterSobelNegVertGetBufferSize5x5_32f_C1R, 2, outer(s5, d5), 1},
    };
    return cases;
}

// sum of table(j, i) * at(x + i, y + j) and of the magnitudes of its terms.
template <class At>
std::pair<double, double> applyTable(const Table& t, int r, At at, int x, int y)
{
    // magnitude adds up the absolute terms, from which callers derive a rounding tolerance. Two
    // large terms that cancel leave a small sum but not a small error.
    double sum = 0, magnitude = 0;
    const int side = 2 * r + 1;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
            // Cells are stored from the corner j = i = -r. With r = 1, the right neighbour (i = 1,
            // j = 0) is cell 1 * 3 + 2 = 5.
            const double term = double(t[(j + r) * side + i + r]) * at(x + i, y + j);
            sum += term;
            magnitude += std::fabs(term);
        }
    return {sum, magnitude};
}

// A work buffer of exactly `bytes` bytes starting at an odd address.
struct OddBuffer {
    std::vector<unsigned char> block;
    explicit OddBuffer(int bytes) : block(static_cast<std::size_t>(bytes) + 1) {}
    // Skipping one byte makes the address odd, and the extra byte in the block lets the buffer end
    // exactly at the end of the allocation.
    unsigned char* data() { return block.data() + 1; }
};

int queried(Query q, int w, int h)
{
    int size = -1;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(q(w, h, &size));
    return size;
}

// A w x h float image in an allocation of exactly w * h floats.
struct TightImage {
    int w, h;
    std::vector<float> px;
    // With integers set, pixels are whole numbers from lo to hi, on which the small masks sum
    // exactly; otherwise they are fractions in that range, whose sums round. The seed makes an
    // image repeatable.
    TightImage(int width, int height, std::uint32_t seed, int lo, int hi, bool integers)
        : w(width), h(height), px(static_cast<std::size_t>(width) * height)
    {
        std::mt19937 gen(seed);
        for (float& v : px)
            v = integers ? float(std::uniform_int_distribution<int>(lo, hi)(gen))
                         : float(std::uniform_real_distribution<double>(lo, hi)(gen));
    }
    // Takes coordinates inside the image: there is no margin, and the index is not checked.
    float at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    int step() const { return w * 4; }
};

// ---- responses ---------------------------------------------------------------------------

struct Response {
    // filter has to spell the name of a MarginCase or BorderedCase exactly; source is a label for
    // the failure message. f gives the source pixel at (x, y), and expected is one number because
    // these sources produce the same response at each pixel.
    const char* filter;
    const char* source;
    std::function<double(int, int)> f;
    double expected;
};

TEST(FilterMask, TablesByTheirResponses)
{
    auto x = [](int px, int) { return double(px); };
    auto y = [](int, int py) { return double(py); };
    auto xx = [](int px, int) { return double(px) * px; };
    auto xy = [](int px, int py) { return double(px) * py; };
    // For x through outer(s3, d3) the smoothing sums to 4 and the difference gives 2, hence 8; for
    // 5x5 it is 16 * 8 = 128. For x^2 through kLaplace3 the two side columns sum to -3 each, hence
    // -6. Terms that depend on the position cancel, since these tables are symmetric with cells
    // summing to 0.
    const Response responses[] = {
        {"SobelNegVertBorder3x3", "x", x, 8},      {"SobelNegVertBorder5x5", "x", x, 128},
        {"SobelVertBorder3x3", "x", x, -8},        {"SobelVertBorder5x5", "x", x, -128},
        {"SobelHorizBorder3x3", "x", x, 0},        {"SobelHorizBorder5x5", "x", x, 0},
        {"SobelHorizBorder3x3", "y", y, 8},        {"SobelHorizBorder5x5", "y", y, 128},
        {"SobelNegVertBorder3x3", "y", y, 0},      {"LaplacianBorder3x3", "x^2", xx, 8},
        {"LaplacianBorder5x5", "x^2", xx, 128},    {"Laplace3x3", "x^2", xx, -6},
        {"Laplace5x5", "x^2", xx, -96},            {"Hipass3x3", "x^2", xx, -6},
        {"Hipass5x5", "x^2", xx, -50},             {"SobelCross3x3", "x*y", xy, -4},
        {"SobelCross5x5", "x*y", xy, -64},         {"Lowpass3x3", "x", x, 0},
    };
    const int w = 11, h = 9;
    for (const Response& resp : responses) {
        SCOPED_TRACE(testing::Message() << resp.filter << " of " << resp.source);
        // Without this flag a misspelt filter name would match no case and the row would pass
        // unchecked.
        bool found = false;
        for (const MarginCase& c : marginCases()) {
            if (std::string(c.name) != resp.filter) continue;
            found = true;
            MarginImage<float> src(w, h, 1, c.r);
            // The function continues into the margin, so pixels at the edge of the region give the
            // full response too.
            src.fillWith(resp.f, c.r, c.r);
            forEachIsa([&](Isa) {
                GuardedImage<float> dst(w, h);
                ASSERT_TRUE(c.member(src.origin(), src.step(), dst.data(), dst.step(), w, h));
                for (int py = 0; py < h; ++py)
                    for (int px = 0; px < w; ++px) {
                        // The box of x is x itself.
                        const double want = std::string(c.name) == "Lowpass3x3" ? px : resp.expected;
                        ASSERT_EQ(dst.at(px, py), float(want)) << px << "," << py;
                    }
            });
        }
        for (const BorderedCase& c : borderedCases()) {
            if (std::string(c.name) != resp.filter) continue;
            found = true;
            MarginImage<float> src(w, h, 1, 0);
            src.fillWith(resp.f, 0, 0);
            // The paths share this buffer and it is not cleared in between, so a filter must not
            // rely on what it holds at the start.
            OddBuffer buf(queried(c.query, w, h));
            forEachIsa([&](Isa) {
                GuardedImage<float> dst(w, h);
                ASSERT_TRUE(c.member(src.origin(), src.step(), dst.data(), dst.step(), w, h, buf.data()));
                // Replication flattens the source at its border, so the response is checked from r
                // pixels inwards. In column 0, x through SobelNegVertBorder3x3 gives 4 * (1 - 0) =
                // 4 and not 8.
                for (int py = c.r; py < h - c.r; ++py)
                    for (int px = c.r; px < w - c.r; ++px)
                        ASSERT_EQ(dst.at(px, py), float(resp.expected)) << px << "," << py;
            });
        }
        EXPECT_TRUE(found);
    }
}

// An impulse of 16 (256) through the 16u Gaussian gives the binomial table;
// one of 5 through the 3x3 16u box gives 1 (5/9), one of 4 gives 0.
TEST(FilterMask, IntegerMasksOfAnImpulse)
{
    using Member = bool (*)(const unsigned short*, int, unsigned short*, int, int, int);
    // For the Gaussians the impulse equals the divisor, so each output is the table cell itself:
    // 16 * 4 / 16 = 4 at the centre of the 3x3. The box impulses lie on either side of a half: 13
    // / 25 = 0.52 gives 1 and 12 / 25 = 0.48 gives 0.
    const struct {
        const char* what;
        Member member;
        int r, impulse;
        Table expected;
    } cases[] = {
        {"Gauss3x3", Pictorel::FilterGauss3x3_16u_C1R, 1, 16, outer(s3, s3)},
        {"Gauss5x5", Pictorel::FilterGauss5x5_16u_C1R, 2, 256, outer(s5, s5)},
        {"Lowpass3x3 of 5", Pictorel::FilterLowpass3x3_16u_C1R, 1, 5, Table(9, 1)},
        {"Lowpass3x3 of 4", Pictorel::FilterLowpass3x3_16u_C1R, 1, 4, Table(9, 0)},
        {"Lowpass5x5 of 13", Pictorel::FilterLowpass5x5_16u_C1R, 2, 13, Table(25, 1)},
        {"Lowpass5x5 of 12", Pictorel::FilterLowpass5x5_16u_C1R, 2, 12, Table(25, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A region of this size holds exactly the pixels whose mask reaches the impulse at its
        // centre. An impulse brings out a mask mirrored, which makes no difference to these
        // symmetric tables.
        const int side = 2 * c.r + 1;
        MarginImage<unsigned short> src(side, side, 1, c.r);
        src.at(c.r, c.r) = static_cast<unsigned short>(c.impulse);
        forEachIsa([&](Isa) {
            GuardedImage<unsigned short> dst(side, side);
            ASSERT_TRUE(c.member(src.origin(), src.step(), dst.data(), dst.step(), side, side));
            std::vector<unsigned short> want(c.expected.begin(), c.expected.end());
            EXPECT_EQ(dst.pixels(), want);
            EXPECT_TRUE(dst.guardsIntact());
        });
    }
}

constexpr std::pair<int, int> kRegions[] = {{1, 1}, {13, 4}, {600, 3}};

TEST(FilterMask, FloatMasksAgainstTheirTables)
{
    for (const MarginCase& c : marginCases())
        for (auto [w, h] : kRegions) {
            SCOPED_TRACE(testing::Message() << c.name << " " << w << "x" << h);
            MarginImage<float> src(w, h, c.channels, c.r);
            // The seed depends on the width and the radius alone, so a failing case can be run
            // again on the same pixels.
            src.fillRandom(static_cast<std::uint32_t>(w * 7 + c.r));
            std::vector<float> first;
            forEachIsa([&](Isa) {
                GuardedImage<float> dst(w, h, c.channels);
                ASSERT_TRUE(c.member(src.origin(), src.step(), dst.data(), dst.step(), w, h));
                EXPECT_TRUE(dst.guardsIntact());
                const std::size_t taps = c.table.size();
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int ch = 0; ch < c.channels; ++ch) {
                            auto [sum, mag] = applyTable(c.table, c.r, [&](int u, int v) { return src.at(u, v, ch); }, x, y);
                            // taps additions, the scale's rounding and the product's.
                            ASSERT_NEAR(dst.at(x, y, ch), sum * c.scale, (taps + 2) * mag * c.scale * 0x1p-24)
                                << x << "," << y << "," << ch;
                        }
                // memcmp compares bits, so the paths must agree even on the sign of a zero, which
                // a comparison with == would let pass.
                if (first.empty())
                    first = dst.pixels();
                else
                    EXPECT_EQ(std::memcmp(first.data(), dst.pixels().data(), first.size() * 4), 0);
            });
        }
}

TEST(FilterMask, IntegerMasksAgainstTheirTables)
{
    // member takes void pointers so that 8-bit and 16-bit filters fit one table, and eight selects
    // the element type in the loop at the end. It must match the wrapper used, since the wrapper
    // casts back without a check.
    struct Case {
        const char* name;
        std::function<bool(const void*, int, void*, int, int, int)> member;
        int r, channels, divisor;
        Table table;
        bool eight;
    };
    auto wide = [](bool (*f)(const unsigned short*, int, unsigned short*, int, int, int)) {
        return [f](const void* s, int ss, void* d, int ds, int w, int h) {
            return f(static_cast<const unsigned short*>(s), ss, static_cast<unsigned short*>(d), ds, w, h);
        };
    };
    auto narrow = [](bool (*f)(const unsigned char*, int, unsigned char*, int, int, int)) {
        return [f](const void* s, int ss, void* d, int ds, int w, int h) {
            return f(static_cast<const unsigned char*>(s), ss, static_cast<unsigned char*>(d), ds, w, h);
        };
    };
    const Case cases[] = {
        {"Gauss3x3 16u", wide(Pictorel::FilterGauss3x3_16u_C1R), 1, 1, 16, outer(s3, s3), false},
        {"Gauss5x5 16u", wide(Pictorel::FilterGauss5x5_16u_C1R), 2, 1, 256, outer(s5, s5), false},
        {"Lowpass3x3 16u", wide(Pictorel::FilterLowpass3x3_16u_C1R), 1, 1, 9, box(1), false},
        {"Lowpass5x5 16u", wide(Pictorel::FilterLowpass5x5_16u_C1R), 2, 1, 25, box(2), false},
        {"Lowpass3x3 8u C3", narrow(Pictorel::FilterLowpass3x3_8u_C3R), 1, 3, 9, box(1), true},
        {"Lowpass5x5 8u C3", narrow(Pictorel::FilterLowpass5x5_8u_C3R), 2, 3, 25, box(2), true},
    };
    // zero is passed for its type alone: it makes T unsigned char or unsigned short for the whole
    // comparison.
    auto run = [](const Case& c, auto zero, int w, int h) {
        using T = decltype(zero);
        MarginImage<T> src(w, h, c.channels, c.r);
        src.fillRandom(static_cast<std::uint32_t>(w + c.divisor));
        std::vector<T> want;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < c.channels; ++ch) {
                    // The double sum is exact: at most 256 * 65535 for these tables, far below
                    // 2^53, so the conversion to a 64-bit integer on the next line loses nothing.
                    auto [sum, mag] = applyTable(c.table, c.r, [&](int u, int v) { return double(src.at(u, v, ch)); }, x, y);
                    want.push_back(pictorel::test::exactQuotient<T>(std::int64_t(sum), c.divisor, 0));
                }
        forEachIsa([&](Isa) {
            GuardedImage<T> dst(w, h, c.channels);
            ASSERT_TRUE(c.member(src.origin(), src.step(), dst.data(), dst.step(), w, h));
            EXPECT_EQ(dst.pixels(), want);
            EXPECT_TRUE(dst.guardsIntact());
        });
    };
    for (const Case& c : cases)
        for (auto [w, h] : kRegions) {
            SCOPED_TRACE(testing::Message() << c.name << " " << w << "x" << h);
            if (c.eight)
                run(c, (unsigned char)0, w, h);
            else
                run(c, (unsigned short)0, w, h);
        }
}

// Ties of the 16u Gaussian round to even: a value v at the right
// neighbour of a one-pixel region weighs 2/16, so gives v/8 rounded.
TEST(FilterMask, GaussianQuotientTiesToEven)
{
    // 4 / 8 = 0.5 gives 0, 12 / 8 = 1.5 and 20 / 8 = 2.5 both give 2, and 28 / 8 = 3.5 gives 4.
    // The last two are no ties: 5 / 8 = 0.625 rounds up to 1 and 3 / 8 = 0.375 down to 0.
    for (auto [v, want] : {std::pair{4, 0}, {12, 2}, {20, 2}, {28, 4}, {5, 1}, {3, 0}}) {
        MarginImage<unsigned short> src(1, 1, 1, 1);
        src.at(1, 0) = static_cast<unsigned short>(v);
        forEachIsa([&](Isa) {
            GuardedImage<unsigned short> dst(1, 1);
            ASSERT_TRUE(Pictorel::FilterGauss3x3_16u_C1R(src.origin(), src.step(), dst.data(), dst.step(), 1, 1));
            EXPECT_EQ(dst.at(0, 0), want) << v;
        });
    }
}

TEST(FilterMask, FixedMasksRefuseShortSteps)
{
    // A margin of 2 is enough for both radii. With 8 pixels in a row the 3x3 masks need a step of
    // 40 bytes and the 5x5 masks 48, and the cases below pass 39 and 40.
    MarginImage<float> src(8, 4, 1, 2);
    const float* s = src.origin();
    const int w = 8, h = 4;
    const struct {
        const char* what;
        Mask32f member;
        const float* src;
        // A negative dstPad asks for a destination step one byte short of a row; otherwise the
        // image's own step is used.
        int srcStep, width, height, dstPad;
    } cases[] = {
        {"3x3 with a row of width + 2 pixels less a byte", Pictorel::FilterLaplace3x3_32f_C1R, s, (w + 2) * 4 - 1, w, h, 0},
        {"5x5 with a row of width + 2 pixels", Pictorel::FilterLaplace5x5_32f_C1R, s, (w + 2) * 4, w, h, 0},
        {"destination step short", Pictorel::FilterHipass3x3_32f_C1R, s, src.step(), w, h, -1},
        {"null source", Pictorel::FilterSobelCross3x3_32f_C1R, nullptr, src.step(), w, h, 0},
        {"width 0", Pictorel::FilterLowpass3x3_32f_C1R, s, src.step(), 0, h, 0},
        {"height 0", Pictorel::FilterLowpass5x5_32f_C3R, s, src.step(), w, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            // Three channels leave room for the C3 member in the table, while the other members
            // write one channel.
            GuardedImage<float> dst(w, h, 3, 0), before(w, h, 3, 0);
            const int dstStep = c.dstPad < 0 ? w * 4 - 1 : dst.step();
            EXPECT_FALSE(c.member(c.src, c.srcStep, dst.data(), dstStep, c.width, c.height));
            EXPECT_TRUE(dst.bytesEqual(before));
        });
    }
    // Exactly width + 2r pixels is enough.
    forEachIsa([&](Isa) {
        GuardedImage<float> dst(w, h);
        EXPECT_TRUE(Pictorel::FilterLaplace3x3_32f_C1R(s, (w + 2) * 4, dst.data(), dst.step(), w, h - 1));
    });
}

// ---- bordered filters ----------------------------------------------------------------------

constexpr std::pair<int, int> kBorderedRegions[] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}, {17, 9}, {600, 4}};

// Frames a tight image by r pixels with the border copies.
MarginImage<float> framed(const TightImage& src, int r, bool constant, float value)
{
    MarginImage<float> out(src.w, src.h, 1, r);
    // The first element of the whole frame, r rows above and r pixels left of the origin. Both
    // copies put the image at offset (r, r) of a target of w + 2r by h + 2r, so source pixel (0,
    // 0) lands on the origin.
    float* corner = out.all().data();
    const bool ok = constant
                        ? Pictorel::CopyConstBorder_32f_C1(src.px.data(), src.step(), src.w, src.h, corner, out.step(),
                                                           src.w + 2 * r, src.h + 2 * r, r, r, value)
                        : Pictorel::CopyReplicateBorder_32f_C1(src.px.data(), src.step(), src.w, src.h, corner,
                                                               out.step(), src.w + 2 * r, src.h + 2 * r, r, r);
    // A failed copy is reported here but the frame is still returned, as ASSERT cannot be used in
    // a function with a result.
    EXPECT_TRUE(ok);
    return out;
}

// Small integers: every sum is exact, so each bordered filter equals its
// table on the replicated frame exactly; read nothing outside the region
// (the source holds exactly its pixels) and work in exactly the queried
// buffer at an odd address.
TEST(FilterBordered, EqualTheirTablesOnTheReplicatedFrame)
{
    for (const BorderedCase& c : borderedCases())
        for (auto [w, h] : kBorderedRegions) {
            SCOPED_TRACE(testing::Message() << c.name << " " << w << "x" << h);
            // The heaviest table, the 5x5 Laplacian, has absolute cells summing to 112, so no sum
            // passes 8 * 112 = 896. Floats hold all whole numbers up to 2^24, so the order of the
            // additions cannot matter.
            const TightImage src(w, h, static_cast<std::uint32_t>(w * 31 + h), -8, 8, true);
            const MarginImage<float> frame = framed(src, c.r, false, 0);
            OddBuffer buf(queried(c.query, w, h));
            forEachIsa([&](Isa) {
                GuardedImage<float> dst(w, h);
                ASSERT_TRUE(c.member(src.px.data(), src.step(), dst.data(), dst.step(), w, h, buf.data()));
                EXPECT_TRUE(dst.guardsIntact());
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        auto [sum, mag] = applyTable(c.table, c.r, [&](int u, int v) { return frame.at(u, v); }, x, y);
                        // For the box the expected value is rounded after the whole sum is taken.
                        // A filter that scaled each pixel first would round more often and could
                        // miss it.
                        if (c.scale == 1)
                            ASSERT_EQ(dst.at(x, y), float(sum)) << x << "," << y;
                        else  // the box: the exact sum times the float nearest 1/9 (1/25)
                            ASSERT_EQ(dst.at(x, y), float(sum) * float(c.scale)) << x << "," << y;
                    }
            });
        }
}

// The bordered box equals the margin box of the framed image bit for bit,
// replicated or constant, on any floats.
TEST(FilterBordered, LowpassEqualsTheMarginFilterOfTheFramedImage)
{
    using Const = bool (*)(const float*, int, float*, int, int, int, float, unsigned char*);
    // margin serves as the reference: on the framed image it must give what repl and constant give
    // on the bare one. One query covers both kinds of border.
    const struct {
        int r;
        Bordered repl;
        Const constant;
        Mask32f margin;
        Query query;
    } cases[] = {
        {1, Pictorel::FilterLowpassBorder3x3_32f_C1R, Pictorel::FilterLowpassBorderConst3x3_32f_C1R,
         Pictorel::FilterLowpass3x3_32f_C1R, Pictorel::FilterLowpassGetBufferSize3x3_32f_C1R},
        {2, Pictorel::FilterLowpassBorder5x5_32f_C1R, Pictorel::FilterLowpassBorderConst5x5_32f_C1R,
         Pictorel::FilterLowpass5x5_32f_C1R, Pictorel::FilterLowpassGetBufferSize5x5_32f_C1R},
    };
    for (const auto& c : cases)
        for (auto [w, h] : kBorderedRegions) {
            SCOPED_TRACE(testing::Message() << "r " << c.r << " " << w << "x" << h);
            // Sums of these fractions round, so a filter that added in a different order from its
            // counterpart could differ in the last bits.
            const TightImage src(w, h, static_cast<std::uint32_t>(w + h), -1000, 1000, false);
            const float value = -3.25f;
            const MarginImage<float> replicated = framed(src, c.r, false, 0), constant = framed(src, c.r, true, value);
            OddBuffer buf(queried(c.query, w, h));
            forEachIsa([&](Isa) {
                // a and b come from the bordered filters, ra and rb from the margin filter on the
                // replicated and the constant frame.
                GuardedImage<float> a(w, h), b(w, h), ra(w, h), rb(w, h);
                ASSERT_TRUE(c.repl(src.px.data(), src.step(), a.data(), a.step(), w, h, buf.data()));
                ASSERT_TRUE(c.margin(replicated.origin(), replicated.step(), ra.data(), ra.step(), w, h));
                ASSERT_TRUE(c.constant(src.px.data(), src.step(), b.data(), b.step(), w, h, value, buf.data()));
                ASSERT_TRUE(c.margin(constant.origin(), constant.step(), rb.data(), rb.step(), w, h));
                EXPECT_TRUE(a.bytesEqual(ra));
                EXPECT_TRUE(b.bytesEqual(rb));
            });
        }
}

// A constant image c: c everywhere through the replicated box; with a
// constant border of 0 a 3x3 corner averages 4 pixels and 5 zeros, an edge
// pixel 6 pixels, a 5x5 corner 9 of 25.
TEST(FilterBordered, BoxOfAConstantImage)
{
    const int w = 7, h = 6;
    std::vector<float> src(w * h, 9.f);
    int size3 = 0, size5 = 0;
    ASSERT_TRUE(Pictorel::FilterLowpassGetBufferSize3x3_32f_C1R(w, h, &size3));
    ASSERT_TRUE(Pictorel::FilterLowpassGetBufferSize5x5_32f_C1R(w, h, &size5));
    // Each buffer serves the replicated and then the constant filter of its size, whose
    // work-buffer needs are given by the same query.
    OddBuffer b3(size3), b5(size5);
    forEachIsa([&](Isa) {
        GuardedImage<float> r3(w, h), r5(w, h), c3(w, h), c5(w, h);
        ASSERT_TRUE(Pictorel::FilterLowpassBorder3x3_32f_C1R(src.data(), w * 4, r3.data(), r3.step(), w, h, b3.data()));
        ASSERT_TRUE(Pictorel::FilterLowpassBorder5x5_32f_C1R(src.data(), w * 4, r5.data(), r5.step(), w, h, b5.data()));
        ASSERT_TRUE(Pictorel::FilterLowpassBorderConst3x3_32f_C1R(src.data(), w * 4, c3.data(), c3.step(), w, h, 0.f,
                                                                  b3.data()));
        ASSERT_TRUE(Pictorel::FilterLowpassBorderConst5x5_32f_C1R(src.data(), w * 4, c5.data(), c5.step(), w, h, 0.f,
                                                                  b5.data()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                EXPECT_FLOAT_EQ(r3.at(x, y), 9.f);
                EXPECT_FLOAT_EQ(r5.at(x, y), 9.f);
                // The number of mask columns and rows that fall on the image: 2 at a border, 3
                // elsewhere. The others read the constant 0 and add nothing.
                const int nx3 = (x == 0 || x == w - 1) ? 2 : 3, ny3 = (y == 0 || y == h - 1) ? 2 : 3;
                EXPECT_FLOAT_EQ(c3.at(x, y), 9.f * nx3 * ny3 / 9) << x << "," << y;
                // The columns lost on the left and on the right are subtracted: x = 0 loses 2 and
                // keeps 3, x = 5 loses 5 - 4 = 1 and keeps 4, and x = 6 loses 2 and keeps 3.
                const int nx5 = 5 - (x < 2 ? 2 - x : 0) - (x > w - 3 ? x - (w - 3) : 0);
                const int ny5 = 5 - (y < 2 ? 2 - y : 0) - (y > h - 3 ? y - (h - 3) : 0);
                EXPECT_FLOAT_EQ(c5.at(x, y), 9.f * nx5 * ny5 / 25) << x << "," << y;
            }
        EXPECT_FLOAT_EQ(c3.at(0, 0), 4.f);
        EXPECT_FLOAT_EQ(c3.at(3, 0), 6.f);
        // 3x3 pixels of the 25 lie on the image, so the corner is 9 * 9 / 25 = 3.24.
        EXPECT_FLOAT_EQ(c5.at(0, 0), 9.f * 9 / 25);
    });
}

TEST(FilterBordered, RefusedArgumentsWriteNothing)
{
    const int w = 5, h = 4;
    // The case with a source step of w * 4 + 2 takes one row fewer, so the rows it describes end
    // at byte 2 * 22 + 20 = 64 of 84.
    std::vector<float> src(w * h + 1, 1.f);
    int size = 0;
    // The 5x5 query gives the larger size, 448 bytes against 320 for a 3x3 mask at this width, so
    // one buffer is enough for both.
    ASSERT_TRUE(Pictorel::FilterLowpassGetBufferSize5x5_32f_C1R(w, h, &size));
    OddBuffer buf(size);
    using F = std::function<bool(float*, int)>;
    const float* s = src.data();
    unsigned char* b = buf.data();
    const struct {
        const char* what;
        F call;
    } cases[] = {
        {"null source", [&](float* d, int ds) { return Pictorel::FilterSobelHorizBorder3x3_32f_C1R(nullptr, w * 4, d, ds, w, h, b); }},
        {"null destination", [&](float*, int ds) { return Pictorel::FilterSobelHorizBorder3x3_32f_C1R(s, w * 4, nullptr, ds, w, h, b); }},
        {"null buffer", [&](float* d, int ds) { return Pictorel::FilterLaplacianBorder5x5_32f_C1R(s, w * 4, d, ds, w, h, nullptr); }},
        {"width 0", [&](float* d, int ds) { return Pictorel::FilterSobelVertBorder5x5_32f_C1R(s, w * 4, d, ds, 0, h, b); }},
        {"height 0", [&](float* d, int ds) { return Pictorel::FilterSobelNegVertBorder3x3_32f_C1R(s, w * 4, d, ds, w, 0, b); }},
        {"source step short", [&](float* d, int ds) { return Pictorel::FilterSobelNegVertBorder3x3_32f_C1R(s, w * 4 - 1, d, ds, w, h, b); }},
        {"lowpass source step not a multiple of 4",
         [&](float* d, int ds) { return Pictorel::FilterLowpassBorder3x3_32f_C1R(s, w * 4 + 2, d, ds, w, h - 1, b); }},
        {"lowpass destination step not a multiple of 4",
         [&](float* d, int) { return Pictorel::FilterLowpassBorderConst5x5_32f_C1R(s, w * 4, d, w * 4 + 1, w, 1, 0.f, b); }},
        {"Gauss null buffer", [&](float* d, int ds) { return Pictorel::FilterGaussBorder_32f_C1R(s, w * 4, d, ds, w, h, 3, 1.f, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            GuardedImage<float> dst(w, h), before(w, h);
            EXPECT_FALSE(c.call(dst.data(), dst.step()));
            EXPECT_TRUE(dst.bytesEqual(before));
        });
    }
    forEachIsa([&](Isa) {
        GuardedImage<float> dst(w, h), before(w, h);
        // 19 bytes is one less than a row of 5 floats takes.
        EXPECT_FALSE(Pictorel::FilterLaplacianBorder3x3_32f_C1R(s, w * 4, dst.data(), w * 4 - 1, w, h, b));
        EXPECT_TRUE(dst.bytesEqual(before));
    });
}

// ---- the Gaussian ----------------------------------------------------------------------------

double gaussReference(const TightImage& src, int k, double sigma, int x, int y)
{
    // For an odd k the taps run from -r to r, k of them, with the pixel itself in the middle.
    const int r = k / 2;
    std::vector<double> g;
    double total = 0;
    for (int i = -r; i <= r; ++i) {
        g.push_back(std::exp(-double(i) * i / (2 * sigma * sigma)));
        total += g.back();
    }
    double sum = 0;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
            // Clamping the coordinates repeats the nearest image pixel, which is the replicated
            // border. It also covers kernels wider than the image.
            const int u = std::clamp(x + i, 0, src.w - 1), v = std::clamp(y + j, 0, src.h - 1);
            // total is the sum of the weights along one axis, so the product of two weights is
            // divided by its square and the k * k weights sum to 1.
            sum += g[i + r] * g[j + r] / (total * total) * src.at(u, v);
        }
    return sum;
}

TEST(FilterGauss, AgainstADoubleReference)
{
    // Several kernels are wider than their image; at 1x1 each tap reads the same pixel. With sigma
    // 40 the 31 weights are nearly flat, the outermost still 0.93, while with 1e-3 the neighbours
    // weigh exp(-500000), which is 0 in double, so the image comes back unchanged.
    const struct {
        int w, h, k;
        float sigma;
    } cases[] = {{17, 9, 3, 0.8f}, {600, 3, 7, 1.5f}, {33, 12, 9, 2.5f}, {1, 1, 7, 1.f}, {2, 3, 7, 3.f},
                 {1, 8, 5, 1.f},   {8, 1, 5, 1.f},    {5, 5, 31, 40.f}, {9, 4, 5, 1e-3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kernel " << c.k << " sigma " << c.sigma);
        const TightImage src(c.w, c.h, static_cast<std::uint32_t>(c.w * c.k), -100, 100, false);
        int size = 0;
        ASSERT_TRUE(Pictorel::FilterGaussGetBufferSize_32f_C1(c.w, c.h, c.k, &size));
        OddBuffer buf(size);
        std::vector<float> first;
        forEachIsa([&](Isa) {
            GuardedImage<float> dst(c.w, c.h);
            ASSERT_TRUE(Pictorel::FilterGaussBorder_32f_C1R(src.px.data(), src.step(), dst.data(), dst.step(), c.w, c.h,
                                                            c.k, c.sigma, buf.data()));
            EXPECT_TRUE(dst.guardsIntact());
            // Weights rounded to float and two passes of k float additions on
            // values below 100.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    ASSERT_NEAR(dst.at(x, y), gaussReference(src, c.k, c.sigma, x, y), 100.0 * (4 * c.k + 4) * 0x1p-24)
                        << x << "," << y;
            if (first.empty())
                first = dst.pixels();
            else
                EXPECT_EQ(std::memcmp(first.data(), dst.pixels().data(), first.size() * 4), 0);
        });
    }
}

TEST(FilterGauss, ConstantImageWithinTwiceTheKernelSizeInUlps)
{
    for (int k : {3, 5, 7, 15}) {
        const int w = 40, h = 7;
        const float c = 123.456f;
        std::vector<float> src(w * h, c);
        int size = 0;
        ASSERT_TRUE(Pictorel::FilterGaussGetBufferSize_32f_C1(w, h, k, &size));
        OddBuffer buf(size);
        forEachIsa([&](Isa) {
            GuardedImage<float> dst(w, h);
            ASSERT_TRUE(Pictorel::FilterGaussBorder_32f_C1R(src.data(), w * 4, dst.data(), dst.step(), w, h, k, 2.f,
                                                            buf.data()));
            // The gap from c to the next float above, 2^-17 here. Weights rounded to float need
            // not sum to exactly 1, so for k = 3 the result may be off by 6 gaps, about 0.00005.
            const float ulp = std::nextafter(c, 1e9f) - c;
            for (float v : dst.pixels()) ASSERT_LE(std::fabs(v - c), 2 * k * ulp) << k;
        });
    }
}

TEST(FilterGauss, RefusesBadKernelSizesAndSigmas)
{
    const int w = 6, h = 4;
    std::vector<float> src(w * h, 1.f);
    // A fixed size, because the query refuses some of the kernel sizes below. It is ample for the
    // others: 5 taps at this width need 256 bytes.
    std::vector<unsigned char> buf(4096);
    const struct {
        int k;
        float sigma;
    } cases[] = {{1, 1.f}, {4, 1.f}, {0, 1.f}, {-3, 1.f}, {2, 1.f}, {3, 0.f}, {3, -1.f}, {3, NAN}, {3, INFINITY}, {5, -0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kernel " << c.k << " sigma " << c.sigma);
        forEachIsa([&](Isa) {
            GuardedImage<float> dst(w, h), before(w, h);
            EXPECT_FALSE(Pictorel::FilterGaussBorder_32f_C1R(src.data(), w * 4, dst.data(), dst.step(), w, h, c.k,
                                                             c.sigma, buf.data()));
            EXPECT_TRUE(dst.bytesEqual(before));
        });
        int size = 77;
        // The query takes no sigma and judges the kernel size alone, so 3 with a sigma of 0 or NaN
        // still yields a size although the filter refuses the call.
        EXPECT_EQ(Pictorel::FilterGaussGetBufferSize_32f_C1(w, h, c.k, &size), c.k >= 3 && c.k % 2 == 1);
        // A refused query must leave its output as it was, here at 77.
        if (c.k < 3 || c.k % 2 == 0) {
            EXPECT_EQ(size, 77);
        }
    }
}

// ---- work-buffer queries ------------------------------------------------------------------------

std::int64_t up16(std::int64_t v) { return (v + 15) / 16 * 16; }

TEST(FilterQueries, BorderedSizesFollowTheFormula)
{
    for (const BorderedCase& c : borderedCases()) {
        SCOPED_TRACE(c.name);
        const int m = 2 * c.r + 1;
        // The widths around 16 cross the point where the rounding jumps. For a 3x3 mask, w = 14
        // gives 14 + 2 = 16 and 64 + 16 * 16 = 320 bytes, while w = 15 gives 17, rounded up to 32,
        // and 576 bytes. The height does not enter.
        for (int w : {1, 2, 13, 14, 15, 16, 17, 100, 4096})
            for (int h : {1, 3, 2160}) {
                int size = -1;
                ASSERT_TRUE(c.query(w, h, &size));
                EXPECT_EQ(size, 64 + 4 * (m + 1) * up16(w + m - 1)) << w;
            }
        // The largest width whose size fits an int, and the next.
        const std::int64_t maxP = (INT_MAX - 64) / (4 * (m + 1)) / 16 * 16;
        // Undoes the w + m - 1 of the formula. For 3x3 masks maxP is 134217712, so the widest
        // region is 134217710 pixels and takes 2147483456 bytes; one column more moves up to the
        // next multiple of 16 and no longer fits an int.
        const int widest = static_cast<int>(maxP - (m - 1));
        int size = -1;
        ASSERT_TRUE(c.query(widest, 1, &size));
        EXPECT_EQ(size, 64 + 4 * (m + 1) * maxP);
        // Sizes too large for an int, zeros and negative numbers are refused alike, and size keeps
        // the 77 set before each call.
        for (auto [w, h] : {std::pair{widest + 1, 1}, {INT_MAX, 1}, {0, 5}, {5, 0}, {-1, 5}, {5, -7}}) {
            size = 77;
            EXPECT_FALSE(c.query(w, h, &size)) << w << "x" << h;
            EXPECT_EQ(size, 77);
        }
        EXPECT_FALSE(c.query(5, 5, nullptr));
    }
}

TEST(FilterQueries, GaussSizesFollowTheFormula)
{
    // For w = 10 and k = 7 both w + k - 1 = 16 and k round to 16, which gives 64 + 4 * (32 + 16) =
    // 256 bytes. For w = 16 and k = 3 the first becomes 18, rounded up to 32, which gives 64 + 4 *
    // (64 + 16) = 384.
    for (int k : {3, 5, 7, 17, 31, 1001})
        for (int w : {1, 10, 16, 4096}) {
            int size = -1;
            ASSERT_TRUE(Pictorel::FilterGaussGetBufferSize_32f_C1(w, 9, k, &size));
            EXPECT_EQ(size, 64 + 4 * (2 * up16(w + k - 1) + up16(k))) << w << " " << k;
        }
    int size = 77;
    EXPECT_FALSE(Pictorel::FilterGaussGetBufferSize_32f_C1(0, 9, 3, &size));
    EXPECT_FALSE(Pictorel::FilterGaussGetBufferSize_32f_C1(9, 0, 3, &size));
    EXPECT_FALSE(Pictorel::FilterGaussGetBufferSize_32f_C1(INT_MAX - 8, 1, 3, &size));
    // INT_MAX is odd and above 3, so it is the size that rules it out and not the form of the
    // kernel.
    EXPECT_FALSE(Pictorel::FilterGaussGetBufferSize_32f_C1(1, 1, INT_MAX, &size));
    EXPECT_EQ(size, 77);
    EXPECT_FALSE(Pictorel::FilterGaussGetBufferSize_32f_C1(9, 9, 3, nullptr));
}

// A region too wide for any work buffer is refused before anything is read.
TEST(FilterQueries, FiltersRefuseRegionsTheirQueriesRefuse)
{
    // The arrays hold a few elements while the calls below describe huge regions or kernels, so a
    // filter that started work before its size check would run outside them.
    std::vector<float> tiny(4);
    std::vector<unsigned char> buf(64);
    // One pixel more than the widest region a 3x3 query accepts: 134217711 + 2 rounds up to
    // 134217728, and the total passes INT_MAX by 65.
    const int wide = 134217711;  // 3x3: 64 + 16 * 134217728 bytes
    int size = 0;
    EXPECT_FALSE(Pictorel::FilterSobelHorizGetBufferSize3x3_32f_C1R(wide, 1, &size));
    forEachIsa([&](Isa) {
        EXPECT_FALSE(Pictorel::FilterSobelHorizBorder3x3_32f_C1R(tiny.data(), wide * 4, tiny.data() + 2, wide * 4,
                                                                 wide, 1, buf.data()));
        // The region of one pixel and both steps are valid here; the kernel size alone makes the
        // work buffer impossible.
        EXPECT_FALSE(Pictorel::FilterGaussBorder_32f_C1R(tiny.data(), 8, tiny.data() + 2, 8, 1, 1, INT_MAX, 1.f,
                                                         buf.data()));
    });
}

}  // namespace
