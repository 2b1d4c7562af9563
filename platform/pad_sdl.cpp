// Controller backend on SDL2's game-controller API. Only the controller and
// haptic parts of SDL are started; no SDL video. Ports are given out in
// connection order and freed when a pad is unplugged.
#include <SDL.h>

#include <cstdlib>

#include "platform/pad.h"

namespace {

// A null gc marks a free port. last is the state handed out most recently, kept to tell whether
// the next one differs.
struct T_SDL_PORT {
  SDL_GameController* gc = nullptr;
  SDL_JoystickID id = -1;
  T_PAD_STATE last;
};

// tried limits the start of SDL to one attempt; started guards the calls that need it running.
struct T_SDL_PADS {
  bool tried = false;
  bool started = false;
  bool enabled = true;
  T_SDL_PORT ports[PAD_PORTS];
};

T_SDL_PADS g_sdl;

bool valid(int port) { return port >= 0 && port < PAD_PORTS && g_sdl.ports[port].gc; }

// Also wipes the id and last state, so the next pad on this port starts from a packet of 0.
void close_port(T_SDL_PORT& p) {
  if (p.gc) SDL_GameControllerClose(p.gc);
  p = T_SDL_PORT{};
}

// Drops unplugged pads and gives newly attached ones the first free port.
void sdl_scan() {
  if (!g_sdl.started) return;
  // Unplugged pads go first, so their ports are free for the new ones below.
  for (T_SDL_PORT& p : g_sdl.ports)
    if (p.gc && !SDL_GameControllerGetAttached(p.gc)) close_port(p);
  int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i) {
    if (!SDL_IsGameController(i)) continue;
    // The index i can shift as devices come and go; the instance id stays with a pad while it is
    // connected, so known pads are matched by it.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    bool known = false;
    for (const T_SDL_PORT& p : g_sdl.ports) known = known || (p.gc && p.id == id);
    if (known) continue;
    for (T_SDL_PORT& p : g_sdl.ports) {
      if (p.gc) continue;
      // If opening fails, gc stays null and the next scan tries again. With all four ports taken,
      // a further pad waits until one is freed.
      p.gc = SDL_GameControllerOpen(i);
      if (p.gc) p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.gc));
      break;
    }
  }
}

void sdl_update() {
  if (!g_sdl.started) return;
  // Refreshes SDL's view of the devices before the scan asks which are still attached.
  SDL_GameControllerUpdate();
  sdl_scan();
}

int16_t stick(SDL_GameController* gc, SDL_GameControllerAxis axis, bool flip) {
  int v = SDL_GameControllerGetAxis(gc, axis);
  if (flip) v = -v;  // SDL's Y axes grow downward
  // SDL's range reaches -32768, whose negation, 32768, does not fit 16 bits. Clamping both ends
  // also makes the range symmetric.
  if (v > 32767) v = 32767;
  if (v < -32767) v = -32767;
  return static_cast<int16_t>(v);
}

uint8_t trigger(SDL_GameController* gc, SDL_GameControllerAxis axis) {
  int v = SDL_GameControllerGetAxis(gc, axis);
  if (v < 0) v = 0;
  // Scales 0..32767 to 0..255, rounding down: 16384 becomes 127.
  return static_cast<uint8_t>(v * 255 / 32767);
}

