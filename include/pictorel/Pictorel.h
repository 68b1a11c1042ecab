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

// Exports one stateless family of image operations as static functions of a single class, next to
// a free function and a global that no other declaration here uses. Data passes through
// caller-owned buffers: a caller allocates images, fills or converts them, hands pointers with
// byte steps to an operation, and releases them through the matching deallocator. Nothing declared
// in the class carries state between calls, so any ordering comes from the data: size queries
// precede the operations that take a work buffer, and margins must be in place before the filters
// that read past the region. The bool results mean different things from one section to the next,
// so the section rules decide whether false still means a written image.
PICTOREL_API int fnPictorel();
// Only declared here, so one source file has to supply the definition; defining it in the header
// would give every including file its own copy and break the link. It is a plain int, neither
// const nor atomic, so code that shares it between threads has to bring its own synchronisation.
extern PICTOREL_API int nPictorel;

// The export macro stands on the class, so it covers the private helper and the special members as
// well as the public functions. Element types can be read from the signatures: 8u is unsigned
// char, 16u unsigned short, 16s short, 32s int, 32f float and 32fc Complex32f. C1, C3 and C4 give
// the interleaved elements per pixel. Two pixel types in one name mean source first and
// destination second in the conversions, but kernel first and image second in the Filter_32f_8u
// and Filter_32f_16u members.
class PICTOREL_API Pictorel {
public:
    // Public, although the copy constructor and destructor are protected, so ordinary code has no
    // object to call it on and only a derived class could make use of it. Declaring it also keeps
    // the compiler from generating move operations for the class.
    Pictorel& operator=(const Pictorel&);

    // ---- image memory ------------------------------------------------------
    // Rows are padded to a multiple of 64 bytes and the block is 64-byte
    // aligned; the row step is written to *pStepBytes (0 for a size below 1).
    // Blocks are released with Free only.
    static unsigned char* Malloc_8u_C1(int width, int height, int* pStepBytes);
    // The padding applies to bytes, not pixels. A width of 100 needs 300 bytes, which is rounded
    // up to a step of 320, so 20 bytes at the end of each row belong to no pixel. Pixel (x, y)
    // starts at base + y * 320 + 3 * x; using 3 * width as the step would drift by 20 bytes per
    // row.
    static unsigned char* Malloc_8u_C3(int width, int height, int* pStepBytes);
    // With four bytes to a pixel, a width of 100 needs 400 bytes and gets a step of 448. Since 64
    // is a multiple of 4, the step is also a whole number of pixels here (112), which does not
    // hold for the three-channel images.
    static unsigned char* Malloc_8u_C4(int width, int height, int* pStepBytes);
    // Has the same element type and the same four elements per pixel as the C4 form, so equal
    // widths give equal steps: 448 bytes for 100 pixels. Members with AC4 in their names work on
    // images of this shape but treat the fourth element apart from the three colours.
    static unsigned char* Malloc_8u_AC4(int width, int height, int* pStepBytes);
    // The pointer is typed but the step is not: 100 pixels take 200 bytes and get a step of 256
    // bytes, which is 128 elements. Adding the step to the unsigned short pointer would advance
    // 512 bytes, two rows instead of one, so convert to a byte pointer first or divide the step by
    // the element size.
    static unsigned short* Malloc_16u_C1(int width, int height, int* pStepBytes);
    // Rows are laid out as for the unsigned 16-bit form, since both elements are two bytes wide: a
    // width of 33 needs 66 bytes and gets a step of 128, while 32 pixels fill 64 bytes with no
    // padding.
    static short* Malloc_16s_C1(int width, int height, int* pStepBytes);
    // Sixteen elements fill one 64-byte unit exactly, so a width of 16 gives a step of 64 and a
    // width of 17 jumps to 128. A caller must therefore read the step back for each allocation
    // rather than scale it from another width.
    static int* Malloc_32s_C1(int width, int height, int* pStepBytes);
    // The step in bytes is divisible by 4, so step / 4 gives the floats from one row to the next:
    // a width of 20 needs 80 bytes, gets 128 and puts rows 32 floats apart.
    static float* Malloc_32f_C1(int width, int height, int* pStepBytes);
    // A pixel takes 12 bytes, and the step is usually not a multiple of that: 5 pixels need 60
    // bytes and get 64, 6 pixels need 72 and get 128. Row starts therefore have to be found from
    // the byte step or from step / 4 floats, not from a count of pixels.
    static float* Malloc_32f_C3(int width, int height, int* pStepBytes);
    // A pixel takes 16 bytes, so four pixels fill one 64-byte unit and the step is a whole number
    // of pixels. A width of 4 gives 64 bytes, and a width of 5 needs 80 and gives 128.
    static float* Malloc_32f_C4(int width, int height, int* pStepBytes);
    // The step counts bytes although the pointer counts Complex32f elements, so row arithmetic has
    // to go through a byte pointer or divide by the element size. The complex members below take
    // this same pair of pointer and byte step.
    static Complex32f* Malloc_32fc_C1(int width, int height, int* pStepBytes);
    // Takes void* so that one function serves the blocks of every typed Malloc above. Pass the
    // pointer that Malloc returned, not one moved to a row or to the corner of a region, because
    // the operations here are often called with such moved pointers.
    static void Free(void* ptr);

