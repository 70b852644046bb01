# The first printer configuration and print package, copied for the installation.
set(print_data_out ${CMAKE_BINARY_DIR}/data)
set(print_data_files vurl.pcd 1025-A.PAK 1025-E.PAK 1025-Q.PAK)
set(print_data_outputs)
foreach(name ${print_data_files})
  add_custom_command(OUTPUT ${print_data_out}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${print_data_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${name} ${print_data_out}/${name}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${name})
  list(APPEND print_data_outputs ${print_data_out}/${name})
endforeach()
add_custom_target(print_data ALL DEPENDS ${print_data_outputs})
