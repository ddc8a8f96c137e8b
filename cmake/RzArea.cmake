# rz_area(NAME QT <modules> [QT_PRIVATE <modules>] SOURCES ... [DEPENDS ...] [PRIVATE ...]):
# one static library per folder of the project.
#   QT          the Qt modules the library's headers expose (its users get them too);
#   QT_PRIVATE  the Qt modules only its sources use;
#   DEPENDS     the libraries its headers expose;
#   PRIVATE     the libraries only its sources use.
# With RZ_PRECOMPILED_HEADERS, a library whose sources use nothing of Qt but Core takes the
# precompiled headers of cmake/QtCorePch.h; every other library those of cmake/QtPch.h.
#
# rz_program(NAME [QT <modules>] SOURCES ... DEPENDS ...): a program; QT as above, for the
# precompiled headers it takes (Widgets unless it says Core).

set(RZ_WARNINGS -Wall -Wextra)

# The host of one precompiled header: a small library that every user reuses it from.
function(rz_pch_host host header)
  if(TARGET ${host})
    return()
  endif()
  add_library(${host} STATIC ${PROJECT_SOURCE_DIR}/cmake/PchHost.cpp)
  target_link_libraries(${host} PUBLIC ${ARGN})
  target_precompile_headers(${host} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
  target_compile_options(${host} PRIVATE ${RZ_WARNINGS})
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
endfunction()

# kind: CORE or WIDGETS.
function(rz_use_pch target kind)
  if(NOT RZ_PRECOMPILED_HEADERS)
    return()
  endif()
  if(kind STREQUAL "CORE")
    rz_pch_host(rz_pch_core_host QtCorePch.h Qt6::Core)
    target_precompile_headers(${target} REUSE_FROM rz_pch_core_host)
  else()
    rz_pch_host(rz_pch_host QtPch.h Qt6::Core Qt6::Gui Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM rz_pch_host)
  endif()
endfunction()

# CORE when the modules are Core alone, else WIDGETS.
function(rz_pch_kind out)
  set(kind CORE)
  foreach(module IN LISTS ARGN)
    if(NOT module STREQUAL "Core")
      set(kind WIDGETS)
    endif()
  endforeach()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(rz_area name)
  cmake_parse_arguments(A "" "" "QT;QT_PRIVATE;SOURCES;DEPENDS;PRIVATE" ${ARGN})
  if(NOT A_QT)
    message(FATAL_ERROR "rz_area(${name}): name the Qt modules its headers expose (QT Core at least)")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  list(TRANSFORM A_QT PREPEND Qt6:: OUTPUT_VARIABLE qt_public)
  list(TRANSFORM A_QT_PRIVATE PREPEND Qt6:: OUTPUT_VARIABLE qt_private)
  target_link_libraries(${name} PUBLIC ${qt_public} ${A_DEPENDS} PRIVATE ${qt_private} ${A_PRIVATE})
  rz_pch_kind(kind ${A_QT} ${A_QT_PRIVATE})
  rz_use_pch(${name} ${kind})
endfunction()

function(rz_program name)
  cmake_parse_arguments(A "" "" "QT;SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${RZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPENDS})
  if(NOT A_QT)
    set(A_QT Widgets)
  endif()
  rz_pch_kind(kind ${A_QT})
  rz_use_pch(${name} ${kind})
endfunction()
