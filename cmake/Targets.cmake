# Where the build puts baked assets. It mirrors an installation, so programs find them beside bin/ in both.
set(DUNMERE_ASSETS ${PROJECT_BINARY_DIR}/share/dunmere)

# dunmere_layer(FOLDER [USES layer-or-library...] [PRIVATE library...])
#
# Makes a library of src/FOLDER, named after it with "_" for "/". A layer can include only its own headers and
# those of the layers it USES: each is reached through a link of its own, and src/ is on no include path.
function(dunmere_layer folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)

  set(headers ${PROJECT_BINARY_DIR}/layers/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${headers}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${headers})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# dunmere_tests(FOLDER library...)
#
# Makes one GoogleTest program of tests/FOLDER, such as core_tests.
function(dunmere_tests folder)
  string(REPLACE "/" "_" name ${folder}_tests)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
  add_dependencies(${name} assets)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# dunmere_benchmark(NAME library...)
#
# Makes the Google Benchmark program NAME_benchmark of tools/benchmarks/NAME/.
function(dunmere_benchmark name)
  if(DUNMERE_SANITIZE)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/benchmarks/${name}/*.cpp)
  add_executable(${name}_benchmark ${sources})
  target_link_libraries(${name}_benchmark PRIVATE ${ARGN} benchmark::benchmark_main)
  add_dependencies(${name}_benchmark assets)
endfunction()
