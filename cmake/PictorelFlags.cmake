# Compiler settings shared by every target of the project.
#
# Floating point is plain IEEE everywhere: no fast-math, no contraction of a
# multiply and an add into one fused operation, and on 32-bit x86 SSE2
# arithmetic instead of the x87 unit, so that every build and every code path
# gives the same bits.

set(PICTOREL_ISAS baseline)
set(PICTOREL_ISA_FLAGS_baseline "")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86|x86)$")
  list(APPEND PICTOREL_ISAS avx2 avx512)
  # -mfma makes the fused multiply-add instruction available to operations
  # defined as a fused multiply-add; -ffp-contract=off (below) keeps the
  # compiler from fusing anything else.
  set(PICTOREL_ISA_FLAGS_avx2 -mavx2 -mbmi -mbmi2 -mlzcnt -mpopcnt -mf16c -mfma)
  set(PICTOREL_ISA_FLAGS_avx512 -mavx2 -mbmi -mbmi2 -mlzcnt -mpopcnt -mf16c -mfma
      -mavx512f -mavx512bw -mavx512dq -mavx512vl -mprefer-vector-width=512)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The 32-bit ABIs do not promise a stack aligned for wide vectors (the
    # 32-bit Windows compiler realigns every function that needs it anyway).
    list(APPEND PICTOREL_ISA_FLAGS_avx2 -mstackrealign)
    list(APPEND PICTOREL_ISA_FLAGS_avx512 -mstackrealign)
  endif()
endif()

set(PICTOREL_COMMON_FLAGS -Wall -Wextra -ffp-contract=off -fno-fast-math)
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86|AMD64|x86_64)$")
  list(APPEND PICTOREL_COMMON_FLAGS -msse2 -mfpmath=sse)
endif()

set(PICTOREL_SANITIZE_FLAGS "")
if(PICTOREL_SANITIZE)
  set(PICTOREL_SANITIZE_FLAGS -fsanitize=${PICTOREL_SANITIZE} -fno-omit-frame-pointer
      -fno-sanitize-recover=all)
endif()

add_compile_options(${PICTOREL_COMMON_FLAGS} ${PICTOREL_SANITIZE_FLAGS})
add_link_options(${PICTOREL_SANITIZE_FLAGS})
if(MINGW)
  # The C++ runtime, libgcc and the POSIX-threads library are linked into the
  # DLL (and into every program of the build), so that they need nothing
  # beside the system's own DLLs.
  add_link_options(-static)
endif()
foreach(isa IN LISTS PICTOREL_ISAS)
  add_compile_definitions(PICTOREL_HAVE_ISA_${isa}=1)
endforeach()

function(pictorel_target_defaults target)
  target_include_directories(${target} PRIVATE
    ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${target} PRIVATE PICTOREL_BUILDING)
endfunction()

function(pictorel_link_defaults target)
  if(LAPACK_FOUND)
    target_link_libraries(${target} PRIVATE ${LAPACK_LIBRARIES})
  endif()
endfunction()
