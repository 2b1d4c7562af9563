// What the saved-games manager shows: the cards sliding along, the action
// menu and the title line.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "shell/savemgr_list.h"

enum { SAVEMGR_LOAD, SAVEMGR_COPY, SAVEMGR_DELETE, SAVEMGR_BACK, SAVEMGR_ITEMS };

constexpr int32_t SAVEMGR_CARD_STEP = 22;  // columns from card to card
constexpr int32_t SAVEMGR_CARD_W = 20;

struct T_SAVEMGR_VIEW {
  int32_t selection = 0;
  int32_t menu = -1;      // -1 closed, else the item
  float position = 0.5f;  // scroll position in columns, eased toward selection x 22 + 0.5
};

// One logic tick of the scroll.
void savemgr_ease(T_SAVEMGR_VIEW* view);
// Keeps the selection on an entry (0 for an empty list).
void savemgr_clamp_selection(T_SAVEMGR_VIEW* view, int32_t count);

struct T_SAVEMGR_PAGES {
  const T_GLYX_TEXTGRID* menu;  // "glyx_savemenu"
  T_GLYX_TEXTGRID* cards;       // "glyx_savefile", page 0 selected, 1 the others
};

// The whole manager onto grid over background (the dimmed screen).
void savemgr_draw(const T_SAVEMGR_LIST& list, const T_SAVEMGR_VIEW& view, const char* title,
                  const T_SAVEMGR_PAGES& pages, const T_GLYX_TEXTGRID* background, T_GLYX_TEXTGRID* grid);
// The manager while a listing reads its files: the frame and title, and
// "Reading saved games... done of total" in the row of "Select a File".
void savemgr_draw_reading(const char* title, int32_t done, int32_t total, const T_SAVEMGR_PAGES& pages,
                          const T_GLYX_TEXTGRID* background, T_GLYX_TEXTGRID* grid);
