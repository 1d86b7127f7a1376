# Helpers shared by every folder of the package.

set(TESSMOOR_WARNINGS -Wall -Wextra)
option(TESSMOOR_FUZZ "Build the libFuzzer targets (clang only; run by hand)" OFF)
if(TESSMOOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TESSMOOR_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TESSMOOR_SANITIZE)
  set(TESSMOOR_SANITIZER_FLAGS
      -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${TESSMOOR_SANITIZER_FLAGS})
  add_link_options(${TESSMOOR_SANITIZER_FLAGS})
endif()

# Build time. The test command compiles every source twice (a release and a sanitizer build) on
# machines with as few as two cores, and most of that time goes into the test sources:
# GoogleTest's macros expand each test into much code for the optimiser. A test source needs no
# more optimisation than keeps its tests quick, so the test command compiles the test sources at
# the level given here, appended after the build type's flags (empty: the build type's own). The
# libraries under test keep the build type's level.
set(TESSMOOR_TEST_OPTIMIZATION "" CACHE STRING "Optimisation flags of the test sources, a list such as -O0;-g0; empty: the build type's")

# The programs and the example-set files beside them: all that starting a program needs, without
# the tests and benchmarks (scripts/run builds only this target).
add_custom_target(programs)

# A Qt-free library. It links no Qt, so a Qt include in it fails the build, and it is built
# without fused multiply-add contraction so that results repeat exactly.
function(tessmoor_model_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS} -ffp-contract=off)
endfunction()

# A library with windows: links Qt Widgets and Print Support.
function(tessmoor_ui_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
endfunction()

# A program: a main.cpp of a few lines, built into the common bin folder.
function(tessmoor_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSMOOR_BIN_DIR})
  add_dependencies(programs ${name})
endfunction()

