// Movari::Lumetry::Image: an image object whose accessors report a width,
// height, stride, type, channel count and pixel data from a private
// descriptor.
//
// No member of the library fills a descriptor: every object reports an
// empty image (all sizes 0, data null). Copies and assignment targets share
// their source's descriptor; it is released by the last object that holds it.
#ifndef PICTOREL_IMAGE_H
#define PICTOREL_IMAGE_H

#include <pictorel/Export.h>

namespace Movari {
namespace Lumetry {

struct ImageInfo;

class PICTOREL_API Image {
public:
    // Each constructor creates a new descriptor with every field 0.
    Image();
    // The three values are not used.
    Image(int, int, int);
    // The source is not read: the new object has a descriptor of its own.
    Image(const Image&);
    virtual ~Image();
    // Copies the seven fields and makes this object share other's descriptor.
    Image& operator=(const Image& other);

    int GetWidth() const;
    int GetHeight() const;
    int GetStride() const;
    int GetType() const;
    int GetChannels() const;
    // The first byte of the first pixel.
    unsigned char* GetData();
    const unsigned char* GetData() const;
    // The first byte of pixel (x, y): data + x * pixelBytes + y * stride.
    unsigned char* GetData(int x, int y);
    const unsigned char* GetData(int x, int y) const;

private:
    // Seven 32-bit fields of the object's layout; only assignment touches
    // them (it copies them). They start at 0.
    int m_fields[7];
    ImageInfo* m_info;
};

}  // namespace Lumetry
}  // namespace Movari

#endif
