// The glyphdeck executable: no arguments and no environment are read.
#include "shell/system.h"

int main() { return system_main(); }
