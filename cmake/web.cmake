# The browser driver and the page: the core built by emscripten with src/web/ into
# wishwell.js + wishwell.wasm, the icon painter for node, and the static site assembled in
# build-web/site/ (page, service worker, manifest, icons, fonts cut down to the game's text).
# Debian's own python, where python3-fonttools and python3-brotli are installed.
set(Python3_EXECUTABLE /usr/bin/python3)

file(GLOB WISHWELL_WEB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/web/*.cpp)

set(WISHWELL_WEB_LINK_FLAGS
  --no-entry
  -sMODULARIZE=1 -sEXPORT_NAME=createWishwell -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
  --js-library ${PROJECT_SOURCE_DIR}/src/web/host_library.js)

add_executable(wishwell_web ${WISHWELL_WEB_SOURCES})
target_link_libraries(wishwell_web PRIVATE wishwell_view wishwell_core)
target_link_options(wishwell_web PRIVATE ${WISHWELL_WEB_LINK_FLAGS})
set_target_properties(wishwell_web PROPERTIES OUTPUT_NAME wishwell SUFFIX .js
  LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/web/host_library.js)

# Paints the app icons (the desktop package's application icon), run by node at build time.
add_executable(wishwell_icon_painter ${PROJECT_SOURCE_DIR}/tools/web/icon_painter.cpp
  ${PROJECT_SOURCE_DIR}/tools/icon_painter/app_icon.cpp)
target_include_directories(wishwell_icon_painter PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wishwell_icon_painter PRIVATE wishwell_core)
target_link_options(wishwell_icon_painter PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

set(WISHWELL_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB WISHWELL_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
file(GLOB_RECURSE WISHWELL_TEXT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/src/*.h)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts.stamp
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web/subset_fonts.py
          --sources ${PROJECT_SOURCE_DIR}/src --out ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/fonts.stamp
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/subset_fonts.py ${WISHWELL_TEXT_SOURCES}
  COMMENT "Cutting the fonts down to the game's characters")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons.stamp
  COMMAND node ${PROJECT_SOURCE_DIR}/tools/web/make_icons.mjs
          $<TARGET_FILE:wishwell_icon_painter> ${CMAKE_BINARY_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons.stamp
  DEPENDS wishwell_icon_painter ${PROJECT_SOURCE_DIR}/tools/web/make_icons.mjs
  COMMENT "Painting the app icons")

add_custom_target(wishwell_site ALL
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web/assemble_site.py
          --page ${PROJECT_SOURCE_DIR}/web --build ${CMAKE_BINARY_DIR} --out ${WISHWELL_SITE}
  DEPENDS wishwell_web ${CMAKE_BINARY_DIR}/fonts.stamp ${CMAKE_BINARY_DIR}/icons.stamp
          ${WISHWELL_PAGE_FILES} ${PROJECT_SOURCE_DIR}/tools/web/assemble_site.py
  COMMENT "Assembling build-web/site/")
