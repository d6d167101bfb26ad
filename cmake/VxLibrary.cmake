# Every layer is built twice: as shipped, and traced for the tests, where the
# runtime's trace lines (runtime/trace.h) are compiled in. The traced program
# is the shipped one plus those lines.
function(vx_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_LIBS" ${ARGN})
  foreach(variant "" "_traced")
    add_library(${name}${variant} STATIC ${ARG_SOURCES})
    target_include_directories(${name}${variant} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(dep ${ARG_DEPS})
      target_link_libraries(${name}${variant} PUBLIC ${dep}${variant})
    endforeach()
    target_link_libraries(${name}${variant} PUBLIC ${ARG_SYSTEM_LIBS})
    if(variant STREQUAL "_traced")
      target_compile_definitions(${name}${variant} PUBLIC VANTORIX_TRACE)
    else()
      # The shipped program spends its time waiting on the system, not in
      # its own code: small beats fast.
      target_compile_options(${name}${variant} PRIVATE -Os)
    endif()
  endforeach()
endfunction()