    // ---- conversion, fill and copy -------------------------------------------
    // Source and destination must not overlap. Float-to-integer conversions
    // saturate to the target's range and round to nearest, ties to even
    // (NaN gives 0). Fills and copies write the region only.
    static bool Convert_8u16u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                 unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);
    // Every value from 0 to 255 has an exact float, so this direction loses nothing. The two steps
    // differ in scale: a row of 100 pixels takes 100 source bytes but 400 destination bytes, and
    // each step has to cover its own row.
    static bool Convert_8u32f_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                 float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Exact for all 65536 inputs, because a float holds every integer up to 2^24. An image taken
    // through this and back through the 32f to 16u conversion without changes in between therefore
    // returns bit for bit.
    static bool Convert_16u32f_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                  float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The rounding and saturation rules in numbers: 2.5 becomes 2 and 3.5 becomes 4, since ties go
    // to the even neighbour; -1 becomes 0 and 70000 becomes 65535. A caller cannot tell afterwards
    // whether a 0 came from a real zero, a negative value or a NaN, so test for those before
    // converting.
    static bool Convert_32f16u_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height);
    // Each element is widened by itself and the interleaving is kept, so 10 pixels read 30 bytes
    // and write 30 floats, or 120 bytes. The destination step has to be at least 12 times the
    // width.
    static bool Convert_8u32f_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                 float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Narrowing loses range and fraction: 254.5 ties to 254, 300 becomes 255 and -20 becomes 0.
    // Data kept as fractions from 0 to 1 has to be scaled first, for example with MulC_32f_C3I, or
    // nearly everything rounds to 0 or 1.
    static bool Convert_32f8u_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);

    // The width, not the step, limits what is written: filling 100 pixels in an image whose step
    // is 128 leaves 28 bytes of each row alone. That makes it usable on a region inside a larger
    // image, with pDst moved to the region's first pixel and the step left as it is.
    static bool Set_8u_C1(unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                          int width, int height);
    // The colour comes as a pointer to three elements, in the order the channels are stored.
    // Because it is restrict-qualified, it must not point into the pixels being filled; copy a
    // pixel's colour to a local array before using it as the fill value.
    static bool Set_8u_C3(const unsigned char* PICTOREL_RESTRICT value,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Needs four elements behind value, the last one for the fourth channel. There is no form that
    // fills three colours and spares the fourth, so a fill that must keep existing alpha values
    // has to be built from other operations.
    static bool Set_8u_C4(const unsigned char* PICTOREL_RESTRICT value,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The byte step and the element pointer use different units: a row of 100 pixels covers 200
    // bytes, and the step must be at least that.
    static bool Set_16u_C1(unsigned short value, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height);
    // The constant is signed, so negative fills such as -32768 are possible. This can start an
    // accumulator for a maximum at the lowest 16-bit value.
    static bool Set_16s_C1(short value, short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                           int height);
    static bool Set_32s_C1(int value, int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Reads three ints from value, one per channel, and writes 12 bytes per pixel, so a region 10
    // pixels wide needs a step of at least 120 bytes.
    static bool Set_32s_C3(const int* PICTOREL_RESTRICT value, int* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height);
    // Reads four ints from value and writes 16 bytes per pixel. The pointer is restrict-qualified,
    // so the constant has to live outside the filled region.
    static bool Set_32s_C4(const int* PICTOREL_RESTRICT value, int* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height);
    // The usual way to give defined contents to an image before a member that writes only part of
    // its destination, such as the rotations, Remap or the zoom-and-pan resizes.
    static bool Set_32f_C1(float value, float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                           int height);
    // Three floats, one per channel. Filling before a partial write matters here as well, because
    // WarpPerspective, rotation and resizing members leave the pixels they do not reach as they
    // were.
    static bool Set_32f_C3(const float* PICTOREL_RESTRICT value, float* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // Four floats, one per channel, with 16 bytes written per pixel. A value array of only three
    // elements would be read past its end.
    static bool Set_32f_C4(const float* PICTOREL_RESTRICT value, float* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);

    // Source and destination steps are independent, which is what lets it cut a region out of a
    // larger image or drop the padding: copying 100 x 50 pixels from a step of 128 to a step of
    // 100 gives a block of 5000 contiguous bytes.
    static bool Copy_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The channel count only scales the bytes per row: 10 pixels here cover the same 30 bytes as
    // 30 pixels of the one-channel copy. To start at column x of the source, move pSrc by 3 * x
    // bytes.
    static bool Copy_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Moves all four bytes of a pixel, so the destination's fourth channel is replaced along with
    // the colours.
    static bool Copy_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // To copy a region that starts at (x, y), pass the address y * srcStep + 2 * x bytes past the
    // image start and keep the full image's step. The step then skips the pixels on either side of
    // the region.
    static bool Copy_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                            int height);
    // Copies values unchanged, sign included. As with the other copies, restrict forbids moving a
    // region over itself within one image, so an overlapping shift needs a second buffer.
    static bool Copy_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                            short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Four bytes per pixel, so both steps have to be at least 4 * width. Equal steps are not
    // needed: a padded image may be copied to a tight one and back.
    static bool Copy_32s_C1(const int* PICTOREL_RESTRICT pSrc, int srcStep,
                            int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Because elements are moved rather than computed with, this suits saving an image before an
    // in-place operation, for example to keep the input of Ln_32f_C1I when it may return false
    // after overwriting everything.
    static bool Copy_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Twelve bytes per pixel, so a region 6 pixels wide needs steps of at least 72 bytes; the
    // allocator above would give such an image a step of 128.
    static bool Copy_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Sixteen bytes per pixel. Use it where the fourth channel must travel with the colours, since
    // several four-channel operations below also compute on that channel.
    static bool Copy_32f_C4(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Copies row by row and returns true in every case; with a null pointer
    // or a width below 1 nothing is written.
    static bool Copy_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                             Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);

    // ---- border copies ---------------------------------------------------------
    // The source lands at row topBorderHeight, column leftBorderWidth of the
    // destination; the rest of the destination replicates the source's edge
    // pixels or takes the constant. The destination must hold the source and
    // its top and left borders. The in-place forms read the source from the
    // top-left of the buffer and write the bordered image over it, with the
    // same step.
    static bool CopyReplicateBorder_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                          int srcWidth, int srcHeight,
                                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                          int dstWidth, int dstHeight, int topBorderHeight,
                                          int leftBorderWidth);
    // The right and bottom borders are not passed but follow from the sizes. A 4 x 3 source in an
    // 8 x 7 destination with a top border of 2 and a left border of 1 gets 8 - 1 - 4 = 3 columns
    // on the right and 7 - 2 - 3 = 2 rows below, and source pixel (0, 0) lands at column 1, row 2.
    static bool CopyReplicateBorder_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                          int srcWidth, int srcHeight,
                                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                          int dstWidth, int dstHeight, int topBorderHeight,
                                          int leftBorderWidth);
    // Destination column x takes source column x - leftBorderWidth, held between 0 and srcWidth -
    // 1, and rows work the same way, so a corner area repeats one corner pixel. With a left border
    // of 2 and a source row a b c, a destination of 7 columns holds a a a b c c c.
    static bool CopyReplicateBorder_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                          int srcWidth, int srcHeight,
                                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                          int dstWidth, int dstHeight, int topBorderHeight,
                                          int leftBorderWidth);
    // The destination sizes count the whole bordered image, so dstWidth must be at least srcWidth
    // + leftBorderWidth and dstHeight at least srcHeight + topBorderHeight. Equality is allowed
    // and gives no border on the right or below. Note that the top border comes before the left
    // one in the argument list.
    static bool CopyReplicateBorder_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                           int srcWidth, int srcHeight,
                                           unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                           int dstWidth, int dstHeight, int topBorderHeight,
                                           int leftBorderWidth);
    // Prepares input for the float filters that read beyond their region. For a 3 x 3 mask, add
    // one pixel on every side (top 1, left 1, both sizes larger by 2), then call the filter with a
    // pointer to pixel (1, 1) of the bordered image and that image's step.
    static bool CopyReplicateBorder_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                           int srcWidth, int srcHeight,
                                           float* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                           int dstHeight, int topBorderHeight, int leftBorderWidth);
    // The three-channel counterpart for filters such as FilterLowpass5x5_32f_C3R: a 5 x 5 mask
    // needs two pixels on each side, so a 100 x 80 image goes into one of 104 x 84, and the filter
    // starts at pixel (2, 2), 2 * 12 bytes into row 2.
    static bool CopyReplicateBorder_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                           int srcWidth, int srcHeight,
                                           float* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                           int dstHeight, int topBorderHeight, int leftBorderWidth);
    // The buffer must already have room for the larger image: srcDstStep has to hold dstWidth
    // pixels and the block dstHeight rows, not just the source. Afterwards the original pixels
    // start at row topBorderHeight, column leftBorderWidth, so pointers to the old positions no
    // longer address the same content. Source and result overlap, which means that a plain
    // top-down copy would overwrite rows before they are read.
    static bool CopyReplicateBorder_8u_C1I(unsigned char* pSrcDst, int srcDstStep, int srcWidth,
                                           int srcHeight, int dstWidth, int dstHeight,
                                           int topBorderHeight, int leftBorderWidth);
    // With a 4 x 3 source and a left border of 1 in a 6-pixel destination, the step has to cover
    // at least 12 bytes, although the source alone would fit in 8. Neither pointer qualifier nor
    // argument list separates the input from the output, so the original unshifted image is gone
    // after the call.
    static bool CopyReplicateBorder_16u_C1I(unsigned short* pSrcDst, int srcDstStep, int srcWidth,
                                            int srcHeight, int dstWidth, int dstHeight,
                                            int topBorderHeight, int leftBorderWidth);
    // In-place bordering exists for the one-channel types here; a three-channel float image has to
    // go through the two-buffer form. The step stays the same before and after, so only the
    // pointer to the first real pixel changes.
    static bool CopyReplicateBorder_32f_C1I(float* pSrcDst, int srcDstStep, int srcWidth,
                                            int srcHeight, int dstWidth, int dstHeight,
                                            int topBorderHeight, int leftBorderWidth);
    static bool CopyConstBorder_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                      int srcWidth, int srcHeight,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                      int dstHeight, int topBorderHeight, int leftBorderWidth,
                                      unsigned char value);
    // Takes three border elements, one per channel, through a pointer that is not
    // restrict-qualified. Source pixels keep their values; the constant shows only outside the
    // rectangle they occupy, so a source as large as the destination with zero borders leaves no
    // trace of it.
    static bool CopyConstBorder_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                      int srcWidth, int srcHeight,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                      int dstHeight, int topBorderHeight, int leftBorderWidth,
                                      const unsigned char* value);
    // The border value has four elements, so the fourth channel of the border can be chosen apart
    // from its colour, for example 0 for a transparent frame around an image whose alpha is 255.
    static bool CopyConstBorder_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                      int srcWidth, int srcHeight,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                      int dstHeight, int topBorderHeight, int leftBorderWidth,
                                      const unsigned char* value);
    // Source columns land at leftBorderWidth and onward: a row 7 8 with a left border of 1, a
    // destination width of 5 and value 0 becomes 0 7 8 0 0. The two-pixel border on the right is
    // what remains, 5 - 1 - 2.
    static bool CopyConstBorder_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                       int srcWidth, int srcHeight,
                                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                       int dstWidth, int dstHeight, int topBorderHeight,
                                       int leftBorderWidth, unsigned short value);
    // A constant frame and a replicated one lead to different filter results near the edge: with a
    // zero border a box average darkens the outermost pixels, whereas a replicated border leaves a
    // uniform image uniform.
    static bool CopyConstBorder_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,
                                       int srcHeight, float* PICTOREL_RESTRICT pDst, int dstStep,
                                       int dstWidth, int dstHeight, int topBorderHeight,
                                       int leftBorderWidth, float value);
    // Needs three floats behind value. The borders are given in pixels, not elements, so a left
    // border of 2 moves the source by 6 floats, or 24 bytes.
    static bool CopyConstBorder_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,
                                       int srcHeight, float* PICTOREL_RESTRICT pDst, int dstStep,
                                       int dstWidth, int dstHeight, int topBorderHeight,
                                       int leftBorderWidth, const float* value);

    // ---- processor queries -----------------------------------------------------
    // Measures the processor's clock in MHz (blocks for two to three seconds;
    // call it once and keep the result). False for a null pMhz.
    static bool GetCpuFreqMhz(int* pMhz);
    // The processor's time-stamp counter now, in clock ticks.
    static unsigned long long GetCpuClocks();

    // ---- arithmetic ------------------------------------------------------------
    // Add, subtract, multiply and divide by a constant (OpC) or by a second
    // image (Op), out of place or in place (trailing I). The two-image forms
    // give pSrc1 + pSrc2, pSrc2 - pSrc1, pSrc1 * pSrc2 and pSrc2 / pSrc1; their
    // in-place forms leave old + pSrc, old - pSrc, old * pSrc and old / pSrc.
    // 8u, 16u and 16s results are scaled by 2^-scaleFactor, rounded to nearest
    // (ties to even) and saturated; 32f results are single-precision values.
    // The C3/C4 constants are one element per channel. A division by a zero
    // pixel writes every element (integers saturate, 0/0 gives 0; floats give
    // infinities or NaN) and returns false; a DivC constant with a zero in any
    // channel writes nothing and returns false.
    static bool AddC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height, int scaleFactor);
    // Here the constant comes before the image, unlike in the one-channel in-place logic members,
    // which put it after the step. With scaleFactor 0, 200 + 100 saturates to 255; with
    // scaleFactor 1 the sum is halved before saturation and gives 150.
    static bool AddC_8u_C1I(unsigned char value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // Scaling acts on the full sum, so scaleFactor 1 averages two images without overflow. Ties
    // show the rounding: 7 + 8 = 15 gives 7.5 and becomes 8, while 6 + 7 = 13 gives 6.5 and
    // becomes 6.
    static bool Add_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Works as a running sum, but at 8 bits saturation is permanent: once a pixel has reached 255,
    // later subtraction starts from 255 and not from the true sum. Accumulate in a wider type when
    // more than a few images are added.
    static bool Add_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The three constants are added to their own channels, and one scaleFactor applies to all of
    // them. Constants of 10, 0 and 0 with scaleFactor 0 raise the first channel and leave the
    // other two as they are.
    static bool AddC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // The constant pointer has no restrict qualifier, but the image has, so the constant must not
    // be one of the pixels being changed.
    static bool AddC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // The operand order does not matter for a sum, but it does for the two-image subtraction and
    // division further on, which put the subtrahend or divisor first. Keep that in mind when
    // replacing one operation with another.
    static bool Add_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // pSrc is read and pSrcDst holds both the other operand and the result. Restrict rules out
    // passing the same image twice to double it; MulC_8u_C3I with constants of 2 does that.
    static bool Add_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The fourth element of value goes to the fourth channel. With scaleFactor 0 a last constant
    // of 0 keeps alpha as it is, but with scaleFactor 1 an alpha of 255 would be halved to 127.5
    // and stored as 128.
    static bool AddC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // Reads four constants. scaleFactor applies to the whole pixel, so brightening the colours
    // with a nonzero scale changes the fourth channel too unless its constant makes up for it.
    static bool AddC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // The fourth channel is added like the others: two opaque pixels give 255 + 255 = 510, which
    // is 255 both when saturated at scaleFactor 0 and when halved at scaleFactor 1. Two
    // half-transparent pixels of 128 give 255 and 128 respectively. This is a plain sum;
    // AlphaComp_8u_AC4 is the one that weighs colours by alpha.
    static bool Add_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Adds to the old contents in all four channels, so alpha saturates at 255 after a few
    // additions. Save the fourth channel beforehand if it has to survive.
    static bool Add_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The widest sum is 65535 + 65535 = 131070, and scaleFactor 1 brings it back to 65535, so with
    // that factor no addition of this kind needs saturation.
    static bool AddC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short value, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                            int width, int height, int scaleFactor);
    // The constant stands first and both it and the scale factor are integers, so a swapped
    // argument list may still compile. The order is constant, image, step, sizes, scale.
    static bool AddC_16u_C1I(unsigned short value, unsigned short* PICTOREL_RESTRICT pSrcDst,
                             int srcDstStep, int width, int height, int scaleFactor);
    // With scaleFactor 2, 1000 + 1002 = 2002 is divided by 4 and gives 500.5, which ties to 500.
    // Rounding takes place once, on the scaled sum, not on each operand.
    static bool Add_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // Repeated calls with a nonzero scaleFactor do not give an average of all the images: the old
    // contents are scaled again on every call, so earlier images lose weight. Sum with scaleFactor
    // 0, or in float, and divide once at the end.
    static bool Add_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                            int height, int scaleFactor);
    // Signed results saturate at both ends: 30000 + 10000 becomes 32767. Negative ties also go to
    // the even neighbour, so -3 + 0 with scaleFactor 1 is -1.5 and becomes -2.
    static bool AddC_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, short value,
                            short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                            int scaleFactor);
    // A negative constant is allowed, so this can also lower an image: adding -5 gives what
    // SubC_16s_C1I gives for 5. The constant -32768 has no positive counterpart in 16 bits, so
    // that one swap is not possible.
    static bool AddC_16s_C1I(short value, short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height, int scaleFactor);
    // With scaleFactor 1 the result cannot overflow, since half of any sum of two 16-bit signed
    // values lies between -32768 and 32767.
    static bool Add_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // Adds pSrc into pSrcDst, which keeps values signed, so differences made by Sub_16s_C1 can be
    // summed with positive and negative parts cancelling. Saturation on the way breaks that
    // cancelling once a partial sum leaves the 16-bit range.
    static bool Add_16s_C1I(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                            short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                            int scaleFactor);
    // The float forms have no scaleFactor and do not saturate. Single precision sets the limit:
    // adding 1 to 16777216 (2^24) gives 16777216 again, because the next float is 16777218.
    static bool AddC_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, float value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The old contents are lost, and subtracting the constant afterwards need not restore them:
    // small values added to a large constant have already been rounded.
    static bool AddC_32f_C1I(float value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // Each output element depends only on the two elements at the same position, so the three
    // images may have different steps as long as each covers 4 * width bytes.
    static bool Add_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Accumulates in single precision, with a rounding at each call. For products of 16-bit images
    // AddProduct_16u32f_C1I does the multiplication and the sum in one rounding.
    static bool Add_32f_C1I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Three separate offsets, one per channel, which is the additive half of a per-channel
    // normalisation; MulC_32f_C3 supplies the gain. The order of the two steps matters: (x + o) *
    // g is not x * g + o.
    static bool AddC_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, const float* value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The constant pointer comes first and must give three floats. Nothing checks the length, so
    // passing the address of a single float compiles and reads two elements beyond it.
    static bool AddC_32f_C3I(const float* value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                             int width, int height);
    // Adds channel to channel with no weighting. For a weighted sum, scale one image with
    // MulC_32f_C3 first.
    static bool Add_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Leaves the sum in the second image and does not change pSrc, so one image can be added to
    // several accumulators in turn.
    static bool Add_32f_C3I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Subtracts the constant from the pixel, and a negative result saturates: 50 - 80 becomes 0,
    // so the sign is lost. Where the sign matters, subtract in 16s or 32f.
    static bool SubC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height, int scaleFactor);
    // With scaleFactor 1, 101 - 50 = 51 is halved to 25.5 and stored as 26, the even neighbour.
    // Scaling comes after the subtraction, so the constant is given in unscaled units.
    static bool SubC_8u_C1I(unsigned char value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // The first image is the one subtracted. With 30 in pSrc1 and 100 in pSrc2 the result is 70;
    // with the two swapped it is -70, which saturates to 0, so a wrong order shows up as a black
    // image rather than as an error.
    static bool Sub_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Gives the old value minus pSrc, which matches the two-source form with pSrc as its first
    // operand and the old contents as its second. A call can therefore change between the two
    // forms without exchanging the images.
    static bool Sub_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // Each channel has its own constant and clips at 0 by itself, so subtracting 40 from a pixel
    // (100, 30, 60) gives (60, 0, 20) and shifts its hue.
    static bool SubC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // Three constants are read, and the image is overwritten. Adding the same constants afterwards
    // restores only those elements that did not clip at 0.
    static bool SubC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // Subtracts pSrc1 from pSrc2 per channel. To find differences of either sign in 8 bits,
    // compute both orders and combine them with Or_8u_C3, since at each element at least one of
    // the two is 0.
    static bool Sub_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Takes pSrc away from the image, for example a background frame from the current one.
    // Elements where the background is brighter end at 0.
    static bool Sub_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The fourth constant is taken from the fourth channel as well, so it must be 0, with
    // scaleFactor 0, for alpha to stay unchanged.
    static bool SubC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // Reads four constants and overwrites all four channels. A nonzero scaleFactor reduces alpha
    // even when its constant is 0: 255 with scaleFactor 1 becomes 128.
    static bool SubC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // The fourth channel is subtracted too, so two opaque images give 255 - 255 = 0 there. The
    // difference of two such images is thus fully transparent, which matters if it is shown or
    // passed to AlphaComp_8u_AC4.
    static bool Sub_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Leaves old - pSrc in all four channels, so alpha becomes 0 wherever both images were opaque.
    // Refill or restore that channel when the result goes on as a picture.
    static bool Sub_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The lower limit is 0, so a dark level of 500 taken from a pixel of 480 leaves 0. Averages of
    // such data come out too high, because negative noise has been cut off.
    static bool SubC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short value, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                            int width, int height, int scaleFactor);
    // Repeating the call subtracts the constant again, and clipping at 0 makes the sequence
    // irreversible once a pixel has reached the floor.
    static bool SubC_16u_C1I(unsigned short value, unsigned short* PICTOREL_RESTRICT pSrcDst,
                             int srcDstStep, int width, int height, int scaleFactor);
    // Computes pSrc2 - pSrc1, so the reference to be removed is passed first. With 1000 in pSrc1
    // and 1500 in pSrc2 and scaleFactor 1, the result is 250.
    static bool Sub_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // The in-place form of the same rule: the read-only image is removed from the one that is
    // overwritten. It keeps the sequence current frame minus background in one buffer.
    static bool Sub_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                            int height, int scaleFactor);
    // Saturates at the lower end as well: -30000 - 10000 becomes -32768. Moderate negative results
    // are kept, unlike in the unsigned forms.
    static bool SubC_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, short value,
                            short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                            int scaleFactor);
    // Subtracting -32768 from a nonnegative pixel exceeds the upper limit and gives 32767, for
    // example 0 - (-32768) = 32768.
    static bool SubC_16s_C1I(short value, short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height, int scaleFactor);
    // pSrc2 - pSrc1, with the sign kept: 30 in the first image and 10 in the second give -20. The
    // full range of differences is -65535 to 65535, so only scaleFactor 1 or more avoids
    // saturation for arbitrary inputs; 65535 halved still rounds to 32768 and is cut to 32767.
    static bool Sub_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // Leaves the signed value of old minus pSrc. Exchanging the images changes only the sign as
    // long as nothing saturates.
    static bool Sub_16s_C1I(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                            short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                            int scaleFactor);
    // Keeps sign and fraction and does not clip. Convert 8-bit data with Convert_8u32f_C1 first
    // when a difference must not stop at 0.
    static bool SubC_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, float value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The natural partner of Mean_32f_C1R for centring an image on its mean. That member reports a
    // double, so the mean is rounded to float on the way in and the centred image need not average
    // to exactly 0.
    static bool SubC_32f_C1I(float value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // pSrc1 is the subtrahend: 0.25 in pSrc1 and 1.0 in pSrc2 give 0.75. Nothing saturates here,
    // so a swapped call returns plausible numbers with the wrong sign.
    static bool Sub_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // old - pSrc. Subtracting nearly equal values cancels their leading digits and leaves mostly
    // earlier rounding error, so keep that in mind before taking a ratio or logarithm of the
    // result.
    static bool Sub_32f_C1I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // One offset per channel. Follow it with DivC_32f_C3I or MulC_32f_C3I to normalise each
    // channel to zero mean and unit spread.
    static bool SubC_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, const float* value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Takes the three constants before the image. The old image can be approximated, but not
    // always recovered exactly, by adding them back.
    static bool SubC_32f_C3I(const float* value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                             int width, int height);
    // The subtraction runs from the second image to the first, pSrc2 - pSrc1, for each of the
    // three channels alike.
    static bool Sub_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The overwritten image is the minuend. Calling it twice with the same pSrc subtracts that
    // image twice.
    static bool Sub_32f_C3I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Second name of Sub_32f_C3.
    static bool Sub_32f_C3R(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                            const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Constant and scaleFactor together form a fixed-point gain of value / 2^scaleFactor. A gain
    // of 1.5 is 192 with scaleFactor 7: 100 * 192 = 19200, divided by 128 gives 150. The product
    // is scaled before saturation, so the intermediate 19200 is not clipped.
    static bool MulC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height, int scaleFactor);
    // Whole-number constants alone can only brighten or clear an image; a gain below 1 needs a
    // scaleFactor, for example 128 with scaleFactor 8 for one half.
    static bool MulC_8u_C1I(unsigned char value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // Multiplying by a mask shows why the scale matters: with 255 as full weight the largest
    // product is 65025, and scaleFactor 8 turns it into 254, not 255, because the divisor is 256.
    // For an exact on-or-off mask And_8u_C1 keeps the pixel unchanged.
    static bool Mul_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Leaves old * pSrc. With scaleFactor 0 any product above 255 clips, so two mid-grey pixels of
    // 16 and 16 already give 255.
    static bool Mul_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // Three gains share one scaleFactor. For gains of 1.0, 0.5 and 1.5 use 128, 64 and 192 with
    // scaleFactor 7.
    static bool MulC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // Each call rounds to 8 bits again, so apply several gains as one combined constant where
    // possible, since repeated small corrections can lose grey levels.
    static bool MulC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // Multiplies channel by channel, so a three-channel weight image is needed even when the
    // weight is the same for all channels.
    static bool Mul_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // The weight image pSrc stays as it is and can be used on the next frame. Zeros in it clear
    // the pixel for good.
    static bool Mul_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The fourth gain applies to the fourth channel. With scaleFactor 7 a constant of 128 there
    // leaves alpha as it was: 255 * 128 / 128 = 255.
    static bool MulC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // With scaleFactor 0 a fourth constant of 1 keeps alpha and a 0 clears it. An array with three
    // elements is not enough, because four are read.
    static bool MulC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // Alpha is multiplied as well: 255 * 255 with scaleFactor 8 gives 254, so an opaque result
    // becomes very slightly transparent.
    static bool Mul_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Repeated use with scaleFactor 8 lowers an alpha of 255 a little on every call if the other
    // image's alpha is 255: first 254, then 254 * 255 / 256 = 253.
    static bool Mul_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // Products reach 65535 * 65535 = 4294836225, which is beyond the range of a signed 32-bit
    // integer; keep that in mind when changing the arithmetic. With scaleFactor 16 the largest
    // product becomes 65534.
    static bool MulC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short value, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                            int width, int height, int scaleFactor);
    // As a gain, 49152 with scaleFactor 15 stands for 1.5: 1000 * 49152 / 32768 = 1500. Pixels
    // above 43690 then saturate at 65535.
    static bool MulC_16u_C1I(unsigned short value, unsigned short* PICTOREL_RESTRICT pSrcDst,
                             int srcDstStep, int width, int height, int scaleFactor);
    // For flat-field style weights with 32768 as one, use scaleFactor 15: 2000 * 16384 / 32768 =
    // 1000.
    static bool Mul_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // The old contents are one factor and are lost. With scaleFactor 0 even 256 * 256 = 65536
    // already saturates.
    static bool Mul_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                            int height, int scaleFactor);
    // Constant, pixel and result are signed. The product of -32768 and -32768 is 2^30, and with
    // scaleFactor 15 that is 32768, which saturates to 32767, the one case in which this scale
    // overflows.
    static bool MulC_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, short value,
                            short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                            int scaleFactor);
    // A constant of -1 with scaleFactor 0 negates the image, except that -32768 becomes 32767
    // through saturation.
    static bool MulC_16s_C1I(short value, short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height, int scaleFactor);
    // With 16384 as one, scaleFactor 14 keeps the unit: 16384 * 16384 / 2^14 = 16384. A smaller
    // factor would clip such products at once.
    static bool Mul_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // Squares cannot be formed by passing one image as both arguments, because both are
    // restrict-qualified and one is written; copy the image first.
    static bool Mul_16s_C1I(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                            short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                            int scaleFactor);
    // Use this rather than a division when the constant is a power of two, where both give the
    // same result. For others, multiplying by the rounded reciprocal may differ in the last bit
    // from DivC_32f_C1.
    static bool MulC_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, float value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Scaling to the range 0 to 1 before Convert_32f8u_C3 or Convert_32f16u_C1 and back is done
    // with this kind of gain. A factor of 0 turns infinite pixels into NaN, not into 0.
    static bool MulC_32f_C1I(float value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // Multiplies image by image with no scaling. Products of large values may overflow to
    // infinity, and a zero times an infinity gives NaN.
    static bool Mul_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Applies a float weight image to pSrcDst. To add such products onto an accumulator, a
    // separate Add_32f_C1I is needed, which rounds a second time.
    static bool Mul_32f_C1I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Takes three gains, one per channel, and leaves the source alone, so several versions of one
    // image can be made from the same input.
    static bool MulC_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, const float* value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Three floats are read from value. The member with the IR ending further down does the same
    // work under another name.
    static bool MulC_32f_C3I(const float* value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                             int width, int height);
    // Each channel has its own factor. A one-channel weight image must first be spread over three
    // channels, since the second image is read as interleaved triples.
    static bool Mul_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Keeps pSrc and overwrites the other factor. A NaN in either image passes into the result and
    // stays there through later arithmetic.
    static bool Mul_32f_C3I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Second name of MulC_32f_C3I, with a restrict-qualified constant.
    static bool MulC_32f_C3IR(const float* PICTOREL_RESTRICT value, float* PICTOREL_RESTRICT pSrcDst,
                              int srcDstStep, int width, int height);
    // Quotients are rounded, not cut off: 100 / 3 = 33.33 gives 33, 7 / 2 = 3.5 gives 4 and 5 / 2
    // = 2.5 gives 2. RShiftC_8u_C1R by 1 truncates instead and gives 3 for 7, so the two are not
    // interchangeable.
    static bool DivC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height, int scaleFactor);
    // A zero constant leaves the image untouched and returns false, so the old contents are still
    // usable after that failure. This is different from division by an image that contains zeros.
    static bool DivC_8u_C1I(unsigned char value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // The divisor is the first image: with 5 in pSrc1 and 100 in pSrc2 the result is 20. A false
    // return does not mean that nothing happened, since the destination is complete but holds
    // saturated values at the zero divisors; 9 / 0 gives 255 and 0 / 0 gives 0.
    static bool Div_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // old / pSrc, with the old contents gone even when the result is false. Replace zeros in pSrc
    // beforehand, for example with ThresholdLess_Val_8u_C1R at threshold 1 and value 1, if a clean
    // division is needed.
    static bool Div_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // One zero among the three constants refuses the whole image: (2, 0, 4) writes nothing, not
    // even the first and third channels. To leave a channel undivided, use 1 with scaleFactor 0.
    static bool DivC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // Returns false with the image as it was when a constant is 0. Without checking the result, a
    // caller would go on with undivided data.
    static bool DivC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // False tells that at least one element of pSrc1 was zero, not which one; CompareCEq_8u_C1R
    // finds zeros in a one-channel image.
    static bool Div_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Divides old by pSrc for each channel. Small integer quotients lose most of their precision,
    // so convert to float when the ratio itself is of interest.
    static bool Div_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // The fourth constant must be nonzero too, or nothing is written. Use 1 there, with
    // scaleFactor 0, to keep alpha.
    static bool DivC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height, int scaleFactor);
    // Four nonzero constants are needed. A scaleFactor other than 0 also scales alpha, on top of
    // its own constant.
    static bool DivC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height, int scaleFactor);
    // The alpha of pSrc1 is a divisor like the colours: two opaque pixels give 255 / 255 = 1 in
    // the fourth channel, which is almost transparent, and a transparent pixel in pSrc1 makes the
    // call return false.
    static bool Div_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                          int scaleFactor);
    // Ends with alpha equal to old alpha divided by pSrc's alpha, so opaque images come out with
    // 1. Restore the channel if the result will be shown.
    static bool Div_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height, int scaleFactor);
    // Divides with rounding and then no further step is needed for the type, since a quotient by a
    // constant of at least 1 with scaleFactor 0 cannot exceed the input.
    static bool DivC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short value, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                            int width, int height, int scaleFactor);
    // Two divisions in a row round twice: 10 / 4 = 2.5 becomes 2 and then 2 / 2 = 1, the same as
    // one division by 8 (1.25), but 11 / 2 / 2 gives 6 and 3 with 2.75 also at 3, while 5 / 2 / 2
    // gives 1. Combine divisors where the last unit matters.
    static bool DivC_16u_C1I(unsigned short value, unsigned short* PICTOREL_RESTRICT pSrcDst,
                             int srcDstStep, int width, int height, int scaleFactor);
    // Computes pSrc2 / pSrc1, so the reference image goes first. For 16-bit ratios near 1 the
    // integer result is just 0, 1 or 2; a float division keeps the detail.
    static bool Div_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // Keeps the divisor image and replaces the dividend. At zero divisors the result is saturated,
    // or 0 where the dividend was 0 as well, and the call returns false.
    static bool Div_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                            int height, int scaleFactor);
    // Negative quotients tie to even too: -7 / 2 = -3.5 becomes -4 and -5 / 2 = -2.5 becomes -2.
    // The quotient -32768 / -1 = 32768 does not fit and becomes 32767.
    static bool DivC_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, short value,
                            short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                            int scaleFactor);
    // A constant of -1 negates with saturation, and 0 is refused with the image unchanged. The
    // sign of the constant has no other special role.
    static bool DivC_16s_C1I(short value, short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height, int scaleFactor);
    // The first image divides the second, and both may be negative: -6 in pSrc1 and 20 in pSrc2
    // give -3.33 and so -3.
    static bool Div_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           int scaleFactor);
    // The dividend is overwritten in full even when a zero in pSrc makes the return value false,
    // so keep a copy if the caller wants to fall back to the old image.
    static bool Div_16s_C1I(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                            short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                            int scaleFactor);
    // A zero constant is refused here although float arithmetic could produce infinities; only the
    // division by an image lets them through.
    static bool DivC_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, float value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // After a successful call a multiplication by the same constant does not necessarily give back
    // the same bits, because both steps round.
    static bool DivC_32f_C1I(float value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // pSrc2 / pSrc1 by IEEE rules at zero divisors: 1 / 0 gives +infinity, -1 / 0 gives -infinity
    // and 0 / 0 gives NaN, and the call then returns false with all elements written. Later
    // statistics treat the NaN pixels differently from the infinite ones.
    static bool Div_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Leaves old / pSrc. To guard the result, raise small divisors with Threshold_LT_32f_C1I
    // first; that clamps values below the threshold and leaves the others alone, but a NaN divisor
    // passes through it.
    static bool Div_32f_C1I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // All three divisors must be nonzero. Typical use is a division by a per-channel deviation,
    // where a uniform channel has deviation 0 and makes the call refuse the image.
    static bool DivC_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, const float* value,
                            float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // On refusal no channel has been divided, so the image is not left half processed.
    static bool DivC_32f_C3I(const float* value, float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                             int width, int height);
    // The divisor is pSrc1, per channel. A zero in one channel affects only that element's value,
    // though it makes the result false for the whole call.
    static bool Div_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The old contents are the dividend. Infinite or NaN elements produced at zero divisors stay
    // in the image, so check the return value before averaging it.
    static bool Div_32f_C3I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                            float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);

    // ---- complex arithmetic ------------------------------------------------------
    // Complex32f images, row by row. The two-image forms give pSrc1 + pSrc2,
    // pSrc2 - pSrc1, pSrc1 * pSrc2 and pSrc2 / pSrc1 (in place: old op pSrc);
    // the constant forms element op value. Products and quotients are computed
    // in double precision and rounded once to float. These members return true
    // whatever happens, except an in-place member whose temporary cannot be
    // obtained for a region of at least one pixel (false, nothing written); a
    // null pointer, a width or height below 1, or a DivC by (0, 0) writes
    // nothing and returns true.
    static bool AddC_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep, Complex32f value,
                             Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Goes through a temporary image, which is why an in-place call can fail where the two-buffer
    // form cannot. On that false the image still holds its old contents, so the call can be
    // repeated. The constant comes first here and last before the destination in the form above.
    static bool AddC_32fc_C1I(Complex32f value, Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                              int width, int height);
    // Adds real and imaginary parts separately. The result value says nothing about bad arguments:
    // a null pointer returns true with the destination as it was, so validate pointers before the
    // call.
    static bool Add_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc1, int src1Step,
                            const Complex32f* PICTOREL_RESTRICT pSrc2, int src2Step,
                            Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // False means only that the temporary was not available, and then the sum has not been
    // started. An empty region returns true without doing anything.
    static bool Add_32fc_C1I(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                             Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // element - value, for both parts. Subtracting the mean this way clears the constant part of a
    // complex image.
    static bool SubC_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep, Complex32f value,
                             Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Needs memory for the region on each call, so a loop over many small regions pays for that
    // each time; the two-buffer form avoids it.
    static bool SubC_32fc_C1I(Complex32f value, Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                              int width, int height);
    // As with the real images, the first operand is subtracted from the second: 1 + 2i in pSrc1
    // and 3 + 4i in pSrc2 give 2 + 2i.
    static bool Sub_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc1, int src1Step,
                            const Complex32f* PICTOREL_RESTRICT pSrc2, int src2Step,
                            Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Leaves old - pSrc, the same arrangement as the out-of-place form with pSrc as the first
    // operand.
    static bool Sub_32fc_C1I(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                             Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // Complex multiplication mixes the parts: (1 + 2i) * (3 + 4i) = (3 - 8) + (4 + 6)i = -5 + 10i.
    // Computing the new real part into the pixel before the imaginary part has read the old one
    // would break this, so both parts have to come from the old values.
    static bool MulC_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep, Complex32f value,
                             Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // A constant of modulus 1 turns the phase and keeps the magnitude up to rounding; multiplying
    // by 0 + 1i takes 3 + 4i to -4 + 3i.
    static bool MulC_32fc_C1I(Complex32f value, Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                              int width, int height);
    // The order of the factors does not matter. For two full complex spectra this is the pointwise
    // product; packed ones need MulPack_32f_C1R, since their floats are not simple pairs.
    static bool Mul_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc1, int src1Step,
                            const Complex32f* PICTOREL_RESTRICT pSrc2, int src2Step,
                            Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The image pSrc stays readable for further calls, for example as one filter applied to
    // several spectra. Magnitudes multiply, so scale between steps if they grow.
    static bool Mul_32fc_C1I(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                             Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);
    // Dividing by 3 + 4i multiplies by 3 - 4i and divides by 25: (-5 + 10i) / (3 + 4i) = (25 +
    // 50i) / 25 = 1 + 2i. A constant with one part zero and the other not is valid; only (0, 0) is
    // skipped.
    static bool DivC_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep, Complex32f value,
                             Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // A division by (0, 0) also returns true, leaving the undivided image, so the caller has to
    // test the constant itself. A false return always concerns memory.
    static bool DivC_32fc_C1I(Complex32f value, Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                              int width, int height);
    // The quotient is pSrc2 / pSrc1. In contrast to the real divisions, zero divisors among the
    // pixels do not show in the return value.
    static bool Div_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc1, int src1Step,
                            const Complex32f* PICTOREL_RESTRICT pSrc2, int src2Step,
                            Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Leaves old / pSrc. Check the divisor image separately if zeros are possible, since the
    // result is true either way.
    static bool Div_32fc_C1I(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                             Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height);

    // ---- elementary functions and product accumulation -------------------------
    // e^x, square root, natural logarithm and absolute value of 32f pixels
    // (every channel alike), evaluated in double and rounded once: the error
    // is below 1 ulp, and the square root is the IEEE one. Exp overflows to
    // +inf and underflows to 0. Ln of +-0 gives -inf and of a negative value
    // NaN, Sqrt of a negative value NaN: every pixel is still written and
    // the member returns false. Abs clears the sign bit (-0 gives +0).
    static bool Exp_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // Clearing the sign bit is a bit operation, so it involves no rounding and no loss: a NaN
    // stays a NaN and -infinity becomes +infinity.
    static bool Abs_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // Takes the absolute value of each channel by itself; it does not give the length of the
    // three-channel vector, for which squares, sums and a square root are needed.
    static bool Abs_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // A negative pixel does not stop the work: a row 4 -1 9 becomes 2 NaN 3 and the call returns
    // false. Since the input is overwritten, clamp with Threshold_LT_32f_C1I at 0 first when tiny
    // negative values come from rounding.
    static bool Sqrt_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Both zeros and negative values make the result false, but they leave different traces: 0
    // becomes -infinity and -1 becomes NaN. To avoid both, add a small constant or clamp before
    // the call, as the old pixels cannot be recovered from either.
    static bool Ln_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Has no failing inputs among the pixel values, unlike the square root and logarithm next to
    // it, so it can be used first to make the input of a square root nonnegative.
    static bool Abs_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Overwrites three channels per pixel, and applying it twice changes nothing more. The signs
    // are lost, so keep a copy if they are needed.
    static bool Abs_32f_C3I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Adds pSrc1 * pSrc2 to each pixel of pSrcDst: (float)(d + a * b) with
    // the sum taken in double. The source steps must be even and the
    // accumulator's a multiple of 4 (else false, nothing written).
    static bool AddProduct_16u32f_C1I(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                      const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                      float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                      int height);

    // ---- bitwise logic -----------------------------------------------------------
    // AND, OR and XOR of two images (Op) or of an image and a constant (OpC),
    // and the complement of 8u images (Not), on every bit of every element,
    // the fourth channel of C4 included. The C3/C4 constants are one per
    // channel. In place (trailing I) the two-image forms leave pSrc op old;
    // the constant stands after the image in the one-channel in-place forms
    // and before it in the C3/C4 ones. The destination of the two-image
    // out-of-place forms may be one of its sources (same pointer and step).
    static bool And_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* pDst, int dstStep, int width, int height);
    // Keeps a bit only where both images have it: 0xF0 and 0x3C give 0x30. With a comparison mask
    // of 255 and 0 as pSrc, pixels under 255 stay and the others become 0.
    static bool And_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // pDst has no restrict qualifier here, in agreement with the permission to write over a
    // source. A partly overlapping destination is a different case: same pointer and same step is
    // the condition, since each pixel is then read before it is replaced.
    static bool And_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* pDst, int dstStep, int width, int height);
    // A mask for three channels must have three equal bytes per selected pixel; the one-channel
    // masks written by the comparison members do not fit directly.
    static bool And_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // The fourth byte is combined as well, so a mask with 0 in that place clears alpha and one
    // with 255 keeps it.
    static bool And_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* pDst, int dstStep, int width, int height);
    // And is symmetric, so the order pSrc op old makes no difference to the value; it only decides
    // which image is overwritten.
    static bool And_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Works on bits, not on numbers: 0x1234 and 0x00FF give 0x0034. An 8-bit mask cannot be used
    // here without first widening 255 to 65535, as Convert_8u16u_C1 keeps the number 255.
    static bool And_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           unsigned short* pDst, int dstStep, int width, int height);
    // Repeating the call with the same pSrc changes nothing further, because bits once cleared
    // stay cleared.
    static bool And_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                            int height);
    // Negative ints are combined through their bits, which are two's complement on common
    // platforms: -1 has every bit set, so it keeps the other operand unchanged.
    static bool And_32s_C1(const int* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const int* PICTOREL_RESTRICT pSrc2, int src2Step, int* pDst, int dstStep,
                           int width, int height);
    // The accumulated image holds the bits common to all images it has been combined with, if it
    // starts with every bit set (-1) and each image is applied once.
    static bool And_32s_C1I(const int* PICTOREL_RESTRICT pSrc, int srcStep,
                            int* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Clears the bits that are 0 in the constant: with 0xF0 the value 0x5B becomes 0x50, which
    // reduces the image to 16 levels without rounding.
    static bool AndC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height);
    // The constant follows the step here, while the C3 and C4 in-place forms take it first. As
    // value, width and height are all integers, a call with the arguments in a wrong order can
    // compile, so check the position when changing channel counts.
    static bool AndC_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                            unsigned char value, int width, int height);
    // Three masks, one per channel: 255, 0 and 0 keep the first channel and clear the other two.
    static bool AndC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // Takes the mask array before the image. Bits that are cleared here cannot be restored from
    // the result.
    static bool AndC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height);
    // Masks of 255, 255, 255 and 0 clear the fourth channel and keep the colours, and 255 in the
    // last place protects alpha while the colours are masked.
    static bool AndC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // Four mask bytes are read, so an array of three is too short even when alpha is not of
    // interest.
    static bool AndC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height);
    // A mask of 0xFFF0 drops the lowest four bits: 0x1237 becomes 0x1230. This always rounds down,
    // in contrast to a scaled division.
    static bool AndC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short value, unsigned short* PICTOREL_RESTRICT pDst,
                            int dstStep, int width, int height);
    // As in the other one-channel in-place logic members, the constant stands between the step and
    // the width.
    static bool AndC_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                             unsigned short value, int width, int height);
    // Testing flags works with this: a mask of 4 leaves 4 where the third bit was set and 0
    // elsewhere.
    static bool AndC_32s_C1(const int* PICTOREL_RESTRICT pSrc, int srcStep, int value,
                            int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Step, value, width and height are four ints in a row, so the compiler cannot notice an
    // exchange; the order is step, value, sizes.
    static bool AndC_32s_C1I(int* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int value, int width,
                             int height);
    // Sets a bit where either image has it, so two 255 or 0 masks unite: the result is 255 where
    // at least one of them selects the pixel.
    static bool Or_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                         const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                         unsigned char* pDst, int dstStep, int width, int height);
    // Gathers masks one after another in pSrcDst, starting from an image of zeros. The order of
    // the calls does not change the outcome.
    static bool Or_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                          int height);
    // On colours the result is not a sum: 100 or 60 gives 124, since 0x64 and 0x3C share some
    // bits.
    static bool Or_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                         const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                         unsigned char* pDst, int dstStep, int width, int height);
    // If either operand is 0 the other one passes unchanged, which joins two images whose nonzero
    // areas do not meet.
    static bool Or_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                          int height);
    // Alpha bytes are united as well; one opaque operand (255) makes the result opaque, whatever
    // the other holds.
    static bool Or_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                         const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                         unsigned char* pDst, int dstStep, int width, int height);
    // Can make an image opaque by combining it with one that holds 0 in the colours and 255 in the
    // fourth channel; OrC_8u_C4I does it without a second image.
    static bool Or_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                          int height);
    // Places two parts of a word together: 0x1200 in one image and 0x0034 in the other give
    // 0x1234, provided the fields do not share bits.
    static bool Or_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned short* pDst, int dstStep, int width, int height);
    // Can only set bits, so for unsigned pixels the value after the call is at least as large as
    // either operand.
    static bool Or_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Combines flag words from two images. The sign bit is a bit like the others, so one negative
    // operand makes the result negative.
    static bool Or_32s_C1(const int* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const int* PICTOREL_RESTRICT pSrc2, int src2Step, int* pDst, int dstStep,
                          int width, int height);
    // Starting from zeros, the image gathers each flag that appears in at least one of the images
    // applied.
    static bool Or_32s_C1I(const int* PICTOREL_RESTRICT pSrc, int srcStep,
                           int* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Raises the bits set in the constant and keeps the rest: 0x0F turns 0x50 into 0x5F.
    static bool OrC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                          int width, int height);
    // Constant after the step, as in AndC_8u_C1I, not before the image as in the three-channel
    // form.
    static bool OrC_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                           unsigned char value, int width, int height);
    // Constants of 0 leave a channel alone and 255 fills it, so 0, 0 and 255 force the third
    // channel to its maximum.
    static bool OrC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                          int dstStep, int width, int height);
    // Has the array in front of the image. Applying the same constants a second time changes
    // nothing.
    static bool OrC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                           int srcDstStep, int width, int height);
    // Constants of 0, 0, 0 and 255 copy an image and make it opaque in one step, which suits
    // four-channel images whose fourth byte is not maintained.
    static bool OrC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                          int dstStep, int width, int height);
    // Sets alpha to 255 in place with the constants 0, 0, 0, 255, for example after Sub_8u_C4,
    // which leaves 0 there for two opaque images.
    static bool OrC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                           int srcDstStep, int width, int height);
    // Adds a tag in the upper bits when the data stay below it: 0x8000 marks a 15-bit value, and
    // AndC_16u_C1 with 0x7FFF removes the tag again.
    static bool OrC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned short value, unsigned short* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // The value lies between the step and the sizes. Since its type is unsigned short, an int
    // argument above 65535 would be cut to its low 16 bits.
    static bool OrC_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                            unsigned short value, int width, int height);
    // With a constant of 0 it is a plain copy, and with -1 every pixel becomes -1.
    static bool OrC_32s_C1(const int* PICTOREL_RESTRICT pSrc, int srcStep, int value,
                           int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Sets flags in existing words; AndC_32s_C1I with the complement of the same constant clears
    // them.
    static bool OrC_32s_C1I(int* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int value, int width,
                            int height);
    // Gives 0 where the two images agree and a nonzero value where they differ, so it can serve as
    // an equality test; the size of the result does not measure the difference, as 127 and 128
    // give 255.
    static bool Xor_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* pDst, int dstStep, int width, int height);
    // Applying the same pSrc twice restores the old image: (v ^ p) ^ p = v. This allows an overlay
    // to be drawn and removed without keeping a copy.
    static bool Xor_8u_C1I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Channels are combined one by one. Writing over one of the sources is allowed, so a
    // difference picture needs no third buffer.
    static bool Xor_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* pDst, int dstStep, int width, int height);
    // Reversible in the same way as the one-channel form, as long as pSrc is unchanged between the
    // two calls.
    static bool Xor_8u_C3I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Two opaque pixels give 0 in the fourth channel, so the result appears transparent; set alpha
    // again before composing it.
    static bool Xor_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                          const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                          unsigned char* pDst, int dstStep, int width, int height);
    // Changes the fourth channel too, unless pSrc holds 0 there. A second call with the same pSrc
    // undoes the first, alpha included.
    static bool Xor_8u_C4I(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Exchanging the high and low ranges of 16-bit data works with 0x8000 in one operand, but
    // XorC_16u_C1 does the same without a constant image.
    static bool Xor_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                           unsigned short* pDst, int dstStep, int width, int height);
    // Leaves pSrc ^ old. If both hold the same image contents in separate buffers, the result is 0
    // everywhere.
    static bool Xor_16u_C1I(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                            int height);
    // Works on all 32 bits, so two ints of different sign give a negative result.
    static bool Xor_32s_C1(const int* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const int* PICTOREL_RESTRICT pSrc2, int src2Step, int* pDst, int dstStep,
                           int width, int height);
    // The accumulated bits show the parity: a bit is set when an odd number of the combined images
    // had it, if the image began at zero.
    static bool Xor_32s_C1I(const int* PICTOREL_RESTRICT pSrc, int srcStep,
                            int* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // With 255 this equals the complement, 255 - v; with 128 it moves the middle of the range to
    // 0, so 128 becomes 0 and 0 becomes 128.
    static bool XorC_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned char value, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                           int width, int height);
    // Constant after the step. Calling it again with the same constant brings the old image back.
    static bool XorC_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                            unsigned char value, int width, int height);
    // Lets single channels be inverted: 255, 0 and 0 complement the first and keep the other two.
    static bool XorC_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // The array comes first. For a full negative of a three-channel image Not_8u_C3I needs no
    // constants.
    static bool XorC_8u_C3I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height);
    // Constants of 255, 255, 255 and 0 give a colour negative with alpha kept, which Not_8u_C4
    // does not do, since it complements the fourth channel as well.
    static bool XorC_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                           const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                           int dstStep, int width, int height);
    // The in-place way to invert colours and spare alpha, with 0 as the fourth constant.
    static bool XorC_8u_C4I(const unsigned char* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                            int srcDstStep, int width, int height);
    // With 0x8000 unsigned order maps onto signed order: 0 becomes the pattern of -32768 and 65535
    // that of 32767, so the bits can then be read as signed 16-bit values.
    static bool XorC_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                            unsigned short value, unsigned short* PICTOREL_RESTRICT pDst,
                            int dstStep, int width, int height);
    // Toggles the bits given by the constant, which follows the step in the argument list.
    static bool XorC_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                             unsigned short value, int width, int height);
    // With -1 it complements every bit, so v becomes -v - 1: 5 becomes -6.
    static bool XorC_32s_C1(const int* PICTOREL_RESTRICT pSrc, int srcStep, int value,
                            int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Again four ints in a row, step, value, width, height, with nothing in the types to catch a
    // wrong order.
    static bool XorC_32s_C1I(int* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int value, int width,
                             int height);
    static bool Not_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                          int height);
    // For 8-bit pixels the complement is 255 - v, so 0 and 255 exchange places. This inverts a
    // comparison mask, and two calls restore the image.
    static bool Not_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Gives the colour negative of a three-channel image: (10, 200, 255) becomes (245, 55, 0).
    static bool Not_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                          int height);
    // Every channel is inverted in place, with no rounding and no clipping, so the step can be
    // undone by repeating it.
    static bool Not_8u_C3I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);
    // Inverts the fourth channel too: an opaque pixel with 255 there comes out with 0. Use
    // XorC_8u_C4 with a last constant of 0 where alpha must stay.
    static bool Not_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                          int height);
    // Alpha is complemented in the image itself; a second call restores it together with the
    // colours.
    static bool Not_8u_C4I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                           int height);

    // ---- shifts ------------------------------------------------------------------
    // Shift every element left (LShiftC) or right (RShiftC) by a count, one
    // per channel: zeros shifted in, 0 once the count reaches the element's
    // width; 16s and 32s right shifts repeat the sign bit (a negative element
    // gives -1 once the count reaches the width less one). The count stands
    // first in every in-place form (trailing IR).
    static bool LShiftC_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               unsigned int value, unsigned char* PICTOREL_RESTRICT pDst,
                               int dstStep, int width, int height);
    // Bits pushed out at the top are lost without saturation: 200 shifted by 1 is 400, of which
    // the low 8 bits, 144, remain. MulC_8u_C1I with 2 and scaleFactor 0 gives 255 in that case, so
    // the two agree only while nothing overflows.
    static bool LShiftC_8u_C1IR(unsigned int value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                                int srcDstStep, int width, int height);
    // The counts are unsigned ints, one per channel, although the pixels are bytes. Counts of 1, 0
    // and 8 double the first channel, keep the second and clear the third.
    static bool LShiftC_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               const unsigned int* value, unsigned char* PICTOREL_RESTRICT pDst,
                               int dstStep, int width, int height);
    // Three counts are read before the image is changed. A count of 0 leaves its channel alone.
    static bool LShiftC_8u_C3IR(const unsigned int* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                                int srcDstStep, int width, int height);
    // Give 0 as the fourth count to keep alpha, because 255 shifted by 1 would become 254.
    static bool LShiftC_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               const unsigned int* value, unsigned char* PICTOREL_RESTRICT pDst,
                               int dstStep, int width, int height);
    // Takes four counts. Shifting up loses the top bits, so shifting back down later restores only
    // values that had room.
    static bool LShiftC_8u_C4IR(const unsigned int* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                                int srcDstStep, int width, int height);
    // Brings 12-bit data to the full 16-bit range with a count of 4: 4095 becomes 65520, not
    // 65535, since the low four bits are filled with zeros.
    static bool LShiftC_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                unsigned int value, unsigned short* PICTOREL_RESTRICT pDst,
                                int dstStep, int width, int height);
    // A count of 16 or more clears the image rather than wrapping round, in contrast to a plain
    // C++ shift, whose result is undefined for counts at or beyond the width of the promoted type.
    static bool LShiftC_16u_C1IR(unsigned int value, unsigned short* PICTOREL_RESTRICT pSrcDst,
                                 int srcDstStep, int width, int height);
    // Bits move into the sign position: 1 shifted by 31 becomes the most negative int, and
    // 0x40000000 shifted by 1 does as well. There is no saturation to show it.
    static bool LShiftC_32s_C1R(const int* PICTOREL_RESTRICT pSrc, int srcStep, unsigned int value,
                                int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The count is the first argument and unsigned, so a negative number passed by mistake turns
    // into a very large count and clears the image.
    static bool LShiftC_32s_C1IR(unsigned int value, int* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                 int width, int height);
    // Cuts off the fraction: 7 shifted by 1 gives 3, where a division by 2 in this class rounds to
    // 4. A count of 4 keeps the high half of the byte, so 0xAB becomes 0x0A.
    static bool RShiftC_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               unsigned int value, unsigned char* PICTOREL_RESTRICT pDst,
                               int dstStep, int width, int height);
    // Overwrites the image with the truncated values; shifting left again leaves zeros in the low
    // bits.
    static bool RShiftC_8u_C1IR(unsigned int value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                                int srcDstStep, int width, int height);
    // Separate counts allow unequal reduction, for example 3, 2 and 3 to bring three bytes to 5, 6
    // and 5 bits.
    static bool RShiftC_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               const unsigned int* value, unsigned char* PICTOREL_RESTRICT pDst,
                               int dstStep, int width, int height);
    // The array of counts comes first and holds three unsigned ints.
    static bool RShiftC_8u_C3IR(const unsigned int* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                                int srcDstStep, int width, int height);
    // A fourth count of 0 keeps alpha; a count of 8 or more sets that channel to 0.
    static bool RShiftC_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               const unsigned int* value, unsigned char* PICTOREL_RESTRICT pDst,
                               int dstStep, int width, int height);
    // Reads four counts and changes the image itself. The low bits shifted out are gone.
    static bool RShiftC_8u_C4IR(const unsigned int* value, unsigned char* PICTOREL_RESTRICT pSrcDst,
                                int srcDstStep, int width, int height);
    // A count of 8 reduces 16-bit pixels to their high byte, still stored in 16 bits: 0xABCD
    // becomes 0x00AB. There is no conversion from 16u to 8u among the members here, so the result
    // stays in the wider type.
    static bool RShiftC_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                unsigned int value, unsigned short* PICTOREL_RESTRICT pDst,
                                int dstStep, int width, int height);
    // Undoes LShiftC_16u_C1IR with the same count, provided that no set bits had been pushed out
    // at the top.
    static bool RShiftC_16u_C1IR(unsigned int value, unsigned short* PICTOREL_RESTRICT pSrcDst,
                                 int srcDstStep, int width, int height);
    // Because the sign is repeated, negative values round towards minus infinity: -5 shifted by 1
    // gives -3, whereas a C++ division by 2 gives -2. Small negative values settle at -1, not at
    // 0, which gives repeatedly shifted data a negative bias.
    static bool RShiftC_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                                unsigned int value, short* PICTOREL_RESTRICT pDst, int dstStep,
                                int width, int height);
    // With a count of 15 the image becomes a sign image, 0 for nonnegative and -1 for negative
    // pixels. No left shift for 16s exists beside it.
    static bool RShiftC_16s_C1IR(unsigned int value, short* PICTOREL_RESTRICT pSrcDst,
                                 int srcDstStep, int width, int height);
    // Counts of 31 and above leave only the sign, 0 or -1. The result can serve as a bit mask,
    // because -1 has all bits set, for use with And_32s_C1.
    static bool RShiftC_32s_C1R(const int* PICTOREL_RESTRICT pSrc, int srcStep, unsigned int value,
                                int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Rounds down for both signs: 7 shifted by 1 becomes 3 and -7 becomes -4. Add half the divisor
    // first if rounding to nearest is needed.
    static bool RShiftC_32s_C1IR(unsigned int value, int* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                 int width, int height);

    // ---- comparison masks --------------------------------------------------------
    // A one-channel 8u mask, 255 where pSrc1 (or pSrc) relates to pSrc2 (or
    // value) as the name says, 0 elsewhere; a C3/C4 pixel passes only when
    // every channel passes. 32f compares by IEEE: a NaN fails every relation.
    static bool CompareLess_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                  const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height);
    // Passes equal pixels, so together with CompareGreater on the same images it covers every
    // 8-bit pixel exactly once; the two masks are complements of one another.
    static bool CompareLessEq_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                    const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                    unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height);
    // Exact equality, with no tolerance. For a tolerance, subtract in a signed or float type, take
    // the absolute value and compare with a limit.
    static bool CompareEq_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                int height);
    // The mask is the complement of the CompareLess mask for these integers. Both images may be
    // the same, since they are only read, and then the mask is 255 throughout.
    static bool CompareGreaterEq_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                       const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height);
    // Swapping the two sources gives the mask of CompareLess, because a > b is the same as b < a.
    // The left operand of the relation is pSrc1, not the second image as in the subtractions.
    static bool CompareGreater_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // The pixel is on the left of the relation: with value 100, the pixels 0 to 99 give 255. A
    // value of 0 selects nothing, since no pixel lies below 0.
    static bool CompareCLess_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                    unsigned char value, unsigned char* PICTOREL_RESTRICT pDst,
                                    int dstStep, int width, int height);
    // With value 100 the pixel 100 is included, so this is CompareCLess with 101, except at 255,
    // where everything passes and no 8-bit constant could express the strict form.
    static bool CompareCLessEq_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                      unsigned char value, unsigned char* PICTOREL_RESTRICT pDst,
                                      int dstStep, int width, int height);
    // Finds the pixels of one grey level, for example a label after FloodFill_8Con_8u_C1IR has
    // written a new value.
    static bool CompareCEq_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned char value, unsigned char* PICTOREL_RESTRICT pDst,
                                  int dstStep, int width, int height);
    // A value of 0 selects every pixel. Together with CompareCLessEq_8u_C1R and And_8u_C1 it
    // selects a closed range of levels.
    static bool CompareCGreaterEq_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                         unsigned char value, unsigned char* PICTOREL_RESTRICT pDst,
                                         int dstStep, int width, int height);
    // With value 255 the mask is 0 everywhere. The outputs, 255 and 0, can themselves be compared,
    // combined or averaged: the mean of the mask divided by 255 is the share of selected pixels.
    static bool CompareCGreater_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                       unsigned char value, unsigned char* PICTOREL_RESTRICT pDst,
                                       int dstStep, int width, int height);
    // The mask has one byte per pixel, so dstStep must cover width bytes, not 3 * width. All three
    // channels must be below: (1, 5, 9) against (2, 4, 10) fails because 5 is not below 4, so the
    // pixel gets 0.
    static bool CompareLess_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                  const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height);
    // Not the complement of CompareGreater for three channels: a pixel that is above in one
    // channel and below in another fails both. Use Not_8u_C1 on a mask to obtain its true
    // opposite.
    static bool CompareLessEq_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                    const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                    unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height);
    // 255 only where all three channels agree. The inverse mask therefore marks pixels that differ
    // in at least one channel.
    static bool CompareEq_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                int height);
    // (10, 20, 30) against (10, 15, 30) passes, as equality is enough in each channel. One channel
    // below is enough to fail.
    static bool CompareGreaterEq_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                       const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height);
    // Equal values in one channel make the pixel fail, so two images that share a constant channel
    // give an empty mask.
    static bool CompareGreater_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // The constant has three elements and no restrict qualifier. Selects the colours inside a box
    // whose upper corner, not included, is value.
    static bool CompareCLess_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                    const unsigned char* value,
                                    unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height);
    // A box of colours with both corners included comes from this member for the upper corner,
    // CompareCGreaterEq_8u_C3R for the lower one and And_8u_C1 on the two masks.
    static bool CompareCLessEq_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                      const unsigned char* value,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height);
    // Selects one exact colour. A pixel that is off by 1 in a single channel is already 0 in the
    // mask.
    static bool CompareCEq_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                                  int dstStep, int width, int height);
    // Constants of 0 in a channel switch it off as a condition, because every byte is at least 0.
    static bool CompareCGreaterEq_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                         const unsigned char* value,
                                         unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                         int width, int height);
    // A constant of 255 in any channel empties the mask, since nothing is above it.
    static bool CompareCGreater_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                       const unsigned char* value,
                                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height);
    // The fourth channel takes part. Two opaque images have 255 there, 255 < 255 is false, and so
    // the mask is 0 everywhere however the colours compare. Use a form that allows equality, or
    // clear alpha to unequal values first.
    static bool CompareLess_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                  const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height);
    // Equal alphas pass, so for two opaque images the colours alone decide the mask.
    static bool CompareLessEq_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                    const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                    unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height);
    // Pixels with the same colour but another alpha count as different. Mask the fourth channel
    // out of both images with AndC_8u_C4 if only colour matters.
    static bool CompareEq_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                int height);
    // A more transparent pixel in pSrc1 fails here even when its colours are higher, because its
    // fourth channel is lower.
    static bool CompareGreaterEq_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                       const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height);
    // As with CompareLess, two images with equal alphas give an empty mask, since the strict
    // relation must hold in the fourth channel as well.
    static bool CompareGreater_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // No fourth constant lets an opaque pixel pass: 255 < value[3] cannot hold for an unsigned
    // char. The non-strict form below with 255 there ignores alpha in effect.
    static bool CompareCLess_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                    const unsigned char* value,
                                    unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height);
    // A fourth constant of 255 accepts every alpha, which turns the test into one on the three
    // colours.
    static bool CompareCLessEq_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                      const unsigned char* value,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height);
    // Needs the exact alpha in value[3] as well, so searching for a colour in images of varying
    // transparency misses pixels unless alpha is made uniform first.
    static bool CompareCEq_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  const unsigned char* value, unsigned char* PICTOREL_RESTRICT pDst,
                                  int dstStep, int width, int height);
    // A fourth constant of 0 accepts every alpha, the counterpart of 255 in the less-or-equal
    // form.
    static bool CompareCGreaterEq_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                         const unsigned char* value,
                                         unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                         int width, int height);
    // With 0 in value[3] a fully transparent pixel is refused and one with alpha 1 or more can
    // pass, which combines a colour test with a test for visibility.
    static bool CompareCGreater_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                       const unsigned char* value,
                                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height);
    // Sources of two bytes per pixel give a mask of one byte per pixel: 100 pixels need source
    // steps of at least 200 and a destination step of at least 100.
    static bool CompareLess_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                   const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // The complement of CompareGreater on the same 16-bit images, as integers have no unordered
    // values.
    static bool CompareLessEq_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // Equality of all 16 bits. Sensor noise makes this rare between two frames, so a tolerance
    // needs a difference first.
    static bool CompareEq_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                 const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);
    // To use the mask on the 16-bit image itself, it must be widened so that 255 becomes 65535;
    // multiplying the converted mask by 257 does that (255 * 257 = 65535).
    static bool CompareGreaterEq_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                        const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                        int width, int height);
    // The first image is the larger side of the relation. The two sources have their own steps, so
    // a region may be compared with one from an image of a different width.
    static bool CompareGreater_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                      const unsigned short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height);
    // The constant is an unsigned short, so a level above 65535 is cut to its low bits on
    // conversion: 65536 becomes 0 and selects nothing.
    static bool CompareCLess_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                     unsigned short value, unsigned char* PICTOREL_RESTRICT pDst,
                                     int dstStep, int width, int height);
    // With 65535 every pixel passes. The mask can be counted by Sum_8u_C1R: the sum divided by 255
    // is the number of selected pixels.
    static bool CompareCLessEq_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                       unsigned short value, unsigned char* PICTOREL_RESTRICT pDst,
                                       int dstStep, int width, int height);
    // Marks pixels at one level, such as saturated ones with value 65535.
    static bool CompareCEq_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                   unsigned short value, unsigned char* PICTOREL_RESTRICT pDst,
                                   int dstStep, int width, int height);
    // With CompareCLessEq_16u_C1R and And_8u_C1 on the two masks it selects a window of levels,
    // both limits included.
    static bool CompareCGreaterEq_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                          unsigned short value,
                                          unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                          int width, int height);
    // A window without its lower limit uses this form instead. With 0 it marks all nonzero pixels.
    static bool CompareCGreater_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                        unsigned short value, unsigned char* PICTOREL_RESTRICT pDst,
                                        int dstStep, int width, int height);
    // Signed order: -1 is below 0 here, while the same bits read as unsigned short are 65535 and
    // above it. Use the form that matches the real type of the data.
    static bool CompareLess_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                   const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // Includes equality, so identical images give a mask of 255 throughout.
    static bool CompareLessEq_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // Equality does not depend on the sign interpretation, so for the same bits it agrees with the
    // 16u form.
    static bool CompareEq_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                 const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);
    // Complement of the CompareLess mask on the same signed images.
    static bool CompareGreaterEq_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                        const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                        int width, int height);
    // pSrc1 is on the left: 5 in pSrc1 and -7 in pSrc2 give 255.
    static bool CompareGreater_16s_C1(const short* PICTOREL_RESTRICT pSrc1, int src1Step,
                                      const short* PICTOREL_RESTRICT pSrc2, int src2Step,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height);
    // With value 0 it marks negative pixels, for example the places where Sub_16s_C1 found the
    // second image darker.
    static bool CompareCLess_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep, short value,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // A limit of -1 selects the same pixels as a strict comparison with 0, as there is nothing
    // between them.
    static bool CompareCLessEq_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                                       short value, unsigned char* PICTOREL_RESTRICT pDst,
                                       int dstStep, int width, int height);
    // With 0 it finds the unchanged pixels in a signed difference image.
    static bool CompareCEq_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep, short value,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // With 0 it selects zero and positive pixels, the complement of CompareCLess with 0.
    static bool CompareCGreaterEq_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                                          short value, unsigned char* PICTOREL_RESTRICT pDst,
                                          int dstStep, int width, int height);
    // Combine it with CompareCLess_16s_C1R at the negated limit and Or_8u_C1 to mark differences
    // larger than a limit in either direction.
    static bool CompareCGreater_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep,
                                        short value, unsigned char* PICTOREL_RESTRICT pDst,
                                        int dstStep, int width, int height);
    // A NaN on either side gives 0, so the inverse of this mask contains the NaN pixels as well as
    // those that are greater or equal. The two relations are complements for integers only.
    static bool CompareLess_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                   const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // Equal infinities pass, as +infinity is not above itself. A 0 in the mask means greater or
    // not comparable.
    static bool CompareLessEq_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // +0 and -0 are equal. Comparing an image with itself, which is allowed because both inputs
    // are only read, gives 0 exactly at the NaN pixels, a simple way to find them.
    static bool CompareEq_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                 const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);
    // Not the inverse of CompareLess when NaN pixels are present, since both masks are 0 there.
    static bool CompareGreaterEq_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                        const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                        int width, int height);
    // The mask stays one byte per pixel while the sources take four, so the destination needs a
    // quarter of the source's bytes per row.
    static bool CompareGreater_32f_C1(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                      const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height);
    // A NaN as value empties the mask. The pixels that pass are strictly below value, and -0 is
    // not below +0.
    static bool CompareCLess_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep, float value,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // The constant is a float, so a decimal literal such as 0.1 is rounded before the comparison,
    // as was the pixel data if it went through the same rounding.
    static bool CompareCLessEq_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                       float value, unsigned char* PICTOREL_RESTRICT pDst,
                                       int dstStep, int width, int height);
    // Dependable for values that were set or clamped to the constant, such as a marker written by
    // Threshold_GTVal_32f_C1, and seldom useful for results of arithmetic.
    static bool CompareCEq_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep, float value,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // With -infinity as value all pixels pass except NaN, which gives a mask of the usable pixels.
    static bool CompareCGreaterEq_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                          float value, unsigned char* PICTOREL_RESTRICT pDst,
                                          int dstStep, int width, int height);
    // With 0 it marks the positive pixels, so it can select valid input for a logarithm before
    // Ln_32f_C1I.
    static bool CompareCGreater_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        float value, unsigned char* PICTOREL_RESTRICT pDst,
                                        int dstStep, int width, int height);
    // Reads 12 bytes per pixel from each source and writes one. A single NaN channel makes the
    // whole pixel fail.
    static bool CompareLess_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                   const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // Neither this mask nor that of CompareGreater need be 255 for a pixel: mixed channels or a
    // NaN give 0 in both.
    static bool CompareLessEq_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                     const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // All three channels must match exactly, with the two zeros counted as equal.
    static bool CompareEq_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                 const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);
    // Combined with CompareLessEq on the same images through And_8u_C1 it gives the same mask as
    // CompareEq.
    static bool CompareGreaterEq_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                        const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                        int width, int height);
    // Strict in each channel, so one pair of equal channels is enough for a 0.
    static bool CompareGreater_32f_C3(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                      const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                      unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height);
    // Three floats form the limit. A channel can be left out of the test with +infinity, which
    // passes everything there but NaN and +infinity itself.
    static bool CompareCLess_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                     const float* value, unsigned char* PICTOREL_RESTRICT pDst,
                                     int dstStep, int width, int height);
    // With +infinity in a channel, all values in it pass except NaN, so that channel no longer
    // restricts the selection.
    static bool CompareCLessEq_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                       const float* value, unsigned char* PICTOREL_RESTRICT pDst,
                                       int dstStep, int width, int height);
    // Matches a colour exactly, which works for pixels that were filled by Set_32f_C3 with the
    // same three floats.
    static bool CompareCEq_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                   const float* value, unsigned char* PICTOREL_RESTRICT pDst,
                                   int dstStep, int width, int height);
    // -infinity in a channel disables the test there, again except for NaN.
    static bool CompareCGreaterEq_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                          const float* value, unsigned char* PICTOREL_RESTRICT pDst,
                                          int dstStep, int width, int height);
    // Use with CompareCLess_32f_C3R and And_8u_C1 to select an open box of values in the three
    // channels.
    static bool CompareCGreater_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        const float* value, unsigned char* PICTOREL_RESTRICT pDst,
                                        int dstStep, int width, int height);

    // ---- thresholds --------------------------------------------------------------
    // Pixels beyond a threshold are replaced by the threshold (clamping) or by
    // a value; all other pixels are copied. Comparisons are strict: a pixel
    // equal to its threshold is copied. Less and _LT replace pixels below the
    // threshold, Greater and _GT pixels above it; the two-sided members write
    // valueLT below thresholdLT and valueGT above thresholdGT, and write
    // nothing and return false when thresholdLT > thresholdGT (in any channel
    // for C3). Floats compare as IEEE numbers: a NaN pixel is copied, a NaN
    // threshold replaces nothing, -0.0 equals 0.0. C3 members take three
    // thresholds (and values), one per channel. The LessEq, Eq and GreaterEq
    // members have no rule: they write nothing and always return false.
    static bool ThresholdLess_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                      float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height, float threshold);
    // Shares its signature with the working member above, so a call compiles and leaves pDst as it
    // was. Only the false result tells the caller, which must not go on to read an uninitialised
    // destination.
    static bool ThresholdLessEq_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height, float threshold);
    static bool ThresholdEq_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height, float threshold);
    static bool ThresholdGreaterEq_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                           float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                           int height, float threshold);
    // Cuts off at the top: with threshold 1.0 a row 0.5 1.0 1.5 becomes 0.5 1.0 1.0. +infinity is
    // also brought down to the threshold, while a NaN goes through.
    static bool ThresholdGreater_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height, float threshold);
    // Raises pixels below the threshold to it, so with 0 it removes negative values before
    // Sqrt_32f_C1I. A NaN pixel remains and still needs separate treatment.
    static bool ThresholdLess_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                       int height, float threshold);
    // The image is unchanged after the call, as for the other two relations without a rule.
    // Clamping at a threshold gives the same values whether or not equality counts, so the strict
    // members serve instead.
    static bool ThresholdLessEq_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                         int width, int height, float threshold);
    static bool ThresholdEq_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, float threshold);
    static bool ThresholdGreaterEq_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                            int width, int height, float threshold);
    // Lowers pixels above the threshold. After ThresholdLess with a lower limit it completes a
    // clamp to a range, and the order is free as long as the lower limit does not exceed the
    // upper.
    static bool ThresholdGreater_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                          int width, int height, float threshold);
    // Each channel is compared with and replaced by its own threshold: limits (1, 2, 3) take the
    // pixel (0, 5, 2) to (1, 5, 3). The other channels of a pixel do not matter, unlike in the
    // comparison masks.
    static bool ThresholdLess_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                      float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height, const float* threshold);
    static bool ThresholdLessEq_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height, const float* threshold);
    static bool ThresholdEq_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height, const float* threshold);
    static bool ThresholdGreaterEq_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                           float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                           int height, const float* threshold);
    // To leave one channel unlimited, give it +infinity as threshold; nothing is above that, so
    // the channel is copied.
    static bool ThresholdGreater_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height, const float* threshold);
    // Takes three thresholds and changes the image in place. -infinity in a channel leaves it
    // alone.
    static bool ThresholdLess_32f_C3IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                       int height, const float* threshold);
    static bool ThresholdLessEq_32f_C3IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                         int width, int height, const float* threshold);
    static bool ThresholdEq_32f_C3IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, const float* threshold);
    static bool ThresholdGreaterEq_32f_C3IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                            int width, int height, const float* threshold);
    // With the other in-place form it clamps a colour image to per-channel ranges, for example to
    // 0 and 255 before the conversion to 8 bits.
    static bool ThresholdGreater_32f_C3IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                          int width, int height, const float* threshold);
    // threshold and value have the same type and stand side by side, threshold first. With
    // threshold 100 and value 0, the pixel 99 becomes 0 while 100 stays.
    static bool ThresholdLess_Val_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                         unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                         int width, int height, unsigned char threshold,
                                         unsigned char value);
    static bool ThresholdLessEq_Val_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                           unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                           int width, int height, unsigned char threshold,
                                           unsigned char value);
    static bool ThresholdEq_Val_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height, unsigned char threshold,
                                       unsigned char value);
    static bool ThresholdGreaterEq_Val_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc,
                                              int srcStep, unsigned char* PICTOREL_RESTRICT pDst,
                                              int dstStep, int width, int height,
                                              unsigned char threshold, unsigned char value);
    // Replaces by a value that need not be near the threshold: with threshold 200 and value 0, 201
    // becomes 0 and 200 stays, so the result is not monotonic like a clamp.
    static bool ThresholdGreater_Val_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc,
                                            int srcStep, unsigned char* PICTOREL_RESTRICT pDst,
                                            int dstStep, int width, int height,
                                            unsigned char threshold, unsigned char value);
    // To turn an image into two levels, call this with threshold t and value 0 and the Greater
    // form with t - 1 and 255; the first call's zeros must stay at or below t - 1, so t has to be
    // at least 1.
    static bool ThresholdLess_Val_8u_C1IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                          int width, int height, unsigned char threshold,
                                          unsigned char value);
    static bool ThresholdLessEq_Val_8u_C1IR(unsigned char* PICTOREL_RESTRICT pSrcDst,
                                            int srcDstStep, int width, int height,
                                            unsigned char threshold, unsigned char value);
    static bool ThresholdEq_Val_8u_C1IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                        int width, int height, unsigned char threshold,
                                        unsigned char value);
    static bool ThresholdGreaterEq_Val_8u_C1IR(unsigned char* PICTOREL_RESTRICT pSrcDst,
                                               int srcDstStep, int width, int height,
                                               unsigned char threshold, unsigned char value);
    // A threshold of 255 changes nothing, as no 8-bit pixel is above it. The replaced pixels
    // cannot be told from others that already had the value.
    static bool ThresholdGreater_Val_8u_C1IR(unsigned char* PICTOREL_RESTRICT pSrcDst,
                                             int srcDstStep, int width, int height,
                                             unsigned char threshold, unsigned char value);
    // A value of NaN can mark rejected pixels, which the 32f extremes then skip, though sums and
    // means do not share that stated rule.
    static bool ThresholdLess_Val_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                          float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                          int height, float threshold, float value);
    static bool ThresholdLessEq_Val_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                            float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                            int height, float threshold, float value);
    static bool ThresholdEq_Val_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height, float threshold, float value);
    static bool ThresholdGreaterEq_Val_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                               float* PICTOREL_RESTRICT pDst, int dstStep,
                                               int width, int height, float threshold, float value);
    // Gives the same results as Threshold_GTVal_32f_C1, which has the same arguments in the same
    // order. Infinite pixels above the threshold are replaced, while NaN pixels are copied.
    static bool ThresholdGreater_Val_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                             float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                             int height, float threshold, float value);
    // Follows the same rule as ThresholdGreater_32f_C1R with the same argument list, so either
    // name can be used for an upper clamp.
    static bool Threshold_GT_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height, float threshold);
    // Applying it twice with the same threshold changes nothing after the first call, because
    // clamped pixels are equal to the threshold and equality is copied.
    static bool Threshold_GT_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, float threshold);
    // The lower clamp: with threshold 0, -0.5 becomes 0 and 0.25 stays. -0.0 equals the threshold
    // and is copied with its sign.
    static bool Threshold_LT_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                    int height, float threshold);
    // Useful before a division or logarithm, to keep pixels at or above a small positive limit.
    // NaN compares false and is not repaired.
    static bool Threshold_LT_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, float threshold);
    // With threshold 10 and value 0 a row 9 10 11 becomes 9 10 0. Choosing the value equal to the
    // threshold turns it into the plain clamp.
    static bool Threshold_GTVal_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                       float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                       int height, float threshold, float value);
    // If value is itself above the threshold, a second call still gives the same image: replaced
    // pixels are replaced by the same value again.
    static bool Threshold_GTVal_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                        int height, float threshold, float value);
    // Suppresses small readings: with threshold 0.1 and value 0, 0.05 becomes 0 and 0.1f stays
    // when it is the same float as the threshold.
    static bool Threshold_LTVal_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                       float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                       int height, float threshold, float value);
    // Overwrites the image, so pixels below the threshold lose their old values for good. Make the
    // mask with CompareCLess_32f_C1R beforehand if their positions are still needed.
    static bool Threshold_LTVal_32f_C1I(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                        int height, float threshold, float value);
    // Replaces saturated or defective readings, for example threshold 60000 and value 0: 60001
    // becomes 0 and 60000 stays. It has no in-place partner with this type in the class.
    static bool Threshold_GTVal_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                       int width, int height, unsigned short threshold,
                                       unsigned short value);
    // The arguments run threshold, value, threshold, value, lower pair first. With 10, 0, 20 and
    // 255 a row 5 10 15 20 25 becomes 0 10 15 20 255. Equal thresholds are accepted and leave only
    // pixels of exactly that level (and NaN) as they were.
    static bool Threshold_LTValGTVal_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                             float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                             int height, float thresholdLT, float valueLT,
                                             float thresholdGT, float valueGT);
    // Both tests use the old pixel, so a valueLT above thresholdGT is not replaced again by
    // valueGT. Two separate calls of the one-sided members would not have that property. On a
    // refused pair of thresholds the image is unchanged.
    static bool Threshold_LTValGTVal_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                              int width, int height, float thresholdLT,
                                              float valueLT, float thresholdGT, float valueGT);
    // Four arrays of three floats. The thresholds are checked per channel, and a reversed pair in
    // one channel refuses the entire image, not just that channel.
    static bool Threshold_LTValGTVal_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                             float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                             int height, const float* thresholdLT,
                                             const float* valueLT, const float* thresholdGT,
                                             const float* valueGT);
    // In-place form with the same check, so a false result leaves all three channels in their old
    // state. To leave one channel alone, use -infinity and +infinity as its thresholds.
    static bool Threshold_LTValGTVal_32f_C3IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                              int width, int height, const float* thresholdLT,
                                              const float* valueLT, const float* thresholdGT,
                                              const float* valueGT);

    // ---- alpha composition -------------------------------------------------------
    // AlphaComp_8u_AC4: A over B by ATOP with the alphas of the pixels; each
    // colour channel becomes round(aB * (A * aA + B * (255 - aA)) / 255^2) and
    // the alpha channel aB. AlphaCompC_8u_C3R: min(255, round((A * alpha1 +
    // B * alpha2) / 255)) per channel; its destination may be one of the
    // sources (same pointer and step). Steps below 1 or shorter than a row
    // are refused.
    static bool AlphaComp_8u_AC4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                 const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height);
    // The alphas are constants for the whole image and need not add up to 255. With 128 and 127,
    // values of 200 and 100 give (25600 + 12700) / 255 = 150.2 and so 150; with 255 and 255 they
    // give 300, which is cut to 255. Swapping an image without its alpha changes the blend.
    static bool AlphaCompC_8u_C3R(const unsigned char* pSrc1, int src1Step, unsigned char alpha1,
                                  const unsigned char* pSrc2, int src2Step, unsigned char alpha2,
                                  unsigned char* pDst, int dstStep, int width, int height);

    // ---- statistics --------------------------------------------------------------
    // Each measures the region and writes through the out-pointers only when
    // it returns true. C3/C4 forms write one value per channel (3 or 4
    // consecutive elements), in the channels' order. Extremes of 32f images
    // skip NaN pixels (only NaN gives a quiet NaN) and count -0 below +0;
    // MinIndx/MaxIndx give the first occurrence in raster order (column
    // pIndexX, row pIndexY). Integer sums and means are exact, then rounded
    // to double; the 32f sums and means add in double when `fast` is false
    // and in single precision within each row when it is true.
    // Mean_StdDev gives the population deviation (divided by N).
    // HistogramEven writes nLevels edges lowerLevel + floor(k (upperLevel -
    // lowerLevel) / (nLevels - 1)) to pLevels and to pHist[k] the count of
    // pixels v with edge k <= v < edge k+1. MinEvery/MaxEvery set each pixel of
    // pSrcDst to the smaller or larger of it and pSrc's pixel; pSrc may be
    // exactly pSrcDst.
    static bool Min_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                          int height, unsigned char* PICTOREL_RESTRICT pValue);
    // pValue receives three elements. They are the minima of the separate channels and may come
    // from three different pixels, so the triple need not be a colour that occurs in the image.
    static bool Min_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                          int height, unsigned char* PICTOREL_RESTRICT pValue);
    // Writes one unsigned short. If the call returns false, *pValue keeps what it held, so an
    // uninitialised variable stays uninitialised.
    static bool Min_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                           int height, unsigned short* PICTOREL_RESTRICT pValue);
    // Signed order, so the result can be negative: for -5 3 0 it is -5.
    static bool Min_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                           short* PICTOREL_RESTRICT pValue);
    // A NaN among ordinary values does not spread: for 2 NaN 1 the result is 1. A NaN result thus
    // means that the region held nothing else. This differs from arithmetic, where one NaN reaches
    // the sum.
    static bool Min_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                           float* PICTOREL_RESTRICT pValue);
    // Needs room for three floats. Check each result for NaN on its own when a channel may hold no
    // ordinary number.
    static bool Min_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                           float* PICTOREL_RESTRICT pValue);
    // For both extremes, MinMax_8u_C1 gives them in a single call.
    static bool Max_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                          int height, unsigned char* PICTOREL_RESTRICT pValue);
    // Writes four elements, the last being the highest alpha in the region. There is no matching
    // minimum for four channels; MinMax_8u_C4 provides it.
    static bool Max_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                          int height, unsigned char* PICTOREL_RESTRICT pValue);
    // Useful to choose a scaleFactor or gain before an operation that could saturate: with a
    // maximum of 12000 a gain of 5 still fits in 16 bits.
    static bool Max_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                           int height, unsigned short* PICTOREL_RESTRICT pValue);
    // For an image with only negative pixels the result is negative, for example -2 for -9 -2 -4,
    // so it must not be taken as a size of the largest deviation.
    static bool Max_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                           short* PICTOREL_RESTRICT pValue);
    // Since -0 ranks below +0, a region holding both gives +0. An infinite pixel counts as an
    // ordinary largest value, unlike a NaN.
    static bool Max_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                           float* PICTOREL_RESTRICT pValue);
    // Three separate maxima. An image made by Div_32f_C3 with zero divisors may report +infinity
    // here.
    static bool Max_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                           float* PICTOREL_RESTRICT pValue);
    // The two outputs are restrict-qualified and written separately, so they must be different
    // variables. On success *pMin is not above *pMax.
    static bool MinMax_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                             int height, unsigned char* PICTOREL_RESTRICT pMin,
                             unsigned char* PICTOREL_RESTRICT pMax);
    // Each output needs three elements, six in total, with pMin[k] and pMax[k] belonging to
    // channel k.
    static bool MinMax_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                             int height, unsigned char* PICTOREL_RESTRICT pMin,
                             unsigned char* PICTOREL_RESTRICT pMax);
    // Each output needs four elements. The fourth pair shows at once whether alpha is uniform:
    // equal minimum and maximum.
    static bool MinMax_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                             int height, unsigned char* PICTOREL_RESTRICT pMin,
                             unsigned char* PICTOREL_RESTRICT pMax);
    // The range supplies the constants of a stretch: subtract the minimum, then scale by 65535 /
    // (maximum - minimum), after testing that the two differ to avoid a division by zero.
    static bool MinMax_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                              int height, unsigned short* PICTOREL_RESTRICT pMin,
                              unsigned short* PICTOREL_RESTRICT pMax);
    // With negative values present, the span pMax - pMin can be as large as 65535, so compute it
    // in int.
    static bool MinMax_16s_C1(const short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                              int height, short* PICTOREL_RESTRICT pMin,
                              short* PICTOREL_RESTRICT pMax);
    // With only NaN pixels both outputs are NaN, so a test such as max > min is false, just as it
    // is for a uniform image; test for NaN to tell the two apart.
    static bool MinMax_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                              int height, float* PICTOREL_RESTRICT pMin,
                              float* PICTOREL_RESTRICT pMax);
    // Three floats behind each pointer. The pairs belong to channels, not to pixels.
    static bool MinMax_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                              int height, float* PICTOREL_RESTRICT pMin,
                              float* PICTOREL_RESTRICT pMax);
    // Works pixel against pixel, not over the region: pSrc 1 5 with old contents 3 2 leaves 1 2.
    // Applied to a series of frames it keeps the lowest value seen at each position, if the image
    // starts as a copy of the first frame.
    static bool MinEvery_32f_C1I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                 float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                 int height);
    // The counterpart that keeps the highest value: pSrc 1 5 and old 3 2 give 3 5. Start from the
    // first frame rather than from zeros when pixels can be negative.
    static bool MaxEvery_32f_C1I(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                 float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                 int height);
    // The exact sum divided by the number of pixels in the region, not by step times height: a 2 x
    // 2 region with 1 2 3 5 gives 11 / 4 = 2.75.
    static bool Mean_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                            int height, double* PICTOREL_RESTRICT pMean);
    // Writes three doubles. The channel means can be subtracted with SubC_32f_C3, after converting
    // image and constants to float.
    static bool Mean_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                            int height, double* PICTOREL_RESTRICT pMean);
    // Writes four doubles, the last for the fourth channel. The colour means are not weighted by
    // alpha.
    static bool Mean_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                            int height, double* PICTOREL_RESTRICT pMean);
    // The result keeps its fraction, while the pixels are integers, so subtracting it in 16 bits
    // needs a rounding decision by the caller.
    static bool Mean_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                             int height, double* PICTOREL_RESTRICT pMean);
    // Negative and positive pixels cancel, so a mean of 0 does not show that the image is empty;
    // combine it with the extremes.
    static bool Mean_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                             double* PICTOREL_RESTRICT pMean);
    // fast trades accuracy for a cheaper addition. Once a row's single-precision sum is near 2^24,
    // adding 1.0 no longer changes it, so long rows of large values suffer most. Pass false where
    // results must be repeatable to many digits.
    static bool Mean_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                             double* PICTOREL_RESTRICT pMean, bool fast);
    // fast is the last argument and applies to all three channels. pMean needs room for three
    // doubles in both modes.
    static bool Mean_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                             double* PICTOREL_RESTRICT pMean, bool fast);
    // The exact sum needs more than 32 bits for large images: 16843010 pixels of 255 already
    // exceed 2^32. A double holds integers exactly up to 2^53, so for practical image sizes the
    // reported value is the exact sum.
    static bool Sum_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                           int height, double* PICTOREL_RESTRICT pSum);
    // Three sums, one per channel. Dividing each by width * height gives what Mean_8u_C3R reports;
    // compute that product in a wide type or in double.
    static bool Sum_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                           int height, double* PICTOREL_RESTRICT pSum);
    // Four sums, with the fourth over alpha: divided by 255 it gives the covered area in pixels.
    static bool Sum_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                           int height, double* PICTOREL_RESTRICT pSum);
    // For an 8-bit mask widened to 0 and 1 the sum counts the selected pixels. Half-sums need no
    // rounding here, since the total is an integer.
    static bool Sum_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                            int height, double* PICTOREL_RESTRICT pSum);
    // The total can be negative, and a small total can come from large values of both signs.
    static bool Sum_16s_C1R(const short* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                            double* PICTOREL_RESTRICT pSum);
    // One NaN or a pair of opposite infinities in the region makes an ordinary floating-point sum
    // NaN, so clear such pixels first, for instance through a mask.
    static bool Sum_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                            double* PICTOREL_RESTRICT pSum, bool fast);
    // Needs three doubles behind pSum. With fast set, rounding errors arise within each row, so
    // the same pixels arranged in shorter rows can give a slightly different total.
    static bool Sum_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height,
                            double* PICTOREL_RESTRICT pSum, bool fast);
    // Example with the eight pixels 2 4 4 4 5 5 7 9: the mean is 5, the squared deviations add up
    // to 32, and 32 / 8 = 4 gives a deviation of 2. A sample estimate would divide by 7; multiply
    // by sqrt(N / (N - 1)) to obtain it.
    static bool Mean_StdDev_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                   int width, int height, double* PICTOREL_RESTRICT pMean,
                                   double* PICTOREL_RESTRICT pStdDev);
    // Both results are in pixel units. A uniform region has deviation 0, which must be tested
    // before dividing by it.
    static bool Mean_StdDev_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                    int width, int height, double* PICTOREL_RESTRICT pMean,
                                    double* PICTOREL_RESTRICT pStdDev);
    // For the rows 7 3 and 3 9 the minimum 3 occurs twice, and the first in raster order is
    // reported: column 1, row 0. The position is relative to pSrc, so add the region's offset to
    // find it in the full image.
    static bool MinIndx_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                               int height, unsigned char* PICTOREL_RESTRICT pValue,
                               int* PICTOREL_RESTRICT pIndexX, int* PICTOREL_RESTRICT pIndexY);
    // pIndexX is the column and pIndexY the row, in pixels; the pixel's address is pSrc plus
    // pIndexY * srcStep bytes plus pIndexX elements.
    static bool MinIndx_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                                int height, unsigned short* PICTOREL_RESTRICT pValue,
                                int* PICTOREL_RESTRICT pIndexX, int* PICTOREL_RESTRICT pIndexY);
    // With several saturated pixels of 255 it reports the topmost, and among those in one row the
    // leftmost. A bright area's centre therefore needs another method.
    static bool MaxIndx_8u_C1R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                               int height, unsigned char* PICTOREL_RESTRICT pValue,
                               int* PICTOREL_RESTRICT pIndexX, int* PICTOREL_RESTRICT pIndexY);
    // Suited to finding the peak of a 16-bit score image. To find the next one, overwrite the
    // neighbourhood of the reported position and call it again.
    static bool MaxIndx_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int width,
                                int height, unsigned short* PICTOREL_RESTRICT pValue,
                                int* PICTOREL_RESTRICT pIndexX, int* PICTOREL_RESTRICT pIndexY);
    // There are nLevels - 1 bins, since each bin needs an edge above it. With 5 levels from 0 to
    // 256 the edges are 0 64 128 192 256 and pHist has 4 counts. With an upper level of 255 the
    // edges are 0 63 127 191 255, and pixels of 255 are counted in no bin.
    static bool HistogramEven_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                    int width, int height, int* PICTOREL_RESTRICT pHist,
                                    int* PICTOREL_RESTRICT pLevels, int nLevels, int lowerLevel,
                                    int upperLevel);
    // Use 65536 as upperLevel to include the pixel 65535; it fits because the levels are ints and
    // not unsigned shorts. With 257 levels from 0 to 65536 each of the 256 bins is 256 wide, so
    // the pixel 1000 falls into bin 3 (768 to 1023).
    static bool HistogramEven_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                     int width, int height, int* PICTOREL_RESTRICT pHist,
                                     int* PICTOREL_RESTRICT pLevels, int nLevels, int lowerLevel,
                                     int upperLevel);

    // ---- lookup tables -----------------------------------------------------------
    // 16u lookups. LUT: a pixel v in [pLevels[k], pLevels[k+1]) (the lowest
    // such k; the levels need not increase) becomes pValues[k], saturated;
    // LUT_Linear: the value at v on the line from (pLevels[k], pValues[k]) to
    // (pLevels[k+1], pValues[k+1]), rounded to nearest (ties to even) and
    // saturated. A pixel in no interval keeps its value. pValues needs
    // nLevels - 1 (LUT) or nLevels (LUT_Linear) entries; nLevels >= 2.
    // LUTPalette: pDst = pTable[v & (2^nBitSize - 1)], nBitSize 1 to 16.
    static bool LUT_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                           unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                           const int* pValues, const int* pLevels, int nLevels);
    // With levels 0 100 200 and values 10 20, the pixel 50 becomes 10, 100 becomes 20, as lower
    // edges belong to their interval, and 250 stays 250. To map the top of the range as well, end
    // the levels with 65536. Each pixel is looked up once, so a written value is not mapped again.
    static bool LUT_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                            const int* pValues, const int* pLevels, int nLevels);
    // With levels 0 100 and values 0 1000 the pixel 25 becomes 250, but 100 lies in no interval
    // and stays 100 rather than becoming 1000. The value array is one entry longer than for the
    // stepwise lookup, because both ends of the last interval are needed.
    static bool LUT_Linear_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                   unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                   const int* pValues, const int* pLevels, int nLevels);
    // The levels are compared with the old pixel. Falling values are allowed: levels 0 100 with
    // values 1000 0 take 25 to 750, which inverts a range.
    static bool LUT_Linear_16u_C1IR(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                    int height, const int* pValues, const int* pLevels, int nLevels);
    // Bits above nBitSize are ignored, not clamped: with nBitSize 8 the pixel 0x0123 uses entry
    // 0x23. The table needs 2^nBitSize entries, 256 in this case and 65536 for 16. The destination
    // has four bytes per pixel and the source two, so its step must be about twice as long.
    static bool LUTPalette_16u32u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                      unsigned int* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                      int height, const unsigned int* pTable, int nBitSize);

    // ---- linear and fixed-mask filters -------------------------------------------
    // Filters read the source pixels that the kernel or mask covers around the
    // region: the caller provides them. A kernel of kernelWidth x kernelHeight
    // coefficients (row by row) is applied rotated by half a turn: the
    // destination pixel (x, y) is the sum of pKernel[j * kernelWidth + i] *
    // src(x + anchorX - i, y + anchorY - j), per channel, so the source reaches
    // kernelWidth - 1 - anchorX columns left, anchorX right, kernelHeight - 1 -
    // anchorY rows above and anchorY below. Int kernels: the exact sum divided
    // by divisor (not 0), rounded to nearest, ties to even, and saturated.
    // Float kernels: the sum in float in storage order; integer images round it
    // to nearest, ties to even, and saturate. The source step must hold width +
    // kernelWidth - 1 pixels.
    static bool Filter_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                             unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                             const int* pKernel, int kernelWidth, int kernelHeight, int anchorX,
                             int anchorY, int divisor);
    // The half turn matters for unsymmetric kernels: with a row 1 0 -1 and anchorX 1 the result is
    // src(x + 1) - src(x - 1), right minus left, although the 1 is written on the left. pSrc
    // points at the region's first pixel, and the margin lies before and after it in memory.
    static bool Filter_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                             unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                             const int* pKernel, int kernelWidth, int kernelHeight, int anchorX,
                             int anchorY, int divisor);
    // The fourth channel is filtered with the same kernel. With a normalised kernel a uniformly
    // opaque image stays opaque, but one whose weights sum to 0 clears alpha.
    static bool Filter_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                             unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                             const int* pKernel, int kernelWidth, int kernelHeight, int anchorX,
                             int anchorY, int divisor);
    // The divisor normalises an integer kernel: nine ones with divisor 9 average a 3 x 3 area, and
    // a sum of 23 gives 2.56 and so 3. For a kernel that sums to 0, use 1 or another nonzero
    // scale. Negative results become 0 in this unsigned type.
    static bool Filter_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                              unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                              int height, const int* pKernel, int kernelWidth, int kernelHeight,
                              int anchorX, int anchorY, int divisor);
    // No divisor, so the weights have to carry the normalisation. As the sum is formed in float in
    // storage order, changing the loop order can change the last bits of the result. A 5 x 3
    // kernel with anchors 2 and 1 needs two columns on both sides and one row above and below.
    static bool Filter_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                              float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                              const float* pKernel, int kernelWidth, int kernelHeight, int anchorX,
                              int anchorY);
    // The kernel is shared by the three channels. The source step must cover width + kernelWidth -
    // 1 pixels of 12 bytes each, counted over the margin on both sides.
    static bool Filter_32f_C3(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                              float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                              const float* pKernel, int kernelWidth, int kernelHeight, int anchorX,
                              int anchorY);
    // 32f names the kernel and 8u the image. Rounding happens once at the end, so weights such as
    // nine times 1/9 may sum to slightly less or more than 1 without changing a uniform 8-bit
    // image.
    static bool Filter_32f_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height, const float* pKernel, int kernelWidth, int kernelHeight,
                                 int anchorX, int anchorY);
    // Weights above 1 or negative ones can drive the sum out of range, and it is then cut to 0 or
    // 255 for each channel separately.
    static bool Filter_32f_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height, const float* pKernel, int kernelWidth, int kernelHeight,
                                 int anchorX, int anchorY);
    // Four channels with one kernel, alpha included. The colours are not weighted by alpha, so the
    // colour of transparent pixels leaks into their neighbours.
    static bool Filter_32f_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                 unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                 int height, const float* pKernel, int kernelWidth, int kernelHeight,
                                 int anchorX, int anchorY);
    // For 16-bit results of up to 65535 a float has about 8 bits to spare, so sums over large
    // kernels may be off in the last unit; the integer kernel with a divisor is exact.
    static bool Filter_32f_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height, const float* pKernel, int kernelWidth, int kernelHeight,
                                  int anchorX, int anchorY);
    // Fixed masks, centred on the pixel, reading one pixel of margin on every
    // side (3x3) or two (5x5): Laplace (-1 around 8; 5x5 the classic
    // second-derivative table), Hipass (the 3x3 Laplace; 5x5 -1 around 24),
    // Lowpass (box average, per channel), Gauss (1 2 1 and 1 4 6 4 1 outer
    // products over 16 and 256), SobelCross (second cross derivative). The
    // source step must hold width + 2 or width + 4 pixels.
    static bool FilterLaplace3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height);
    // Reads two pixels beyond each side of the region, so either the region lies at least 2 pixels
    // inside the image or the image has been given a border of that width first.
    static bool FilterLaplace5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height);
    // Eight times the centre minus its eight neighbours, so a uniform area gives 0 and a single
    // pixel of 1 in a field of 0 gives 8 at its place and -1 around it.
    static bool FilterHipass3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height);
    // The same idea over 25 pixels: 24 neighbours with -1 against 24 at the centre. The weights
    // add up to 0, so the overall brightness is removed and results are about as often negative as
    // positive.
    static bool FilterHipass5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                        float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height);
    // The average of nine pixels: one pixel of 900 among zeros becomes 100 over a 3 x 3 area. The
    // output must be another image, since the neighbours have to be read unchanged.
    static bool FilterLowpass3x3_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                         unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                         int width, int height);
    // Averages 25 pixels and needs a margin of two on all sides. Two passes of the 3 x 3 form have
    // the same reach, but weigh the centre more.
    static bool FilterLowpass5x5_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                         unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                         int width, int height);
    // Each channel is averaged with its own values, and the source step has to hold (width + 2) *
    // 3 bytes.
    static bool FilterLowpass3x3_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height);
    // The source step has to hold (width + 4) * 3 bytes, and the memory must include two rows
    // above and two below the region.
    static bool FilterLowpass5x5_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                        int height);
    // Without rounding to integers, so small differences survive. FilterLowpassBorder3x3_32f_C1R
    // gives the same average but supplies the neighbours at the edge itself.
    static bool FilterLowpass3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height);
    // A NaN in the source spreads to all 25 results whose window contains it.
    static bool FilterLowpass5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height);
    // Twelve bytes per pixel, so the margin to the left starts 12 bytes before pSrc and the one
    // above starts a full step before it.
    static bool FilterLowpass3x3_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height);
    // There is no bordered three-channel form here, so the image has to be extended first, with
    // CopyReplicateBorder_32f_C3 and a border of 2.
    static bool FilterLowpass5x5_32f_C3R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height);
    // The weights are 1 2 1 / 2 4 2 / 1 2 1 over 16: a single pixel of 160 among zeros spreads to
    // 40 in the middle, 20 beside it and 10 at the corners, and the total stays 160.
    static bool FilterGauss3x3_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                       int height);
    // The centre weight is 6 * 6 = 36 and the corner weight 1, over 256, so a single pixel of 256
    // leaves 36 in its place and 1 at the corners. The margin is two pixels.
    static bool FilterGauss5x5_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                       int height);
    // The mask responds where brightness changes along both axes at once. An image that varies
    // only along x or only along y gives 0, so straight horizontal and vertical edges do not show.
    static bool FilterSobelCross3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                            float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                            int height);
    // The larger mask needs a margin of two pixels and is less sensitive to single noisy pixels.
    // Its values are not on the same scale as the 3 x 3 ones, so thresholds do not carry over.
    static bool FilterSobelCross5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                            float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                            int height);
    // Median and Wiener filters over a maskWidth x maskHeight window whose cell
    // (anchorX, anchorY) lies over the destination pixel (not rotated: the
    // source reaches anchorX columns left, maskWidth - 1 - anchorX right,
    // anchorY rows above, maskHeight - 1 - anchorY below). The median takes
    // odd window sides and orders -0 below +0 and NaN above everything.
    static bool FilterMedian_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                    int maskWidth, int maskHeight, int anchorX, int anchorY);
    // Wiener: the local mean plus (variance - noise) / variance of the
    // deviation where the window's variance exceeds *noise (in [0, 1); 0: the
    // mean local variance). Window sides of at least 2; pBuffer holds what
    // FilterWienerGetBufferSize reports for the same sizes and 1 channel.
    static bool FilterWiener_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                    int maskWidth, int maskHeight, int anchorX, int anchorY, float* noise,
                                    unsigned char* pBuffer);
    // Call it first with the same region and window sizes, then allocate and pass the buffer to
    // FilterWiener_32f_C1. channels has to be 1 for that member. Changing the window size after
    // the query calls for a new query.
    static bool FilterWienerGetBufferSize(int width, int height, int maskWidth, int maskHeight, int channels,
                                          int* pBufferSize);
    // Work-buffer size in bytes of Canny_32f8u_C1 for a width x height region.
    static bool CannyGetSize(int width, int height, int* pBufferSize);
    // Work-buffer sizes in bytes of the bordered filters below, for a region of
    // width x height pixels (and the Gaussian's kernelSize).
    static bool FilterGaussGetBufferSize_32f_C1(int width, int height, int kernelSize, int* pBufferSize);
    // Sizes the buffer for FilterLaplacianBorder3x3_32f_C1R. The filters need it for the same
    // width; a buffer made for one height can serve another, so an image may be worked through in
    // strips of one width.
    static bool FilterLaplacianGetBufferSize3x3_32f_C1R(int width, int height, int* pBufferSize);
    // Belongs to the 5 x 5 Laplacian. Do not use the 3 x 3 query in its place, because the mask
    // size is part of what the buffer has to match.
    static bool FilterLaplacianGetBufferSize5x5_32f_C1R(int width, int height, int* pBufferSize);
    // Serves the 3 x 3 box filter with repeated edges and also the form with a constant border,
    // for which there is no query under its own name.
    static bool FilterLowpassGetBufferSize3x3_32f_C1R(int width, int height, int* pBufferSize);
    // The same pairing for the two 5 x 5 box filters. The result is in bytes, ready for
    // Malloc_8u_C1 with a height of 1 or for any byte allocator.
    static bool FilterLowpassGetBufferSize5x5_32f_C1R(int width, int height, int* pBufferSize);
    // For the filter with NegVert in its name, the one that gives right minus left. The Vert
    // filter has its own query, so keep the pairs together even though the two differ only in
    // sign.
    static bool FilterSobelNegVertGetBufferSize3x3_32f_C1R(int width, int height, int* pBufferSize);
    // Query before FilterSobelNegVertBorder5x5_32f_C1R and check the result, since *pBufferSize is
    // only meaningful after a successful call.
    static bool FilterSobelNegVertGetBufferSize5x5_32f_C1R(int width, int height, int* pBufferSize);
    // Belongs to FilterSobelVertBorder3x3_32f_C1R, whose output is the negative of the NegVert
    // filter.
    static bool FilterSobelVertGetBufferSize3x3_32f_C1R(int width, int height, int* pBufferSize);
    // For the 5 x 5 Vert filter. When several filters run one after another on the same width, one
    // buffer of the largest reported size is enough, as each size is a minimum.
    static bool FilterSobelVertGetBufferSize5x5_32f_C1R(int width, int height, int* pBufferSize);
    // For the filter that differentiates down the rows, with the 3 x 3 mask. Filters running at
    // the same time need separate buffers, since each may write to its own.
    static bool FilterSobelHorizGetBufferSize3x3_32f_C1R(int width, int height, int* pBufferSize);
    // For the 5 x 5 form of the derivative down the rows. Both sizes are given in pixels, without
    // any margin added, because these filters do not read outside the region.
    static bool FilterSobelHorizGetBufferSize5x5_32f_C1R(int width, int height, int* pBufferSize);

    // ---- bordered filters and edge detection -------------------------------------
    // One-channel float filters that read nothing outside the region: the
    // neighbours outside take the nearest edge pixel (or borderValue, for the
    // BorderConst forms). pBuffer holds at least the bytes that the matching
    // query above reports for the same width (and mask or kernel size).
    // Laplacian: the sum of the Sobel second derivatives (3x3 2 0 2 / 0 -8 0 /
    // 2 0 2); Lowpass: box average; SobelHoriz: the derivative down the rows
    // (row below minus row above); SobelNegVert: the derivative along the row
    // (right minus left); SobelVert: its negative. Gauss: kernelSize taps (odd,
    // at least 3) of exp(-k^2 / (2 sigma^2)), normalised, applied separably;
    // sigma must be finite and above 0.
    static bool FilterLaplacianBorder3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                 float* PICTOREL_RESTRICT pDst, int dstStep,
                                                 int width, int height, unsigned char* pBuffer);
    // No margin is needed in the source, unlike in FilterLaplace5x5_32f_C1R. On a uniform image
    // the result is 0 right up to the edge, as repeated edge pixels add no contrast.
    static bool FilterLaplacianBorder5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                 float* PICTOREL_RESTRICT pDst, int dstStep,
                                                 int width, int height, unsigned char* pBuffer);
    // Repeating the edge gives the edge pixels more weight: at the corner of a 3 x 3 window the
    // corner pixel counts four times, its two direct neighbours twice and the diagonal one once. A
    // corner of 9 in a field of 0 thus becomes 4 * 9 / 9 = 4.
    static bool FilterLowpassBorder3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                               float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                               int height, unsigned char* pBuffer);
    // At a corner the 25 cells fall on nine real pixels, and the corner pixel itself fills nine of
    // the cells. pBuffer must not be shared with a call running at the same time.
    static bool FilterLowpassBorder5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                               float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                               int height, unsigned char* pBuffer);
    // Positive where brightness grows downwards. On a ramp that rises by 1 per row the usual 1 2 1
    // weights give 4 * 2 = 8 inside, but 4 in the first and last row, where one of the two rows is
    // a repeated one.
    static bool FilterSobelHorizBorder3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                  float* PICTOREL_RESTRICT pDst, int dstStep,
                                                  int width, int height, unsigned char* pBuffer);
    // Measures over a larger neighbourhood, so the same ramp gives a larger number than with the 3
    // x 3 mask. Thresholds, for example those of the Canny member, have to be chosen for the mask
    // in use.
    static bool FilterSobelHorizBorder5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                  float* PICTOREL_RESTRICT pDst, int dstStep,
                                                  int width, int height, unsigned char* pBuffer);
    // Left minus right, so a ramp that rises to the right gives negative values. Canny_32f8u_C1
    // asks for the other sign in its derivative along the row.
    static bool FilterSobelVertBorder3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                 float* PICTOREL_RESTRICT pDst, int dstStep,
                                                 int width, int height, unsigned char* pBuffer);
    // The same sign as the 3 x 3 form: bright on the left is positive. Multiplying by -1 turns it
    // into the NegVert result.
    static bool FilterSobelVertBorder5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                 float* PICTOREL_RESTRICT pDst, int dstStep,
                                                 int width, int height, unsigned char* pBuffer);
    // Right minus left, the derivative in the direction of growing x. Its output is what pSrcDx of
    // the Canny member expects, with FilterSobelHorizBorder3x3_32f_C1R supplying pSrcDy.
    static bool FilterSobelNegVertBorder3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                    float* PICTOREL_RESTRICT pDst, int dstStep,
                                                    int width, int height, unsigned char* pBuffer);
    // Use the same mask size for both derivatives of a gradient, since the 3 x 3 and 5 x 5 results
    // have different scales and mixing them would turn the gradient direction.
    static bool FilterSobelNegVertBorder5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                    float* PICTOREL_RESTRICT pDst, int dstStep,
                                                    int width, int height, unsigned char* pBuffer);
    // Cells outside take borderValue, so a uniform image of 9 with a border of 0 gives 4 * 9 / 9 =
    // 4 at a corner and 6 along a side. Choose borderValue near the image's background to avoid
    // such a rim.
    static bool FilterLowpassBorderConst3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                    float* PICTOREL_RESTRICT pDst, int dstStep,
                                                    int width, int height, float borderValue,
                                                    unsigned char* pBuffer);
    // With a border of 0, a uniform image keeps 9 of 25 parts at a corner, and the rim is two
    // pixels wide. borderValue stands before the buffer in the argument list.
    static bool FilterLowpassBorderConst5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                    float* PICTOREL_RESTRICT pDst, int dstStep,
                                                    int width, int height, float borderValue,
                                                    unsigned char* pBuffer);
    // With kernelSize 3 and sigma 1 the raw taps are 0.6065, 1 and 0.6065, and dividing by their
    // sum 2.2131 gives 0.2741, 0.4519 and 0.2741. A kernel that is short for its sigma cuts the
    // curve off and comes close to a box average. Choose about 3 sigma on each side to keep nearly
    // all of it.
    static bool FilterGaussBorder_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                          float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                          int height, int kernelSize, float sigma,
                                          unsigned char* pBuffer);

    // Canny edges from the derivatives along the row (pSrcDx, as
    // SobelNegVert gives it) and down the rows (pSrcDy, as SobelHoriz): 255
    // where the thinned gradient magnitude exceeds highThreshold or exceeds
    // lowThreshold and connects to such a pixel, else 0. The derivatives are
    // only read; pBuffer holds what CannyGetSize reports.
    static bool Canny_32f8u_C1(float* PICTOREL_RESTRICT pSrcDx, int srcDxStep, float* PICTOREL_RESTRICT pSrcDy,
                               int srcDyStep, unsigned char* PICTOREL_RESTRICT pDstEdges, int dstEdgeStep,
                               int width, int height, float lowThreshold, float highThreshold,
                               unsigned char* pBuffer);

    // ---- morphology and flood fill -----------------------------------------------
    // 3x3 dilation (largest) and erosion (smallest of the neighbourhood), the
    // neighbours beyond the image repeating its edge pixels; nothing outside
    // the region is read. True once the temporary image exists (also for an
    // empty region); false, nothing written, when it cannot be obtained.
    static bool Dilate3x3_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The result must not be built up in the image itself: a maximum written at one pixel would be
    // seen by the next and spread across the row, which is why a temporary is needed. If it cannot
    // be obtained, the image is unchanged.
    static bool Dilate3x3_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Takes the smallest of the nine values, so a single bright pixel disappears and a single dark
    // one grows to a 3 x 3 square. On a 255 or 0 mask it removes one pixel all round a shape, but
    // not where the shape touches the image edge, since the edge is repeated.
    static bool Erode3x3_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Followed by Dilate3x3_8u_C1I it removes small bright specks and largely restores the larger
    // shapes; in the reverse order the pair closes small dark gaps. Erosion and dilation do not
    // undo each other exactly.
    static bool Erode3x3_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height);
    // Sets to newVal the 8-connected set of pixels holding the seed's value
    // that contains the seed; pBuffer holds what FloodFillGetSize reports.
    static bool FloodFillGetSize(int width, int height, int* pBufferSize);
    // Diagonal steps connect: in a 3 x 3 image with 1 on the main diagonal and 0 elsewhere, a seed
    // at (0, 0) reaches all three ones, which a fill through sides alone would not. If newVal
    // equals the seed's value the image looks the same afterwards. Size the buffer with the query
    // above for the same width and height.
    static bool FloodFill_8Con_8u_C1IR(unsigned char* PICTOREL_RESTRICT pImage, int imageStep, int width,
                                       int height, int seedX, int seedY, unsigned char newVal,
                                       unsigned char* pBuffer);

    // ---- resizes through prepared resize state -----------------------------------
    // Prepared resizes: the whole source onto the whole
    // destination, the scale following from the two sizes (pixel centres
    // matched; xFactor and yFactor are accepted and not read). NN is nearest
    // neighbour, Cubic the Catmull-Rom cubic (B = 0, C = 0.5) with the edge
    // pixels repeated beyond the source. The centred forms place the centre
    // of the resized image at (xCenter, yCenter) of the destination: they
    // write the resized image shifted by (dstWidth / 2 - trunc(xCenter),
    // dstHeight / 2 - trunc(yCenter)), which must lie inside the destination
    // (a negative shift or one past the destination gives false), and leave
    // the last columns and rows that the shift uncovers as they were.
    // ResizeCenterNN_16u_C1R interpolates linearly. True exactly when the
    // resize succeeded; false, with nothing written, for an empty or too
    // small size (cubic needs a source of 4 x 4, linear 2 x 2) or when memory
    // is exhausted.
    static bool ResizeNN_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                 int srcStep, unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                 int dstHeight, double xFactor, double yFactor);
    // The size comes before the step in this group, whereas the zoom-and-pan members take the step
    // first. Matching pixel centres means that column x of the destination looks at (x + 0.5) *
    // srcWidth / dstWidth - 0.5: enlarging 2 columns to 4 gives -0.25, 0.25, 0.75 and 1.25, so the
    // columns used are 0 0 1 1.
    static bool ResizeNN_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                int dstHeight, double xFactor, double yFactor);
    // Nearest neighbour copies whole pixels and creates no new values, which keeps labels and
    // alpha values intact. When shrinking, most source pixels are skipped, so fine detail may
    // vanish or alias.
    static bool ResizeNN_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                int dstHeight, double xFactor, double yFactor);
    // Halfway between two pixels the four cubic weights are -1/16, 9/16, 9/16 and -1/16, so the
    // pixels 0 100 100 0 give 112.5. The result can thus exceed its neighbours and show a faint
    // halo at sharp edges. The factors in the call do not correct anything, as the scale comes
    // from the sizes.
    static bool ResizeCubic_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                    int srcStep, unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                    int dstHeight, double xFactor, double yFactor);
    // The source needs at least 4 columns and 4 rows, so thumbnails of a few pixels fail here but
    // pass the nearest-neighbour form.
    static bool ResizeCubic_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                   int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                   int dstHeight, double xFactor, double yFactor);
    // Interpolates the fourth channel like the colours and does not weigh them by alpha, so
    // colours of transparent pixels can show at soft edges.
    static bool ResizeCubic_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                   int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                   int dstHeight, double xFactor, double yFactor);
    // Needs a source of at least 2 x 2, as follows from the linear interpolation, and can produce
    // values that do not occur in the source. For label images in 16 bits use ResizeNN_16u_C1R,
    // which keeps the original values.
    static bool ResizeCenterNN_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                       int srcStep, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                       int dstWidth, int dstHeight, double xFactor, double yFactor, double xCenter,
                                       double yCenter);
    // With dstWidth 100 and xCenter 40.7 the shift is 50 - 40 = 10: resized column 10 lands in
    // column 0, and the last 10 columns keep their old contents. With xCenter 60 the shift would
    // be -10, and the call returns false. dstWidth / 2 is an integer division, so 101 gives 50.
    static bool ResizeCenterNN_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                      int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                      int dstHeight, double xFactor, double yFactor, double xCenter, double yCenter);
    // xCenter and yCenter refer to the destination and lose their fraction before use. Fill the
    // destination first, for example with Set_8u_C4, because the uncovered strip on the right and
    // at the bottom is not cleared.
    static bool ResizeCenterNN_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                      int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                                      int dstHeight, double xFactor, double yFactor, double xCenter, double yCenter);
    // Needs a 4 x 4 source and centres no further right or down than the middle of the
    // destination. The image is not rescaled to fill the uncovered strip.
    static bool ResizeCenterCubic_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth,
                                          int srcHeight, int srcStep, unsigned short* PICTOREL_RESTRICT pDst,
                                          int dstStep, int dstWidth, int dstHeight, double xFactor, double yFactor,
                                          double xCenter, double yCenter);
    // A centre of exactly half the size gives shift 0, and the result covers the whole destination
    // like ResizeCubic_8u_C3R.
    static bool ResizeCenterCubic_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                         int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                         int dstWidth, int dstHeight, double xFactor, double yFactor, double xCenter,
                                         double yCenter);
    // Has four doubles at the end of which the first two are not read, so check that the centre is
    // passed in the last two places.
    static bool ResizeCenterCubic_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                         int srcStep, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                         int dstWidth, int dstHeight, double xFactor, double yFactor, double xCenter,
                                         double yCenter);

    // ---- zoom-and-pan and square-pixel resizes -----------------------------------
    // Zoom-and-pan: shows the source in the destination with square pixels at
    // `zoom` (1 fits the source width onto the destination width, 2 shows its
    // central half), the view moved by (panX, panY) source pixels. Scales of 1
    // and more use nearest neighbour, or a smoothing cubic with smoothed edges
    // when `smooth` is set; smaller scales average each destination pixel's
    // footprint. Destination pixels outside the shown source keep their
    // contents. Always true, whether or not anything was written.
    static bool Resize_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,
                             int srcHeight, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                             int dstWidth, int dstHeight, float zoom, int panX, int panY, bool smooth);
    // The scale is zoom * dstWidth / srcWidth for both axes. A 1000 x 800 source in a 500 x 500
    // destination at zoom 1 has scale 0.5, covers 500 x 400 pixels and is averaged; at zoom 2 the
    // scale is 1 and nearest neighbour applies. The rows beside the picture keep their old
    // contents, so clear the destination before drawing.
    static bool Resize_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,
                             int srcHeight, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                             int dstWidth, int dstHeight, float zoom, int panX, int panY, bool smooth);
    // smooth matters only from scale 1 upwards, as smaller scales average in any case. Nearest
    // neighbour keeps the measured values, while the cubic and the averages create new ones.
    static bool Resize_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,
                              int srcHeight, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                              int dstWidth, int dstHeight, float zoom, int panX, int panY, bool smooth);
    // A true result is no proof that anything was drawn: panning the source out of view also
    // returns true. Compare sizes and pan beforehand if an empty view has to be noticed.
    static bool Resize_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,
                              int srcHeight, float* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,
                              int dstHeight, float zoom, int panX, int panY, bool smooth);
    // Work-buffer size in bytes of ResizeSqrPixel_16u_C1R for these rectangles,
    // channel count (1, 3 or 4) and interpolation code.
    static bool ResizeGetBufSize(int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                                 int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                 int nChannel, int interpolation, int* pBufferSize);
    // Square-pixel resize: the source point (x, y) goes to (xFactor * x + xShift,
    // yFactor * y + yShift); writes the part of the destination rectangle that
    // the mapped source rectangle covers. pBuffer is sized by ResizeGetBufSize.
    static bool ResizeSqrPixel_16u_C1R(const unsigned short* pSrc, int srcWidth, int srcHeight,
                                       int srcStep, int srcRoiX, int srcRoiY, int srcRoiWidth,
                                       int srcRoiHeight, unsigned short* pDst, int dstStep,
                                       int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                       double xFactor, double yFactor, double xShift, double yShift,
                                       int interpolation, unsigned char* pBuffer);

    // ---- colour conversion -------------------------------------------------------
    // RGB to and from YCbCr (BT.601 studio range) and packed YUV 4:2:2, and
    // YUV 4:2:0 planes to RGB, in exact integer arithmetic rounded once to
    // nearest (ties to even) and saturated. AC4 forms leave the fourth
    // channel alone. An odd 4:2:2 width or 4:2:0 width or height converts the
    // even part, leaves the last column or row unwritten and returns false.
    // YUV420ToRGB_8u_P3C3 takes no steps: the Y plane has rows of width
    // bytes, U and V of width / 2, RGB of 3 x width. The colour twists apply
    // the 3 x 4 matrix in place: channel c becomes twist[c][0] s0 +
    // twist[c][1] s1 + twist[c][2] s2 + twist[c][3], rounded and saturated.
    static bool YUV422ToRGB_8u_C2C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // Two bytes per pixel in the destination: each pair of pixels has two luma values and shares
    // one pair of chroma values, so colour detail is halved along the row. A width of 5 converts 4
    // columns, leaves the fifth unwritten and returns false, although the rest of the image is
    // valid.
    static bool RGBToYUV422_8u_C3C2R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                     unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                     int height);
    // Studio range puts black at Y = 16 and white at Y = 235, with 128 as neutral chroma, so (16,
    // 128, 128) becomes (0, 0, 0) and (235, 128, 128) becomes (255, 255, 255). Luma outside that
    // range is cut off. Data in full range would gain contrast and lose its ends here.
    static bool YCbCrToRGB_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height);
    // White becomes (235, 128, 128) and black (16, 128, 128). The 256 grey levels are mapped onto
    // 220, so some neighbouring greys merge and a trip there and back does not restore the image
    // exactly.
    static bool RGBToYCbCr_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                  int height);
    // The fourth byte of the destination keeps what it held and is not taken from the source. Fill
    // it first, or copy the source into the destination before converting.
    static bool YCbCrToRGB_8u_AC4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // An uninitialised destination keeps undefined fourth bytes after this call, even though the
    // result is true. OrC_8u_C4I with 0, 0, 0 and 255 sets them afterwards.
    static bool RGBToYCbCr_8u_AC4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                   unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                   int height);
    // pSrc holds three plane pointers in the order Y, U, V. Without steps, padded images do not
    // fit: an RGB row is exactly 3 * width bytes, so Malloc_8u_C3 memory matches only when 3 *
    // width is a multiple of 64. For 640 x 480 the planes have 307200, 76800 and 76800 bytes.
    static bool YUV420ToRGB_8u_P3C3(const unsigned char* pSrc[3], unsigned char* pDst, int width,
                                    int height);
    // All three new channels come from the old pixel, so the first must not be overwritten before
    // the others are computed. Rows of 0.299 0.587 0.114 0 turn (100, 200, 50) into 29.9 + 117.4 +
    // 5.7 = 153 in each channel, a grey image. The fourth column is an offset in pixel units.
    static bool ColorTwist32f_8u_C3IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                      int width, int height, const float twist[3][4]);
    // The matrix acts on the first three channels, and the fourth byte stays as it was. Rows of
    // the identity with a zero offset leave the image unchanged.
    static bool ColorTwist32f_8u_AC4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                       int width, int height, const float twist[3][4]);

    // ---- rotation and perspective warping ----------------------------------------
    // Pixel (i, j) is the point (i, j). RotateNN_*/RotateLinear_*: the source
    // rectangle (cut to the image) rotated by angle degrees about the origin,
    // (x, y) going to (x cos a + y sin a + xShift, -x sin a + y cos a + yShift),
    // so that a positive angle turns the image counterclockwise as displayed,
    // resampled into the destination rectangle: a destination pixel is written
    // when the source point it maps to lies within half a pixel of the source
    // rectangle's pixels; others keep their contents. RotateCenter*NN and
    // *Linear rotate about (xCenter, yCenter) instead. False when nothing is
    // written or an argument is refused (nothing written then).
    static bool RotateNN_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // Turning about the origin moves most of the picture out of view unless it is shifted back. At
    // 90 degrees (x, y) goes to (y + xShift, -x + yShift), so for a source of width W a yShift of
    // W - 1 brings the top right pixel (W - 1, 0) to (0, 0). GetRotateBound gives the needed
    // extent for other angles.
    static bool RotateNN_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // Each written pixel is an exact copy of some source pixel, which suits label images. Clear
    // the destination first, as pixels without a source point keep their contents, and a false
    // result can simply mean that the rotated image missed the destination rectangle.
    static bool RotateNN_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // Source coordinates refer to the full image, not to the corner of the source rectangle: pSrc
    // is the image start, and the rectangle only limits which pixels are used. A rectangle that
    // reaches beyond the image is cut, not refused.
    static bool RotateNN_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       float* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // Linear interpolation blends up to four source pixels, so edges become softer than with the
    // nearest-neighbour form, and repeated small rotations blur more each time. Rotate from the
    // original image instead.
    static bool RotateLinear_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // The fourth channel is resampled like the colours. Pixels outside keep their old alpha, so
    // fill with 0 beforehand to obtain a transparent surround.
    static bool RotateLinear_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // Has the same argument list as the nearest-neighbour member, so the quality can be changed by
    // exchanging the name. The angle is in degrees, not in the radians of the C++ library
    // functions.
    static bool RotateLinear_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // A NaN pixel in the source affects the destination pixels that blend it in, so replace such
    // pixels before a linear rotation.
    static bool RotateLinear_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       float* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xShift, double yShift);
    // The last two arguments are a centre, not shifts, though both pairs are doubles and the
    // compiler cannot tell them apart. A rotation about (10, 20) by 90 degrees equals the plain
    // form with shifts -10 and 30: (10, 20) goes to (20 - 10, -10 + 30), back to itself.
    static bool RotateCenterNN_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // The centre is in the coordinates of the source and the image is not moved into view as a
    // whole. For a destination of the same size the corners go past the edge, and the areas they
    // leave keep the old destination pixels.
    static bool RotateCenterNN_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // A centre between pixels is allowed. For an exact half turn that maps the image onto itself,
    // use (width - 1) / 2 and (height - 1) / 2, because pixel (i, j) stands for the point (i, j).
    static bool RotateCenterNN_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // The result equals RotateNN_32f_C1 with the shifts that GetRotateShift computes from the same
    // centre and angle, up to rounding of the shifts.
    static bool RotateCenterNN_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       float* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // Choose this over RotateCenter_8u_C3 when source rectangle, destination rectangle or centre
    // need to be free, or when the caller has to know whether anything was written.
    static bool RotateCenterLinear_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // Both rectangles are given as x, y, width and height, with the source step in front of the
    // first and the destination step in front of the second. With so many ints in a row, keep the
    // order in view when editing a call.
    static bool RotateCenterLinear_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // Interpolated 16-bit values can differ from every source value, so thresholds that rely on
    // exact markers should be applied before the rotation.
    static bool RotateCenterLinear_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // An angle of 0 leaves the pixels where they are, so the part of the source rectangle inside
    // the destination rectangle is copied.
    static bool RotateCenterLinear_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                       int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                       float* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,
                       int dstRoiWidth, int dstRoiHeight, double angle, double xCenter, double yCenter);
    // The whole width x height image rotated by angle degrees about
    // (width * 0.5, height * 0.5) into a destination of the same size, with a
    // smoothed bicubic; corners rotated out of the image are cut off. Always
    // true, whether or not anything was written.
    static bool RotateCenter_8u_C3(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                  float angle);
    // The angle is a float and the size stays the same. As the centre is (width * 0.5, height *
    // 0.5) and pixel i is the point i, a turn of 180 degrees takes column x to width - x; for an
    // exact reversal of the pixels use Mirror_8u_C4I.
    static bool RotateCenter_8u_C4(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                  float angle);
    // The true result also covers calls that wrote nothing, so argument errors have to be caught
    // by the caller. Fill the destination beforehand if the corners without a source are to be
    // uniform.
    static bool RotateCenter_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                  float angle);
    // A smoothed bicubic softens fine detail a little. For measured data where exact values count,
    // the nearest-neighbour rotation is the form that creates no new ones.
    static bool RotateCenter_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                  float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                  float angle);
    // Perspective warp with a smoothed bicubic: the source point (x, y) goes to
    // ((c00 x + c01 y + c02) / w, (c10 x + c11 y + c12) / w), w = c20 x + c21 y
    // + c22, coeffs stored row by row. False for coefficients that do not give
    // a usable transform of the source rectangle (nothing written).
    static bool WarpPerspective_8u_C3R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                      int srcStep, int srcRoiX, int srcRoiY, int srcRoiWidth,
                                      int srcRoiHeight, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                      int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                      const double coeffs[3][3]);
    // Multiplying all nine coefficients by the same nonzero number changes nothing, because it
    // cancels in the division by w. With a last row of 0 0 1 the divisor is 1 and the transform is
    // affine. The mapping is given from source to destination, so a matrix for the opposite
    // direction has to be inverted first.
    static bool WarpPerspective_8u_C4R(const unsigned char* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                      int srcStep, int srcRoiX, int srcRoiY, int srcRoiWidth,
                                      int srcRoiHeight, unsigned char* PICTOREL_RESTRICT pDst, int dstStep,
                                      int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                      const double coeffs[3][3]);
    // With rows 1 0 5 / 0 1 7 / 0 0 1 the image moves 5 columns right and 7 rows down.
    // Coefficients whose w becomes 0 within the source rectangle send points to infinity, so keep
    // the rectangle on one side of that line.
    static bool WarpPerspective_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight,
                                      int srcStep, int srcRoiX, int srcRoiY, int srcRoiWidth,
                                      int srcRoiHeight, unsigned short* PICTOREL_RESTRICT pDst, int dstStep,
                                      int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                      const double coeffs[3][3]);
    // Bounding boxes of the rectangle's corner pixels rotated and shifted, or
    // perspective-transformed: bound[0] = {least x, least y}, bound[1] =
    // {greatest x, greatest y}. The rectangle needs x, y >= 0 and a width and
    // height of at least 1. GetPerspectiveBound writes the bound but returns
    // false for coefficients unusable at those corners.
    static bool GetRotateBound(int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight, double bound[2][2],
                               double angle, double xShift, double yShift);
    // The shifts that make the rotation about the origin a rotation about
    // (xCenter, yCenter).
    static bool GetRotateShift(double xCenter, double yCenter, double angle, double* pXShift, double* pYShift);
    // bound[0] holds the least and bound[1] the greatest corner, each as x, y. With identity
    // coefficients the rectangle at (2, 3) of 10 x 5 pixels gives (2, 3) and (11, 7), since the
    // last pixel is x + width - 1; the extent in pixels is the difference plus 1. Check the
    // result, because bound is overwritten even when it is false.
    static bool GetPerspectiveBound(int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                                    double bound[2][2], const double coeffs[3][3]);


    // ---- mirror, remap, transpose and channel swap -------------------------------
    // In-place mirrors. flipCode: bits 0 and 1 both set mirrors about both axes
    // (a rotation by 180 degrees), otherwise bit 0 set reverses the order of
    // the rows, otherwise each row is reversed; no other bit is read. Reversing
    // a single row or column is refused (false, image unchanged), as is a width
    // or height below 1. The AC4 forms mirror the three colour channels and
    // leave each pixel's alpha where it was.
    static bool Mirror_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                               int height, int flipCode);
    // Only the two low bits count: 1 reverses the order of the rows, 0 and 2 reverse each row, 3
    // does both, and so does -1, which has both bits set. A 4 has both low bits clear and
    // therefore reverses each row.
    static bool Mirror_8u_C3I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                              int height, int flipCode);
    // The whole pixel moves, alpha included, which is the difference from the AC4 forms below. Use
    // this one when alpha belongs to the picture and not to a fixed overlay.
    static bool Mirror_8u_C4I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                              int height, int flipCode);
    // Takes no flipCode, as the direction is fixed by the member. The call can be undone by
    // repeating it.
    static bool MirrorHorizontal_8u_C3I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                        int width, int height);
    // Only the colours move, so where alpha varies a mirrored colour meets the alpha of its new
    // place. For a uniform alpha the result is the same as with the C4 form.
    static bool MirrorHorizontal_8u_AC4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                          int width, int height);
    // Check the result for images of a single row or column, which may be refused and are then
    // unchanged; for display that image is often acceptable as it is.
    static bool MirrorVertical_8u_AC4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                        int width, int height);
    // In a 2 x 2 image the colours of (0, 0) and (1, 1) change places, as do those of (1, 0) and
    // (0, 1), while the four alpha bytes stay put. This is a turn by 180 degrees without
    // resampling, so no value is altered.
    static bool MirrorBoth_8u_AC4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                    int width, int height);
    // Destination pixel (x, y) samples the source at (pxMap(x, y), pyMap(x, y)),
    // bilinear when `linear`, nearest otherwise; pixels whose point lies more
    // than half a pixel outside the source rectangle (or is NaN) keep their
    // contents.
    static bool Remap_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                              int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                              const float* PICTOREL_RESTRICT pxMap, int xMapStep,
                              const float* PICTOREL_RESTRICT pyMap, int yMapStep,
                              unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiWidth,
                              int dstRoiHeight, bool linear);
    // The two maps have the size of the destination, not of the source, and steps of their own.
    // For an identity map pxMap(x, y) is x and pyMap(x, y) is y; adding 0.5 to pxMap with linear
    // set averages neighbours in the row. NaN in a map is a deliberate way to leave a destination
    // pixel unwritten.
    static bool Remap_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,
                              int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                              const float* PICTOREL_RESTRICT pxMap, int xMapStep,
                              const float* PICTOREL_RESTRICT pyMap, int yMapStep,
                              float* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiWidth,
                              int dstRoiHeight, bool linear);
    // Transposes a width x height source into a destination of height columns
    // and width rows. With pDst equal to pSrc and equal steps it transposes in
    // place, for a square region only.
    static bool Transpose_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, int width,
                                  int height);
    // Channel k of every pixel becomes the pixel's old channel dstOrder[k]
    // (four entries for C4, three for C3, each in 0 .. channels - 1).
    static bool SwapChannels_8u_C4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, const int* dstOrder);
    // dstOrder names the source of each new channel, not its target: with 1 2 0 the pixel (10, 20,
    // 30) becomes (20, 30, 10). The order 2 1 0 exchanges RGB and BGR. The old pixel must be read
    // in full before writing, or a later channel would pick up a value already replaced.
    static bool SwapChannels_8u_C3IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, const int* dstOrder);

    // ---- packed spectra and image windows ----------------------------------------
    // Packed spectra are W x H float images in the layout FFT2Wrapper writes
    // (see FFT2Wrapper.h; any W, H of at least 1 here). MulPack multiplies
    // two spectra frequency by frequency, MulPackConj the first by the
    // conjugate of the second (in place: pSrc times the conjugate of the old
    // contents); each part in double, rounded once. Magnitude and Phase give
    // |z| and atan2(Im, Re) per pixel; the Pack forms write them for the
    // whole W x H grid of frequencies. PackToCplxExtend writes the full
    // complex spectrum, CplxExtendToPack takes its packed entries back. The
    // windows multiply pixel (x, y) by w(x) over the width and w(y) over the
    // height: Bartlett 1 - |2n/(L-1) - 1|, Hamming 0.54 - 0.46 cos(2 pi n/(L-1)),
    // both exactly symmetric; width and height must be at least 3.
    static bool WinBartlett_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                                    int dstStep, int width, int height);
    // For L = 5 the weights are 0 0.5 1 0.5 0, and both directions multiply, so pixel (1, 1) of a
    // 5 x 5 image is scaled by 0.25 and the entire rim becomes 0. The rim cannot be recovered
    // afterwards, so keep the original if it is needed.
    static bool WinBartlett_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height);
    // For L = 5 the weights are 0.08 0.54 1 0.54 0.08, so the rim is reduced but not removed; a
    // corner keeps 0.08 * 0.08 = 0.0064 of its value. Apply a window before the forward transform,
    // where it softens the jump between opposite edges.
    static bool WinHamming_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep, float* PICTOREL_RESTRICT pDst,
                                   int dstStep, int width, int height);
    // Calling it twice applies the window twice. Subtract the mean first if the image has a large
    // constant part, since otherwise the shape of the window itself appears in the spectrum.
    static bool WinHamming_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                    int height);
    // Pointwise multiplication of the plain floats would be wrong here, because most entries are
    // real or imaginary parts of a pair that have to be combined. The product of two spectra
    // belongs to the circular convolution of the images, so enlarge the images with a border if
    // wrapping round is not wanted.
    static bool MulPack_32f_C1R(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Both spectra must have the same W and H, as the layout depends on them. The old contents of
    // pSrcDst are the other factor, and the order of a product does not matter.
    static bool MulPack_32f_C1IR(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                 float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                 int height);
    // Gives the spectrum of a circular correlation. The second image is the conjugated one: (1 +
    // 2i) * (3 - 4i) = 11 + 2i for entries 1 + 2i and 3 + 4i. Exchanging the sources gives the
    // conjugate, 11 - 2i, and so a mirrored correlation.
    static bool MulPackConj_32f_C1R(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                                    const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                                    float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The overwritten image is the conjugated one, so pSrc keeps its role as first operand. To
    // correlate one template with many images, put the template in pSrc only if its spectrum is to
    // be the unconjugated factor.
    static bool MulPackConj_32f_C1IR(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                     float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height);
    // 3 + 4i gives 5. Reads one Complex32f and writes one float per pixel, so the two steps
    // differ. The result is never negative, and a logarithm for display needs a constant added
    // first because of zeros.
    static bool Magnitude_32fc32f_C1R(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                                      float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Reads W x H floats and writes W x H magnitudes, although the packed form has no separate
    // entry for every frequency: the spectrum of a real image is conjugate symmetric, and partners
    // have the same magnitude. The output is therefore symmetric as well.
    static bool MagnitudePack_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                      float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // The angle is in radians between -pi and pi; 3 + 4i gives 0.9273 and a negative real number
    // gives pi or -pi depending on the sign of its zero imaginary part. Angles jump by 2 pi at
    // that boundary, so they should not be averaged directly.
    static bool Phase_32fc32f_C1R(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                                  float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Partner frequencies of a real image are conjugates, so their phases have opposite signs.
    // Where the magnitude is close to 0 the phase is mostly rounding noise; use
    // MagnitudePack_32f_C1R to tell such places apart.
    static bool PhasePack_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                  float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height);
    // Width and height come before srcStep here, but after it in the reverse member, and all three
    // are ints. The destination has W x H complex pixels, not half of them, so its rows take more
    // bytes than the packed ones.
    static bool PackToCplxExtend_32f32fc_C1R(const float* PICTOREL_RESTRICT pSrc, int width, int height,
                                             int srcStep, Complex32f* PICTOREL_RESTRICT pDst,
                                             int dstStep);
    // Reads only the entries that the packed layout stores and ignores their conjugate partners.
    // If a filter has changed the full spectrum without keeping it conjugate symmetric, that
    // difference is lost here.
    static bool CplxExtendToPack_32fc32f_C1R(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                                             int width, int height, float* PICTOREL_RESTRICT pDst,
                                             int dstStep);

    // ---- small matrices ----------------------------------------------------------
    // Copy_ma_32f_SS copies count matrices between any two strided layouts,
    // bit for bit; Mul_mm_32f is MatrixWrapper::Mul_mm_32f. The pointers may
    // overlap: the result is then computed into a temporary first.
    static bool Copy_ma_32f_SS(const float* pSrc, int srcStride0, int srcStride1, int srcStride2,
                               float* pDst, int dstStride0, int dstStride1, int dstStride2, int width,
                               int height, int count);
    // No size is passed for pDst, as it follows from the two operands, so the caller has to
    // provide room for it. The two strides per matrix describe any layout, including a transposed
    // one. An overlapping destination is accepted at the cost of a temporary, since elements
    // written early would otherwise be read again as inputs.
    static bool Mul_mm_32f(const float* pSrc1, int src1Stride1, int src1Stride2, int src1Width,
                           int src1Height, const float* pSrc2, int src2Stride1, int src2Stride2,
                           int src2Width, int src2Height, float* pDst, int dstStride1, int dstStride2);

protected:
    // As a constructor is declared, the compiler supplies no default one, and being protected it
    // is closed to ordinary code. The two together are what keeps objects of this class from being
    // made.
    Pictorel(const Pictorel&);
    // Protected, so code outside cannot hold an object by value or delete one through a Pictorel
    // pointer. It is not virtual either, so the class has no virtual function table and gives
    // derived classes no polymorphic deletion.
    ~Pictorel();

private:
    // ---- private helpers ---------------------------------------------------------
    // The shifts of the zoom-and-pan resizes, in destination pixels.
    static void CalculateShift(int srcWidth, int srcHeight, int dstWidth, float zoom, int panX,
                               int panY, double& xShift, double& yShift);
};

#endif
