# Font textures: ${GLYX_BIN_DIR}/textures/glyx_font{50,25}_{low,hi}.png, drawn
# by font_make from packaged fonts (scripts/deps.sh installs them): the VGA
# console fonts of console-setup for the classic look, DejaVu Sans Mono for
# full detail. resources/fonts holds the few classic glyphs drawn by hand.
if(GLYX_RESOURCES_FROM)
  glyx_copy_resources(textures glyx_fonts)
  return()
endif()
find_package(ZLIB REQUIRED)
add_executable(glyx_font_make
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_make.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_boxes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_cell.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_psf.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_ttf.cpp
  ${PROJECT_SOURCE_DIR}/engine/cp437.cpp)
target_include_directories(glyx_font_make PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(glyx_font_make PRIVATE PkgConfig::ALLEGRO ZLIB::ZLIB)
set_target_properties(glyx_font_make PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(GLYX_CONSOLE_FONTS /usr/share/consolefonts)
set(GLYX_TTF_FONTS /usr/share/fonts/truetype/dejavu)
# Searched in order for each glyph.
set(font_low8 ${GLYX_CONSOLE_FONTS}/Uni2-VGA8.psf.gz ${GLYX_CONSOLE_FONTS}/FullGreek-VGA8.psf.gz)
set(font_low16 ${GLYX_CONSOLE_FONTS}/Uni2-VGA16.psf.gz ${GLYX_CONSOLE_FONTS}/FullGreek-VGA16.psf.gz
  ${GLYX_CONSOLE_FONTS}/FullCyrSlav-VGA16.psf.gz)
set(font_hi ${GLYX_TTF_FONTS}/DejaVuSansMono.ttf)

set(font_dir ${GLYX_BIN_DIR}/textures)
set(font_outputs)
macro(glyx_font name)
  set(out ${font_dir}/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND glyx_font_make ${ARGN}
    DEPENDS glyx_font_make ${CMAKE_CURRENT_SOURCE_DIR}/fonts/classic8x8.txt
      ${CMAKE_CURRENT_SOURCE_DIR}/fonts/classic8x16.txt
    COMMENT "Font texture ${name}.png"
    VERBATIM)
  list(APPEND font_outputs ${out})
endmacro()
glyx_font(glyx_font50_low low ${font_dir}/glyx_font50_low.png 64
  ${CMAKE_CURRENT_SOURCE_DIR}/fonts/classic8x8.txt ${font_low8})
glyx_font(glyx_font25_low low ${font_dir}/glyx_font25_low.png 128
  ${CMAKE_CURRENT_SOURCE_DIR}/fonts/classic8x16.txt ${font_low16})
glyx_font(glyx_font50_hi hi ${font_dir}/glyx_font50_hi.png 64 ${font_hi})
glyx_font(glyx_font25_hi hi ${font_dir}/glyx_font25_hi.png 128 ${font_hi})
add_custom_target(glyx_fonts DEPENDS ${font_outputs})
add_dependencies(glyx_resources glyx_fonts)
