# Checks the dynamic export table of the shared library:
# - no name of the platform layer or of the library's internals;
# - every other name belongs to a public class or function of the headers,
#   except xerbla_, LAPACK's error handler, which the library replaces and
#   must export so that LAPACK binds to it: the one foreign name.
# Arguments: -DLIB=libpictorel.so -DHEADERS=include/pictorel
cmake_policy(VERSION 3.25)
execute_process(COMMAND nm -D --defined-only -C ${LIB}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REGEX MATCHALL "[^\n]*(ipp[a-zA-Z]*_|ippInit|ippMalloc|ippFree|IppiSize|Ipp32fc|pictorel_isa_|pictorel::platform|pictorel::frame)[^\n]*" bad "${symbols}")
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "internal names exported:\n${bad}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/public_names.cmake)
pictorel_public_names(${HEADERS} classes functions)

# One name a line after the address and the type letter.
string(REGEX REPLACE "(^|\n)[0-9a-fA-F]* *[A-Za-z] " "\\1" names "${symbols}")
pictorel_lines_to_list("${names}" names)
set(foreign "")
set(seen "")
foreach(e IN LISTS names)
  # AddressSanitizer's markers of exported globals, in its builds only.
  if(e MATCHES "^__odr_asan[._]")
    continue()
  endif()
  pictorel_public_owner("${e}" "${classes}" "${functions}" public)
  if(public)
    list(APPEND seen ${public})
  else()
    list(APPEND foreign "${e}")
  endif()
endforeach()
if(NOT foreign STREQUAL "xerbla_")
  string(REPLACE ";" "\n  " foreign "${foreign}")
  message(FATAL_ERROR "the names exported beside the public ones must be xerbla_ alone; they are:\n  ${foreign}")
endif()
foreach(p IN LISTS classes functions)
  if(NOT p IN_LIST seen)
    message(FATAL_ERROR "${p} is not exported")
  endif()
endforeach()
message(STATUS "exports clean: the public names and xerbla_")
