# The library's public names, read from its headers, for the checks of the
# export tables (check_exports.cmake, windows/check_dll.cmake).

# Sets CLASSES_VAR to the classes "class PICTOREL_API X" and FUNCTIONS_VAR to
# the functions and variables declared with PICTOREL_API outside a class.
function(pictorel_public_names headers_dir classes_var functions_var)
  file(GLOB headers ${headers_dir}/*.h)
  set(classes "")
  set(functions "")
  foreach(h IN LISTS headers)
    file(READ ${h} text)
    string(REGEX MATCHALL "class PICTOREL_API [A-Za-z_][A-Za-z0-9_]*" found "${text}")
    foreach(f IN LISTS found)
      string(REGEX REPLACE "class PICTOREL_API " "" f "${f}")
      list(APPEND classes ${f})
    endforeach()
    string(REGEX MATCHALL "\n(extern )?PICTOREL_API [^;{(]*" found "${text}")
    foreach(f IN LISTS found)
      string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*) *$" f "${f}")
      list(APPEND functions ${CMAKE_MATCH_1})
    endforeach()
  endforeach()
  if(NOT classes OR NOT functions)
    message(FATAL_ERROR "no public classes or functions found in ${headers_dir}")
  endif()
  set(${classes_var} ${classes} PARENT_SCOPE)
  set(${functions_var} ${functions} PARENT_SCOPE)
endfunction()

# Sets OUT_VAR to the public class or function that the demangled export NAME
# belongs to (its members, vtable and type information count), or to "".
function(pictorel_public_owner name classes functions out_var)
  string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name|VTT) for " "" name "${name}")
  foreach(c IN LISTS classes)
    if(name MATCHES "^([A-Za-z0-9_]+::)*${c}(::|$)")
      set(${out_var} ${c} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  foreach(f IN LISTS functions)
    if(name MATCHES "^${f}(\\(|$)")
      set(${out_var} ${f} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# Turns nm's or c++filt's lines into a CMake list, one name an item (brackets
# and semicolons would split items wrongly, so they become parentheses and
# commas).
function(pictorel_lines_to_list text out_var)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()
