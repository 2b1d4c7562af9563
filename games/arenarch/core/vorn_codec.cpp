// Records to bytes and back, and the payload's write and read steps.
#include "games/arenarch/core/vorn_codec.h"

#include <cstring>
#include <memory>

#include "games/arenarch/core/vorn_state.h"

namespace {

// The order of these fields is the file layout: twelve i32 values and four bytes, 52 bytes in all.
// get_weapon must read the same order; a field moved in only one of the two shifts what is read
// after it.
void put_weapon(T_VORN_PACK& o, const T_VORN_WEAPON& w) {
  for (int32_t v : {w.weapon_class, w.condition, w.type, w.material, w.enhancer, w.grip, w.days_left, w.damage,
                    w.accuracy, w.speed, w.wear_rate, w.price})
    o.put_i32(v);
  o.put_u8(w.enhanced);
  o.put_u8(w.permanent);
  o.put_u8(w.blue_star);
  o.put_u8(w.pad);
}

void get_weapon(T_VORN_UNPACK& i, T_VORN_WEAPON& w) {
  // Pointers, because the loop has to write into the fields; a list of values would only fill
  // copies.
  for (int32_t* v : {&w.weapon_class, &w.condition, &w.type, &w.material, &w.enhancer, &w.grip, &w.days_left, &w.damage,
                     &w.accuracy, &w.speed, &w.wear_rate, &w.price})
    *v = i.get_i32();
  w.enhanced = i.get_u8();
  w.permanent = i.get_u8();
  w.blue_star = i.get_u8();
  // The padding byte is carried too, which keeps the reader in step with the writer.
  w.pad = i.get_u8();
}

// Three i32 values, 12 bytes, in the order get_enhancer reads them.
void put_enhancer(T_VORN_PACK& o, const T_VORN_ENHANCER& e) {
  o.put_i32(e.type);
  o.put_i32(e.duration);
  o.put_i32(e.price);
}

void get_enhancer(T_VORN_UNPACK& i, T_VORN_ENHANCER& e) {
  e.type = i.get_i32();
  e.duration = i.get_i32();
  e.price = i.get_i32();
}

// The fighter's i32 fields from HP to one-hit finishes, in file order.
template <typename F, typename P>
void for_fighter_ints(F& f, P each) {
  // One list serves both directions: F is deduced as const when writing and as plain when reading,
  // and auto* follows it. Writer and reader therefore cannot disagree on the order. The 27 fields
  // take 108 bytes, so adding one changes the size of each fighter record, and VORN_FIGHTER_BYTES
  // with it.
  for (auto* v : {&f.hp,
                  &f.base_hp,
                  &f.max_hp,
                  &f.shield,
                  &f.weapon_index,
                  &f.popularity,
                  &f.rank,
                  &f.reserved[0],
                  &f.reserved[1],
                  &f.damage_dealt,
                  &f.turns,
                  &f.place,
                  &f.damage_rate,
                  &f.target,
                  &f.cell_x,
                  &f.cell_y,
                  &f.state,
                  &f.tournament_entry,
                  &f.reel_speed,
                  &f.slowed,
                  &f.poison,
                  &f.burn_turns,
                  &f.burn_damage,
                  &f.blind,
                  &f.turns_to_miss,
                  &f.miss_reason,
                  &f.one_hit_finishes})
    each(*v);
}

// Writes one fighter at a fixed length. The name goes out as its full VORN_NAME_BYTES, not up to
// its end, so a short name takes as much room as a long one.
void put_fighter(T_VORN_PACK& o, const T_VORN_FIGHTER& f) {
  for (int32_t v : f.stats) o.put_i32(v);
  for (int32_t v : f.traits) o.put_i32(v);
  for_fighter_ints(f, [&](const int32_t& v) { o.put_i32(v); });
  o.put_f32(f.gauge);
  o.put_f32(f.gauge_length);
  o.put_u8(f.two_handed);
  o.put_u8(f.shield_broken);
  o.put_u8(f.one_hit_finished);
  o.put_u8(f.pad);
  o.put_colour(f.fg);
  o.put_colour(f.bg);
  put_weapon(o, f.weapon);
  o.put_bytes(f.name, VORN_NAME_BYTES);
}

// Mirrors put_fighter step by step. Only the i32 run shares its list with the writer; the stats,
// gauges, flags, colours, weapon and name have to be kept in the same order by hand.
void get_fighter(T_VORN_UNPACK& i, T_VORN_FIGHTER& f) {
  for (int32_t& v : f.stats) v = i.get_i32();
  for (int32_t& v : f.traits) v = i.get_i32();
  for_fighter_ints(f, [&](int32_t& v) { v = i.get_i32(); });
  f.gauge = i.get_f32();
  f.gauge_length = i.get_f32();
  f.two_handed = i.get_u8();
  f.shield_broken = i.get_u8();
  f.one_hit_finished = i.get_u8();
  f.pad = i.get_u8();
  f.fg = i.get_colour();
  f.bg = i.get_colour();
  get_weapon(i, f.weapon);
  i.get_bytes(f.name, VORN_NAME_BYTES);
}

// The opponent and both prizes are written for each kind of match, used or not, so match records
// all have one size and the block can have a fixed length.
void put_match(T_VORN_PACK& o, const T_VORN_MATCH& m) {
  o.put_i32(m.kind);
  o.put_i32(m.fighters);
  o.put_i32(m.rounds);
  put_fighter(o, m.opponent);
  put_weapon(o, m.prize_weapon);
  put_enhancer(o, m.prize_enhancer);
  for (int32_t v : {m.ingot_material, m.weapon_place, m.enhancer_place, m.ingot_place, m.ingot_count, m.money[0],
                    m.money[1], m.money[2], m.money[3], m.group_size, m.eliminated_per_group, m.final_size})
    o.put_i32(v);
  // With the seed and counter saved, vorn_accept_offer and vorn_battle_setup can start the match's
  // stream from the same point after a load.
  o.put_u32(m.roster_seed);
  o.put_u32(m.roster_counter);
}

void get_match(T_VORN_UNPACK& i, T_VORN_MATCH& m) {
  m.kind = i.get_i32();
  m.fighters = i.get_i32();
  m.rounds = i.get_i32();
  get_fighter(i, m.opponent);
  get_weapon(i, m.prize_weapon);
  get_enhancer(i, m.prize_enhancer);
  // The same twelve fields in the same order as in put_match, with the four money entries spelled
  // out in both.
  for (int32_t* v : {&m.ingot_material, &m.weapon_place, &m.enhancer_place, &m.ingot_place, &m.ingot_count, &m.money[0],
                     &m.money[1], &m.money[2], &m.money[3], &m.group_size, &m.eliminated_per_group, &m.final_size})
    *v = i.get_i32();
  m.roster_seed = i.get_u32();
  m.roster_counter = i.get_u32();
}

template <typename T, typename P>
void for_tournament_arrays(T& t, P each) {
  // Goes array by array, not entrant by entrant: the whole of eliminated comes first, then the
  // whole of day_points, and so on. The list compiles only while the six arrays have the same type
  // and length.
  for (auto* a : {&t.eliminated, &t.day_points, &t.total_points, &t.marker, &t.day_wins, &t.damage})
    for (auto& v : *a) each(v);
}

// Arrays and roster are written whole, whatever field_size says, so a small tournament takes as
// many bytes as a full one.
void put_tournament(T_VORN_PACK& o, const T_VORN_TOURNAMENT& t) {
  for (int32_t v : {t.day, t.last_day, t.field_size, t.remaining}) o.put_i32(v);
  for_tournament_arrays(t, [&](const int32_t& v) { o.put_i32(v); });
  for (const T_VORN_FIGHTER& f : t.roster) put_fighter(o, f);
}

void get_tournament(T_VORN_UNPACK& i, T_VORN_TOURNAMENT& t) {
  for (int32_t* v : {&t.day, &t.last_day, &t.field_size, &t.remaining}) *v = i.get_i32();
  for_tournament_arrays(t, [&](int32_t& v) { v = i.get_i32(); });
  for (T_VORN_FIGHTER& f : t.roster) get_fighter(i, f);
}

// The block's i32 fields from the day to the champion day, in file order.
template <typename B, typename P>
void for_block_counters(B& b, P each) {
  // As with the fighter's list, one order serves writing and reading. Twenty fields make 80 bytes;
  // an insertion moves everything after it in the block.
  for (auto* v : {&b.day,
                  &b.money,
                  &b.wins,
                  &b.losses,
                  &b.knockouts_dealt,
                  &b.kills,
                  &b.times_knocked_out,
                  &b.times_out_otherwise,
                  &b.winnings,
                  &b.weapons_won,
                  &b.enhancers_won,
                  &b.ingots_won,
                  &b.stars_won,
                  &b.damage_dealt,
                  &b.damage_taken,
                  &b.reserved,
                  &b.days_to_tournament,
                  &b.challenge_cooldown,
                  &b.challenge_level,
                  &b.champion_day})
    each(*v);
}

// A list's count and records, each a step of its own.
template <typename T, size_t N>
int32_t write_list(const std::vector<T>& list, int32_t count_step, T_VORN_WIRE_OUT out,
                   void (*put)(T_VORN_PACK&, const T&)) {
  // The buffer has the size of one record and also serves for the count, which uses its first 4
  // bytes.
  uint8_t bytes[N];
  T_VORN_PACK o{bytes};
  o.put_i32(int32_t(list.size()));
  // A failed count returns count_step and a failed record count_step + 1, whichever record it was.
  // Each list therefore needs two step codes in a row, and neither may be 0, since 0 means
  // success.
  if (out.write(out.ctx, bytes, 4) != 1) return count_step;
  for (const T& item : list) {
    // A new packer for each item starts again at the front of the buffer.
    T_VORN_PACK r{bytes};
    put(r, item);
    if (out.write(out.ctx, bytes, N) != 1) return count_step + 1;
  }
  return 0;
}

// Replaces the list's contents with the records read, and returns the same kind of codes as
// write_list. After a failure the records appended so far remain in the list.
template <typename T, size_t N>
int32_t read_list(std::vector<T>& list, int32_t count_step, T_VORN_WIRE_IN& in, void (*get)(T_VORN_UNPACK&, T&)) {
  list.clear();
  uint8_t bytes[N];
  if (in.take(bytes, 4) != 1) return count_step;
  T_VORN_UNPACK c{bytes};
  // With 52-byte records and 100 bytes left, a count of 3 is refused, as the third would start at
  // 104. A count of 2 passes, since the second starts at 52, and then fails as a record because it
  // is cut short. The product is taken in 64 bits so that a huge count cannot overflow it.
  const int32_t count = c.get_i32();
  // Never reserve by a count read from the file: refuse a count whose last
  // record would start past the bytes that are left (a record cut short is
  // the record's step), then append record by record.
  if (count < 0 || (count > 0 && int64_t(count - 1) * int64_t(N) >= in.left)) return count_step;
  for (int32_t k = 0; k < count; ++k) {
    if (in.take(bytes, N) != 1) return count_step + 1;
    T_VORN_UNPACK r{bytes};
    T item;
    get(r, item);
    list.push_back(item);
  }
  return 0;
}

T_VORN_SAVE_RESULT failed(int32_t kind, int32_t code) { return {false, kind, code}; }

// The f32 of a time total; totals past the f32 range stay at its top.
float time_f32(double t) {
  // Converting a double beyond the range of float is undefined in C++, so the limit is applied
  // before the cast: 1e39 becomes the largest finite float. A NaN fails both comparisons and stays
  // a NaN. Inside the range, precision is still lost: 16777217 becomes 16777216.
  constexpr double top = 3.4028234663852886e38;
  return t > top ? float(top) : t < -top ? float(-top) : float(t);
}

}  // namespace

