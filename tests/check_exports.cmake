# Fails when the shared library exports a name of the platform layer or of
# the library's internals.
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
string(FIND "${symbols}" "fnPictorel" found)
if(found EQUAL -1)
  message(FATAL_ERROR "fnPictorel is not exported")
endif()
message(STATUS "exports clean")
