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

# Build time. The test command compiles every source twice (a release and a sanitizer build),
# on machines with as few as two cores, and a source that includes Qt Widgets spends up to half
# its compile time parsing Qt's headers. So the window libraries and the window tests each get
# one precompiled header of the Qt headers they share: compiled once per build, on a small host
# target made by the same function as the targets that reuse it, since reusing a precompiled
# header needs the very same compile options. The Qt-free targets get none: loading a
# precompiled header of the standard library or GoogleTest costs them about what it saves.
# Off by default under ccache, which compiles a source that uses a precompiled header afresh
# each time instead of taking it from its cache. Off: every source is compiled from its own
# includes alone, which also shows a missing include.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(precompiled_headers_default OFF)
else()
  set(precompiled_headers_default ON)
endif()
option(TESSMOOR_PRECOMPILED_HEADERS "Precompile the Qt headers of the window libraries and tests"
       ${precompiled_headers_default})
set(TESSMOOR_PCH_HEADERS_ui
    <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QDir> <QFile> <QGroupBox> <QImage>
    <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QMenuBar> <QMouseEvent> <QPainter>
    <QPlainTextEdit> <QPrinter> <QPushButton> <QRadioButton> <QScrollBar> <QString> <QTextEdit>
    <QWidget>)
set(TESSMOOR_PCH_HEADERS_qt_test ${TESSMOOR_PCH_HEADERS_ui} <gtest/gtest.h>)

# Gives target <name> the precompiled header of <kind>, made on the host tessmoor_pch_<kind> by
# <maker>, the function that makes targets of that kind (called with the host's name and a
# source of one empty main).
function(tessmoor_use_precompiled_header name kind maker)
  if(NOT TESSMOOR_PRECOMPILED_HEADERS)
    return()
  endif()
  set(host tessmoor_pch_${kind})
  # A header that cannot be reused (a compile option or macro differs) is a warning, not a
  # silently slower build.
  target_compile_options(${name} PRIVATE -Winvalid-pch)
  if(name STREQUAL host)
    target_precompile_headers(${host} PRIVATE ${TESSMOOR_PCH_HEADERS_${kind}})
    return()
  endif()
  if(NOT TARGET ${host})
    set(source ${CMAKE_BINARY_DIR}/precompiled_header_host.cpp)
    # A main, for the hosts that are test executables: a test's header is made on an
    # executable like the tests that reuse it, since CMake may compile executables and
    # libraries with different position-independence flags.
    file(CONFIGURE OUTPUT ${source} CONTENT "// The host of a precompiled header.\nint main() { return 0; }\n")
    cmake_language(CALL ${maker} ${host} ${source})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${host})
endfunction()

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
  tessmoor_use_precompiled_header(${name} ui tessmoor_ui_library)
endfunction()

# A program: a main.cpp of a few lines, built into the common bin folder.
function(tessmoor_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSMOOR_BIN_DIR})
endfunction()

# The executable of a test, without its libraries under test: one that needs a QApplication
# (the package's test main) and one that does not.
function(tessmoor_qt_test_executable name)
  tessmoor_test_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tessmoor_testing GTest::gtest GTest::gmock)
  tessmoor_use_precompiled_header(${name} qt_test tessmoor_qt_test_executable)
endfunction()

function(tessmoor_plain_test_executable name)
  tessmoor_test_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
endfunction()

function(tessmoor_test_executable name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${TESSMOOR_WARNINGS})
  target_compile_definitions(${name} PRIVATE
      TESSMOOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TESSMOOR_BIN_DIR="${TESSMOOR_BIN_DIR}")
endfunction()

# A GoogleTest executable registered with CTest. Tests are discovered before the test run,
# so no test binary runs at build time, and each is a CTest test of its own; with
# TESSMOOR_TEST_SHARDS above 0 the executable is registered as that many shards instead.
# Every test runs on the offscreen platform.
# QT marks a test that needs a QApplication: it gets the package's test main. SMALL_SCREEN
# marks one whose windows must fit the smallest screen: its main makes the offscreen screen
# 800 x 600.
function(tessmoor_test name)
  cmake_parse_arguments(T "QT;SMALL_SCREEN" "" "SOURCES;LIBS" ${ARGN})
  if(T_SMALL_SCREEN)
    set(T_QT ON)
    list(APPEND T_SOURCES ${PROJECT_SOURCE_DIR}/common/testing/small_screen/main.cpp)
  endif()
  if(T_QT)
    tessmoor_qt_test_executable(${name} ${T_SOURCES})
  else()
    tessmoor_plain_test_executable(${name} ${T_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  if(TESSMOOR_TEST_SHARDS GREATER 0)
    # Each shard is one process running its share of the executable's tests (GoogleTest's own
    # sharding), so the cost of starting a process (a QApplication, the sanitizers' runtime) is
    # paid a few times per executable instead of once per test.
    math(EXPR last "${TESSMOOR_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}.shard${shard} COMMAND ${name})
      set_tests_properties(${name}.shard${shard} PROPERTIES TIMEOUT 1800
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${TESSMOOR_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
    return()
  endif()
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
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
endfunction()
