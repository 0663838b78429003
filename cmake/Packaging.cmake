# What a system-wide install adds besides the game, the menu entry and the icons: the manual page, the
# AppStream metadata, the Debian copyright and changelog, and CPack's settings for the .deb that
# scripts/package.sh builds.
if(NOT NOOSLE_SYSTEM_INSTALL)
  return()
endif()

# The project has no web address yet: a reserved name that can never point at someone else's site. Set both
# once there is a real home for the game.
set(NOOSLE_APP_ID "invalid.noosle.noosle" CACHE STRING "AppStream component id (reverse DNS)")
set(NOOSLE_SCREENSHOT_URL "https://noosle.invalid/screenshots" CACHE STRING
    "Web folder that holds main_menu.png and play.png of docs/")
set(NOOSLE_MAINTAINER "Noosle developers <noosle@noosle.invalid>")

set(noosle_packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/noosle.metainfo.xml.in
               ${noosle_packaging_out}/${NOOSLE_APP_ID}.metainfo.xml @ONLY)

# Compressed as Debian does: -9, and -n so that no name or time stamp makes two builds differ.
find_program(NOOSLE_GZIP gzip REQUIRED)
set(noosle_gzipped)
foreach(source noosle.6 changelog)
  set(output ${noosle_packaging_out}/${source}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${NOOSLE_GZIP} ${CMAKE_SOURCE_DIR}/packaging/${source} ${output}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${source}
    COMMENT "Compressing ${source}" VERBATIM)
  list(APPEND noosle_gzipped ${output})
endforeach()
add_custom_target(noosle_docs ALL DEPENDS ${noosle_gzipped})

install(FILES ${noosle_packaging_out}/noosle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${noosle_packaging_out}/${NOOSLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright ${noosle_packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/noosle)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME noosle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${NOOSLE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German hangman game (Galgenmännchen)")
# CPack puts the summary above this as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Guess the hidden term letter by letter before the gallows is complete.
Noosle draws everything itself into a small window or full screen: its own
fonts, swinging translucent panels, flying buttons and an eleven-picture
gallows. Two jokers per game, five modes (three against the clock) with
highscore tables, word lists of your own in plain text files, and background
music of your choice.
.
The user interface is in German.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
