# cmake -DCOMPILER=<c++> -DSOURCE=<cases file> -DCASE=<REFUSED_x or COMPILES_x>
#       -DINCLUDES=<folders> -P compile_case.cmake
# Compiles one case of SOURCE. A refused case passes only when the compiler refuses the call it
# names (no matching function), so that a case that fails for another reason (a misspelt name, a
# missing header) does not pass; a case that compiles passes when it compiles.
set(command ${COMPILER} -std=c++20 -fsyntax-only -D PD_${CASE})
foreach(folder IN LISTS INCLUDES)
  list(APPEND command -I ${folder})
endforeach()
execute_process(COMMAND ${command} ${SOURCE} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(CASE MATCHES "^COMPILES_")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CASE} does not compile:\n${output}")
  endif()
  message(STATUS "${CASE} compiles")
  return()
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "${CASE} compiles, but must be refused")
endif()
string(REGEX MATCH "no matching function for call to[^\n]*PdSiblingValue" refusal "${output}")
if(NOT refusal)
  message(FATAL_ERROR "${CASE} fails, but not by a refused PdSiblingValue call:\n${output}")
endif()
message(STATUS "${CASE} is refused: ${refusal}")