// The array size in the parameter is only a note to the reader, as C++ passes a pointer. The
// caller must provide the full VORN_WEAPON_BYTES.
void vorn_encode_weapon(const T_VORN_WEAPON& w, uint8_t out[VORN_WEAPON_BYTES]) {
  T_VORN_PACK o{out};
  put_weapon(o, w);
}
void vorn_encode_enhancer(const T_VORN_ENHANCER& e, uint8_t out[VORN_ENHANCER_BYTES]) {
  T_VORN_PACK o{out};
  put_enhancer(o, e);
}
void vorn_encode_fighter(const T_VORN_FIGHTER& f, uint8_t out[VORN_FIGHTER_BYTES]) {
  T_VORN_PACK o{out};
  put_fighter(o, f);
}
void vorn_decode_fighter(const uint8_t in[VORN_FIGHTER_BYTES], T_VORN_FIGHTER& f) {
  T_VORN_UNPACK i{in};
  get_fighter(i, f);
}

// Fills out, which must hold VORN_GAME_BLOCK_BYTES, in the order vorn_decode_block reads. Nothing
// in the block varies in length; the lists that do are written apart from it by
// vorn_encode_payload.
void vorn_encode_block(const T_VORN_GAME_BLOCK& b, uint8_t* out) {
  T_VORN_PACK o{out};
  o.put_i32(b.version);
  for (int32_t v : b.ingots) o.put_i32(v);
  for (int32_t v : b.store_ingots) o.put_i32(v);
  for (int32_t v : b.stars) o.put_i32(v);
  for_block_counters(b, [&](const int32_t& v) { o.put_i32(v); });
  o.put_f32(time_f32(b.play_seconds));
  o.put_f32(time_f32(b.battle_seconds));
  o.put_u8(b.tournament_running);
  for (uint8_t v : b.pad) o.put_u8(v);
  for (const T_VORN_MATCH& m : b.offers) put_match(o, m);
  put_match(o, b.current_match);
  put_match(o, b.tournament_match);
  put_tournament(o, b.tournament);
}

