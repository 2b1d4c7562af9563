# Third-party libraries, found through pkg-config as imported targets.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ALLEGRO REQUIRED IMPORTED_TARGET
  allegro-5 allegro_image-5 allegro_primitives-5 allegro_font-5 allegro_ttf-5
  allegro_audio-5 allegro_acodec-5 allegro_dialog-5)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(Threads REQUIRED)
