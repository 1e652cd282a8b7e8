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
  # A program's own entry, beside the layer that holds the rest of it.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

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

# dunmere_fuzzer(NAME library...)
#
# Makes the libFuzzer program NAME_fuzzer of tests/fuzz/NAME.cpp in the sanitize preset, and a test that runs it
# for a few seconds. It starts from the files in tests/fuzz/NAME/, if there are any. The libraries named (not those
# they use) are instrumented, so that the fuzzer sees which inputs reach new code in them.
function(dunmere_fuzzer name)
  if(NOT DUNMERE_SANITIZE)
    return()
  endif()
  set(source ${PROJECT_SOURCE_DIR}/tests/fuzz/${name})
  add_executable(${name}_fuzzer ${source}.cpp)
  target_link_libraries(${name}_fuzzer PRIVATE ${ARGN} test_support)
  target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
  add_dependencies(${name}_fuzzer assets)
  foreach(target ${name}_fuzzer ${ARGN})
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()

  # New inputs go to the first folder, so the sources stay as they are.
  set(corpus ${PROJECT_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${corpus})
  if(IS_DIRECTORY ${source})
    list(APPEND corpus ${source})
  endif()
  add_test(NAME ${name}_fuzzer COMMAND ${name}_fuzzer -seed=1 -max_total_time=4 -verbosity=0 -print_final_stats=1
                                       -artifact_prefix=${PROJECT_BINARY_DIR}/fuzz/${name}- ${corpus})
endfunction()
