# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that each manual page carries the program's version and that man
# formats it without a warning (a broken macro or escape shows up here).
# Run as: cmake -DMAN=<man or empty> -DVERSION=<x.y.z> -DPAGES=<name;...>
#               -DDIR=<folder of the configured pages> -P CheckManualPages.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT PAGES OR NOT DIR OR NOT VERSION)
  message(FATAL_ERROR "CheckManualPages: set PAGES, DIR and VERSION")
endif()
foreach(page ${PAGES})
  file(STRINGS ${DIR}/${page}.1 th REGEX "^\\.TH " ENCODING UTF-8)
  string(TOUPPER "${page}" upper)
  if(NOT th MATCHES "^\\.TH ${upper} 1 \"[0-9]+-[0-9]+-[0-9]+\" \"Orvanta ${VERSION}\"")
    message(FATAL_ERROR "${page}.1: la línea .TH no lleva la versión ${VERSION}: «${th}»")
  endif()
endforeach()
if(NOT MAN)
  message("OMITIDA: falta la orden man (paquete man-db); no se comprueba el formato de los manuales")
  return()
endif()
foreach(page ${PAGES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                          ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${DIR}/${page}.1
                  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man ${page}.1 (estado ${rc}):\n${warnings}")
  endif()
endforeach()
message(STATUS "Manuales sin avisos: ${PAGES}")