// Builds a fresh state from SDL's current values, then compares it with the last one to decide on
// the packet number.
int sdl_get_state(int port, T_PAD_STATE* out) {
  if (!valid(port)) return 1;
  struct {
    SDL_GameControllerButton b;
    uint16_t bit;
  } static const k_map[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_BUTTON_DPAD_UP},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_BUTTON_DPAD_DOWN},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_BUTTON_DPAD_LEFT},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_BUTTON_DPAD_RIGHT},
      {SDL_CONTROLLER_BUTTON_START, PAD_BUTTON_START},
      {SDL_CONTROLLER_BUTTON_BACK, PAD_BUTTON_BACK},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, PAD_BUTTON_LEFT_THUMB},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PAD_BUTTON_RIGHT_THUMB},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_BUTTON_LEFT_SHOULDER},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_BUTTON_RIGHT_SHOULDER},
      {SDL_CONTROLLER_BUTTON_A, PAD_BUTTON_A},
      {SDL_CONTROLLER_BUTTON_B, PAD_BUTTON_B},
      {SDL_CONTROLLER_BUTTON_X, PAD_BUTTON_X},
      {SDL_CONTROLLER_BUTTON_Y, PAD_BUTTON_Y},
  };
  T_SDL_PORT& p = g_sdl.ports[port];
  T_PAD_STATE s;
  for (const auto& m : k_map)
    if (SDL_GameControllerGetButton(p.gc, m.b)) s.buttons |= m.bit;
  s.left_trigger = trigger(p.gc, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  s.right_trigger = trigger(p.gc, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  s.thumb_lx = stick(p.gc, SDL_CONTROLLER_AXIS_LEFTX, false);
  s.thumb_ly = stick(p.gc, SDL_CONTROLLER_AXIS_LEFTY, true);
  s.thumb_rx = stick(p.gc, SDL_CONTROLLER_AXIS_RIGHTX, false);
  s.thumb_ry = stick(p.gc, SDL_CONTROLLER_AXIS_RIGHTY, true);
  // Starts from the old number and goes up by one when any field differs, so an idle pad keeps its
  // packet.
  s.packet = p.last.packet;
  if (s.buttons != p.last.buttons || s.left_trigger != p.last.left_trigger || s.right_trigger != p.last.right_trigger ||
      s.thumb_lx != p.last.thumb_lx || s.thumb_ly != p.last.thumb_ly || s.thumb_rx != p.last.thumb_rx ||
      s.thumb_ry != p.last.thumb_ry)
    ++s.packet;
  p.last = s;
  *out = s;
  return 0;
}

// Returns 1 for a port without a pad and 2 when SDL refuses the rumble.
int sdl_set_state(int port, uint16_t left, uint16_t right) {
  if (!valid(port)) return 1;
  // While disabled the command still goes out, but with both motors at zero.
  if (!g_sdl.enabled) left = right = 0;
  // Re-sent every frame; the duration only bounds a motor left running.
  return SDL_GameControllerRumble(g_sdl.ports[port].gc, left, right, 1000) == 0 ? 0 : 2;
}

int sdl_get_capabilities(int port, T_PAD_CAPS* out) {
  if (port < 0 || port >= PAD_PORTS) return 1;
  // Scans here as well, so a pad plugged in since the last update is found. The port is checked
  // again afterwards because the scan can fill or empty it.
  sdl_scan();
  if (!valid(port)) return 1;
  SDL_GameController* gc = g_sdl.ports[port].gc;
  T_PAD_CAPS c;
  c.type = 1;
  c.subtype = 1;
  if (SDL_GameControllerHasRumble(gc)) c.flags |= PAD_CAPS_RUMBLE;
  SDL_JoystickPowerLevel lvl = SDL_JoystickCurrentPowerLevel(SDL_GameControllerGetJoystick(gc));
  // An unknown power level is not taken as proof of a wireless pad.
  if (lvl != SDL_JOYSTICK_POWER_WIRED && lvl != SDL_JOYSTICK_POWER_UNKNOWN) c.flags |= PAD_CAPS_WIRELESS;
  *out = c;
  return 0;
}

int sdl_get_battery(int port, T_PAD_BATTERY* out) {
  if (!valid(port)) return 1;
  // Starts as type none, which is what an unknown power level returns.
  T_PAD_BATTERY b;
  switch (SDL_JoystickCurrentPowerLevel(SDL_GameControllerGetJoystick(g_sdl.ports[port].gc))) {
    case SDL_JOYSTICK_POWER_WIRED:
      b.type = PAD_BATTERY_TYPE_WIRED;
      b.level = PAD_BATTERY_FULL;
      break;
    case SDL_JOYSTICK_POWER_EMPTY:
      b.type = PAD_BATTERY_TYPE_CELLS;
      b.level = PAD_BATTERY_EMPTY;
      break;
    case SDL_JOYSTICK_POWER_LOW:
      b.type = PAD_BATTERY_TYPE_CELLS;
      b.level = PAD_BATTERY_LOW;
      break;
    case SDL_JOYSTICK_POWER_MEDIUM:
      b.type = PAD_BATTERY_TYPE_CELLS;
      b.level = PAD_BATTERY_MEDIUM;
      break;
    // SDL has one level more than T_PAD_BATTERY, so its top two share full.
    case SDL_JOYSTICK_POWER_FULL:
    case SDL_JOYSTICK_POWER_MAX:
      b.type = PAD_BATTERY_TYPE_CELLS;
      b.level = PAD_BATTERY_FULL;
      break;
    default: break;  // not reported
  }
  *out = b;
  return 0;
}

void sdl_enable(bool on) {
  g_sdl.enabled = on;
  // Stops running motors at once instead of waiting for the next set_state.
  if (!on)
    for (T_SDL_PORT& p : g_sdl.ports)
      if (p.gc) SDL_GameControllerRumble(p.gc, 0, 0, 0);
}

const T_PAD_API k_sdl = {true,      sdl_update, sdl_get_state, sdl_set_state, sdl_get_capabilities, sdl_get_battery,
                         sdl_enable};

bool sdl_start() {
  // Hints must be set before SDL starts. This one leaves the process's interrupt and terminate
  // signals alone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without SDL video there is no focused SDL window, so input has to be accepted in the
  // background.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Falls back to controllers alone, so a system without haptic support still has its pads.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0 &&
      SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    return false;
  // States are read directly; no events may pile up in SDL's queue.
  SDL_GameControllerEventState(SDL_IGNORE);
  SDL_JoystickEventState(SDL_IGNORE);
  // Registered only after a successful start, so there is something to shut down.
  std::atexit(pad_sdl_shutdown);
  sdl_scan();
  return true;
}

}  // namespace

// A failed start is remembered, and later calls return null without trying again. The same holds
// after pad_sdl_shutdown, since tried stays set.
const T_PAD_API* pad_sdl_api() {
  if (!g_sdl.tried) {
    g_sdl.tried = true;
    g_sdl.started = sdl_start();
  }
  return g_sdl.started ? &k_sdl : nullptr;
}

void pad_sdl_shutdown() {
  if (!g_sdl.started) return;
  // Pads are closed while SDL is still running.
  for (T_SDL_PORT& p : g_sdl.ports) close_port(p);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
  SDL_Quit();
  // Makes a second call, such as the one at exit after an explicit shutdown, return early.
  g_sdl.started = false;
}
