# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that «orvanta-resolver --help» and the manual page list the same
# options, each with or without a value in both.
# Run as: cmake -DRESOLVER=<program> -DMANUAL=<orvanta-resolver.1> -P CheckManualOptions.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var RESOLVER MANUAL)
  if(NOT ${var})
    message(FATAL_ERROR "CheckManualOptions: set ${var}")
  endif()
endforeach()

# "--cifras" for an option without a value, "--cifras=VALOR" with one; the
# words of USAGE are options ("-h", "--help") and placeholders ("N", "COD",
# "<n>").
# "--cifras=N" and "--cifras[=N]" read as "--cifras N".
function(options_of_usage usage out)
  string(REGEX REPLACE "[][,=]" " " usage "${usage}")
  separate_arguments(words UNIX_COMMAND "${usage}")
  set(found)
  set(last "")
  foreach(w ${words})
    if(w MATCHES "^--?[A-Za-z][A-Za-z0-9-]*$")
      if(last)
        list(APPEND found "${last}")
      endif()
      set(last "${w}")
    elseif(last AND w MATCHES "^([A-Z][A-Z_]*|<[^<>]+>)$")
      list(APPEND found "${last}=VALOR")
      set(last "")
    endif()
  endforeach()
  if(last)
    list(APPEND found "${last}")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# --help: every line that starts with blanks and a dash names options, up to
# the first run of two blanks (the description column).
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${RESOLVER} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvanta-resolver --help terminó con el estado ${rc}")
endif()
string(REPLACE ";" "," help "${help}")
string(REPLACE "\n" ";" help_lines "${help}")
set(from_help)
foreach(line ${help_lines})
  if(line MATCHES "^[ \t]+(-[^ \t].*)$")
    string(REGEX REPLACE "  .*$" "" usage "${CMAKE_MATCH_1}")
    options_of_usage("${usage}" opts)
    list(APPEND from_help ${opts})
  endif()
endforeach()

# The manual: the tag line after each .TP of the OPCIONES section, without
# the font macros and escapes.
file(STRINGS ${MANUAL} man_lines ENCODING UTF-8)
set(from_man)
set(in_options FALSE)
set(tag_next FALSE)
foreach(line IN LISTS man_lines)
  if(line MATCHES "^\\.SH")
    if(line MATCHES "^\\.SH +\"?OPCIONES\"?$")
      set(in_options TRUE)
    else()
      set(in_options FALSE)
    endif()
  elseif(in_options AND line MATCHES "^\\.TP")
    set(tag_next TRUE)
  elseif(in_options AND tag_next)
    set(tag_next FALSE)
    string(REGEX REPLACE "^\\.[A-Z]+ *" "" usage "${line}")
    string(REGEX REPLACE "\\\\f[BIRP]" "" usage "${usage}")
    string(REPLACE "\\-" "-" usage "${usage}")
    string(REPLACE "\"" " " usage "${usage}")
    options_of_usage("${usage}" opts)
    list(APPEND from_man ${opts})
  endif()
endforeach()

foreach(list from_help from_man)
  if(NOT ${list})
    message(FATAL_ERROR "No se ha encontrado ninguna opción en ${list}: ¿ha cambiado el formato?")
  endif()
  list(SORT ${list})
endforeach()
set(only_help ${from_help})
list(REMOVE_ITEM only_help ${from_man})
set(only_man ${from_man})
list(REMOVE_ITEM only_man ${from_help})
if(only_help OR only_man)
  message(FATAL_ERROR "La ayuda y el manual no coinciden.\n"
                      "  Solo en --help: ${only_help}\n"
                      "  Solo en el manual (${MANUAL}): ${only_man}\n"
                      "  --help: ${from_help}\n  manual: ${from_man}")
endif()
message(STATUS "Las mismas opciones en --help y en el manual: ${from_help}")
