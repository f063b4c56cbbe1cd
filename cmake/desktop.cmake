# The SDL2 desktop driver. Only this target sees SDL.
file(GLOB_RECURSE WISHWELL_DESKTOP_SOURCES CONFIGURE_DEPENDS src/desktop/*.cpp)
if(WISHWELL_DESKTOP_SOURCES)
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(Fontconfig REQUIRED)
  add_library(wishwell_desktop STATIC ${WISHWELL_DESKTOP_SOURCES})
  target_link_libraries(wishwell_desktop PUBLIC wishwell_view wishwell_core
    PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image Fontconfig::Fontconfig)
endif()
