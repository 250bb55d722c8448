# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package as a distribution would, from a copy of
# the source and an .orig tarball made of it: «dpkg-buildpackage -us -uc»
# with DEB_BUILD_OPTIONS=nocheck and the nocheck build profile (the test
# suite that runs this has already run the tests). Then:
#  - lintian --pedantic, with the info and experimental tags too, reports
#    nothing: every remark is fixed or overridden, and every override in
#    debian/ stands under a comment that says why;
#  - the package holds what a desktop expects (icons of every size, the
#    .desktop file, the metadata, the manual pages, copyright, changelog)
#    and its debug symbols are in the -dbgsym package;
#  - it installs into a throw-away root, its orvanta-resolver solves an
#    example there, both programs name their version and licence, and
#    removing it leaves no file behind.
# Run as: cmake -DSOURCE_DIR=... -DWORK=... -DVERSION=... -DJOBS=...
#   -DDPKG_BUILDPACKAGE=... -DDH=... -DLINTIAN=... -DDESKTOP_FILE_VALIDATE=...
#   -DAPPSTREAMCLI=... -P CheckDebianBuild.cmake
cmake_minimum_required(VERSION 3.25)
foreach(tool DPKG_BUILDPACKAGE:dpkg-dev DH:debhelper LINTIAN:lintian)
  string(REPLACE ":" ";" tool "${tool}")
  list(GET tool 0 var)
  list(GET tool 1 package)
  if(NOT ${var})
    message("OMITIDA: falta el paquete ${package}; no se construye el paquete de Debian")
    return()
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "«${shown}» terminó con el estado ${rc}:\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# --- A clean copy of the source and its .orig tarball ---------------------
set(name orvanta-${VERSION})
set(tree ${WORK}/${name})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tree})
# The files of the repository (tracked, or new and not ignored) when it is
# one; otherwise the whole folder less build folders.
find_program(GIT git)
set(files)
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} ls-files --cached --others --exclude-standard
                  OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    string(REGEX REPLACE "\n$" "" listed "${listed}")
    string(REPLACE "\n" ";" files "${listed}")
  endif()
endif()
if(files)
  foreach(f ${files})
    if(EXISTS ${SOURCE_DIR}/${f} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${f})
      get_filename_component(dir ${f} DIRECTORY)
      file(COPY ${SOURCE_DIR}/${f} DESTINATION ${tree}/${dir})
    endif()
  endforeach()
