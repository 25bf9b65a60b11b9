# `cmake --install build --prefix DIR` lays DIR out like the build's installation folder. The
# data is written afresh from the sources rather than copied from build/varkona, which holds
# whatever the developer's own runs left there (settings, saves, a run log).
install(TARGETS Varkona vka_diy_maker RUNTIME DESTINATION . COMPONENT program)
install(
  CODE "
    get_filename_component(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    message(STATUS \"Installing: the sealed sample data into \${folder}\")
    execute_process(
      COMMAND \"${CMAKE_COMMAND}\" -DVKADATA=$<TARGET_FILE:vkadata> -DVKATOOL=$<TARGET_FILE:vkatool>
              \"-DSOURCE=${CMAKE_SOURCE_DIR}/data\" \"-DFOLDER=\${folder}\" -DDATA_VERSION=${VARKONA_DATA_VERSION}
              -P \"${CMAKE_SOURCE_DIR}/cmake/SealedData.cmake\"
      OUTPUT_QUIET
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR \"Installing the sealed sample data failed\")
    endif()"
  COMPONENT program)

# Launchers and icons belong to the package only: a plain `cmake --install` must not write
# outside its prefix.
set(VARKONA_PACKAGE_PREFIX /opt/varkona)
foreach(launcher varkona varkona-diy)
  configure_file(${CMAKE_SOURCE_DIR}/desktop/${launcher}.desktop.in ${CMAKE_BINARY_DIR}/desktop/${launcher}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/${launcher}.desktop DESTINATION /usr/share/applications
          COMPONENT desktop EXCLUDE_FROM_ALL)
  foreach(size 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/${size}/${launcher}.png
            DESTINATION /usr/share/icons/hicolor/${size}x${size}/apps COMPONENT desktop EXCLUDE_FROM_ALL)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/${launcher}.svg DESTINATION /usr/share/icons/hicolor/scalable/apps
          COMPONENT desktop EXCLUDE_FROM_ALL)
endforeach()

# `cpack -G DEB` in the build folder: varkona_<version>_amd64.deb with the program folder in
# /opt/varkona; its dependencies are what dpkg-shlibdeps finds the programs linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varkona)
set(CPACK_PACKAGE_VENDOR "Varkona")
set(CPACK_PACKAGE_CONTACT "Varkona developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-player duel table for the card game Tessara")
set(CPACK_PACKAGE_DESCRIPTION
    "Each player moves their own cards by hand; every move becomes a short Chinese sentence that goes into the duel log and to the opponent. With the card maker VKA_DIY卡片制作工具.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${VARKONA_PACKAGE_PREFIX})
set(CPACK_INSTALL_PREFIX ${VARKONA_PACKAGE_PREFIX})
# The launchers' absolute destinations must land in the package, not on this machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program desktop)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackProject.cmake)
include(CPack)
