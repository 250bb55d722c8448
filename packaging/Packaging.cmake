# SPDX-License-Identifier: GPL-3.0-or-later
# Manual pages, software-centre metadata and the Debian package. Included by
# the top-level CMakeLists.txt once the programs' targets exist; the
# maintainer, home page, screenshot address and release date come from there.
include(GNUInstallDirs)

set(ORVANTA_APPSTREAM_ID org.orvanta.orvanta)
# The program is under the GPL, version 3 or later (COPYING); the metadata,
# a few lines that anyone may copy into a software centre's catalogue, is CC0.
set(ORVANTA_METADATA_LICENSE CC0-1.0)
set(ORVANTA_PROJECT_LICENSE GPL-3.0-or-later)

# The addresses and the maintainer end up in the package's control file and
# in XML: a space, a line break or a missing scheme would break either, so
# stop at configure time with the reason.
if(NOT ORVANTA_HOMEPAGE STREQUAL "" AND NOT ORVANTA_HOMEPAGE MATCHES "^https?://[^ \t\r\n\"<>]+$")
  message(FATAL_ERROR "ORVANTA_HOMEPAGE debe ser una dirección web (https://...) sin espacios, "
                      "o quedar vacía: «${ORVANTA_HOMEPAGE}»")
endif()
# The screenshot is docs/captura.png as published under the home page, so
# the one address says where both are; no home page, no screenshot.
function(orvanta_screenshot_of HOMEPAGE OUT)
  set(url "")
  if(NOT HOMEPAGE STREQUAL "")
    string(REGEX REPLACE "/+$" "" url "${HOMEPAGE}")
    set(url "${url}/docs/captura.png")
  endif()
  set(${OUT} "${url}" PARENT_SCOPE)
endfunction()
orvanta_screenshot_of("${ORVANTA_HOMEPAGE}" ORVANTA_SCREENSHOT_URL)
if(NOT ORVANTA_MAINTAINER MATCHES "^[^<>\r\n]+ <[^<> \t\r\n]+@[^<> \t\r\n]+>$")
  message(FATAL_ERROR "ORVANTA_MAINTAINER debe tener la forma «Nombre <correo@dominio>»: "
                      "«${ORVANTA_MAINTAINER}»")
endif()

