# Page sources: resources/pages/<owner>/<name>.gxt, compiled into
# ${GLYX_BIN_DIR}/gxp/<name>.gxp by the page compiler.
add_library(glyx_pagesrc STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/cp437.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/pagesrc.cpp)
target_include_directories(glyx_pagesrc PUBLIC ${PROJECT_SOURCE_DIR})
