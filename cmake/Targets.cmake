include_directories("${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")

set(empty_source "${PROJECT_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${empty_source}" CONTENT "")

# Every .cpp below the folders (with FLAT, directly in them) but a program's main.cpp.
function(find_sources out)
  cmake_parse_arguments(PARSE_ARGV 1 arg FLAT "" "")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  if(arg_FLAT)
    file(GLOB found CONFIGURE_DEPENDS ${patterns})
  else()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  endif()
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A few large headers take most of a file's compile time, so they are compiled once for all targets.
set(standard_headers <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
set(protobuf_headers <google/protobuf/message.h> <google/protobuf/repeated_field.h>
    <google/protobuf/extension_set.h> <google/protobuf/generated_enum_reflection.h>
    <google/protobuf/generated_message_bases.h> <google/protobuf/generated_message_reflection.h>
    <google/protobuf/unknown_field_set.h> <google/protobuf/io/coded_stream.h>)
set(game_headers <properties/GameData.h> <protocol/envelope.proto.h> <protocol/records.proto.h>)

function(add_precompiled name)
  add_library(${name} OBJECT "${empty_source}")
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
add_precompiled(pch_standard ${standard_headers})
add_precompiled(pch_protobuf ${standard_headers} ${protobuf_headers})
add_precompiled(pch_game ${standard_headers} ${game_headers})
target_link_libraries(pch_game PRIVATE Commands_pb)

add_custom_target(check_layers ALL
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/build/check_layers.py" "${PROJECT_SOURCE_DIR}"
  COMMENT "Checking includes against the layers" VERBATIM)

# add_layer(name folder... [FLAT] PUBLIC library... [PRIVATE library...])
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  find_sources(sources ${arg_UNPARSED_ARGUMENTS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(name MATCHES "^(core|properties|common|battle|platform)$")
    target_precompile_headers(${name} REUSE_FROM pch_standard)
  else()
    target_precompile_headers(${name} REUSE_FROM pch_game)
  endif()
endfunction()

# add_program(name source... LINK library... [NEEDS generated-resources])
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NEEDS" "LINK")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  if(DAWNWARD_SANITIZE)
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tools/build/KeepLibrariesLoaded.cpp")
  endif()
  add_dependencies(${name} check_layers ${arg_NEEDS})
endfunction()
