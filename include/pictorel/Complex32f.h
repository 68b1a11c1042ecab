// The single-precision complex element: real part first, imaginary second.
#ifndef PICTOREL_COMPLEX32F_H
#define PICTOREL_COMPLEX32F_H

struct Complex32f {
    float re;
    float im;
};

static_assert(sizeof(Complex32f) == 8, "Complex32f is two packed floats");

#endif
