// Movari::Lumetry::Image: empty accessors, its layout, and descriptors shared
// by copies and released once (the sanitizer build checks every sequence
// for leaks, double releases and reads after release).
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/pictorel.h>

#include "frame/image_info.h"

namespace {

using Movari::Lumetry::Image;
using Movari::Lumetry::ImageInfo;

static_assert(std::is_polymorphic_v<Image> && std::has_virtual_destructor_v<Image>);
// The table pointer, seven 32-bit fields, the descriptor pointer.
static_assert(sizeof(Image) == (sizeof(void*) == 8 ? 48 : 36));

// The object's descriptor pointer, its last member.
ImageInfo* descriptorOf(const Image& img)
{
    ImageInfo* p;
    std::memcpy(&p, reinterpret_cast<const unsigned char*>(&img) + sizeof(Image) - sizeof(void*), sizeof p);
    return p;
}

// The seven fields after the table pointer.
void fieldsOf(const Image& img, int (&out)[7])
{
    std::memcpy(out, reinterpret_cast<const unsigned char*>(&img) + sizeof(void*), sizeof out);
}

void expectEmpty(const Image& img)
{
    EXPECT_EQ(img.GetWidth(), 0);
    EXPECT_EQ(img.GetHeight(), 0);
    EXPECT_EQ(img.GetStride(), 0);
    EXPECT_EQ(img.GetType(), 0);
    EXPECT_EQ(img.GetChannels(), 0);
    EXPECT_EQ(img.GetData(), nullptr);
    EXPECT_EQ(img.GetData(10, 20), nullptr);
    EXPECT_EQ(img.GetData(-3, 7), nullptr);
    int fields[7];
    fieldsOf(img, fields);
    for (int f : fields) EXPECT_EQ(f, 0);
}

TEST(ImageClass, EveryConstructorGivesAnEmptyImageWithItsOwnDescriptor)
{
    Image a;
    const Image b(640, 480, 1);
    Image c(b);
    expectEmpty(a);
    expectEmpty(b);
    expectEmpty(c);
    // Non-const overloads report the same as the const ones.
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.GetData(10, 20), nullptr);
    static_assert(std::is_same_v<decltype(b.GetData()), const unsigned char*>);
    static_assert(std::is_same_v<decltype(b.GetData(1, 2)), const unsigned char*>);
    static_assert(std::is_same_v<decltype(a.GetData()), unsigned char*>);
    static_assert(std::is_same_v<decltype(a.GetData(1, 2)), unsigned char*>);
    // A copy is a new descriptor: the source is not read.
    EXPECT_NE(descriptorOf(c), descriptorOf(b));
    EXPECT_NE(descriptorOf(a), descriptorOf(b));
    EXPECT_EQ(descriptorOf(c)->owners.load(), 1);
}

TEST(ImageClass, AssignmentSharesTheDescriptorAndCopiesTheFields)
{
    Image a, b;
    // Give the source's seven fields values (no member sets them).
    const int values[7] = {1, -2, 3, 40000, 5, 6, 7};
    std::memcpy(reinterpret_cast<unsigned char*>(&b) + sizeof(void*), values, sizeof values);
    ImageInfo* shared = descriptorOf(b);
    Image& result = (a = b);
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(descriptorOf(a), shared);
    EXPECT_EQ(shared->owners.load(), 2);
    int fields[7];
    fieldsOf(a, fields);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fields[i], values[i]);
    EXPECT_EQ(a.GetWidth(), 0);
    EXPECT_EQ(a.GetData(10, 20), nullptr);

    // Self-assignment and assignment between sharers change nothing.
    a = a;
    b = a;
    EXPECT_EQ(shared->owners.load(), 2);
    EXPECT_EQ(descriptorOf(a), shared);
}

TEST(ImageClass, AssignmentSequencesReleaseEachDescriptorOnce)
{
    {
        Image a, b, c;
        ImageInfo* shared = descriptorOf(c);
        a = b;  // a's own descriptor goes, b's is shared
        b = c;  // b's former one still has a
        a = c;  // now released
        EXPECT_EQ(descriptorOf(a), shared);
        EXPECT_EQ(descriptorOf(b), shared);
        EXPECT_EQ(shared->owners.load(), 3);
        expectEmpty(a);
    }
    {
        // The source of an assignment goes first; the target keeps the descriptor.
        auto target = std::make_unique<Image>();
        {
            Image source(1, 2, 3);
            *target = source;
        }
        EXPECT_EQ(descriptorOf(*target)->owners.load(), 1);
        expectEmpty(*target);
        // From a temporary, and a chain.
        Image x, y;
        x = y = Image(3, 2, 1);
        EXPECT_EQ(descriptorOf(x), descriptorOf(y));
        EXPECT_EQ(descriptorOf(x)->owners.load(), 2);
        *target = x;
        EXPECT_EQ(descriptorOf(x)->owners.load(), 3);
    }
    {
        // Through a base pointer and in arrays: the virtual destructor runs
        // for each element and drops its share.
        std::unique_ptr<Image[]> many(new Image[5]);
        Image* one = new Image(8, 8, 1);
        for (int i = 0; i < 5; ++i) many[i] = *one;
        EXPECT_EQ(descriptorOf(*one)->owners.load(), 6);
        delete one;
        EXPECT_EQ(descriptorOf(many[0])->owners.load(), 5);
        many[2] = Image();
        EXPECT_EQ(descriptorOf(many[0])->owners.load(), 4);
        std::vector<Image> copies(3, many[0]);  // copy construction: own descriptors
        for (const Image& c : copies) EXPECT_EQ(descriptorOf(c)->owners.load(), 1);
        copies[1] = copies[0];
        EXPECT_EQ(descriptorOf(copies[0])->owners.load(), 2);
        // Erasing assigns each later element to the one before it.
        copies.erase(copies.begin());
        EXPECT_NE(descriptorOf(copies[0]), descriptorOf(copies[1]));
        for (const Image& c : copies) EXPECT_EQ(descriptorOf(c)->owners.load(), 1);
    }
}

// A class derived by a caller is destroyed through the base.
struct Derived : Image {
    static int destroyed;
    ~Derived() override { ++destroyed; }
};
int Derived::destroyed = 0;

TEST(ImageClass, DerivedObjectsDeleteThroughTheBase)
{
    Image* p = new Derived;
    expectEmpty(*p);
    delete p;
    EXPECT_EQ(Derived::destroyed, 1);
}

}  // namespace
