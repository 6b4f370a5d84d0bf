# SPDX-License-Identifier: MIT
# Included by the scripts CPack runs before it builds the .deb packages:
# ormic_deb_components(OUT) lists each package as "COMPONENT;PACKAGE;ROOT"
# entries joined by "|" (the staged /usr of that package), for the one
# package of a plain build as well as for the packages of the components.
function(ormic_deb_components out)
  set(entries "")
  if(CPACK_DEB_COMPONENT_INSTALL)
    foreach(component IN LISTS CPACK_COMPONENTS_ALL)
      string(TOUPPER "${component}" upper)
      set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}")
      list(APPEND entries "${upper}|${CPACK_DEBIAN_${upper}_PACKAGE_NAME}|${root}")
    endforeach()
  else()
    list(APPEND entries "|${CPACK_PACKAGE_NAME}|${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  endif()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()
