# Fails when the program given as -DPROGRAM=<path> loads a Qt library: the
# command-line companion must run where no Qt is installed.
# A statically linked program loads no library at all.
execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE libraries ERROR_VARIABLE problem
                RESULT_VARIABLE result)
if(problem MATCHES "not a dynamic executable" OR libraries MATCHES "not a dynamic executable")
  return()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${result}")
endif()
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "${PROGRAM} loads Qt:\n${libraries}")
endif()
