# What the sandbox generates: its stored records, and the list of its rule files.
file(GLOB state_protos CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/sandbox/state/*.proto")
set(state_sources "")
set(state_headers "")
foreach(proto IN LISTS state_protos)
  cmake_path(GET proto STEM topic)
  list(APPEND state_sources "${generated_dir}/sandbox/state/${topic}.pb.cc")
  list(APPEND state_headers "${generated_dir}/sandbox/state/${topic}.pb.h")
endforeach()
add_custom_command(OUTPUT ${state_sources} ${state_headers}
  COMMAND protobuf::protoc "--proto_path=${PROJECT_SOURCE_DIR}/src" "--proto_path=${PROJECT_SOURCE_DIR}"
          "--cpp_out=${generated_dir}" ${state_protos}
  DEPENDS ${state_protos} ${protos} COMMENT "Generating the sandbox's records" VERBATIM)
set_source_files_properties(${state_sources} PROPERTIES COMPILE_OPTIONS -w)

# sandbox/rules/Mail.cpp defines addMailRules, so a new area is a new file and edits no list.
file(GLOB rule_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/sandbox/rules/*.cpp")
set(declarations "")
set(calls "")
foreach(file IN LISTS rule_files)
  cmake_path(GET file STEM topic)
  string(APPEND declarations "void add${topic}Rules(Rulebook&);\n")
  string(APPEND calls "  add${topic}Rules(rules);\n")
endforeach()
file(CONFIGURE OUTPUT "${generated_dir}/sandbox/AllRules.cpp" CONTENT
  "namespace dw::sandbox {\nclass Rulebook;\n${declarations}void addAllRules(Rulebook& rules) {\n${calls}}\n}\n")

target_sources(sandbox PRIVATE ${state_sources} "${generated_dir}/sandbox/AllRules.cpp")