set(ORVANTA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANTA_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# --- Manual pages: configured with the version, installed gzip-compressed --
# Spanish pages, but in man1 rather than es/man1: there is no English page,
# so this way «man orvanta-resolver» finds them under any locale.
find_program(ORVANTA_GZIP gzip)
set(ORVANTA_MAN_PAGES)
if(TARGET orvanta-resolver)
  list(APPEND ORVANTA_MAN_PAGES orvanta-resolver)
endif()
if(TARGET orvanta)
  list(APPEND ORVANTA_MAN_PAGES orvanta)
endif()
set(man_outputs)
foreach(page ${ORVANTA_MAN_PAGES})
  set(man ${ORVANTA_PACKAGING_OUT}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${man} @ONLY)
  if(ORVANTA_GZIP)
    # -n: no name or time stamp in the header, so the same page always gives
    # the same bytes.
    add_custom_command(OUTPUT ${man}.gz
                       COMMAND ${ORVANTA_GZIP} -9 -n -k -f ${man}
                       DEPENDS ${man} VERBATIM)
    list(APPEND man_outputs ${man}.gz)
  else()
    list(APPEND man_outputs ${man})
  endif()
endforeach()
if(man_outputs)
  add_custom_target(orvanta_man ALL DEPENDS ${man_outputs})
  install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# --- AppStream metadata ---------------------------------------------------
# Writes the metadata into OUT with the given home page and screenshot
# address (either may be empty: the element is then left out).
function(orvanta_configure_metainfo OUT HOMEPAGE SCREENSHOT)
  set(ORVANTA_METAINFO_URL "")
  set(ORVANTA_METAINFO_SCREENSHOTS "")
  foreach(var HOMEPAGE SCREENSHOT)
    string(REPLACE "&" "&amp;" ${var} "${${var}}")
    string(REPLACE "<" "&lt;" ${var} "${${var}}")
    string(REPLACE ">" "&gt;" ${var} "${${var}}")
  endforeach()
  if(NOT HOMEPAGE STREQUAL "")
    set(ORVANTA_METAINFO_URL "  <url type=\"homepage\">${HOMEPAGE}</url>\n")
  endif()
  if(NOT SCREENSHOT STREQUAL "")
    set(ORVANTA_METAINFO_SCREENSHOTS
        "  <screenshots>
    <screenshot type=\"default\">
      <caption>A solved system of three equations</caption>
      <caption xml:lang=\"es\">Un sistema de tres ecuaciones resuelto</caption>
      <image>${SCREENSHOT}</image>
    </screenshot>
  </screenshots>\n")
  endif()
  configure_file(${ORVANTA_PACKAGING_DIR}/${ORVANTA_APPSTREAM_ID}.metainfo.xml.in ${OUT} @ONLY)
endfunction()

if(TARGET orvanta)
  set(ORVANTA_METAINFO ${ORVANTA_PACKAGING_OUT}/${ORVANTA_APPSTREAM_ID}.metainfo.xml)
  orvanta_configure_metainfo(${ORVANTA_METAINFO} "${ORVANTA_HOMEPAGE}" "${ORVANTA_SCREENSHOT_URL}")
  install(FILES ${ORVANTA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The same metadata with a home page, only for the test that validates it:
  # the elements left out by default must be valid too.
  orvanta_screenshot_of("https://example.org/orvanta/" prueba_captura)
  orvanta_configure_metainfo(${ORVANTA_PACKAGING_OUT}/prueba/${ORVANTA_APPSTREAM_ID}.metainfo.xml
                             "https://example.org/orvanta/" "${prueba_captura}")
endif()

# --- Debian package: cmake --build build --target package -----------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ORVANTA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # orvanta_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANTA_MAINTAINER}")
if(NOT ORVANTA_HOMEPAGE STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVANTA_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the packages of the shared libraries the programs link, found by
# dpkg-shlibdeps (dpkg-dev); packaging/CPackOptions.cmake stops the package
# when that tool is missing rather than ship one without dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(TARGET orvanta)
  # Qt's own dialogs in Spanish, like the rest of the window.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "linear equation solver / resolutor de ecuaciones lineales
Orvanta is a desktop program for systems of linear equations, with a Spanish
interface. You type the system as plain text, one equation per line, and the
solve command classifies the system (inconsistent, one solution, infinitely
many) and appends the verdict and one line per unknown to the document as
comments. The package also has orvanta-resolver, the same solver on the
command line for scripts.

Orvanta es un programa de escritorio para sistemas de ecuaciones lineales. Se
escribe el sistema como texto, una ecuación por línea, y la orden Resolver
clasifica el sistema (incompatible, compatible determinado o compatible
indeterminado) y añade al final del documento el veredicto y una línea por
incógnita, como comentarios. El paquete incluye también orvanta-resolver, el
mismo resolutor en la línea de órdenes, para guiones.")
set(CPACK_PROJECT_CONFIG_FILE ${ORVANTA_PACKAGING_DIR}/CPackOptions.cmake)
include(CPack)

# --- Checks ---------------------------------------------------------------
# The tests that build packages: the CPack one and the Debian source package.
# debian/rules turns them off, since a package build cannot build packages.
option(ORVANTA_PACKAGE_TESTS "Test the packages by building them" ON)
if(ORVANTA_BUILD_TESTS)
  set(check_dir ${PROJECT_SOURCE_DIR}/tests/packaging)
  find_program(ORVANTA_DPKG_DEB dpkg-deb)
  find_program(ORVANTA_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(ORVANTA_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(ORVANTA_APPSTREAMCLI appstreamcli)
  find_program(ORVANTA_MAN man)

  # debian/ agrees with this project: version, maintainer, home page,
  # licence; cheap, so it always runs.
  add_test(NAME Paquete.DebianDeAcuerdoConElProyecto
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -DVERSION=${PROJECT_VERSION} "-DMAINTAINER=${ORVANTA_MAINTAINER}"
                   "-DHOMEPAGE=${ORVANTA_HOMEPAGE}"
                   -P ${check_dir}/CheckDebianSource.cmake)
  if(ORVANTA_PACKAGE_TESTS AND TARGET orvanta)
    # The source package built as a distribution would, checked by lintian,
    # installed into and removed from a throw-away root. It compiles the
    # programs once more (without their tests), so it has a long time-out.
    find_program(ORVANTA_DPKG_BUILDPACKAGE dpkg-buildpackage)
    find_program(ORVANTA_DH dh)
    find_program(ORVANTA_LINTIAN lintian)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    add_test(NAME Paquete.DebianConstruidoYLintian
             COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                     -DWORK=${CMAKE_BINARY_DIR}/prueba-debian -DVERSION=${PROJECT_VERSION}
                     -DJOBS=${cores}
                     "-DDPKG_BUILDPACKAGE=${ORVANTA_DPKG_BUILDPACKAGE}" "-DDH=${ORVANTA_DH}"
                     "-DLINTIAN=${ORVANTA_LINTIAN}"
                     "-DDESKTOP_FILE_VALIDATE=${ORVANTA_DESKTOP_FILE_VALIDATE}"
                     "-DAPPSTREAMCLI=${ORVANTA_APPSTREAMCLI}"
                     -P ${check_dir}/CheckDebianBuild.cmake)
    # It compiles with every core (under three minutes on two): ctest counts
    # them as taken, so that timing-sensitive tests do not run beside it.
    set_tests_properties(Paquete.DebianConstruidoYLintian PROPERTIES
                         SKIP_REGULAR_EXPRESSION "OMITIDA:" TIMEOUT 1800 PROCESSORS ${cores})
  endif()

  if(TARGET orvanta-resolver)
    add_test(NAME Paquete.ManualYAyudaConLasMismasOpciones
             COMMAND ${CMAKE_COMMAND} -DRESOLVER=$<TARGET_FILE:orvanta-resolver>
                     -DMANUAL=${ORVANTA_PACKAGING_OUT}/man/orvanta-resolver.1
                     -P ${check_dir}/CheckManualOptions.cmake)
  endif()
  add_test(NAME Paquete.ManualesSinAvisos
           COMMAND ${CMAKE_COMMAND} "-DMAN=${ORVANTA_MAN}" "-DVERSION=${PROJECT_VERSION}"
                   "-DPAGES=${ORVANTA_MAN_PAGES}" -DDIR=${ORVANTA_PACKAGING_OUT}/man
                   -P ${check_dir}/CheckManualPages.cmake)
  set_tests_properties(Paquete.ManualesSinAvisos PROPERTIES SKIP_REGULAR_EXPRESSION "OMITIDA:")

  if(TARGET orvanta)
    add_test(NAME Paquete.EscritorioValido
             COMMAND ${CMAKE_COMMAND} "-DDESKTOP_FILE_VALIDATE=${ORVANTA_DESKTOP_FILE_VALIDATE}"
                     -DDESKTOP=${PROJECT_SOURCE_DIR}/src/app/recursos/orvanta.desktop
                     -P ${check_dir}/CheckDesktopFile.cmake)
    add_test(NAME Paquete.MetadatosValidos
             COMMAND ${CMAKE_COMMAND} "-DAPPSTREAMCLI=${ORVANTA_APPSTREAMCLI}"
                     "-DMETAINFO=${ORVANTA_METAINFO};${ORVANTA_PACKAGING_OUT}/prueba/${ORVANTA_APPSTREAM_ID}.metainfo.xml"
                     -P ${check_dir}/CheckMetadata.cmake)
    set_tests_properties(Paquete.EscritorioValido Paquete.MetadatosValidos PROPERTIES
                         SKIP_REGULAR_EXPRESSION "OMITIDA:")

    if(ORVANTA_PACKAGE_TESTS)
      add_test(NAME Paquete.DebContenidoYResolutor
               COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_BINARY_DIR}
                       -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                       -DVERSION=${PROJECT_VERSION}
                       -DAPPSTREAM_ID=${ORVANTA_APPSTREAM_ID}
                       "-DMAINTAINER=${ORVANTA_MAINTAINER}"
                       "-DCPACK=${CMAKE_CPACK_COMMAND}"
                       "-DDPKG_DEB=${ORVANTA_DPKG_DEB}"
                       "-DDPKG_SHLIBDEPS=${ORVANTA_DPKG_SHLIBDEPS}"
                       "-DDESKTOP_FILE_VALIDATE=${ORVANTA_DESKTOP_FILE_VALIDATE}"
                       "-DAPPSTREAMCLI=${ORVANTA_APPSTREAMCLI}"
                       -P ${check_dir}/CheckPackage.cmake)
      # It builds the package from the installed files of the whole build.
      set_tests_properties(Paquete.DebContenidoYResolutor PROPERTIES
                           SKIP_REGULAR_EXPRESSION "OMITIDA:" TIMEOUT 300)
    endif()
  endif()
endif()
