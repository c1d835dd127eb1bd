# The system libraries. scripts/packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# SDL2_mixer passes on a feature macro that contradicts the standard library's.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
find_library(TinyGltf tinygltf REQUIRED)
# The large fonts are stored packed.
pkg_check_modules(BrotliDecoder REQUIRED IMPORTED_TARGET libbrotlidec)

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(OpenSsl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(BrotliEncoder REQUIRED IMPORTED_TARGET libbrotlienc)
find_library(MeshOptimizer meshoptimizer REQUIRED)
