// The video configuration screen shown at every start.
#pragma once
#include "engine/grid_textgrid.h"

void videocfg_run();
void videocfg_resolution_dialog(T_GLYX_TEXTGRID* boxes_page);
void videocfg_refresh_dialog(T_GLYX_TEXTGRID* boxes_page);
