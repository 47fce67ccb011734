# Each library becomes the target PkgConfig::<name>. All that are missing are named at once.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(missing "")
foreach(module sdl2 SDL2_image SDL2_ttf SDL2_mixer libmpg123 glesv2 nlohmann_json pugixml libpng libzip zlib fmt spdlog
               libcurl librsvg-2.0 cairo espeak-ng gtest gmock)
    pkg_check_modules(${module} QUIET IMPORTED_TARGET GLOBAL ${module})
    if(NOT ${module}_FOUND)
        list(APPEND missing ${module})
    endif()
endforeach()

find_library(BOX2D_LIBRARY box2d)
find_library(LAME_LIBRARY mp3lame)
find_path(STB_INCLUDE_DIR stb/stb_rect_pack.h)
foreach(found BOX2D_LIBRARY LAME_LIBRARY STB_INCLUDE_DIR)
    if(NOT ${found})
        list(APPEND missing ${found})
    endif()
endforeach()

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Missing libraries: ${missing}. packages.txt lists their Debian packages.")
endif()
