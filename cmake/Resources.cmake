# Programs find their resources in ../share/dawnward, in the build tree as when installed.
set(generated_res "${PROJECT_BINARY_DIR}/res")
file(MAKE_DIRECTORY "${generated_res}/fonts" "${PROJECT_BINARY_DIR}/share/dawnward" "${PROJECT_BINARY_DIR}/stamps")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/res" "${PROJECT_BINARY_DIR}/share/dawnward/res" SYMBOLIC)
file(CREATE_LINK "${generated_res}" "${PROJECT_BINARY_DIR}/share/dawnward/generated" SYMBOLIC)

find_file(DAWNWARD_FONT wqy-microhei.ttc PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES truetype/wqy wenquanyi/wqy-microhei wqy-microhei-fonts REQUIRED)
file(CREATE_LINK "${DAWNWARD_FONT}" "${generated_res}/fonts/wqy_wmh.ttf" SYMBOLIC)

set(glyphs "${PROJECT_SOURCE_DIR}/tools/art/node_modules/@iconify-json/game-icons/icons.json")

# Runs every make_*.py of the folder. Its inputs are whatever it read the last time it ran, and the files named
# after the folder (other generators' stamps, since what they write is known to the build only as their stamp).
function(add_generators target folder)
  file(GLOB scripts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/make_*.py")
  set(runner "${PROJECT_SOURCE_DIR}/tools/build/run_generator.py")
  set(stamps "")
  foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    set(stamp "${PROJECT_BINARY_DIR}/stamps/${target}-${name}")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND "${CMAKE_COMMAND}" -E env "DAWNWARD_GLYPHS=${glyphs}"
              "${Python3_EXECUTABLE}" -B "${runner}" "${script}" "${generated_res}" "${stamp}"
      DEPENDS "${script}" "${runner}" ${ARGN} DEPFILE "${stamp}.d" COMMENT "Running ${folder}/${name}" VERBATIM)
    list(APPEND stamps "${stamp}")
  endforeach()
  add_custom_target(${target} DEPENDS ${stamps})
  set(${target}_stamps "${stamps}" PARENT_SCOPE)
endfunction()

add_generators(content tools/content)
add_generators(art tools/art ${content_stamps})
add_custom_target(resources ALL)
add_dependencies(resources art)
