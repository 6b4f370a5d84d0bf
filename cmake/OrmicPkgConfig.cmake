# SPDX-License-Identifier: MIT
# ormic_pkg_config(NAME): configures NAME.pc from NAME.pc.in in the calling
# folder and installs it with the development files. The file finds its
# prefix from where it lies (${pcfiledir}), so that an install into another
# prefix (cmake --install --prefix DIR) stays usable as it is.
function(ormic_pkg_config name)
  file(RELATIVE_PATH ORMIC_PC_PREFIX_FROM_PCDIR "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
  string(REGEX REPLACE "/$" "" ORMIC_PC_PREFIX_FROM_PCDIR "${ORMIC_PC_PREFIX_FROM_PCDIR}")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${name}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endfunction()
