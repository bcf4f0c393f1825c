# The libraries we stand on, all from packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 egl stb freetype2 harfbuzz libunibreak
    libavcodec libavformat libavutil libswscale libswresample
    libcurl pugixml zlib fmt libpcre2-8 libcrypto)
pkg_check_modules(Host REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Bake REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

# Every target shares one precompiled header, so all must be compiled with the same definitions.
foreach(set Engine Host Bake)
    foreach(flag ${${set}_CFLAGS_OTHER})
        add_compile_options(${flag})
    endforeach()
endforeach()
add_link_options(-Wl,--as-needed)
