# The folders of the game's logic (wishwell_core), listed once for every build that compiles
# it: the game's own and the fuzzers'. Nothing in them may include SDL or emscripten.
set(WISHWELL_CORE_FOLDERS
  platform os state menu warp presentation screens ads scene content headless history odds comfort)

# Sets OUT to the sources of those folders under ROOT.
function(wishwell_core_sources OUT ROOT)
  set(patterns)
  foreach(folder IN LISTS WISHWELL_CORE_FOLDERS)
    list(APPEND patterns "${ROOT}/src/${folder}/*.cpp")
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${OUT} ${sources} PARENT_SCOPE)
endfunction()
