# rz_area(NAME SOURCES ... DEPENDS ...): one static library per folder of the project.
# Every area library shares the precompiled Qt headers of cmake/QtPch.h.

set(RZ_WARNINGS -Wall -Wextra)


function(rz_use_pch target)
  if(NOT TARGET rz_pch_host)
    add_library(rz_pch_host STATIC ${PROJECT_SOURCE_DIR}/cmake/PchHost.cpp)
    target_link_libraries(rz_pch_host PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    target_precompile_headers(rz_pch_host PRIVATE ${PROJECT_SOURCE_DIR}/cmake/QtPch.h)
    target_compile_options(rz_pch_host PRIVATE ${RZ_WARNINGS})
    set_target_properties(rz_pch_host PROPERTIES AUTOMOC OFF)
  endif()
  target_precompile_headers(${target} REUSE_FROM rz_pch_host)
endfunction()

function(rz_area name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${A_DEPENDS})
  rz_use_pch(${name})
endfunction()

function(rz_program name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPENDS})
  rz_use_pch(${name})
endfunction()
