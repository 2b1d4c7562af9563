// Logical buttons over the keyboard and the pads, and typed characters.
#pragma once
#include <cstdint>

enum {
  INPUT_DEVICE_KEYBOARD = 1,
  INPUT_DEVICE_JOYSTICK = 4,  // never installed; its bindings never act
  INPUT_DEVICE_XINPUT = 8,
  INPUT_DEVICE_ALL = INPUT_DEVICE_KEYBOARD | INPUT_DEVICE_JOYSTICK | INPUT_DEVICE_XINPUT,
};

// Pad controls of a binding.
enum {
  INPUT_PAD_LX = 0,
  INPUT_PAD_LY = 1,
  INPUT_PAD_LT = 2,
  INPUT_PAD_RX = 3,
  INPUT_PAD_RY = 4,
  INPUT_PAD_RT = 5,
  INPUT_PAD_BUTTONS = 6,
};

constexpr float INPUT_REPEAT_FIRST = 0.25f;
constexpr float INPUT_REPEAT_NEXT = 0.025f;
constexpr float INPUT_AXIS_HELD = 0.6f;
constexpr float INPUT_AXIS_DEAD = 0.2f;
constexpr float INPUT_AXIS_SATURATION = 0.95f;
constexpr int INPUT_KEY_FIRST = 1;
constexpr int INPUT_KEY_LAST = 226;

struct T_GLYX_INPUT_BUTTON {
  uint8_t held = 0;
  uint8_t pressed = 0;
  uint8_t held_last = 0;
  float held_time = 0;
  float repeat_timer = 0;
  int32_t repeat_state = 0;  // 0 idle, 1 waiting for the first repeat, 2 repeating
  int32_t presses = 0;
};

struct T_GLYX_INPUT_BINDING {
  int32_t button = -1;
  int32_t device = 0;
  int32_t index = 0;
  int32_t control = 0;
  int32_t code = 0;
  int32_t direction = 0;  // -1 negative only, 0 either, +1 positive only
  uint8_t invert = 0;
};

int input_init(int button_count);
int input_alloc_buttons(int count);
int input_reset_buttons(int count);
void input_clear_bindings();
void input_shutdown();

void input_bind_key(int button, int key);
void input_bind_pad_axis(int button, int pad, int control, int direction, bool invert);
void input_bind_pad_button(int button, int pad, int mask);
void input_unbind(int button, int device_mask);

// Keys that went down since the last poll count as down even when already
// up again; repeats follow the time a key was really held, one per poll at
// most.
void input_poll(float dt);
// The keys of the button's bindings that are down now are taken: until
// each is released it holds no button, and a button that only taken keys
// held loses this frame's hold and presses. For a hot key that no screen
// may see.
void input_take_keys(int button);
// The keys of the button's bindings that are down now stop counting as
// any input (input_any_held, input_any_released) until each is released;
// the buttons still see them. For the keys of a hot key the frame service
// acts on.
void input_spend_keys(int button);
bool input_button_held(int button);
bool input_button_pressed(int button);
int input_button_take_press(int button);

bool input_detect_any(int device_mask, T_GLYX_INPUT_BINDING* out, bool released, bool skip_axes);
// "Press any key": a key or pad button held now (or, for the second, let go
// in this poll). A modifier key alone (Shift, Ctrl, Alt, AltGr, Windows)
// and the keys a hot key took or spent do not count; axes never do.
bool input_any_held();
bool input_any_released();
float input_axis_remap(float value, float dead, float saturation, float lo, float hi);

// True when the key is down in the current keyboard state.
bool input_key_down(int key);
// Down at the moment of the last poll itself: a key tapped between two
// polls is down for that poll, but not held.
bool input_key_held(int key);
// Went down since the poll before the last.
bool input_key_fresh(int key);
// The key-downs of the last poll go on to the next one: the buttons stop
// holding through them now, so the next poll counts each as a new press.
void input_carry_key_downs();
bool input_keyboard_present();
void input_reinstall_keyboard();
void input_set_frozen(bool frozen);

void input_text_mode_on();
void input_text_mode_off();
void input_flush_keys();
void input_inject_char(int character, int keycode);
bool input_next_char(int* character, int* keycode);
int text_entry_update(char* buffer, int max_len, int mode);
