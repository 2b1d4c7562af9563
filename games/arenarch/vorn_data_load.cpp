// VORN_SUB_LOAD_DATA: the resident pages, the control-map rows, the key colours
// and the picture templates; and their release when the game is left.
#include <allegro5/keycodes.h>

#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_resident.h"
#include "runtime/ctlmap.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Loads what the game keeps in memory while it runs, and frees it again. vorn_load_data empties
// the shared T_VORN_RESIDENT, loads the pages, installs the control rows, and then derives key
// colours and templates from the pages just loaded, so that order matters. It registers
// vorn_unload_data as the exit hook and moves on to the title. The resident object owns every
// grid, and forget nulls each pointer as it frees it.
constexpr int32_t PAD_CODE_X = 16;
constexpr int32_t PAD_CODE_Y = 17;
constexpr int32_t MAPPING_ROWS = 2;

// At namespace scope because the installer receives pointers to these arrays, which must not
// dangle once install_mappings returns.
T_GLYX_CTLMAP_ROW g_rows[MAPPING_ROWS];
T_GLYX_CTLMAP_ROW g_defaults[MAPPING_ROWS];

// Takes the pointer by reference so the owner's own copy becomes null; deleting a null pointer
// does nothing, so repeated calls are fine.
void forget(T_GLYX_TEXTGRID*& grid) {
  delete grid;
  grid = nullptr;
}

void default_row(T_GLYX_CTLMAP_ROW& row, int32_t button, const char* name, int32_t key, int32_t pad) {
  // Resetting the whole row first clears bindings left from an earlier load, since only entry 0 of
  // key and pad is written below.
  row = T_GLYX_CTLMAP_ROW();
  row.set(button, name, false);
  row.key[0] = key;
  row.pad[0] = pad;
}

void install_mappings() {
  default_row(g_defaults[0], VORN_BUTTON_GLANCE, "Weapon Glance", ALLEGRO_KEY_TAB, PAD_CODE_X);
  default_row(g_defaults[1], VORN_BUTTON_AUTO, "Auto Mode", ALLEGRO_KEY_M, PAD_CODE_Y);
  // The live rows start as copies of the defaults, and this comes before ctlmap_load so that the
  // copy cannot overwrite anything loaded.
  for (int32_t i = 0; i < MAPPING_ROWS; ++i) g_rows[i] = g_defaults[i];
  system_install_game_mappings(MAPPING_ROWS, g_rows, g_defaults);
  ctlmap_load();
  system_set_bind_hook(vorn_bind_defence_keys);
  system_bind_buttons(VORN_BUTTON_COUNT);
}

// Builds a grid from a sheet and hands ownership to the caller. A nonzero result from build means
// failure: the partial grid is freed and the given page error is raised.
T_GLYX_TEXTGRID* build_templates(int32_t (*build)(T_GLYX_TEXTGRID*, T_GLYX_TEXTGRID*), T_GLYX_TEXTGRID* sheet,
                                 T_GLYX_PAGE_ERROR error) {
  T_GLYX_TEXTGRID* out = new T_GLYX_TEXTGRID();
  if (build(sheet, out) != 0) {
    delete out;
    error_fatal(error, 0);
  }
  return out;
}

}  // namespace

T_VORN_RESIDENT& vorn_resident() {
  static T_VORN_RESIDENT resident;
  return resident;
}

// Relies on consecutive codes on both sides: i = 5 binds VORN_BUTTON_DEFENCE + 5 to the 6 key. It
// is also the bind hook set in install_mappings.
void vorn_bind_defence_keys() {
  for (int32_t i = 0; i < 6; ++i) input_bind_key(VORN_BUTTON_DEFENCE + i, ALLEGRO_KEY_1 + i);
}

void vorn_load_data() {
  T_VORN_RESIDENT& r = vorn_resident();
  // Frees the grids of an earlier load, whose pointers would otherwise be overwritten and leaked.
  vorn_unload_data();
  r.weapons = ui_load_page("vorn_weapons", true, VORN_PAGES_WEAPONS);
  r.materials = ui_load_page("vorn_materials", false, VORN_PAGES_MATERIALS);
  r.enhancers = ui_load_page("vorn_enhancers", true, VORN_PAGES_ENHANCERS);
  r.shields = ui_load_page("vorn_shields", true, VORN_PAGES_SHIELDS);
  r.stars = ui_load_page("vorn_stars", true, VORN_PAGES_STARS);
  r.misc = ui_load_page("vorn_miscwindows", false, VORN_PAGES_DATA_WINDOWS);
  install_mappings();
  vorn_read_key_colours(r.materials);
  r.weapon_templates = build_templates(vorn_build_weapon_templates, r.weapons, VORN_PAGES_WEAPON_TEMPLATES);
  r.enhancer_templates = build_templates(vorn_build_enhancer_templates, r.enhancers, VORN_PAGES_ENHANCER_TEMPLATES);
  system_set_exit_hook(vorn_unload_data);
  vorn().sub_state = VORN_SUB_TITLE;
  ui_sound(UI_SOUND_ACCEPT);
}

// Runs both before a load and as the exit hook; a second call in a row finds only null pointers.
void vorn_unload_data() {
  T_VORN_RESIDENT& r = vorn_resident();
  forget(r.weapons);
  forget(r.materials);
  forget(r.enhancers);
  forget(r.shields);
  forget(r.stars);
  forget(r.misc);
  forget(r.weapon_templates);
  forget(r.enhancer_templates);
}
