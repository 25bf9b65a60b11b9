# Assembles the runnable installation folder: the programs beside the sample data, written in
# GBK with CR LF, the forbidden list enciphered and every digest sealed.
set(VARKONA_DATA_VERSION "VKA-20261213" CACHE STRING "Data version sealed into the sample installation")
file(GLOB_RECURSE VARKONA_SAMPLE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)

set(stamp ${CMAKE_BINARY_DIR}/installation.stamp)
add_custom_command(
  OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VARKONA_INSTALL_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Varkona> ${VARKONA_INSTALL_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:vka_diy_maker> ${VARKONA_INSTALL_DIR}/
  COMMAND ${CMAKE_COMMAND} -DVKADATA=$<TARGET_FILE:vkadata> -DVKATOOL=$<TARGET_FILE:vkatool>
          -DSOURCE=${CMAKE_SOURCE_DIR}/data -DFOLDER=${VARKONA_INSTALL_DIR} -DDATA_VERSION=${VARKONA_DATA_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/SealedData.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS Varkona vka_diy_maker vkadata vkatool ${VARKONA_SAMPLE_DATA} ${CMAKE_SOURCE_DIR}/cmake/SealedData.cmake
  COMMENT "Assembling the installation folder ${VARKONA_INSTALL_DIR}"
  VERBATIM)
add_custom_target(installation ALL DEPENDS ${stamp})

include(cmake/Package.cmake)
