// FFT2Wrapper: a prepared two-dimensional real FFT of one-channel float
// images, into and out of the packed spectrum layout RCPack2D.
#ifndef PICTOREL_FFT2WRAPPER_H
#define PICTOREL_FFT2WRAPPER_H

#include <pictorel/Export.h>

// The object's private block (transform plan and work buffer).
struct FFT2WrapperData;

// Transforms the top-left 2^floor(log2 width) x 2^floor(log2 height) pixels
// of a region (a width or height of 1 or below transforms nothing). The
// forward transform is unscaled and the inverse divides by the number of
// transformed pixels, so Inverse after Forward restores the transformed
// area. Packed spectrum, P[y][x] the float at row y, column x:
//   column 0: P[0][0] = Re F(0,0); P[2v-1][0], P[2v][0] = Re, Im F(0,v) for
//   1 <= v < H/2; P[H-1][0] = Re F(0,H/2); column W-1 likewise F(W/2, v);
//   P[v][2u-1], P[v][2u] = Re, Im F(u,v) for 1 <= u < W/2 and every v.
//
// A transform of another size prepares the object for that size first.
// The transforms write nothing when the object cannot be prepared for the
// caller's width and height, or when memory is exhausted. A copy starts
// unprepared with the source's flag; assignment changes nothing. The object
// is not synchronised: one thread at a time may use it.
class PICTOREL_API FFT2Wrapper {
public:
    // Prepares nothing.
    FFT2Wrapper(bool flag = false);
    // Prepares the transform for width x height (see Init).
    FFT2Wrapper(int width, int height, bool flag);
    // An unprepared object with other's flag.
    FFT2Wrapper(const FFT2Wrapper& other);
    ~FFT2Wrapper();

    // Prepares the transform of 2^floor(log2 width) x 2^floor(log2 height)
    // pixels, releasing the previous one. A width or height of 1 changes
    // nothing; one below 1 (or too large) leaves the object unprepared.
    // Returns true; flag is not used.
    bool Init(int width, int height, bool flag);

    void Forward(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                 int dstStep, int width, int height);
    void Forward(float* pSrcDst, int srcDstStep, int width, int height);
    void Inverse(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                 int dstStep, int width, int height);
    void Inverse(float* pSrcDst, int srcDstStep, int width, int height);

    // Copies nothing.
    FFT2Wrapper& operator=(const FFT2Wrapper& other);

private:
    void Cleanup();

    bool flag;
    int width;
    int height;
    FFT2WrapperData* m_data;
};

#endif
