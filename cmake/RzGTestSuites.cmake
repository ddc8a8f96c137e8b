# Run by CTest before the tests (through TEST_INCLUDE_FILES): lists the suites of one test
# program and declares one CTest test per suite, which runs the suite's tests in one process.
# Inputs: RZ_PROGRAM (the test program), RZ_PREFIX (prepended to the suite's name),
# RZ_ENVIRONMENT (the tests' environment), RZ_WORKDIR.
execute_process(
  COMMAND "${RZ_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${RZ_WORKDIR}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  add_test("${RZ_PREFIX}NOT_LISTED" "${RZ_PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(RZ_SERIAL_SUITES ManyDesks ProgramProcess FirebirdLockSpace)
foreach(line IN LISTS lines)
  # A suite line starts in the first column and ends its name with a dot; a type-parameterized
  # suite adds a comment after it.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${RZ_PREFIX}${suite}" "${RZ_PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${RZ_PREFIX}${suite}" PROPERTIES
      ENVIRONMENT "${RZ_ENVIRONMENT}" WORKING_DIRECTORY "${RZ_WORKDIR}")
    # The suites that start client processes of their own run alone: what they wait for (a
    # start, a dead holder's lock given back within its bound) is then not the other suites' load.
    list(FIND RZ_SERIAL_SUITES "${suite}" serial)
    if(serial GREATER -1)
      set_tests_properties("${RZ_PREFIX}${suite}" PROPERTIES RUN_SERIAL TRUE)
    endif()
  endif()
endforeach()
