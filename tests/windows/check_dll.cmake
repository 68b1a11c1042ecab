# Checks the export and import tables of Pictorel.dll:
# - every export is one of the library's public classes or functions (as
#   the public headers declare them), and no name of the platform layer, of
#   the library's internals or of the static LAPACK inside it (its error
#   handler xerbla_ included) is among them;
# - every public class and function is exported;
# - the DLL imports from the system's own DLLs only (the C++ and Fortran
#   runtimes are linked into it).
# Arguments: -DDLL=... -DOBJDUMP=... -DCXXFILT=... -DHEADERS=include/pictorel
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../public_names.cmake)
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${DLL}")
endif()

# Export names: the lines "\t[ n] name" after "[Ordinal/Name Pointer] Table".
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${DLL} has no export name table")
endif()
string(SUBSTRING "${dump}" ${at} -1 table)
string(REGEX MATCH "^[^\n]*\n((\t\\[ *[0-9]+\\] [^\n]*\n)*)" table "${table}")
# One name a line (the names hold no brackets, which CMake lists would mangle).
string(REGEX REPLACE "\t\\[ *[0-9]+\\] " "" mangled_lines "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\n" newlines "${mangled_lines}")
list(LENGTH newlines count)
if(count EQUAL 0)
  message(FATAL_ERROR "${DLL} exports nothing")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/dll_exports.txt "${mangled_lines}")
execute_process(COMMAND ${CXXFILT} --no-strip-underscore INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/dll_exports.txt
                OUTPUT_VARIABLE demangled RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${CXXFILT} failed")
endif()
pictorel_lines_to_list("${demangled}" exports)
pictorel_public_names(${HEADERS} classes functions)

set(bad "")
set(seen "")
foreach(e IN LISTS exports)
  pictorel_public_owner("${e}" "${classes}" "${functions}" public)
  if(NOT public OR e MATCHES "(ipp[a-zA-Z]*_|ippInit|ippMalloc|ippFree|IppiSize|Ipp32fc|pictorel_isa_|pictorel::platform|pictorel::frame|DllMain|xerbla_)")
    list(APPEND bad "${e}")
  else()
    list(APPEND seen ${public})
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " bad "${bad}")
  message(FATAL_ERROR "names exported that are not the library's public classes and functions:\n  ${bad}")
endif()
foreach(p IN LISTS classes functions)
  if(NOT p IN_LIST seen)
    message(FATAL_ERROR "${p} is not exported")
  endif()
endforeach()

# Imports: "\tDLL Name: X" lines; system DLLs only.
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(system kernel32.dll msvcrt.dll user32.dll advapi32.dll ntdll.dll ucrtbase.dll)
foreach(i IN LISTS imports)
  string(REPLACE "DLL Name: " "" i "${i}")
  string(STRIP "${i}" i)
  string(TOLOWER "${i}" lower)
  if(NOT lower IN_LIST system AND NOT lower MATCHES "^api-ms-win-")
    message(FATAL_ERROR "${DLL} needs ${i}, which is not a system DLL")
  endif()
endforeach()
list(REMOVE_DUPLICATES seen)
message(STATUS "${count} exports, all public (${seen}); imports: ${imports}")