// Reads without a length check of its own, so the caller must have the complete block in memory,
// as vorn_decode_payload does by taking it in one piece first.
void vorn_decode_block(const uint8_t* in, T_VORN_GAME_BLOCK& b) {
  T_VORN_UNPACK i{in};
  b.version = i.get_i32();
  for (int32_t& v : b.ingots) v = i.get_i32();
  for (int32_t& v : b.store_ingots) v = i.get_i32();
  for (int32_t& v : b.stars) v = i.get_i32();
  for_block_counters(b, [&](int32_t& v) { v = i.get_i32(); });
  b.play_seconds = i.get_f32();
  b.battle_seconds = i.get_f32();
  b.tournament_running = i.get_u8();
  for (uint8_t& v : b.pad) v = i.get_u8();
  for (T_VORN_MATCH& m : b.offers) get_match(i, m);
  get_match(i, b.current_match);
  get_match(i, b.tournament_match);
  get_tournament(i, b.tournament);
}

// Writes the payload as a series of small steps and returns 0, or the code of the first step that
// failed. What was written before the failure is not taken back. The order is head, version,
// player, block and six lists, and vorn_decode_payload depends on it.
int32_t vorn_encode_payload(const T_GLYX_SAVE_HEAD& head, const T_VORN_FIGHTER& player, const T_VORN_GAME_BLOCK& block,
                            const T_VORN_HOLDINGS& holdings, T_VORN_WIRE_OUT out) {
  auto head_bytes = std::make_unique<uint8_t[]>(SAVE_HEAD_BYTES);
  head.encode(head_bytes.get());
  const uint8_t* h = head_bytes.get();
  if (out.write(out.ctx, h, SAVE_MAGIC_BYTES) != 1) return VORN_SAVE_STEP_MAGIC;
  if (out.write(out.ctx, h + SAVE_MAGIC_BYTES, SAVE_LABEL_BYTES) != 1) return VORN_SAVE_STEP_LABEL;
  const uint8_t* cell = h + SAVE_MAGIC_BYTES + SAVE_LABEL_BYTES;
  // Each preview cell goes out as one byte for the character, 16 for the foreground and 16 for the
  // background, taken at offsets 0, 1 and 17 of the encoded cell.
  for (int32_t c = 0; c < SAVE_PREVIEW_CELLS; ++c, cell += SAVE_CELL_BYTES) {
    if (out.write(out.ctx, cell, 1) != 1) return VORN_SAVE_STEP_CELL_CHAR;
    if (out.write(out.ctx, cell + 1, 16) != 1) return VORN_SAVE_STEP_CELL_FG;
    if (out.write(out.ctx, cell + 17, 16) != 1) return VORN_SAVE_STEP_CELL_BG;
  }
  uint8_t small[VORN_FIGHTER_BYTES];
  T_VORN_PACK v{small};
  // The version goes out ahead of the player as well as inside the block, so a reader can refuse a
  // file before it decodes a fighter.
  v.put_i32(block.version);
  if (out.write(out.ctx, small, 4) != 1) return VORN_SAVE_STEP_VERSION;
  vorn_encode_fighter(player, small);
  if (out.write(out.ctx, small, VORN_FIGHTER_BYTES) != 1) return VORN_SAVE_STEP_PLAYER;
  auto block_bytes = std::make_unique<uint8_t[]>(VORN_GAME_BLOCK_BYTES);
  vorn_encode_block(block, block_bytes.get());
  if (out.write(out.ctx, block_bytes.get(), VORN_GAME_BLOCK_BYTES) != 1) return VORN_SAVE_STEP_BLOCK;
  int32_t step = 0;
  // The || chain runs from left to right and stops at the first nonzero step, so the lists are
  // written in this order and none is started after a failure.
  if ((step =
           write_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(holdings.weapons, VORN_SAVE_STEP_WEAPONS, out, put_weapon)) ||
      (step = write_list<T_VORN_ENHANCER, VORN_ENHANCER_BYTES>(holdings.enhancers, VORN_SAVE_STEP_ENHANCERS, out,
                                                               put_enhancer)) ||
      (step = write_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(holdings.cheap, VORN_SAVE_STEP_CHEAP, out, put_weapon)) ||
      (step =
           write_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(holdings.standard, VORN_SAVE_STEP_STANDARD, out, put_weapon)) ||
      (step = write_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(holdings.rare, VORN_SAVE_STEP_RARE, out, put_weapon)) ||
      (step = write_list<T_VORN_ENHANCER, VORN_ENHANCER_BYTES>(holdings.store_enhancers, VORN_SAVE_STEP_STORE_ENHANCERS,
                                                               out, put_enhancer)))
    return step;
  return 0;
}

