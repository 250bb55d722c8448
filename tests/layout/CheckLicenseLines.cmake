# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file names its licence in its header, in the
# comment style of its language, within its first three lines (after a
# "#!" line, say):
#   // SPDX-License-Identifier: GPL-3.0-or-later      (.cpp, .h)
#   # SPDX-License-Identifier: GPL-3.0-or-later       (CMake, shell scripts)
# Source files are the C++ and CMake files and the scripts (files that
# start with "#!") of the program, its tests, benchmarks, fuzz targets,
# build scripts and packaging; data (fuzz corpora, examples, help pages,
# images) is not looked at.
# Run as: cmake -DROOT=<source dir> -P CheckLicenseLines.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckLicenseLines: set ROOT to the source folder")
endif()
set(spdx "SPDX-License-Identifier: GPL-3.0-or-later")

set(files ${ROOT}/CMakeLists.txt)
foreach(dir src tests bench fuzz scripts packaging .ci)
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${ROOT}/${dir}/*)
  list(APPEND files ${found})
endforeach()

set(missing)
set(checked 0)
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  if(name MATCHES "\\.(cpp|h)$")
    set(style "//")
  elseif(name MATCHES "\\.cmake$" OR name STREQUAL "CMakeLists.txt")
    set(style "#")
  else()
    file(READ ${f} start LIMIT 2)
    if(NOT start MATCHES "^#!")
      continue()
    endif()
    set(style "#")
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${f} head LIMIT_COUNT 3)
  if(NOT "${style} ${spdx}" IN_LIST head)
    file(RELATIVE_PATH shown ${ROOT} ${f})
    list(APPEND missing "${shown}")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No source file found under ${ROOT}")
endif()
if(missing)
  list(LENGTH missing count)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "${count} source files do not name their licence in their first three lines "
                      "(«// ${spdx}» or «# ${spdx}»):\n  ${shown}")
endif()
message(STATUS "All ${checked} source files name their licence (${spdx})")
