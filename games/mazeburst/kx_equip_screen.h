// The four equip screens share one course; each is described by one of these.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "runtime/page_error.h"
#include "games/mazeburst/core/kx_game.h"

struct T_KX_EQUIP_VIEW {
  T_GLYX_TEXTGRID* screen = nullptr;
  const T_GLYX_TEXTGRID* page = nullptr;
  const T_KX_ITEM* in_use = nullptr;
  const T_KX_ITEM* highlighted = nullptr;  // null for the none entry
  const T_KX_ITEM* compared = nullptr;     // the last item highlighted, for the in-use colours
};

struct T_KX_EQUIP_SCREEN {
  int32_t item_class;
  const char* no_item_text;
  const char* page;
  T_GLYX_PAGE_ERROR detail_base;
  int32_t prompt_row;
  int32_t widget[4];  // left, top, right, bottom
  int32_t list_mode;
  int32_t list_block[4];         // x, y, width, height of the page block
  int32_t picture_x, picture_y;  // beside the list; below 0 for none
  bool (*with_none)(const T_KX_GAME& game);
  T_KX_ITEM* (*in_use)(const T_KX_GAME& game);
  void (*draw_panels)(const T_KX_EQUIP_VIEW& view);
  void (*confirm)(T_KX_GAME& game, T_KX_ITEM* chosen);  // chosen null: the none entry
};

// The four equip screens, one per sub-state KX_SUBSTATE_GEAR to
// KX_SUBSTATE_UPGRADE.
enum : int32_t { KX_EQUIP_GEAR = 0, KX_EQUIP_WEAPON, KX_EQUIP_SPECIAL, KX_EQUIP_UPGRADE, KX_EQUIP_SCREEN_COUNT };
extern const T_KX_EQUIP_SCREEN KX_EQUIP_SCREENS[KX_EQUIP_SCREEN_COUNT];

// One visit of an equip screen; the sub-state is KX_SUBSTATE_PREP afterwards.
void kx_run_equip_screen(T_KX_GAME& game, const T_KX_EQUIP_SCREEN& screen);
