install(TARGETS dawnward dawnward-sandbox DESTINATION bin)
install(PROGRAMS packaging/dawnward-play DESTINATION bin)
install(DIRECTORY res/ DESTINATION share/dawnward/res)
install(DIRECTORY "${generated_res}/" DESTINATION share/dawnward/generated)
install(FILES packaging/dawnward.desktop DESTINATION share/applications)
# The art generators draw the icon with the login logo; the desktop file names it "dawnward".
install(FILES "${generated_res}/images/login/desktop_icon.svg"
  DESTINATION share/icons/hicolor/scalable/apps RENAME dawnward.svg)
install(FILES README.md DESTINATION share/doc/dawnward)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Dawnward team")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's font is a link to this package's file, and SDL loads OpenGL at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libgl1")
include(CPack)
