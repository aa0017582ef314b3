# The WebAssembly build, included by the top-level CMakeLists.txt under
# Emscripten. The same sources as the desktop's for the layers that need no
# window; the browser stands in for Qt.

add_compile_options(-Wall -Wextra)
if(QUELVARA_WERROR)
  add_compile_options(-Werror)
endif()
# SIMD128 for the pixel scans: every browser with WebAssembly SIMD (2021 on).
add_compile_options(-msimd128)
# Exceptions are caught (the platform layer's Exception, the tests).
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Programs made for node (the tests) run with node's fetch off: the loader
# then reads the .wasm file from disk.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)

include(GNUInstallDirs)

add_subdirectory(pixels)
add_subdirectory(numberformat)
add_subdirectory(recognition)
add_subdirectory(sample)
add_subdirectory(platform/graphics)
add_subdirectory(platform/desktop)
add_subdirectory(platform/web)
add_subdirectory(images)
add_subdirectory(game)
add_subdirectory(app)
add_subdirectory(web)

# The core of one computer move, timed under node as on the desktop (bench/).
if(QUELVARA_BUILD_BENCHMARKS)
  add_executable(quelvara_core_placement_timing bench/CorePlacementTiming.cpp)
  target_link_libraries(quelvara_core_placement_timing PRIVATE quelvara_recognition quelvara_sample quelvara_image_files)
  target_link_options(quelvara_core_placement_timing PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endif()

if(QUELVARA_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
