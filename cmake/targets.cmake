# Sets `result` to the sources of `folder` and its sub-folders, a program's main.cpp aside.
function(sweetspot_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder, one library: platform/scene becomes platform_scene. ON names what it stands on and
# USES the outside libraries that stay inside its sources.
function(sweetspot_library folder)
  cmake_parse_arguments(ARG "" "" "ON;USES" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  sweetspot_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_USES})
endfunction()

# The program `name` in bin/, made of the library's main.cpp and the library.
function(sweetspot_program name library)
  add_executable(${name}_program ${library}/main.cpp)
  set_target_properties(${name}_program PROPERTIES OUTPUT_NAME ${name})
  target_link_libraries(${name}_program PRIVATE ${library})
endfunction()
