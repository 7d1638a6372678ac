# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's build: the game as korvaxe.html, .js and .wasm, and the asset generator as a module that the
# page runs in workers, so the page downloads a few megabytes and makes its art and sound itself. SDL2 and
# SDL2_mixer are Debian's, built for the web by scripts/web.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/web)
set(WEB_MEMORY -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB)

file(GLOB_RECURSE ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
add_executable(korvaxe-assetgen ${ASSETGEN_SOURCES})
target_include_directories(korvaxe-assetgen PRIVATE ${CMAKE_SOURCE_DIR}/tools/assetgen ${CMAKE_SOURCE_DIR}/src)
target_compile_options(korvaxe-assetgen PRIVATE ${KORVAXE_WARNINGS})
target_link_options(korvaxe-assetgen PRIVATE ${WEB_MEMORY} -sENVIRONMENT=worker -sMODULARIZE=1
  -sEXPORT_NAME=createAssetgen -sINVOKE_RUN=0 "-sEXPORTED_RUNTIME_METHODS=['callMain','FS']")
configure_file(${WEB_PAGE_DIR}/assetgen-worker.js ${CMAKE_BINARY_DIR}/assetgen-worker.js COPYONLY)

file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM WEB_GAME_SOURCES ${CMAKE_SOURCE_DIR}/src/core/PlatformDesktop.cpp)
add_executable(korvaxe ${WEB_GAME_SOURCES})
target_include_directories(korvaxe PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(korvaxe PRIVATE ${KORVAXE_WARNINGS})
target_compile_definitions(korvaxe PRIVATE KORVAXE_VERSION="${PROJECT_VERSION}")
if(TARGET SDL2_mixer::SDL2_mixer-static)
  target_link_libraries(korvaxe PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer-static)
else()
  target_link_libraries(korvaxe PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer)
endif()
# SDL's web audio resumes itself on the first key or click with these two functions of emscripten's (named in
# a file: the build tool would take their leading $ for its own). Debian's emscripten cannot minify the page.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(korvaxe PRIVATE ${WEB_MEMORY} -lidbfs.js --shell-file ${WEB_PAGE_DIR}/shell.html
  -sMINIFY_HTML=0 --pre-js ${WEB_PAGE_DIR}/files.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-functions.json
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
set_target_properties(korvaxe PROPERTIES SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS "${WEB_PAGE_DIR}/shell.html;${WEB_PAGE_DIR}/files.js")
add_dependencies(korvaxe korvaxe-assetgen)
