# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every include of the engine, the front ends and their tests
# points down the order of the layers:
#   platform -> numbers, document -> lexer -> symbolic, conversions
#   -> analysis -> exact -> solver -> methods -> render -> cli, app
# (document holds the files on disk and needs only the platform).
# A folder may include its own headers and those of any folder below it;
# folders on the same level (symbolic and conversions, cli and app) do not
# include each other. A test that includes a fuzz target's source takes on
# that target's includes too. Run as: cmake -DROOT=<source dir> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: set ROOT to the source folder")
endif()

set(rank_platform 0)
set(rank_numbers 1)
set(rank_document 1)
set(rank_lexer 2)
set(rank_symbolic 3)
set(rank_conversions 3)
set(rank_analysis 4)
set(rank_exact 5)
set(rank_solver 6)
set(rank_methods 7)
set(rank_render 8)
set(rank_cli 9)
set(rank_app 9)
set(LAYERS platform numbers document lexer symbolic conversions analysis exact solver methods render cli app)

set(violations "")
set(checked 0)

# Appends to `violations` every include of `file` (counted as being in the
# folder `layer`) that points up or sideways; `shown` names the file in the
# report.
function(check_file file layer shown)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  set(found "${violations}")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]+\"([A-Za-z_]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL layer OR NOT DEFINED rank_${target})
        continue()
      endif()
      if(NOT rank_${target} LESS rank_${layer})
        string(STRIP "${line}" text)
        list(APPEND found "${shown}: ${text}  (${layer} may not include ${target})")
      endif()
    endif()
  endforeach()
  set(violations "${found}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS LAYERS)
  foreach(base src tests)
    file(GLOB_RECURSE files "${ROOT}/${base}/${layer}/*.h" "${ROOT}/${base}/${layer}/*.cpp")
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      check_file("${f}" ${layer} "${rel}")
      math(EXPR checked "${checked} + 1")
      # The fuzz targets that a test replays bring their includes along.
      file(STRINGS "${f}" fuzzincs REGEX "^[ \t]*#[ \t]*include[ \t]+\"[./]*fuzz/")
      foreach(fl IN LISTS fuzzincs)
        if(fl MATCHES "\"[./]*fuzz/([^\"]+)\"")
          set(ff "${ROOT}/fuzz/${CMAKE_MATCH_1}")
          if(EXISTS "${ff}")
            check_file("${ff}" ${layer} "${rel} -> fuzz/${CMAKE_MATCH_1}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no source files found under ${ROOT}")
endif()
if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "Includes that point up the order of the layers:\n  ${report}")
endif()
message(STATUS "CheckLayers: ${checked} files, every include points down")
