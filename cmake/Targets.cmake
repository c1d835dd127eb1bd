# How our libraries and programs are declared. A target takes every source under its folders, so a
# new file needs no entry here.

# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json
                                         Threads::Threads)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(_stallory_sources target)
  foreach(path IN LISTS ARGN)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${path})
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
      target_sources(${target} PRIVATE ${sources})
    else()
      target_sources(${target} PRIVATE ${path})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC precompiled)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# stallory_library(NAME SOURCES folder-or-file... [PUBLIC library...] [PRIVATE library...])
#
# Whoever links the library gets all of it: components register themselves from their own source
# files, which nothing else may refer to.
function(stallory_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name}_code STATIC)
  _stallory_sources(${name}_code ${ARG_SOURCES})
  target_link_libraries(${name}_code PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>)
endfunction()

# stallory_program(NAME SOURCES folder-or-file... LINK library...)
function(stallory_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name})
  _stallory_sources(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