# A program of the standard layout in the current folder: its Qt-free model (model/*.cpp) and
# figures (draw/*.cpp) as <prefix>_model and <prefix>_draw, their tests in one executable
# (<prefix>_model_tests), its windows (ui/*.cpp) as <prefix>_ui with their tests, the program
# PROGRAM (default <prefix>) from main.cpp, and the test of its windows on the smallest screen.
# MODEL_TEST_LIBS adds libraries to the model tests; UI_LIBS are the window libraries the
# program's windows stand on (default tessmoor_ui). Benchmarks stay in the folder's own file.
function(tessmoor_standard_program prefix)
  cmake_parse_arguments(S "" "PROGRAM" "MODEL_TEST_LIBS;UI_LIBS" ${ARGN})
  if(NOT S_PROGRAM)
    set(S_PROGRAM ${prefix})
  endif()
  if(NOT S_UI_LIBS)
    set(S_UI_LIBS tessmoor_ui)
  endif()
  file(GLOB model_sources CONFIGURE_DEPENDS model/*.cpp)
  tessmoor_model_library(${prefix}_model ${model_sources})
  target_link_libraries(${prefix}_model PUBLIC tessmoor_core)

  file(GLOB draw_sources CONFIGURE_DEPENDS draw/*.cpp)
  tessmoor_model_library(${prefix}_draw ${draw_sources})
  target_link_libraries(${prefix}_draw PUBLIC ${prefix}_model tessmoor_draw)

  file(GLOB model_test_sources CONFIGURE_DEPENDS model/tests/*.cpp draw/tests/*.cpp)
  tessmoor_test(${prefix}_model_tests SOURCES ${model_test_sources} LIBS ${prefix}_draw ${S_MODEL_TEST_LIBS})

  file(GLOB ui_sources CONFIGURE_DEPENDS ui/*.cpp)
  tessmoor_ui_library(${prefix}_ui ${ui_sources})
  target_link_libraries(${prefix}_ui PUBLIC ${prefix}_draw ${S_UI_LIBS})

  file(GLOB ui_test_sources CONFIGURE_DEPENDS ui/tests/*.cpp)
  tessmoor_test(${prefix}_ui_tests QT SOURCES ${ui_test_sources} LIBS ${prefix}_ui)

  tessmoor_program(${S_PROGRAM} SOURCES main.cpp LIBS ${prefix}_ui)

  tessmoor_test(${prefix}_small_screen_tests SMALL_SCREEN
      SOURCES ui/tests/small_screen/texts_fit_test.cpp LIBS ${prefix}_ui)
endfunction()

# A GoogleTest executable registered with CTest. Tests are discovered before the test run,
# so no test binary runs at build time, and each is a CTest test of its own; with
# TESSMOOR_TEST_SHARDS above 0 the executable is registered as that many shards instead.
# Every test runs on the offscreen platform.
# QT marks a test that needs a QApplication: it gets the package's test main. SMALL_SCREEN
# marks one whose windows must fit the smallest screen: its main makes the offscreen screen
# 800 x 600, and it runs once under each default sans-serif font of TESSMOOR_TEXT_FONTS, its
# tests named with the font (`.dejavu_sans`), so that its verdict is the same whichever font the
# machine makes its default.
function(tessmoor_test name)
  cmake_parse_arguments(T "QT;SMALL_SCREEN" "" "SOURCES;LIBS" ${ARGN})
  if(T_SMALL_SCREEN)
    set(T_QT ON)
    list(APPEND T_SOURCES ${PROJECT_SOURCE_DIR}/common/testing/small_screen/main.cpp)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS} ${TESSMOOR_TEST_OPTIMIZATION})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} tessmoor_testing GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
      TESSMOOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TESSMOOR_BIN_DIR="${TESSMOOR_BIN_DIR}")
  if(NOT T_SMALL_SCREEN)
    tessmoor_register_test(${name} "" "")
    return()
  endif()
  foreach(family IN LISTS TESSMOOR_TEXT_FONTS)
    string(TOLOWER "${family}" font)
    string(REPLACE " " "_" font "${font}")
    tessmoor_register_test(${name} ".${font}" "--sans-serif=${family}")
  endforeach()
endfunction()

# Registers the tests of executable `name` with CTest, each name ending in `suffix`, the
# executable given `argument` (none where it is empty). An executable that cannot make the run
# it is asked for here (a font not installed) ends with 77, which CTest reports as a skip.
function(tessmoor_register_test name suffix argument)
  set(arguments ${argument})
  if(TESSMOOR_TEST_SHARDS GREATER 0)
    # Each shard is one process running its share of the executable's tests (GoogleTest's own
    # sharding), so the cost of starting a process (a QApplication, the sanitizers' runtime) is
    # paid a few times per executable instead of once per test.
    math(EXPR last "${TESSMOOR_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}${suffix}.shard${shard} COMMAND ${name} ${arguments})
      set_tests_properties(${name}${suffix}.shard${shard} PROPERTIES TIMEOUT 1800 SKIP_RETURN_CODE 77
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${TESSMOOR_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
    return()
  endif()
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 60
      TEST_SUFFIX "${suffix}"
      EXTRA_ARGS ${arguments}
      PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300 SKIP_RETURN_CODE 77)
endfunction()

# A libFuzzer target, run by hand (see the README); built only with TESSMOOR_FUZZ on, which
# needs clang and instruments everything it links for the fuzzer's coverage.
function(tessmoor_fuzzer name)
  if(NOT TESSMOOR_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# A Google Benchmark executable: built with everything else, run by hand, never a gate. With
# TESSMOOR_BENCHMARKS off (the sanitizer build of the test command, whose timings would mean
# nothing) it is built only when asked for by name.
function(tessmoor_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(NOT TESSMOOR_BENCHMARKS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# Copies shipped data files (example sets) into the bin folder beside the programs.
function(tessmoor_ship_files target)
  foreach(f ${ARGN})
    get_filename_component(fname ${f} NAME)
    add_custom_command(OUTPUT ${TESSMOOR_BIN_DIR}/${fname}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${TESSMOOR_BIN_DIR}/${fname}
        DEPENDS ${f})
    list(APPEND outs ${TESSMOOR_BIN_DIR}/${fname})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outs})
  add_dependencies(programs ${target})
endfunction()

# A program's shipped example sets, written into the bin folder at build time by the program's
# own record writer:
#   tessmoor_shipped_sets(<program> TABLES <sources> WRITER <main.cpp> LIBS <libraries>
#                         FILES <file names>)
# TABLES hold the sets as tables in the source; they become the Qt-free library
# <program>_example_sets, linked to LIBS (the program's model), which the shipped-set tests link.
# WRITER is a main of a few lines calling tessmoor::ShippedSetsMain; it stays in the build tree.
# The target <program>_example_files writes FILES beside the programs; tests that read them
# depend on it.
function(tessmoor_shipped_sets program)
  cmake_parse_arguments(S "" "WRITER" "TABLES;LIBS;FILES" ${ARGN})
  tessmoor_model_library(${program}_example_sets ${S_TABLES})
  target_link_libraries(${program}_example_sets PUBLIC ${S_LIBS})
  add_executable(make_${program}_sets ${S_WRITER})
  target_compile_options(make_${program}_sets PRIVATE ${TESSMOOR_WARNINGS})
  target_link_libraries(make_${program}_sets PRIVATE ${program}_example_sets)
  set(outs)
  foreach(f ${S_FILES})
    list(APPEND outs ${TESSMOOR_BIN_DIR}/${f})
  endforeach()
  add_custom_command(OUTPUT ${outs}
      COMMAND make_${program}_sets ${TESSMOOR_BIN_DIR}
      DEPENDS make_${program}_sets
      COMMENT "Writing the example sets of ${program}")
  add_custom_target(${program}_example_files ALL DEPENDS ${outs})
  add_dependencies(programs ${program}_example_files)
  set_property(GLOBAL APPEND PROPERTY TESSMOOR_SHIPPED_SET_FILES ${S_FILES})
endfunction()

# The names of every program's shipped sets, for the example manager, which refuses to save over
# any of them (they all lie in the one programs' folder): written once every folder has declared
# its sets, into a source of tessmoor_core that defines everyShippedSetFile()
# (common/core/shipped_set_files.h).
function(tessmoor_write_shipped_set_files)
  get_property(files GLOBAL PROPERTY TESSMOOR_SHIPPED_SET_FILES)
  set(entries "")
  foreach(f ${files})
    string(APPEND entries "    \"${f}\",\n")
  endforeach()
  list(LENGTH files count)
  set(source ${CMAKE_BINARY_DIR}/generated/shipped_set_files.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
"// Written by the build from the sets each program declares.
#include \"common/core/shipped_set_files.h\"

#include <array>

namespace tessmoor {

namespace {
constexpr std::array<std::string_view, ${count}> files{{
${entries}}};
}  // namespace

std::span<const std::string_view> everyShippedSetFile() { return files; }

}  // namespace tessmoor
" @ONLY)
  target_sources(tessmoor_core PRIVATE ${source})
endfunction()
cmake_language(DEFER CALL tessmoor_write_shipped_set_files)

# Every source compiled once more on its own, where the build is asked to (TESSMOOR_SOURCES_ALONE).
include(${CMAKE_CURRENT_LIST_DIR}/SourcesAlone.cmake)
