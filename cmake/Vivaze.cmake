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
