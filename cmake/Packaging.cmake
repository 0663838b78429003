# What a system-wide install adds besides the game, the menu entry and the icons: the manual page and the
# AppStream metadata. The Debian package (debian/, built by scripts/package.sh) adds its copyright and
# changelog and compresses the manual page itself.
if(NOT NOOSLE_SYSTEM_INSTALL)
  return()
endif()

# The project has no web address yet: a reserved name that can never point at someone else's site. Set both
# once there is a real home for the game.
set(NOOSLE_APP_ID "invalid.noosle.noosle" CACHE STRING "AppStream component id (reverse DNS)")
set(NOOSLE_SCREENSHOT_URL "https://noosle.invalid/screenshots" CACHE STRING
    "Web folder that holds main_menu.png and play.png of docs/")

configure_file(${CMAKE_SOURCE_DIR}/packaging/noosle.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${NOOSLE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${NOOSLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/noosle.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
