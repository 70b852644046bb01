# One static library per source folder; every .cpp in the folder, and in its
# subfolders, belongs to it.
function(folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(velda_${name} STATIC ${sources})
  target_include_directories(velda_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(velda_${name} PUBLIC ${ARGN})
endfunction()
