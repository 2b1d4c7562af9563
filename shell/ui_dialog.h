// The non-fatal message box and the yes/no question.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

void dialog_message_box(const char* line1, const char* line2, int32_t code);
bool dialog_yes_no(const char* message, ALLEGRO_COLOR colour, int32_t x, int32_t btn_left, int32_t btn_right,
                   int32_t btn_confirm, int32_t btn_cancel);
