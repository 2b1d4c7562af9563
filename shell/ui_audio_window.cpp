// Placeholder until the audio and controls windows land.
#include "shell/ui_windows.h"

void ui_audio_window() {}
void ui_controls_window() {}
