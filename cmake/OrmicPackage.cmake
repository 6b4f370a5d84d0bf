# SPDX-License-Identifier: MIT
# The CMake package of the public libraries: find_package(Ormic 1.0 CONFIG
# COMPONENTS Widgets) finds the targets each library exports.
include(CMakePackageConfigHelpers)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/OrmicConfig.cmake.in
  ${CMAKE_BINARY_DIR}/OrmicConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Ormic)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/OrmicConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/OrmicConfig.cmake ${CMAKE_BINARY_DIR}/OrmicConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Ormic COMPONENT dev)
