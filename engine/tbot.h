// Cell sprites: bots that occupy a cell (or a box of cells drawn from a
// sprite grid) on a text-grid board, move, collide, link to each other and
// are drawn; and the list that owns, ticks, reaps and draws them.
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>
#include <vector>

#include "engine/grid_palette.h"
#include "engine/grid_point.h"
#include "engine/grid_textgrid.h"

constexpr uint32_t TBOT_FLOAT = 0x1;         // the float position is the true one
constexpr uint32_t TBOT_SPRITE = 0x2;        // drawn from the sprite grid; collides with its box
constexpr uint32_t TBOT_CUSTOM_DRAW = 0x4;   // drawn by its own draw()
constexpr uint32_t TBOT_STEPPED = 0x8;       // moves one cell at a time, a collision pass per step
constexpr uint32_t TBOT_STEP_CHECK = 0x10;   // step_check() opens every collision pass
constexpr uint32_t TBOT_DEAD = 0x20;         // no update, drawing or collisions; reaped when unreferenced
constexpr uint32_t TBOT_ANIM_BY_AGE = 0x40;  // sprite page follows the bot's age
constexpr uint32_t TBOT_SPRITE_PAGE = 0x80;  // sprite page from sprite_page
constexpr uint32_t TBOT_HIDDEN = 0x100;      // not drawn
constexpr uint32_t TBOT_KEEP = 0x200;        // never reaped
constexpr uint32_t TBOT_NO_PASS = 0x400;     // runs no collision tests of its own
constexpr uint32_t TBOT_NO_TARGET = 0x800;   // never found by other bots' collision tests

constexpr int32_t TBOT_MAX_LAYERS = 4;
constexpr int32_t TBOT_MAX_LINKS = 4;
constexpr int32_t TBOT_TICKS_PER_SECOND = 120;

struct T_TBOT_LIST;

class T_TBOT {
 public:
  T_TBOT_LIST* owner = nullptr;
  T_TBOT_LIST* layers[TBOT_MAX_LAYERS] = {};
  T_TBOT* links[TBOT_MAX_LINKS] = {};
  T_GLYX_TEXTGRID* sprite = nullptr;  // not owned
  int32_t link_count = 0;
  int32_t ref_count = 0;
  int32_t layer_count = 0;
  T_GLYX_POINT cell;
  T_GLYX_POINT prev_cell;
  T_GLYX_POINT box_origin;
  T_GLYX_POINT box_size = {1, 1};
  T_GLYX_POINTF pos;
  T_GLYX_POINTF prev_pos;
  T_GLYX_POINTF velocity;  // cells per second
  uint32_t flags = 0;
  uint32_t category = 0;
  uint32_t mask = 0;  // no collisions until set_collision_bits
  int32_t sprite_page = 0;
  int32_t tick_count = 0;
  float age = 0.0f;  // seconds lived
  float param = 0.0f;
  int32_t user_a = 0;
  int32_t user_b = 0;
  ALLEGRO_COLOR fg = GRID_WHITE;
  ALLEGRO_COLOR bg = GRID_BLACK;
  uint8_t ch = 0;
  // The bots whose links point here, one entry per link slot, so that a
  // deleted bot can clear every link into it.
  std::vector<T_TBOT*> linked_by;

  T_TBOT() = default;
  T_TBOT(const T_TBOT&) = delete;
  T_TBOT& operator=(const T_TBOT&) = delete;
  // Releases the bots this one links and clears every link into it: the
  // slot of a bot that linked this one reads none from then on.
  virtual ~T_TBOT();

  virtual void update() {}
  virtual void after_step() {}
  virtual void moved() {}
  virtual void collide(T_TBOT* other) { (void)other; }
  virtual void step_check() {}
  virtual void draw(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) { (void)grid, (void)x, (void)y; }

  void set_look(uint8_t c, ALLEGRO_COLOR f, ALLEGRO_COLOR b) { ch = c, fg = f, bg = b; }
  void set_char(uint8_t c) { ch = c; }
  void set_fg(ALLEGRO_COLOR c) { fg = c; }
  void set_bg(ALLEGRO_COLOR c) { bg = c; }
  void add_flags(uint32_t bits) { flags |= bits; }
  void set_velocity(float vx, float vy) { velocity.set(vx, vy); }
  void set_collision_bits(uint32_t new_mask, uint32_t new_category) { mask = new_mask, category = new_category; }
  bool is_dead() const { return (flags & TBOT_DEAD) != 0; }

  // Cell centre; clears TBOT_FLOAT; moved().
  void set_cell_pos(int32_t x, int32_t y);
  // Cell from the floor of the position; sets TBOT_FLOAT; moved(). A
  // position beyond the 32-bit cell range gives the nearest cell in range,
  // NaN cell 0.
  void set_float_pos(float x, float y);
  // Ignored when null or when 4 layers are set.
  void add_layer(T_TBOT_LIST* list);
  // false for none, a dead bot on either side, or 4 links in use.
  bool link(T_TBOT* other);
  T_TBOT* get_link(int32_t i) const;  // nullptr outside 0 .. link_count - 1 or for a deleted bot
  void unlink_all();
  void kill();  // unlink_all, then dead
  void collision_pass();
  void move_cells(int32_t dx, int32_t dy);
  // Moves by a float delta; a delta that is not finite is ignored.
  void move_float(float dx, float dy);
  void move_by_velocity(float dt);
};

struct T_TBOT_LIST {
  std::vector<T_TBOT*> bots;  // owned, in order of adding (reaping moves the last into a gap)

  T_TBOT_LIST() = default;
  T_TBOT_LIST(const T_TBOT_LIST&) = delete;
  T_TBOT_LIST& operator=(const T_TBOT_LIST&) = delete;
  ~T_TBOT_LIST();

  int32_t count() const { return int32_t(bots.size()); }
  T_TBOT* at(int32_t i) const { return i >= 0 && i < count() ? bots[size_t(i)] : nullptr; }
  // Takes ownership; a null bot is ignored.
  void add(T_TBOT* bot);
  // One tick of 1/120 s: reaps the dead and unreferenced, ages and updates
  // the living.
  void tick();
  // Living, visible bots with the board's top-left cell at (ox, oy) of grid.
  void draw(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy);
  // Deletes every bot, linked or not, and empties the list.
  void delete_all();
};
