# The help file, the form map file and the sample custom form, built from
# their text sources into ${CMAKE_BINARY_DIR}/data for the installation.
add_executable(form_data ${CMAKE_SOURCE_DIR}/buildtools/form_data.cpp)
target_link_libraries(form_data PRIVATE velda_report)

set(report_data_out ${CMAKE_BINARY_DIR}/data)
set(help_source ${CMAKE_SOURCE_DIR}/data/help/form_help.txt)
set(map_source ${CMAKE_SOURCE_DIR}/data/form_map/RPT_MAP.txt)
set(custom_sample ${CMAKE_SOURCE_DIR}/data/custom_form/CUSTOM.SMP)

add_custom_command(OUTPUT ${report_data_out}/FORM.HLP
  COMMAND ${CMAKE_COMMAND} -E make_directory ${report_data_out}
  COMMAND form_data help ${help_source} ${report_data_out}/FORM.HLP
  DEPENDS form_data ${help_source}
  COMMENT "Building FORM.HLP")
add_custom_command(OUTPUT ${report_data_out}/RPT_MAP.FMI
  COMMAND ${CMAKE_COMMAND} -E make_directory ${report_data_out}
  COMMAND form_data map ${map_source} ${report_data_out}/RPT_MAP.FMI
  DEPENDS form_data ${map_source}
  COMMENT "Building RPT_MAP.FMI")
add_custom_command(OUTPUT ${report_data_out}/CUSTOM.SMP
  COMMAND ${CMAKE_COMMAND} -E copy ${custom_sample} ${report_data_out}/CUSTOM.SMP
  DEPENDS ${custom_sample})
add_custom_target(report_data ALL
  DEPENDS ${report_data_out}/FORM.HLP ${report_data_out}/RPT_MAP.FMI ${report_data_out}/CUSTOM.SMP)
