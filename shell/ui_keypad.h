// The on-screen keypad that lets a pad type text, and the wireless notice.
#pragma once
#include <cstdint>

constexpr int32_t KEYPAD_POSITIONS = 114;
constexpr int32_t KEYPAD_CONTINUE = 0;
constexpr int32_t KEYPAD_DONE = 1;
constexpr int32_t KEYPAD_CANCEL = 2;

void keypad_set_position(int32_t x, int32_t y);
int32_t keypad_update();
bool keypad_is_visible();
void keypad_set_visible(bool shown);  // the frame's keypad decision
void keypad_draw();
int32_t keypad_cursor();
void keypad_set_cursor(int32_t position);
void screen_show_wireless_message();
