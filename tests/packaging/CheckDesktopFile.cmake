# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .desktop file with desktop-file-validate: no error and no hint
# either (a hint such as two main categories lists the program twice).
# Run as: cmake -DDESKTOP_FILE_VALIDATE=<program or empty> -DDESKTOP=<file> -P CheckDesktopFile.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DESKTOP_FILE_VALIDATE)
  message("OMITIDA: falta desktop-file-validate (paquete desktop-file-utils)")
  return()
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP}
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${DESKTOP} (estado ${rc}):\n${out}")
endif()
file(READ ${DESKTOP} text)
foreach(line "Categories=Education;Math;" "MimeType=text/plain;")
  string(FIND "${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DESKTOP}: falta la línea «${line}»")
  endif()
endforeach()
foreach(key Name Comment)
  if(NOT text MATCHES "\n${key}=[^\n]+\n" OR NOT text MATCHES "\n${key}\\[es\\]=[^\n]+\n")
    message(FATAL_ERROR "${DESKTOP}: falta ${key}= (inglés) o ${key}[es]= (español)")
  endif()
endforeach()
message(STATUS "Archivo .desktop válido: ${DESKTOP}")
