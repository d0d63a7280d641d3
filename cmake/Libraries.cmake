find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)
foreach(package benchmark CLI11 CURL fmt GTest nlohmann_json Protobuf pugixml SQLiteCpp utf8cpp)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer freetype2)
# The flags of the mixer's codecs would keep the precompiled headers from being used.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET libsecret-1 libnotify)
pkg_check_modules(muparser REQUIRED IMPORTED_TARGET muparser)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
