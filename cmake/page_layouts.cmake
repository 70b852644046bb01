# The printed form pages: one layout source per page gives the page map table
# compiled into TAMSU and the PostScript drawing installed beside the PAKs.
add_executable(page_layout ${CMAKE_SOURCE_DIR}/buildtools/page_layout.cpp)
target_link_libraries(page_layout PRIVATE velda_form velda_platform)

set(page_layout_dir ${CMAKE_SOURCE_DIR}/data/print_pages)
# Maps 1 and 2 are the form's pages; maps 3 and 4, the heads of the addendum
# pages and of the photo pages, come from the one source of the attached pages.
set(page_layout_sources ${page_layout_dir}/1025P1.lay ${page_layout_dir}/1025P2.lay
  ${page_layout_dir}/ATTACH.lay ${page_layout_dir}/ATTACH.lay)
set(page_map_table ${CMAKE_BINARY_DIR}/generated/page_maps_data.cpp)

add_custom_command(OUTPUT ${page_map_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND page_layout table ${page_map_table} ${page_layout_sources}
  DEPENDS page_layout ${page_layout_dir}/1025P1.lay ${page_layout_dir}/1025P2.lay ${page_layout_dir}/ATTACH.lay
  COMMENT "Building the page maps")
target_sources(velda_tamsu PRIVATE ${page_map_table})

set(page_drawings)
foreach(page 1025P1 1025P2 ATTACH)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/${page}.PS
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
    COMMAND page_layout drawing ${CMAKE_BINARY_DIR}/data/${page}.PS ${page_layout_dir}/${page}.lay
    DEPENDS page_layout ${page_layout_dir}/${page}.lay
    COMMENT "Drawing ${page}.PS")
  list(APPEND page_drawings ${CMAKE_BINARY_DIR}/data/${page}.PS)
endforeach()
add_custom_target(page_drawings ALL DEPENDS ${page_drawings})
