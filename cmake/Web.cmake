# The browser build (emscripten): the game's floors as they are, with the browser's backend in place of the
# SDL window and sound, the desktop's dialog programs and its player folder. scripts/web.sh configures it.
# Debian's emscripten 3.1.6 (clang 14, libc++ 13) builds it offline; its SDL2 port would download.

file(GLOB NOOSLE_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/*.cpp)
# What only a desktop has: SDL, X11, the session bus, helper programs, the headless twin of the tests.
list(FILTER NOOSLE_WEB_SOURCES EXCLUDE REGEX
     "/platform/(sdl_[a-z_]*|x11_dialog|x11_visibility|portal_dialog|file_dialog|player_folder|bitmap_loader|headless_backend)\\.cpp$")

set(NOOSLE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
# The table maker runs at build time under node, reading and writing the host's files directly.
add_executable(noosle_po_table tools/po_table/po_table.cpp tools/po_table/po_file.cpp)
target_include_directories(noosle_po_table PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_options(noosle_po_table PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
# Node 20 would fetch the wasm file as a URL: its own fetch is turned off.
set(noosle_po_run ${NODE_JS} --no-experimental-fetch $<TARGET_FILE:noosle_po_table>)
add_custom_command(OUTPUT ${NOOSLE_GENERATED_DIR}/platform/text_keys.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NOOSLE_GENERATED_DIR}/platform
  COMMAND ${noosle_po_run} keys ${CMAKE_SOURCE_DIR}/po/de.po ${NOOSLE_GENERATED_DIR}/platform/text_keys.h
  DEPENDS noosle_po_table ${CMAKE_SOURCE_DIR}/po/de.po VERBATIM)
add_custom_command(OUTPUT ${NOOSLE_GENERATED_DIR}/compiled_texts.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NOOSLE_GENERATED_DIR}
  COMMAND ${noosle_po_run} table ${CMAKE_SOURCE_DIR}/po/de.po ${CMAKE_SOURCE_DIR}/po/de.po
          ${NOOSLE_GENERATED_DIR}/compiled_texts.cpp compiledTexts
  DEPENDS noosle_po_table ${CMAKE_SOURCE_DIR}/po/de.po VERBATIM)

# -msse2 with -msimd128 keeps the raster's SSE2 paths (as WebAssembly SIMD).
set(noosle_web_flags -msimd128 -msse2)
add_library(noosle_web_core STATIC ${NOOSLE_WEB_SOURCES} ${NOOSLE_GENERATED_DIR}/platform/text_keys.h
            ${NOOSLE_GENERATED_DIR}/compiled_texts.cpp)
target_include_directories(noosle_web_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${NOOSLE_GENERATED_DIR})
target_compile_options(noosle_web_core PUBLIC ${noosle_web_flags})
# The page's files are the system's: the game's data lie in /noosle, the player's files in the browser's
# storage (platform/web_storage.js).
target_compile_definitions(noosle_web_core PRIVATE NOOSLE_VERSION="${PROJECT_VERSION}"
                           NOOSLE_SYSTEM_INSTALL_BUILD NOOSLE_DATA_DIR="/noosle")

add_executable(noosle src/web_main.cpp src/web_score_merge.cpp)
set_target_properties(noosle PROPERTIES SUFFIX ".js")
target_link_libraries(noosle PRIVATE noosle_web_core)
set(noosle_page_js ${CMAKE_SOURCE_DIR}/src/platform/web_page.js)
target_link_options(noosle PRIVATE ${noosle_web_flags}
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  "SHELL:--js-library ${noosle_page_js}"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web_storage.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web_pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/runtime/data@/noosle/data"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/runtime/Begriffe@/noosle/Begriffe"
  "SHELL:--exclude-file *settings.dat" "SHELL:--exclude-file *score.dat")
set_property(TARGET noosle APPEND PROPERTY LINK_DEPENDS ${noosle_page_js}
             ${CMAKE_SOURCE_DIR}/src/platform/web_storage.js ${CMAKE_SOURCE_DIR}/src/platform/web_pre.js)
add_custom_command(TARGET noosle POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/platform/web_index.html
          ${CMAKE_BINARY_DIR}/index.html VERBATIM)
