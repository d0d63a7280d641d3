# With proto_h a source file includes the envelope's forward declarations and only the topics it reads.
file(GLOB protos CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/protocol/*.proto")
set(generated_dir "${PROJECT_BINARY_DIR}/generated")
file(MAKE_DIRECTORY "${generated_dir}")

set(generated_sources "")
set(generated_headers "")
foreach(proto IN LISTS protos)
  cmake_path(GET proto STEM topic)
  list(APPEND generated_sources "${generated_dir}/protocol/${topic}.pb.cc")
  list(APPEND generated_headers "${generated_dir}/protocol/${topic}.pb.h" "${generated_dir}/protocol/${topic}.proto.h")
endforeach()

if(protos)
  add_custom_command(OUTPUT ${generated_sources} ${generated_headers}
    COMMAND protobuf::protoc "--proto_path=${PROJECT_SOURCE_DIR}/src" "--cpp_out=proto_h:${generated_dir}" ${protos}
    DEPENDS ${protos} COMMENT "Generating the protocol" VERBATIM)
endif()

find_sources(protocol_sources src/protocol)
add_library(Commands_pb STATIC "${empty_source}" ${protocol_sources} ${generated_sources})
target_include_directories(Commands_pb SYSTEM PUBLIC "${generated_dir}")
target_link_libraries(Commands_pb PUBLIC core protobuf::libprotobuf)
target_precompile_headers(Commands_pb REUSE_FROM pch_protobuf)
set_source_files_properties(${generated_sources} PROPERTIES COMPILE_OPTIONS -w)
