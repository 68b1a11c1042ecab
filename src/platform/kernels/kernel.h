// Included first by every kernel source (src/platform/kernels/*.cpp).
//
// A kernel source is compiled once per instruction set with
// PICTOREL_ISA set to baseline, avx2 or avx512; it defines its kernels inside
// `namespace PICTOREL_ISA_NAMESPACE { ... }`, whose declarations come from
// PICTOREL_KERNEL in a platform header.
//
// Rules for kernel sources, so that each path stays self-contained and every
// path gives the same bits:
//  - helper functions and templates go in an unnamed namespace or inside the
//    ISA namespace (never an inline function with external linkage, which
//    the linker could share between paths);
//  - loops are plain restrict-qualified contiguous loops that the compiler
//    vectorises; no intrinsics of one set unless guarded by PICTOREL_ISA_*;
//  - floating point stays IEEE: no reassociation, no fused multiply-add;
//    math library calls (exp, log, ...) are the same on every path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/checks.h"
#include "platform/dispatch.h"
#include "platform/types.h"

#if !defined(PICTOREL_ISA)
#  error "kernel sources are compiled once per instruction set with PICTOREL_ISA set"
#endif

#define PICTOREL_ISA_CAT2_(a, b) a##b
#define PICTOREL_ISA_CAT_(a, b) PICTOREL_ISA_CAT2_(a, b)
#define PICTOREL_ISA_NAMESPACE PICTOREL_ISA_CAT_(pictorel_isa_, PICTOREL_ISA)
