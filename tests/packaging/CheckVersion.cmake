# SPDX-License-Identifier: GPL-3.0-or-later
# Checks «PROGRAM --version»: status 0, the name and version on the first
# line, then the licence, with no display (the window's program must not
# need one for it).
# Run as: cmake -DPROGRAM=<program> -DNAME=<name> -DVERSION=<x.y.z> -P CheckVersion.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 ${PROGRAM} --version
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(expected
    "${NAME} ${VERSION}\n"
    "Licencia GPLv3+: GPL de GNU versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
    "Esto es software libre: puede modificarlo y redistribuirlo.\n"
    "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n")
string(CONCAT expected ${expected})
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --version (estado ${rc}):\n«${out}»\n${err}\nse esperaba:\n«${expected}»")
endif()
message(STATUS "${NAME} --version: ${out}")
