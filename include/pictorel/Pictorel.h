// Pictorel: the image primitives (and two small-matrix members).
//
// Every member is static; the class only scopes them and cannot be
// instantiated. Images are passed as a pointer to the first pixel, a row
// step in bytes and a region width x height in pixels. Members that report a
// status return true exactly when the underlying operation succeeded.
#ifndef PICTOREL_PICTOREL_H
#define PICTOREL_PICTOREL_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

PICTOREL_API int fnPictorel();
extern PICTOREL_API int nPictorel;

class PICTOREL_API Pictorel {
public:
    Pictorel& operator=(const Pictorel&);

    // ---- image memory ------------------------------------------------------
    // Rows are padded to a multiple of 64 bytes and the block is 64-byte
    // aligned; the row step is written to *pStepBytes (0 for a size below 1).
    // Blocks are released with Free only.
    static unsigned char* Malloc_8u_C1(int width, int height, int* pStepBytes);
    static unsigned char* Malloc_8u_C3(int width, int height, int* pStepBytes);
    static unsigned char* Malloc_8u_C4(int width, int height, int* pStepBytes);
    static unsigned char* Malloc_8u_AC4(int width, int height, int* pStepBytes);
    static unsigned short* Malloc_16u_C1(int width, int height, int* pStepBytes);
    static short* Malloc_16s_C1(int width, int height, int* pStepBytes);
    static int* Malloc_32s_C1(int width, int height, int* pStepBytes);
    static float* Malloc_32f_C1(int width, int height, int* pStepBytes);
    static float* Malloc_32f_C3(int width, int height, int* pStepBytes);
    static float* Malloc_32f_C4(int width, int height, int* pStepBytes);
    static Complex32f* Malloc_32fc_C1(int width, int height, int* pStepBytes);
    static void Free(void* ptr);

    // ---- conversion, fill and copy -------------------------------------------

    // ---- border copies ---------------------------------------------------------

    // ---- processor queries -----------------------------------------------------

    // ---- arithmetic ------------------------------------------------------------

    // ---- complex arithmetic ------------------------------------------------------

    // ---- elementary functions and product accumulation -------------------------

    // ---- bitwise logic -----------------------------------------------------------

    // ---- shifts ------------------------------------------------------------------

    // ---- comparison masks --------------------------------------------------------

    // ---- thresholds --------------------------------------------------------------

    // ---- alpha composition -------------------------------------------------------

    // ---- statistics --------------------------------------------------------------

    // ---- lookup tables -----------------------------------------------------------

    // ---- linear and fixed-mask filters -------------------------------------------

    // ---- bordered filters and edge detection -------------------------------------

    // ---- morphology and flood fill -----------------------------------------------

    // ---- resizes with a specification object -------------------------------------

    // ---- zoom-and-pan and square-pixel resizes -----------------------------------

    // ---- colour conversion -------------------------------------------------------

    // ---- rotation and perspective warping ----------------------------------------

    // ---- mirror, remap, transpose and channel swap -------------------------------

    // ---- packed spectra and image windows ----------------------------------------

    // ---- small matrices ----------------------------------------------------------

protected:
    Pictorel(const Pictorel&);
    ~Pictorel();

private:
    // ---- private helpers ---------------------------------------------------------
};

#endif
