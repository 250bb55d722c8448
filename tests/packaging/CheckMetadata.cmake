# SPDX-License-Identifier: GPL-3.0-or-later
# Validates AppStream metadata files with appstreamcli, offline and strict
# (an info-level remark fails too).
# Run as: cmake -DAPPSTREAMCLI=<program or empty> -DMETAINFO=<file;...> -P CheckMetadata.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT APPSTREAMCLI)
  message("OMITIDA: falta appstreamcli (paquete appstream)")
  return()
endif()
foreach(file ${METAINFO})
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict --pedantic ${file}
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate ${file} (estado ${rc}):\n${out}")
  endif()
endforeach()
message(STATUS "Metadatos AppStream válidos: ${METAINFO}")
