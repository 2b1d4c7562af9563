// The glyphdeck executable: no arguments and no environment are read.
#include "program/main_programs.h"
#include "shell/system.h"

int main() {
  main_install_programs();
  return system_main();
}
