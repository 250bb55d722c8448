# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for each generator it runs. A package without its Depends
# field would install and then fail to start: without dpkg-shlibdeps (which
# finds them) stop with a message instead of building one.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(ORVANTA_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT ORVANTA_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "No se encuentra dpkg-shlibdeps, que halla las dependencias del paquete: "
                        "instale dpkg-dev (apt-get install dpkg-dev).")
  endif()
endif()
