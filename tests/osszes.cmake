# Runs every test, as many at once as the machine has cores, and then says
# why each skipped test was skipped (CTest's summary names them only).
#   cmake -DDIR=<build directory> -P osszes.cmake
if(NOT DIR)
  message(FATAL_ERROR "usage: cmake -DDIR=<build directory> -P osszes.cmake")
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(NOT cores OR cores LESS 2)
  set(cores 2)
endif()
execute_process(
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${DIR} -j ${cores}
          --output-on-failure
  OUTPUT_VARIABLE out ECHO_OUTPUT_VARIABLE
  RESULT_VARIABLE rc)

string(REGEX MATCHALL "[0-9]+ - [^\n]+ \\(Skipped\\)" skipped "${out}")
if(skipped AND EXISTS ${DIR}/Testing/Temporary/LastTest.log)
  file(READ ${DIR}/Testing/Temporary/LastTest.log log)
  set(say ${CMAKE_COMMAND} -E echo)
  execute_process(COMMAND ${say} "Why they were skipped:")
  foreach(line IN LISTS skipped)
    string(REGEX REPLACE "^[0-9]+ - (.+) \\(Skipped\\)$" "\\1" name "${line}")
    set(reason "")
    string(FIND "${log}" "Testing: ${name}\n" at)
    if(at GREATER -1)
      string(SUBSTRING "${log}" ${at} -1 rest)
      string(REGEX MATCH "Output:\n-+\n([^<]*)<end of output>" _ "${rest}")
      string(STRIP "${CMAKE_MATCH_1}" reason)
      string(REPLACE "\n" "; " reason "${reason}")
    endif()
    execute_process(COMMAND ${say} "  ${name}: ${reason}")
  endforeach()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest failed (${rc})")
endif()
