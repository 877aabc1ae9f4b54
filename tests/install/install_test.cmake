# Installs the build into a fresh prefix and runs the installed quillion-cli
# on a puzzle that the solving techniques alone leave unsolved, with no solver
# named and no build tree on the search path: the installed program has to
# find the installed quillion-sat beside itself. The same run without that
# solver must then fail, so the success came from the installed copy.
#
#   cmake -D BUILD_DIR=... -D PREFIX=... -D PUZZLE=... -D WITH_APP=ON|OFF -D APP_ID=... -P install_test.cmake

# The one solution of tests/data/top1465-1.txt.
set(solution "468931527751624839392578461134756298289413675675289314846192753513867942927345186")

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(installed bin/quillion-cli bin/quillion-sat)
if(WITH_APP)
  list(APPEND installed bin/quillion share/applications/${APP_ID}.desktop
       share/icons/hicolor/scalable/apps/${APP_ID}.svg)
endif()
foreach(file IN LISTS installed)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

find_program(validate desktop-file-validate)
if(WITH_APP AND validate)
  execute_process(COMMAND "${validate}" "${PREFIX}/share/applications/${APP_ID}.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the desktop entry is not valid:\n${log}")
  endif()
endif()

# The formula file is written into the current directory: a scratch one.
set(work "${PREFIX}/work")
file(MAKE_DIRECTORY "${work}")
set(solve "${CMAKE_COMMAND}" -E env --unset=QUILLION_SOLVER PATH=/usr/bin:/bin
          "${PREFIX}/bin/quillion-cli" solve "${PUZZLE}")

execute_process(COMMAND ${solve} WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed quillion-cli failed (${rc}):\n${out}${err}")
endif()
foreach(line "Invoking SAT-solver to finish solving process..." "${solution}" "Puzzle solved!")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${line}' in the output of the installed quillion-cli:\n${out}")
  endif()
endforeach()

file(REMOVE "${PREFIX}/bin/quillion-sat")
execute_process(COMMAND ${solve} WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}" "ERROR: SAT-solver failed." at)
if(at EQUAL -1)
  message(FATAL_ERROR "without its solver the installed quillion-cli still solved:\n${out}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
