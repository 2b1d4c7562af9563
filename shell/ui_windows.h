// The pop-up windows the hot keys and the system menu open.
#pragma once

void ui_audio_window();
void ui_controls_window();
void ui_mappings_window();
void ui_system_menu();
void ui_manual_window();
