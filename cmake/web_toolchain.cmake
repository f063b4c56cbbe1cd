# The browser build's setup under emcmake: exceptions on for every target (a throw without
# them aborts the page), and the header-only libraries Debian ships, seen through a folder
# of their own so /usr/include (glibc's headers) never reaches emscripten's compiler.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

set(WISHWELL_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${WISHWELL_WEB_HEADERS})
foreach(dir nlohmann fmt)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install nlohmann-json3-dev and libfmt-dev")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WISHWELL_WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WISHWELL_WEB_HEADERS})