else()
  file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/* ${SOURCE_DIR}/.ci)
  foreach(e ${entries})
    if(NOT e MATCHES "^(build.*|obj-.*|\\.git)$")
      file(COPY ${SOURCE_DIR}/${e} DESTINATION ${tree})
    endif()
  endforeach()
endif()
file(GLOB upstream RELATIVE ${WORK} ${tree}/* ${tree}/.ci)
list(REMOVE_ITEM upstream ${name}/debian)
run(${CMAKE_COMMAND} -E chdir ${WORK} ${CMAKE_COMMAND} -E tar cJf orvanta_${VERSION}.orig.tar.xz
    ${upstream})

# --- dpkg-buildpackage ----------------------------------------------------
string(TIMESTAMP start "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_OPTIONS=nocheck parallel=${JOBS}"
                        DEB_BUILD_PROFILES=nocheck ${DPKG_BUILDPACKAGE} -us -uc
                WORKING_DIRECTORY ${tree}
                OUTPUT_FILE ${WORK}/dpkg-buildpackage.log ERROR_FILE ${WORK}/dpkg-buildpackage.log
                RESULT_VARIABLE rc)
string(TIMESTAMP end "%s")
math(EXPR seconds "${end} - ${start}")
if(NOT rc EQUAL 0)
  file(READ ${WORK}/dpkg-buildpackage.log log)
  string(LENGTH "${log}" length)
  if(length GREATER 6000)
    math(EXPR from "${length} - 6000")
    string(SUBSTRING "${log}" ${from} -1 log)
  endif()
  message(FATAL_ERROR "dpkg-buildpackage terminó con el estado ${rc} (${WORK}/dpkg-buildpackage.log):\n${log}")
endif()
message(STATUS "dpkg-buildpackage: ${seconds} s")
file(GLOB changes ${WORK}/orvanta_${VERSION}-*_*.changes)
file(GLOB deb ${WORK}/orvanta_${VERSION}-*_*.deb)
file(GLOB dbgsym ${WORK}/orvanta-dbgsym_${VERSION}-*_*.deb)
set(problems)
foreach(var changes deb dbgsym)
  list(LENGTH ${var} count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "Se esperaba un archivo ${var} en ${WORK}, hay ${count}: ${${var}}")
  endif()
endforeach()

# --- lintian: nothing left, and every override explained --------------------
execute_process(COMMAND ${LINTIAN} --pedantic --display-info --display-experimental ${changes}
                OUTPUT_VARIABLE lintian ERROR_VARIABLE lintian_err RESULT_VARIABLE rc)
string(REGEX MATCHALL "(^|\n)[EWIPXCO]: [^\n]*" tags "${lintian}")
if(tags OR NOT rc EQUAL 0)
  string(STRIP "${lintian}" shown)
  list(APPEND problems "lintian (estado ${rc}) informa:\n${shown}\n${lintian_err}")
endif()
file(GLOB overrides ${tree}/debian/*lintian-overrides ${tree}/debian/source/lintian-overrides)
foreach(file ${overrides})
  file(STRINGS ${file} lines)
  set(explained FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#")
      set(explained TRUE)
    elseif(line MATCHES "^[ \t]*$")
      set(explained FALSE)
    elseif(NOT explained)
      list(APPEND problems "${file}: «${line}» no tiene encima un comentario que diga por qué")
    endif()
  endforeach()
endforeach()

# --- Contents ---------------------------------------------------------------
run(dpkg-deb -c ${deb})
set(contents "${out}")
set(expected
    usr/bin/orvanta usr/bin/orvanta-resolver
    usr/share/applications/orvanta.desktop
    usr/share/metainfo/org.orvanta.orvanta.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/orvanta.svg
    usr/share/man/man1/orvanta.1.gz usr/share/man/man1/orvanta-resolver.1.gz
    usr/share/doc/orvanta/copyright usr/share/doc/orvanta/changelog.Debian.gz
    usr/share/doc/orvanta/examples/sistema.txt
    usr/share/orvanta/Ayuda/index.html)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/orvanta.png)
endforeach()
foreach(path ${expected})
  string(REPLACE "." "\\." re "${path}")
  if(NOT contents MATCHES " \\./${re}\n")
    list(APPEND problems "falta en el paquete: ${path}")
  endif()
endforeach()
run(dpkg-deb -c ${dbgsym})
if(NOT out MATCHES "\\./usr/lib/debug/\\.build-id/[0-9a-f][0-9a-f]/[0-9a-f]+\\.debug\n")
  list(APPEND problems "el paquete -dbgsym no tiene símbolos de depuración:\n${out}")
endif()

# --- Installed into a throw-away root, then removed ----------------------------
# The libraries it depends on are the build machine's, outside that root.
set(root ${WORK}/raiz)
file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates)
file(TOUCH ${root}/var/lib/dpkg/status)
set(dpkg dpkg --root=${root} --log=/dev/null --force-depends --force-not-root)
run(${dpkg} -i ${deb})
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                        ${root}/usr/bin/orvanta-resolver ${tree}/examples/sistema.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(block "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL block)
  list(APPEND problems "el orvanta-resolver instalado (estado ${rc}): «${out}»${err}")
endif()
foreach(program orvanta orvanta-resolver)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          ${root}/usr/bin/${program} --version
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${program} ${VERSION}\nLicencia GPLv3\\+: ")
    list(APPEND problems "${program} --version instalado (estado ${rc}): «${out}»${err}")
  endif()
endforeach()
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/orvanta.desktop
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    list(APPEND problems "desktop-file-validate del archivo instalado: ${out}")
  endif()
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict --pedantic
                          ${root}/usr/share/metainfo/org.orvanta.orvanta.metainfo.xml
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: ")
    list(APPEND problems "appstreamcli validate de los metadatos instalados: ${out}")
  endif()
endif()
run(${dpkg} --purge orvanta)
file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(FILTER left EXCLUDE REGEX "^var/lib/dpkg/")
file(GLOB_RECURSE left_dirs LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(FILTER left_dirs EXCLUDE REGEX "^var(/|$)")
if(left OR left_dirs)
  list(APPEND problems "tras quitar el paquete quedan: ${left} ${left_dirs}")
endif()

if(problems)
  list(JOIN problems "\n  " shown)
  message(FATAL_ERROR "El paquete de Debian no es el esperado:\n  ${shown}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "Paquete de Debian correcto y sin observaciones de lintian (${seconds} s)")
