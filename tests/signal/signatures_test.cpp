// Compile-time checks of every member's exact signature: parameter types and
// order (where the constant stands in each in-place form above all) and the
// result type.
#include <type_traits>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

namespace {

// Taking the address of a static member gives a plain function pointer, which is what
// add_pointer_t makes of the listed type. A non-static member would give a pointer to member and
// fail, and an overloaded name would leave decltype without a single answer. is_same_v allows no
// conversions, so a parameter that merely accepts the same arguments is still rejected. The
// stringized name tells which member broke.
#define PICTOREL_SIGNATURE(name, ...)                                                         \
    static_assert(std::is_same_v<decltype(&SignalProcessingWrapper::name), std::add_pointer_t<__VA_ARGS__>>,   \
                  #name " has the wrong signature")

// Memory, copy, conversion, fill and ramps.
PICTOREL_SIGNATURE(Malloc_8u, unsigned char*(int));
// The element type of the returned pointer is part of the check, so callers can store the result
// without a cast.
PICTOREL_SIGNATURE(Malloc_16u, unsigned short*(int));
PICTOREL_SIGNATURE(Malloc_32s, int*(int));
PICTOREL_SIGNATURE(Malloc_32f, float*(int));
PICTOREL_SIGNATURE(Malloc_64f, double*(int));
PICTOREL_SIGNATURE(Malloc_32fc, Complex32f*(int));
// One void* form takes the pointers of every Malloc above, since object pointers convert to it
// implicitly.
PICTOREL_SIGNATURE(Free, void(void*));
// Source comes before destination. Only the source is const, so exchanging the two would change
// the type and stop the build.
PICTOREL_SIGNATURE(Copy_8u, bool(const unsigned char*, unsigned char*, int));
PICTOREL_SIGNATURE(Copy_16u, bool(const unsigned short*, unsigned short*, int));
PICTOREL_SIGNATURE(Copy_32s, bool(const int*, int*, int));
PICTOREL_SIGNATURE(Copy_32f, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Copy_32fc, bool(const Complex32f*, Complex32f*, int));
PICTOREL_SIGNATURE(Copy_64f, bool(const double*, double*, int));
// Conversions to float end in one int, while the three from float below end in two.
PICTOREL_SIGNATURE(Convert_32s32f, bool(const int*, float*, int));
PICTOREL_SIGNATURE(Convert_16u32f, bool(const unsigned short*, float*, int));
PICTOREL_SIGNATURE(Convert_8u32f, bool(const unsigned char*, float*, int));
// The two trailing ints have the same type, so this check cannot notice if their meanings are
// exchanged; that needs a test of values.
PICTOREL_SIGNATURE(Convert_32f32s, bool(const float*, int*, int, int));
PICTOREL_SIGNATURE(Convert_32f16u, bool(const float*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Convert_32f8u, bool(const float*, unsigned char*, int, int));
// The value stands before the pointer in all the Set forms.
PICTOREL_SIGNATURE(Set_8u, bool(unsigned char, unsigned char*, int));
// Here value and length are both int, and only the pointer between them keeps the order visible to
// the compiler.
PICTOREL_SIGNATURE(Set_32s, bool(int, int*, int));
PICTOREL_SIGNATURE(Set_32f, bool(float, float*, int));
PICTOREL_SIGNATURE(Set_64f, bool(double, double*, int));
PICTOREL_SIGNATURE(Zero_8u, bool(unsigned char*, int));
PICTOREL_SIGNATURE(Zero_16u, bool(unsigned short*, int));
PICTOREL_SIGNATURE(Zero_32s, bool(int*, int));
PICTOREL_SIGNATURE(Zero_32f, bool(float*, int));
PICTOREL_SIGNATURE(Zero_64f, bool(double*, int));
PICTOREL_SIGNATURE(VectorRamp_16u, bool(unsigned short*, int, float, float));
PICTOREL_SIGNATURE(VectorSlope_16u, bool(unsigned short*, int, float, float));
PICTOREL_SIGNATURE(VectorRamp_32s, bool(int*, int, float, float));
// The one ramp or slope member that takes doubles. A float holds whole numbers exactly only up to
// 2^24, so 16777217 would already be rounded on the way in.
PICTOREL_SIGNATURE(VectorSlope_32s, bool(int*, int, double, double));
PICTOREL_SIGNATURE(VectorRamp_32f, bool(float*, int, float, float));
PICTOREL_SIGNATURE(VectorSlope_32f, bool(float*, int, float, float));

// Arithmetic. In-place constant forms: (pSrcDst, val, ...) or (val, pSrcDst, ...)
// as each member has it.
PICTOREL_SIGNATURE(Add_8u, bool(const unsigned char*, const unsigned char*, unsigned char*, int, int));
// In-place forms drop the separate destination: the last pointer is both operand and result, and
// is therefore not const.
PICTOREL_SIGNATURE(Add_8u_I, bool(const unsigned char*, unsigned char*, int, int));
PICTOREL_SIGNATURE(Add_16u, bool(const unsigned short*, const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Add_16u_I, bool(const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Add_32s, bool(const int*, const int*, int*, int, int));
PICTOREL_SIGNATURE(Add_32s_I, bool(const int*, int*, int, int));
// The float and double forms end in a single int, where the integer forms of Add end in two.
PICTOREL_SIGNATURE(Add_32f, bool(const float*, const float*, float*, int));
PICTOREL_SIGNATURE(Add_32f_I, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Add_64f, bool(const double*, const double*, double*, int));
PICTOREL_SIGNATURE(Add_64f_I, bool(const double*, double*, int));
// The constant has the element type, not int. A call passing 300 still compiles, but 300 becomes
// 44 in an unsigned char.
PICTOREL_SIGNATURE(AddC_8u, bool(const unsigned char*, unsigned char, unsigned char*, int, int));
// Pointer first, then the constant. The 16u and 32s in-place forms of AddC have it the other way
// round.
PICTOREL_SIGNATURE(AddC_8u_I, bool(unsigned char*, unsigned char, int, int));
PICTOREL_SIGNATURE(AddC_16u, bool(const unsigned short*, unsigned short, unsigned short*, int, int));
// Constant first, unlike AddC_8u_I, so code copied from one width to another needs its arguments
// reordered.
PICTOREL_SIGNATURE(AddC_16u_I, bool(unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(AddC_32s, bool(const int*, int, int*, int, int));
PICTOREL_SIGNATURE(AddC_32s_I, bool(int, int*, int, int));
PICTOREL_SIGNATURE(AddC_32f, bool(const float*, float, float*, int));
// Pointer first again, as in the 64f form.
PICTOREL_SIGNATURE(AddC_32f_I, bool(float*, float, int));
PICTOREL_SIGNATURE(AddC_64f, bool(const double*, double, double*, int));
PICTOREL_SIGNATURE(AddC_64f_I, bool(double*, double, int));
PICTOREL_SIGNATURE(Sub_8u, bool(const unsigned char*, const unsigned char*, unsigned char*, int, int));
// The types show which buffer is overwritten but not which operand is subtracted from which, so an
// exchange of roles would pass here.
PICTOREL_SIGNATURE(Sub_8u_I, bool(const unsigned char*, unsigned char*, int, int));
PICTOREL_SIGNATURE(Sub_16u, bool(const unsigned short*, const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Sub_16u_I, bool(const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Sub_32s, bool(const int*, const int*, int*, int, int));
PICTOREL_SIGNATURE(Sub_32s_I, bool(const int*, int*, int, int));
PICTOREL_SIGNATURE(Sub_32f, bool(const float*, const float*, float*, int));
PICTOREL_SIGNATURE(Sub_32f_I, bool(const float*, float*, int));
PICTOREL_SIGNATURE(SubC_8u, bool(const unsigned char*, unsigned char, unsigned char*, int, int));
// Constant first for all three integer widths, which makes the 8u form differ from AddC_8u_I.
PICTOREL_SIGNATURE(SubC_8u_I, bool(unsigned char, unsigned char*, int, int));
PICTOREL_SIGNATURE(SubC_16u, bool(const unsigned short*, unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(SubC_16u_I, bool(unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(SubC_32s, bool(const int*, int, int*, int, int));
PICTOREL_SIGNATURE(SubC_32s_I, bool(int, int*, int, int));
PICTOREL_SIGNATURE(SubC_32f, bool(const float*, float, float*, int));
// The float form turns the order round: pointer, then constant.
PICTOREL_SIGNATURE(SubC_32f_I, bool(float*, float, int));
PICTOREL_SIGNATURE(SubCRev_8u, bool(const unsigned char*, unsigned char, unsigned char*, int, int));
// SubCRev is uniform: all four of its in-place forms put the constant first.
PICTOREL_SIGNATURE(SubCRev_8u_I, bool(unsigned char, unsigned char*, int, int));
PICTOREL_SIGNATURE(SubCRev_16u, bool(const unsigned short*, unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(SubCRev_16u_I, bool(unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(SubCRev_32s, bool(const int*, int, int*, int, int));
PICTOREL_SIGNATURE(SubCRev_32s_I, bool(int, int*, int, int));
PICTOREL_SIGNATURE(SubCRev_32f, bool(const float*, float, float*, int));
// Constant first, the opposite of SubC_32f_I, although both take a float, a float pointer and an
// int.
PICTOREL_SIGNATURE(SubCRev_32f_I, bool(float, float*, int));
// Mul has the same shapes as Add for each element type, including the 64f pair.
PICTOREL_SIGNATURE(Mul_8u, bool(const unsigned char*, const unsigned char*, unsigned char*, int, int));
PICTOREL_SIGNATURE(Mul_8u_I, bool(const unsigned char*, unsigned char*, int, int));
PICTOREL_SIGNATURE(Mul_16u, bool(const unsigned short*, const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Mul_16u_I, bool(const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Mul_32s, bool(const int*, const int*, int*, int, int));
PICTOREL_SIGNATURE(Mul_32s_I, bool(const int*, int*, int, int));
PICTOREL_SIGNATURE(Mul_32f, bool(const float*, const float*, float*, int));
PICTOREL_SIGNATURE(Mul_32f_I, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Mul_64f, bool(const double*, const double*, double*, int));
PICTOREL_SIGNATURE(Mul_64f_I, bool(const double*, double*, int));
PICTOREL_SIGNATURE(MulC_8u, bool(const unsigned char*, unsigned char, unsigned char*, int, int));
// Constant first, as in the 16u form but not in the 32s one.
PICTOREL_SIGNATURE(MulC_8u_I, bool(unsigned char, unsigned char*, int, int));
PICTOREL_SIGNATURE(MulC_16u, bool(const unsigned short*, unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(MulC_16u_I, bool(unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(MulC_32s, bool(const int*, int, int*, int, int));
// Pointer first, against the two integer forms above. The three ints after it are
// indistinguishable by type, so exchanging the constant with either of the others would go
// unnoticed.
PICTOREL_SIGNATURE(MulC_32s_I, bool(int*, int, int, int));
PICTOREL_SIGNATURE(MulC_32f, bool(const float*, float, float*, int));
// Pointer first, shared with the 64f form.
PICTOREL_SIGNATURE(MulC_32f_I, bool(float*, float, int));
PICTOREL_SIGNATURE(MulC_64f, bool(const double*, double, double*, int));
PICTOREL_SIGNATURE(MulC_64f_I, bool(double*, double, int));
PICTOREL_SIGNATURE(Div_8u, bool(const unsigned char*, const unsigned char*, unsigned char*, int, int));
// The const operand is the one kept and the second buffer is overwritten; which of them divides
// cannot be read from the types.
PICTOREL_SIGNATURE(Div_8u_I, bool(const unsigned char*, unsigned char*, int, int));
PICTOREL_SIGNATURE(Div_16u, bool(const unsigned short*, const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Div_16u_I, bool(const unsigned short*, unsigned short*, int, int));
PICTOREL_SIGNATURE(Div_32s, bool(const int*, const int*, int*, int, int));
PICTOREL_SIGNATURE(Div_32s_I, bool(const int*, int*, int, int));
PICTOREL_SIGNATURE(Div_32f, bool(const float*, const float*, float*, int));
PICTOREL_SIGNATURE(Div_32f_I, bool(const float*, float*, int));
PICTOREL_SIGNATURE(Div_64f, bool(const double*, const double*, double*, int));
PICTOREL_SIGNATURE(Div_64f_I, bool(const double*, double*, int));
PICTOREL_SIGNATURE(DivC_8u, bool(const unsigned char*, unsigned char, unsigned char*, int, int));
// Both integer in-place forms of DivC put the constant first, while the float and double ones
// below put the pointer first.
PICTOREL_SIGNATURE(DivC_8u_I, bool(unsigned char, unsigned char*, int, int));
PICTOREL_SIGNATURE(DivC_16u, bool(const unsigned short*, unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(DivC_16u_I, bool(unsigned short, unsigned short*, int, int));
PICTOREL_SIGNATURE(DivC_32f, bool(const float*, float, float*, int));
PICTOREL_SIGNATURE(DivC_32f_I, bool(float*, float, int));
PICTOREL_SIGNATURE(DivC_64f, bool(const double*, double, double*, int));
PICTOREL_SIGNATURE(DivC_64f_I, bool(double*, double, int));
// Ends in one int, although the other 16u arithmetic members end in two. An extra argument carried
// over from DivC_16u would not compile.
PICTOREL_SIGNATURE(DivCRev_16u, bool(const unsigned short*, unsigned short, unsigned short*, int));
PICTOREL_SIGNATURE(DivCRev_16u_I, bool(unsigned short, unsigned short*, int));
PICTOREL_SIGNATURE(DivCRev_32f, bool(const float*, float, float*, int));
// Pointer first, unlike the 16u form above and unlike SubCRev_32f_I.
PICTOREL_SIGNATURE(DivCRev_32f_I, bool(float*, float, int));
// The same type as MulC_32f, so a mix-up between the two members would pass this check; only tests
// of the results tell them apart.
PICTOREL_SIGNATURE(AddProductC_32f, bool(const float*, float, float*, int));
// Likewise identical in type to Add_32f and Mul_32f, with two const inputs before the buffer that
// is written.
PICTOREL_SIGNATURE(AddProduct_32f, bool(const float*, const float*, float*, int));

#undef PICTOREL_SIGNATURE

// The checks above are the test; this records that they compiled.
TEST(SignalSignatures, EveryMemberHasItsSignature) { SUCCEED(); }

}  // namespace
