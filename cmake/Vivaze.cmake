# The reference data read by tests and benchmarks; a checkout that does not sit next to the
# shared folder names it with -DVIVAZE_SHARED_DATA_DIR=...
set(VIVAZE_SHARED_DATA_DIR "${CMAKE_SOURCE_DIR}/../shared/data" CACHE PATH "Folder of the shared reference data")

# vivaze_test(<name> SOURCES <files...> LIBS <libs...>)
# One test program per library; CTest sees every GoogleTest case on its own.
function(vivaze_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VIVAZE_SHARED_DATA_DIR="${VIVAZE_SHARED_DATA_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# vivaze_test_code_flags(<dir> [PCH])
# Gives VIVAZE_TEST_CXX_FLAGS to every program and library made in <dir> and the folders below it,
# and with PCH (when VIVAZE_TEST_PCH is on) the GoogleTest header, precompiled once, to every
# program there.
function(vivaze_test_code_flags dir)
  cmake_parse_arguments(T "PCH" "" "" ${ARGN})
  separate_arguments(flags UNIX_COMMAND "${VIVAZE_TEST_CXX_FLAGS}")
  if(T_PCH AND VIVAZE_TEST_PCH AND NOT TARGET vivaze_test_pch)
    # The precompiled header is made once, by a library of its own, and used by every test
    # program: they all compile with the same flags (-fPIC as the Qt ones need).
    file(WRITE ${CMAKE_BINARY_DIR}/vivaze_test_pch.cpp "// The precompiled GoogleTest header's own source.\n")
    add_library(vivaze_test_pch OBJECT ${CMAKE_BINARY_DIR}/vivaze_test_pch.cpp)
    target_link_libraries(vivaze_test_pch PRIVATE GTest::gtest)
    target_compile_options(vivaze_test_pch PRIVATE ${flags} -fPIC)
    target_precompile_headers(vivaze_test_pch PRIVATE <gtest/gtest.h>)
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    if(flags)
      target_compile_options(${target} PRIVATE ${flags})
    endif()
    if(T_PCH AND VIVAZE_TEST_PCH AND type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE -fPIC)
      target_precompile_headers(${target} REUSE_FROM vivaze_test_pch)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    if(T_PCH)
      vivaze_test_code_flags(${subdir} PCH)
    else()
      vivaze_test_code_flags(${subdir})
    endif()
  endforeach()
endfunction()
