// Placeholder until the mappings window lands.
#include "shell/ui_windows.h"

void ui_mappings_window() {}
