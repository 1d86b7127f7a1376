# The test command compiles in unity batches, where one source's includes reach the sources after
# it in the batch: a source that uses what it never includes compiles there and fails in a plain
# build folder. With TESSMOOR_SOURCES_ALONE on, every C++ source of every target is compiled once
# more on its own, for its errors only (scripts/compile-syntax-only), with its target's include
# folders, definitions and options; the build fails on the first source that does not compile
# alone.
option(TESSMOOR_SOURCES_ALONE "Compile every source once more on its own, for its errors only" OFF)

function(tessmoor_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    tessmoor_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tessmoor_compile_sources_alone)
  if(NOT TESSMOOR_SOURCES_ALONE)
    return()
  endif()
  tessmoor_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(alone)
    foreach(source ${sources})
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
        list(APPEND alone ${source})
      endif()
    endforeach()
    if(NOT alone)
      continue()
    endif()
    add_library(${target}_alone OBJECT ${alone})
    set_target_properties(${target}_alone PROPERTIES
        UNITY_BUILD OFF
        INCLUDE_DIRECTORIES $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>
        COMPILE_DEFINITIONS $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>
        COMPILE_OPTIONS $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>
        CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/compile-syntax-only)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tessmoor_compile_sources_alone)
