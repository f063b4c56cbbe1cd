# Installing the game like an application (binary, menu entry, icons, metainfo, manual page,
# copyright and changelog), the Debian package made from that, and the checks of both.
include(GNUInstallDirs)

set(WISHWELL_APP_ID io.github.wishwell.Wishwell)
set(WISHWELL_RELEASE_DATE 2026-12-24)
set(WISHWELL_HOMEPAGE "https://wishwell.example.org/" CACHE STRING
  "The game's home page; the metainfo's screenshots are expected under screenshots/ there")
set(WISHWELL_MAINTAINER "Wishwell developers <maintainers@wishwell.example.org>" CACHE STRING
  "Maintainer of the Debian package, as 'Name <address>'")
set(WISHWELL_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_out ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${pkg_out})

# The changelog wants the release date in the mail form.
execute_process(COMMAND date -u -R -d "${WISHWELL_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE WISHWELL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)

configure_file(${pkg_src}/${WISHWELL_APP_ID}.metainfo.xml.in ${pkg_out}/${WISHWELL_APP_ID}.metainfo.xml @ONLY)
configure_file(${pkg_src}/wishwell.6.in ${pkg_out}/wishwell.6 @ONLY)
configure_file(${pkg_src}/changelog.in ${pkg_out}/changelog @ONLY)

# Debian wants manual pages and changelogs compressed to the full, without a time stamp,
# so the same sources always give the same package.
foreach(doc wishwell.6 changelog)
  add_custom_command(OUTPUT ${pkg_out}/${doc}.gz
    COMMAND gzip -9nc ${pkg_out}/${doc} > ${pkg_out}/${doc}.gz
    DEPENDS ${pkg_out}/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND pkg_docs ${pkg_out}/${doc}.gz)
endforeach()
add_custom_target(wishwell_docs ALL DEPENDS ${pkg_docs})

# The icons are painted by the game's own art code, one size at a time, so each is drawn
# for its pixels instead of scaled down from a big one.
find_package(PNG REQUIRED)
file(GLOB WISHWELL_ICON_PAINTER_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/icon_painter/*.cpp)
add_executable(wishwell_paint_icon ${WISHWELL_ICON_PAINTER_SOURCES})
target_include_directories(wishwell_paint_icon PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wishwell_paint_icon PRIVATE wishwell_core PNG::PNG)
foreach(size ${WISHWELL_ICON_SIZES})
  set(icon ${pkg_out}/icons/hicolor/${size}x${size}/apps/${WISHWELL_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons/hicolor/${size}x${size}/apps
    COMMAND wishwell_paint_icon ${size} ${icon}
    DEPENDS wishwell_paint_icon
    COMMENT "Painting the ${size} px icon")
  list(APPEND pkg_icons ${icon})
endforeach()
add_custom_target(wishwell_icons ALL DEPENDS ${pkg_icons})

# The screenshots the metainfo names, drawn by the game's own screenshot command. Software
# centres fetch them from the home page, so they are published there, not installed; the
# sanitizer build, which makes no package, skips them.
if(TARGET wishwell_desktop AND NOT WISHWELL_SANITIZE)
  set(pkg_shots_dir ${pkg_out}/screenshots)
  set(pkg_shots ${pkg_shots_dir}/menu.png ${pkg_shots_dir}/result.png
    ${pkg_shots_dir}/ten-pull.png ${pkg_shots_dir}/collection.png)
  add_custom_command(OUTPUT ${pkg_shots}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_shots_dir}
    COMMAND ${CMAKE_COMMAND} -E chdir ${pkg_shots_dir}
      $<TARGET_FILE:wishwell> --headless --script ${pkg_src}/screenshots.ws
    DEPENDS wishwell ${pkg_src}/screenshots.ws
    COMMENT "Drawing the screenshots")
  add_custom_target(wishwell_screenshots ALL DEPENDS ${pkg_shots})
endif()

# Under the distribution's own prefix the game goes where Debian keeps games, /usr/games;
# under any other prefix (/usr/local, ~/.local, /opt/...) beside other programs in bin.
# The prefix is only known when installing (cpack installs under /usr, `cmake --install
# --prefix` anywhere), so the choice and the menu entry's Exec= line, which names the
# installed binary by its full path so that it starts whatever PATH the desktop session
# has, are made then.
install(CODE [[
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(WISHWELL_RUNTIME_DIR games)
  else()
    set(WISHWELL_RUNTIME_DIR bin)
  endif()
]])
install(TARGETS wishwell RUNTIME DESTINATION \${WISHWELL_RUNTIME_DIR})
install(CODE "set(WISHWELL_ENTRY_SOURCE [[${pkg_src}/${WISHWELL_APP_ID}.desktop]])
  set(WISHWELL_ENTRY_OUTPUT [[${pkg_out}/installed/${WISHWELL_APP_ID}.desktop]])")
install(CODE [[
  set(program "${CMAKE_INSTALL_PREFIX}/${WISHWELL_RUNTIME_DIR}/wishwell")
  # A path with blanks or other reserved characters is one quoted argument of Exec=, with
  # its quotes, backquotes, dollars and backslashes escaped, then backslashes doubled
  # once more for the key file; a percent sign is doubled so it is not a field code.
  if(NOT program MATCHES "^[A-Za-z0-9_./+-]+$")
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  file(READ "${WISHWELL_ENTRY_SOURCE}" entry)
  string(REPLACE "Exec=wishwell" "Exec=${program}" entry "${entry}")
  file(WRITE "${WISHWELL_ENTRY_OUTPUT}" "${entry}")
]])
install(FILES ${pkg_out}/installed/${WISHWELL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_out}/${WISHWELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${pkg_out}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${pkg_out}/wishwell.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${pkg_src}/copyright ${pkg_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. Its library dependencies are whatever dpkg-shlibdeps finds the binary
# linked against; fontconfig and the two font packages are loaded at run time, not linked,
# so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wishwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Wishwell developers")
set(CPACK_PACKAGE_CONTACT "${WISHWELL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline game of wishes, pulls and a collection")
# Debian shows the description as written: lines of at most 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Pick one of eight wishes, spend star passes on a single pull or a ten-pull,\n\
watch the pull clip and see each result revealed: a card or a hero of three,\n\
four or five stars. Everything obtained is kept in a collection to browse.\n\
Nothing is bought: passes come back by watching the game's own ads, which are\n\
part of the game and fetch nothing. In English, Russian and Chinese; plays\n\
without a network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WISHWELL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The package's checks run in the normal build only: the sanitizer build makes no package
# worth checking, and the checks need the real release-like binary. One step makes the
# .deb; the others read it.
if(NOT WISHWELL_SANITIZE)
  set(check ${pkg_src}/check-package)
  add_test(NAME Package.Build COMMAND ${check} build ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  add_test(NAME Package.Lintian COMMAND ${check} lintian ${PROJECT_BINARY_DIR})
  add_test(NAME Package.InstalledFiles COMMAND ${check} files ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  add_test(NAME Package.InstalledGameRuns
    COMMAND ${check} run ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
  set_tests_properties(Package.Build PROPERTIES FIXTURES_SETUP wishwell_deb)
  set_tests_properties(Package.Lintian Package.InstalledFiles Package.InstalledGameRuns
    PROPERTIES FIXTURES_REQUIRED wishwell_deb)
endif()
