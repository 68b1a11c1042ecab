// The image object and its shared descriptor.
#include <pictorel/Image.h>

#include <cstddef>
#include <type_traits>

#include "frame/image_info.h"
#include "frame/shared_block.h"

namespace Movari::Lumetry {

// An Image pairs seven fields of its own with a pointer to a counted ImageInfo, and its accessors
// read only that descriptor. Assignment makes two images share one descriptor, and the destructor
// gives up this object's share.
static_assert(std::has_virtual_destructor_v<Image> && std::is_polymorphic_v<Image>);

Image::Image() : m_fields{}, m_info(new ImageInfo) {}

Image::Image(int, int, int) : Image() {}

Image::Image(const Image&) : Image() {}

Image::~Image() { pictorel::frame::releaseBlock(m_info); }

Image& Image::operator=(const Image& other)
{
    for (int i = 0; i < 7; ++i) m_fields[i] = other.m_fields[i];
    // From here both images reach the same pixels, so a write through one shows in the other.
    pictorel::frame::assignBlock(m_info, other.m_info);
    return *this;
}

int Image::GetWidth() const { return m_info->width; }
int Image::GetHeight() const { return m_info->height; }
int Image::GetStride() const { return m_info->stride; }
int Image::GetType() const { return m_info->type; }
int Image::GetChannels() const { return m_info->channels; }

unsigned char* Image::GetData() { return m_info->data; }
const unsigned char* Image::GetData() const { return m_info->data; }

namespace {
// data + x * pixelBytes + y * stride, with the offset formed at pointer width.
unsigned char* pixelAt(const ImageInfo& info, int x, int y)
{
    // Widening before the multiplication matters: row 50000 at stride 50000 is 2,500,000,000
    // bytes, beyond int. Coordinates are not checked against the image size.
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(x) * info.pixelBytes +
                                  static_cast<std::ptrdiff_t>(y) * info.stride;
    return info.data + offset;
}
}  // namespace

unsigned char* Image::GetData(int x, int y) { return pixelAt(*m_info, x, y); }
const unsigned char* Image::GetData(int x, int y) const { return pixelAt(*m_info, x, y); }

}  // namespace Movari::Lumetry
