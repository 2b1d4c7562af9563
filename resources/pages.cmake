# Page sources: resources/pages/<owner>/<name>.gxt, compiled into
# ${GLYX_BIN_DIR}/gxp/<name>.gxp with the engine's page writer.
add_library(glyx_pagesrc STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/pagesrc.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/pagesrc_grid.cpp)
target_include_directories(glyx_pagesrc PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(glyx_pagesrc PUBLIC glyx_engine)

# Tools, built into <build>/tools: compile, decompile (gxp back to source)
# and render (a page as a PNG, to look at it). The build runs only the
# compiler; GLYX_PAGE_TOOLS=OFF leaves the other two out.
set(page_tools)
if(NOT GLYX_RESOURCES_FROM)
  list(APPEND page_tools page_compile)
endif()
if(GLYX_PAGE_TOOLS)
  list(APPEND page_tools page_decompile page_render)
endif()
foreach(tool ${page_tools})
  add_executable(glyx_${tool} ${CMAKE_CURRENT_SOURCE_DIR}/tools/${tool}.cpp)
  target_link_libraries(glyx_${tool} PRIVATE glyx_pagesrc)
  set_target_properties(glyx_${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endforeach()
if(TARGET glyx_page_render)
  target_link_libraries(glyx_page_render PRIVATE PkgConfig::ALLEGRO)
endif()

if(GLYX_RESOURCES_FROM)
  glyx_copy_resources(gxp glyx_pages)
  return()
endif()
file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.gxt)
set(page_outputs)
set(page_names)
foreach(src ${page_sources})
  get_filename_component(name ${src} NAME_WE)
  if(name IN_LIST page_names)
    message(FATAL_ERROR "two page sources are named ${name}")
  endif()
  list(APPEND page_names ${name})
  set(out ${GLYX_BIN_DIR}/gxp/${name}.gxp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLYX_BIN_DIR}/gxp
    COMMAND glyx_page_compile ${src} ${out}
    DEPENDS ${src} glyx_page_compile
    COMMENT "Page ${name}.gxp"
    VERBATIM)
  list(APPEND page_outputs ${out})
endforeach()
add_custom_target(glyx_pages DEPENDS ${page_outputs})
add_dependencies(glyx_resources glyx_pages)
