find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Only the engine's source files see these.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal sqlite3 freetype2 stb)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
