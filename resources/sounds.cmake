# Sound effects: ${GLYX_BIN_DIR}/sound/<name>.wav for every sound of
# resources/sounds/recipes.txt, rendered by sound_make.
add_library(glyx_soundsrc STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/sound_recipe.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/sound_synth.cpp)
target_include_directories(glyx_soundsrc PUBLIC ${PROJECT_SOURCE_DIR})
if(GLYX_RESOURCES_FROM)
  glyx_copy_resources(sound glyx_sounds)
  return()
endif()
add_executable(glyx_sound_make ${CMAKE_CURRENT_SOURCE_DIR}/tools/sound_make.cpp)
target_link_libraries(glyx_sound_make PRIVATE glyx_soundsrc)
set_target_properties(glyx_sound_make PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(sound_recipes ${CMAKE_CURRENT_SOURCE_DIR}/sounds/recipes.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_recipes})
file(STRINGS ${sound_recipes} sound_lines REGEX "^[ \t]*sound[ \t]+[a-z0-9_]+")
set(sound_dir ${GLYX_BIN_DIR}/sound)
set(sound_outputs)
foreach(line ${sound_lines})
  string(REGEX REPLACE "^[ \t]*sound[ \t]+([a-z0-9_]+).*" "\\1" name "${line}")
  list(APPEND sound_outputs ${sound_dir}/${name}.wav)
endforeach()
add_custom_command(OUTPUT ${sound_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sound_dir}
  COMMAND glyx_sound_make ${sound_recipes} ${sound_dir}
  DEPENDS glyx_sound_make ${sound_recipes}
  COMMENT "Sounds from recipes.txt"
  VERBATIM)
add_custom_target(glyx_sounds DEPENDS ${sound_outputs})
add_dependencies(glyx_resources glyx_sounds)
