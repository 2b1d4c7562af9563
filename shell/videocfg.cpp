// Placeholder until the video configuration screen lands.
#include "shell/videocfg.h"

#include "shell/system.h"

void videocfg_run() { shell().program_state = PROGRAM_STATE_TITLE; }
void videocfg_resolution_dialog(T_GLYX_TEXTGRID*) {}
void videocfg_refresh_dialog(T_GLYX_TEXTGRID*) {}