// Decodes into the caller's career and leaves the live state alone; vorn_commit_career makes the
// change. On failure the career may be partly filled. The result tells a short read, with its
// step, from a wrong magic or version.
T_VORN_SAVE_RESULT vorn_decode_payload(T_VORN_WIRE_IN& in, T_VORN_CAREER& career) {
  static const char magic[SAVE_MAGIC_BYTES] = {'V', 'O', 'R', 'N'};
  uint8_t m[SAVE_MAGIC_BYTES];
  if (in.take(m, SAVE_MAGIC_BYTES) != 1) return failed(VORN_LOAD_ERR_READ, VORN_LOAD_STEP_MAGIC);
  // The code of a magic error is the position of the first wrong byte: a file starting with V, O,
  // X gives 2.
  for (int32_t k = 0; k < SAVE_MAGIC_BYTES; ++k)
    if (m[k] != uint8_t(magic[k])) return failed(VORN_LOAD_ERR_MAGIC, k);
  {
    // The label and preview play no part in the career, but their bytes must be taken so that the
    // next read starts at the version.
    auto skip = std::make_unique<uint8_t[]>(SAVE_HEAD_BYTES - SAVE_MAGIC_BYTES);
    if (in.take(skip.get(), SAVE_HEAD_BYTES - SAVE_MAGIC_BYTES) != 1)
      return failed(VORN_LOAD_ERR_READ, VORN_LOAD_STEP_HEAD);
  }
  uint8_t small[VORN_FIGHTER_BYTES];
  if (in.take(small, 4) != 1) return failed(VORN_LOAD_ERR_READ, VORN_LOAD_STEP_VERSION);
  T_VORN_UNPACK v{small};
  const int32_t version = v.get_i32();
  // Checked before the player is read, because the fixed record sizes below hold only for this
  // version. The error code is the version found.
  if (version != VORN_SAVE_VERSION) return failed(VORN_LOAD_ERR_VERSION, version);
  if (in.take(small, VORN_FIGHTER_BYTES) != 1) return failed(VORN_LOAD_ERR_READ, VORN_LOAD_STEP_PLAYER);
  vorn_decode_fighter(small, career.player);
  auto block_bytes = std::make_unique<uint8_t[]>(VORN_GAME_BLOCK_BYTES);
  if (in.take(block_bytes.get(), VORN_GAME_BLOCK_BYTES) != 1) return failed(VORN_LOAD_ERR_READ, VORN_LOAD_STEP_BLOCK);
  vorn_decode_block(block_bytes.get(), career.block);
  // The block carries its own copy of the version, which has to match too, even though the first
  // one passed.
  if (career.block.version != VORN_SAVE_VERSION) return failed(VORN_LOAD_ERR_VERSION, career.block.version);
  T_VORN_HOLDINGS& h = career.holdings;
  int32_t step = 0;
  // The lists carry no tag of their own, so only this order, the same as in vorn_encode_payload,
  // tells the three stores' weapons apart.
  if ((step = read_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(h.weapons, VORN_LOAD_STEP_WEAPONS, in, get_weapon)) ||
      (step =
           read_list<T_VORN_ENHANCER, VORN_ENHANCER_BYTES>(h.enhancers, VORN_LOAD_STEP_ENHANCERS, in, get_enhancer)) ||
      (step = read_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(h.cheap, VORN_LOAD_STEP_CHEAP, in, get_weapon)) ||
      (step = read_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(h.standard, VORN_LOAD_STEP_STANDARD, in, get_weapon)) ||
      (step = read_list<T_VORN_WEAPON, VORN_WEAPON_BYTES>(h.rare, VORN_LOAD_STEP_RARE, in, get_weapon)) ||
      (step = read_list<T_VORN_ENHANCER, VORN_ENHANCER_BYTES>(h.store_enhancers, VORN_LOAD_STEP_STORE_ENHANCERS, in,
                                                              get_enhancer)))
    return failed(VORN_LOAD_ERR_READ, step);
  return {true, VORN_SAVE_OK, 0};
}

// Call it only after vorn_decode_payload has succeeded, since nothing is checked here. The player
// and block are copied but the holdings are moved, so the career's lists should not be used
// afterwards.
void vorn_commit_career(T_VORN_CAREER& career) {
  T_VORN_STATE& s = vorn();
  s.player = career.player;
  s.block = career.block;
  s.holdings = std::move(career.holdings);
}
