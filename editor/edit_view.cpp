/*
 * Turns the editor state into character cells and changes nothing in that state. The page view
 * goes onto the screen first, then the status grid is built apart and copied over it by the
 * caller, and the cursor comes last, since it marks cells that are already drawn. Page coordinates
 * become screen coordinates by subtracting the view position.
 */
#include "editor/edit_view.h"

#include <cstdio>
#include <cstdlib>

#include "engine/grid_draw.h"

namespace {

// Template rows of the status-bar page.
enum { ROW_TOP = 0, ROW_DRAW = 1, ROW_TYPE = 2, ROW_LINE = 3, ROW_BLOCK = 4, ROW_PASTE = 5, ROW_EMPTY = 6 };

// An empty slot has its own row whatever the mode is; draw mode and scroll mode share the default
// row.
int32_t template_row(const T_EDIT_STATE& st, bool has_page) {
  if (!has_page) return ROW_EMPTY;
  switch (st.mode) {
    case EDIT_MODE_TYPE: return ROW_TYPE;
    case EDIT_MODE_LINE_SINGLE:
    case EDIT_MODE_LINE_DOUBLE: return ROW_LINE;
    case EDIT_MODE_BLOCK: return ROW_BLOCK;
    case EDIT_MODE_PASTE: return ROW_PASTE;
    default: return ROW_DRAW;
  }
}

}  // namespace

void editor_draw_page_view(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* page, int32_t view_x, int32_t view_y) {
  // The backdrop is drawn even when a page follows, because a small or scrolled page may leave
  // part of the screen uncovered.
  grid_fill_rect(screen, 0, 0, 80, 50, 'X', colour_from_rgb_bytes(48, 48, 48), GRID_BLACK);
  if (page && page->created) {
    // With view_x = 10, page column 10 lands on screen column 0 and the columns before it are
    // clipped by the blit.
    grid_blit(page, screen, -view_x, -view_y);
    return;
  }
  grid_print(screen, 4, 2, " Page Not Defined       ", GRID_LIGHT_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print(screen, 4, 3, " Press F2 to Create New ", GRID_LIGHT_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
}

void editor_draw_status_bar(T_GLYX_TEXTGRID* status, const T_GLYX_TEXTGRID* templates, const T_EDIT_STATE& st) {
  if (!status || !status->created || !templates || !templates->created) return;
  const bool has_page = st.slots[st.current_slot].page != nullptr;

  grid_blit_rect(templates, status, 0, ROW_TOP, 80, 1, 0, 0, true, true, true);
  const int32_t row = template_row(st, has_page);
  // Copying the whole row also wipes the text printed in the previous frame.
  grid_blit_rect(templates, status, 0, row, 80, 1, 0, 1, true, true, true);

  char text[96];
  if (has_page) {
    if (st.mode == EDIT_MODE_DRAW) {
      std::snprintf(text, sizeof text, "(%4d,%4d)", st.cursor_x, st.cursor_y);
      grid_print(status, 2, 1, text, GRID_WHITE, GRID_BLUE, GRID_ALIGN_LEFT);
      // The print above set one foreground colour for its text. Copying only the foreground back
      // gives each cell the template's colour and keeps the printed characters.
      grid_blit_rect(templates, status, 0, ROW_DRAW, 80, 1, 0, 1, false, true, false);
    } else if (st.mode == EDIT_MODE_LINE_SINGLE || st.mode == EDIT_MODE_LINE_DOUBLE) {
      grid_print(status, 13, 1, st.mode == EDIT_MODE_LINE_SINGLE ? "Single" : "Double", GRID_LIGHT_GREEN, GRID_BLUE,
                 GRID_ALIGN_LEFT);
    } else if (st.mode == EDIT_MODE_BLOCK) {
      // Both corners belong to the block, hence the + 1: anchor 5 and cursor 8 make 4 columns.
      // std::abs lets the cursor lie on either side of the anchor.
      std::snprintf(text, sizeof text, "(%4d,%4d)-(%4d,%4d)  Block (%4dx%4d)", st.anchor_x, st.anchor_y, st.cursor_x,
                    st.cursor_y, std::abs(st.anchor_x - st.cursor_x) + 1, std::abs(st.anchor_y - st.cursor_y) + 1);
      grid_print(status, 2, 1, text, GRID_WHITE, GRID_BLUE, GRID_ALIGN_LEFT);
      grid_blit_rect(templates, status, 0, ROW_BLOCK, 80, 1, 0, 1, false, true, false);
    }
  }

  // Slots take columns 60 to 67 of the lower row and brushes 70 to 77; the marks in the upper row
  // stand over the current one of each.
  for (int32_t i = 0; i < EDIT_SLOT_COUNT; ++i) {
    const bool filled = st.slots[i].page != nullptr, current = i == st.current_slot;
    const ALLEGRO_COLOR c =
        filled ? (current ? GRID_LIGHT_GREEN : GRID_WHITE) : (current ? GRID_GREEN : GRID_DARK_GREY);
    grid_set_cell(status, 60 + i, 1, uint8_t('1' + i), c, GRID_BLACK);
  }
  grid_set_cell(status, 60 + st.current_slot, 0, 'P', has_page ? GRID_LIGHT_GREEN : GRID_GREEN, GRID_BLUE);
  for (int32_t i = 0; i < EDIT_BRUSH_COUNT; ++i) {
    const T_EDIT_BRUSH& b = st.brushes[i];
    grid_set_cell(status, 70 + i, 1, b.ch, b.fg, b.bg);
  }
  // Code 25 is the down arrow in code page 437, pointing at the brush below it.
  grid_set_cell(status, 70 + st.current_brush, 0, 25, GRID_WHITE, GRID_BLUE);
}

void editor_draw_cursor(T_GLYX_TEXTGRID* screen, const T_EDIT_STATE& st, bool blink_on) {
  if (!blink_on || st.mode == EDIT_MODE_SCROLL || !st.slots[st.current_slot].page) return;
  const int32_t cx = st.cursor_x - st.view_x, cy = st.cursor_y - st.view_y;
  if (st.mode == EDIT_MODE_BLOCK) {
    grid_draw_box(screen, st.anchor_x - st.view_x, st.anchor_y - st.view_y, cx, cy, 0, GRID_WHITE, GRID_BLACK,
                  GRID_BOX_SINGLE, false);
  } else if (st.mode == EDIT_MODE_PASTE) {
    // The far corner is inclusive, so a clipboard 3 cells wide at cx = 10 ends at column 12.
    if (st.clipboard)
      grid_draw_box(screen, cx, cy, cx + st.clipboard->width - 1, cy + st.clipboard->height - 1, 0, GRID_WHITE,
                    GRID_BLACK, GRID_BOX_SINGLE, false);
  } else {
    grid_invert_cell(screen, cx, cy);
  }
}
