# SPDX-License-Identifier: MIT
# Installs the CMake package of the libraries (OrmicConfig.cmake and its
# version file, any later 1.x satisfies a request for 1.0) into
# LIBDIR/cmake/Ormic, beside the targets files the libraries install.
include(CMakePackageConfigHelpers)
set(ormic_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Ormic)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrmicConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrmicConfig.cmake INSTALL_DESTINATION ${ormic_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrmicConfigVersion.cmake
  VERSION ${ORMIC_LIB_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrmicConfig.cmake ${PROJECT_BINARY_DIR}/OrmicConfigVersion.cmake
  DESTINATION ${ormic_cmake_dir} COMPONENT dev)
