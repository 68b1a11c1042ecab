// FFTWrapper: a prepared one-dimensional real FFT and power spectra with it.
#ifndef PICTOREL_FFTWRAPPER_H
#define PICTOREL_FFTWRAPPER_H

#include <pictorel/Export.h>

// The object's private block (transform, work buffer and vectors).
struct FFTWrapperData;

// Prepares a real forward FFT of N = 2^floor(log2 n) samples for a signal
// of n samples, and estimates power spectra with it.
//
// Copies share one private block: after `b = a` (or `FFTWrapper b(a)`) both
// objects compute with a's transform, Init and Cleanup through either act on
// the shared block, and the last of them to be destroyed releases it. The
// object is not synchronised: one thread at a time may use it (and the
// objects it shares its block with).
class PICTOREL_API FFTWrapper {
public:
    // Prepares nothing.
    FFTWrapper();
    // Prepares the transform for n samples (see Init).
    FFTWrapper(int n);
    // Shares other's block.
    FFTWrapper(const FFTWrapper& other);
    ~FFTWrapper();

    // Releases what was prepared, then prepares the transform of
    // N = 2^floor(log2 n) samples and two vectors of n elements. An n below 1,
    // or one whose transform cannot be prepared (n of 2^29 or more, or memory
    // exhausted), leaves the object unprepared. Returns true.
    bool Init(int n);
    // Releases the transform and the vectors; the object is unprepared.
    void Cleanup();
    // Power spectrum of the windowed, mean-free signal, for a prepared n:
    //   m = mean of pSrc[0..len-1],
    //   w[j] = pWindow[j] * (pSrc[j] - m) for j < len (0 from len to N - 1),
    //   X = the N-point DFT of w[0..N-1] (unscaled),
    //   M = 2^floor(log2 len); pDst[k] = |X[k]|^2 for k <= M/2,
    //   pDst[k] = |X[M-k]|^2 for M/2 < k < M, pDst[k] = 0 for M <= k < len.
    // With len = n = N this is |X[k]|^2 for every k. len must lie in
    // N/2 + 1 .. n; for any other len, or an unprepared object, pDst is not
    // written. Returns true.
    bool PsdFFT(const float* PICTOREL_RESTRICT pSrc, const float* PICTOREL_RESTRICT pWindow,
                float* PICTOREL_RESTRICT pDst, int len);

    // Shares other's block (self-assignment changes nothing).
    FFTWrapper& operator=(const FFTWrapper& other);

private:
    FFTWrapperData* m_data;
};

#endif
