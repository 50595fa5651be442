# Precompiled headers of the floors above the engine (and the server): the standard library,
# fmt and the headers nearly every file of a floor includes (the wire's
# message base below the client, the scene's nodes and widgets over it). The
# lint compiles without them, so a file that lacks an include still fails.
set(QC_STD_PCH <string> <string_view> <vector> <map> <memory> <functional> <optional> <algorithm>
  <fmt/format.h>)
set(QC_WIRE_PCH ${QC_STD_PCH} [["network/wire/message_base.h"]] [["network/wire/message_codec.h"]]
  [["network/wire/record.h"]])
set(QC_SCENE_PCH ${QC_STD_PCH} [["engine/scene/node.h"]] [["engine/scene/binder.h"]] [["engine/scene/component.h"]]
  [["engine/services/log.h"]] [["engine/ui/label.h"]] [["engine/ui/button.h"]])

# qc_library(NAME FOLDERS dir... [DEPS ...] [PRIVATE_DEPS ...]): one floor of
# the house, built from every source below its folders (relative to src/).
# Includes are rooted at src/, so a file includes [["engine/scene/node.h"]]; a
# floor sees only what it links, which keeps the include direction honest.
function(qc_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A floor whose first files have not been written yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qc_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# qc_tests(NAME FOLDERS dir... [DEPS ...]): one test binary for a floor
# (folders relative to tests/), registered with CTest as one test, or with
# SHARDS n as n tests that share its cases out.
function(qc_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE qc_options qc_test_support ${ARG_DEPS})
  # Test code is thin calls into the optimised floors: unoptimised, it
  # compiles three times faster and runs as fast. One precompiled header a
  # binary carries the test framework and the standard library.
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE
    <gtest/gtest.h> <string> <string_view> <vector> <memory> <functional> <filesystem> <fmt/format.h>)
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    return()
  endif()
  # A slow binary runs as several CTest tests, each a share of its cases, so
  # that they run side by side.
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_${shard} PROPERTIES ENVIRONMENT
      "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# qc_fuzz_target(NAME SOURCES file... [DEPS ...]): a fuzz target defining
# LLVMFuzzerTestOneInput (sources relative to tests/). With QC_FUZZ it links
# libFuzzer; otherwise it links the bounded standalone runner and is
# registered with CTest, so that every build exercises it.
function(qc_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/tests/)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE qc_options ${ARG_DEPS})
  if(QC_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/standalone_main.cpp)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
