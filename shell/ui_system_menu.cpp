// Placeholder until the system menu and the manual viewer land.
#include "shell/ui_windows.h"

void ui_system_menu() {}
void ui_manual_window() {}
