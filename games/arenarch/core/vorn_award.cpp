// The player's award for a battle or a tournament.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/format.h"
#include "runtime/rng.h"

namespace {
struct T_AWARD_ROW {
  int32_t openings[5];  // places 1, 2, 3, 4, other
  int32_t money[5];     // money index by the same places
  int32_t green_rolls, red_rolls;
};

// Opening, money and the two star rolls by match kind.
T_AWARD_ROW award_row(int32_t kind) {
  switch (kind) {
    case VORN_MATCH_BRACKET: return {{0, 3, 4, 5, 6}, {0, 1, 2, 3, 3}, 1, 1};
    case VORN_MATCH_CHALLENGED:
    case VORN_MATCH_CHALLENGE:
    case VORN_MATCH_CHAMPION: return {{0, 6, 6, 6, 6}, {0, 3, 3, 3, 3}, 1, 1};
    case VORN_MATCH_TOURNAMENT: return {{7, 8, 9, 10, 10}, {0, 1, 2, 3, 3}, 2, 2};
    case VORN_MATCH_EQUAL_FOOTING: return {{0, 1, 2, 6, 6}, {0, 1, 2, 3, 3}, 2, 2};
    case VORN_MATCH_BERSERKER:
    case VORN_MATCH_ENDURANCE: return {{0, 1, 2, 6, 6}, {0, 1, 2, 3, 3}, 1, 3};
    default: return {{0, 1, 2, 6, 6}, {0, 1, 2, 3, 3}, 3, 1};
  }
}

// The chances A (Green) and B (Red) from the star base S.
void star_chances(int32_t kind, int64_t s, int64_t* a, int64_t* b) {
  switch (kind) {
    case VORN_MATCH_EQUAL_FOOTING: *a = s - 200, *b = s - 400; break;
    case VORN_MATCH_BERSERKER:
    case VORN_MATCH_ENDURANCE: *a = 2 * s / 3, *b = s - 200; break;
    case VORN_MATCH_BRACKET: *a = 2 * s / 3, *b = s - 400; break;
    case VORN_MATCH_CHALLENGED:
    case VORN_MATCH_CHALLENGE:
    case VORN_MATCH_CHAMPION: *a = 2 * s / 3, *b = s / 2; break;
    case VORN_MATCH_TOURNAMENT: *a = 3 * s / 4, *b = s / 2; break;
    default: *a = s, *b = s - 600; break;
  }
}

int32_t roll_stars(int32_t rolls, int64_t chance) {
  int32_t stars = 0;
  for (int32_t i = 0; i < rolls; ++i) {
    if (rng_range(1, 1000) <= chance) {
      ++stars;
      chance /= 4;
    }
  }
  return stars;
}

// Appends to the award sentence, never past its end.
void append(char* text, const char* fmt, const char* a = "", const char* b = "", const char* c = "",
            const char* d = "") {
  const size_t used = std::strlen(text);
  if (used + 1 >= VORN_AWARD_TEXT_BYTES) return;
  std::snprintf(text + used, VORN_AWARD_TEXT_BYTES - used, fmt, a, b, c, d);
}

const char* article(const char* name) { return format_starts_with_vowel(name) ? " with an " : " with a "; }

// format_thousands and format_number_words share one buffer: copy out.
void copy_text(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text); }

// The tribute of the spectators present who do not dislike the player (the
// player's fans give more); marks the award when any of them pays.
int64_t tally_tribute(T_VORN_AWARD& award, const T_VORN_STATE& st) {
  int64_t sum = 0;
  for (const T_VORN_SPECTATOR& s : st.spectators) {
    if (s.present == 0 || s.disliked_fighter == 0) continue;
    sum += s.favourite_fighter == 0 ? s.excitement / 40 + 1 : s.excitement / 60 + 1;
    award.tribute_paid = 1;
  }
  return sum;
}

// The opening, the money and the stars of the place: the Green and Red
// rolls, Gold for a won championship or tournament.
void award_place(T_VORN_AWARD& award, const T_VORN_MATCH& match, int32_t kind, int32_t place, int64_t starguided,
                 int32_t player_rank) {
  const int64_t s =
      ((1000 - 1000 * int64_t{place}) / std::max(match.fighters - 1, 1) + 1000) * (starguided + 5) * 2 / 10;
  const T_AWARD_ROW row = award_row(kind);
  const int32_t slot = place >= 1 && place <= 4 ? place - 1 : 4;
  award.opening = row.openings[slot];
  award.money = match.money[row.money[slot]];
  int64_t a, b;
  star_chances(kind, s, &a, &b);
  award.stars[VORN_STAR_GREEN] += roll_stars(row.green_rolls, a);
  award.stars[VORN_STAR_RED] += roll_stars(row.red_rolls, b);

  if (kind == VORN_MATCH_CHAMPION && place == 1)
    award.stars[VORN_STAR_GOLD] += player_rank == VORN_RANK_CHAMPION ? 20 : 1;
  if (kind == VORN_MATCH_TOURNAMENT && place == 1) award.stars[VORN_STAR_GOLD] += 1;
}

// The player's share of the tribute and the change of popularity; a
// tournament pays neither.
void share_tribute(T_VORN_AWARD& award, bool tournament, int32_t place, int32_t fighters, int64_t tribute_sum) {
  if (tournament) {
    award.tribute = 0;
    award.tribute_paid = 0;
    award.popularity_delta = 0;
    return;
  }
  if (place == 1) award.popularity_delta += 1;
  if (place == fighters) award.popularity_delta -= 1;
  int64_t share = tribute_sum;
  if (place == 2 || place == 3) share = tribute_sum * 50 / 100;
  else if (place >= 4 && place <= 8) share = tribute_sum * 25 / 100;
  else if (place != 1) share = tribute_sum * 25 / 200;
  award.tribute = static_cast<int32_t>(std::min<int64_t>(share, INT32_MAX));
}

// A won battle of more than 15 fighters (not Equal Footing) gives the
// player's weapon its one Blue Star; true when it did now.
bool mark_weapon_blue_star(T_VORN_WEAPON& weapon, int32_t kind, int32_t place, int32_t fighters) {
  if (place != 1 || fighters <= 15 || kind == VORN_MATCH_EQUAL_FOOTING || weapon.blue_star != 0) return false;
  weapon.blue_star = 1;
  return true;
}

// The stars of a battle outside a tournament: Blue with the weapon's mark,
// Purple, Brown, Cyan and White.
void award_battle_stars(T_VORN_AWARD& award, T_VORN_STATE& st, const T_VORN_FIGHTER& player, int32_t kind,
                        int32_t place, int32_t fighters, int64_t starguided) {
  int32_t* stars = award.stars;
  if (mark_weapon_blue_star(st.battle.roster[0].weapon, kind, place, fighters)) stars[VORN_STAR_BLUE] += 1;
  stars[VORN_STAR_PURPLE] += player.one_hit_finishes;
  if (player.place == fighters && fighters > 7) stars[VORN_STAR_BROWN] += 1;
  if (player.one_hit_finished != 0) stars[VORN_STAR_BROWN] += 1;
  if (player.state == VORN_STANDING) {
    const int32_t statuses = (player.poison > 0) + (player.burn_turns > 0) + (player.blind > 0) + (player.slowed > 0);
    if (statuses == 1) stars[VORN_STAR_CYAN] += rng_range(1, 1000) <= (starguided * 5 + 10) * 2 ? 2 : 1;
    else if (statuses >= 2) stars[VORN_STAR_CYAN] += 2;
  }
  if ((int64_t{st.block.wins} + st.block.losses) % 365 == 364) stars[VORN_STAR_WHITE] += 1;
}

// The award sentence: the opening, the prizes, the stars, the money and
// the tribute.
void write_sentence(T_VORN_AWARD& award, const T_VORN_MATCH& match) {
  char* sentence = award.sentence;
  sentence[0] = '\0';
  append(sentence, "%s", VORN_AWARD_OPENINGS[award.opening]);
  bool listed = false;
  char words[64], number[32];
  if (award.won_weapon) {
    char name[128];
    copy_text(name, sizeof name, match.prize_weapon.format_name(false));
    append(sentence, "%s%s", article(name), name);
    listed = true;
  }
  if (award.won_enhancer) {
    char name[128];
    copy_text(name, sizeof name, match.prize_enhancer.format_name());
    append(sentence, "%s%s", article(name), name);
    listed = true;
  }
  if (award.won_ingots) {
    copy_text(words, sizeof words, format_number_words(match.ingot_count));
    const char* material = VORN_MATERIALS[std::clamp(match.ingot_material, 0, VORN_MATERIAL_COUNT - 1)].name;
    append(sentence, " with %s %s Ingot%s", words, material, match.ingot_count == 1 ? "" : "s");
    listed = true;
  }
  for (int32_t c = 0; c < VORN_STAR_COUNT; ++c) {
    if (award.stars[c] == 0) continue;
    if (listed) append(sentence, ",");
    else if (award.opening != 6 && award.opening != 10) append(sentence, " with");
    copy_text(words, sizeof words, format_number_words(award.stars[c]));
    append(sentence, " %s %s Star%s", words, VORN_STARS[c].colour, award.stars[c] == 1 ? "" : "s");
    listed = true;
  }
  if (listed) append(sentence, " and");
  copy_text(number, sizeof number, format_thousands(award.money));
  append(sentence, " %s credit%s.", number, award.money == 1 ? "" : "s");
  if (award.tribute != 0) {
    copy_text(number, sizeof number, format_thousands(award.tribute));
    append(sentence, " You also receive %s credit%s in audience tribute.", number, award.tribute == 1 ? "" : "s");
  }
}
}  // namespace

void T_VORN_AWARD::reset() { *this = T_VORN_AWARD{}; }

void T_VORN_AWARD::compute(const T_VORN_MATCH& match, const T_VORN_FIGHTER* roster, int32_t place) {
  T_VORN_STATE& st = vorn();
  const int32_t kind = std::clamp(match.kind, 0, VORN_MATCH_KIND_COUNT - 1);
  const bool tournament = kind == VORN_MATCH_TOURNAMENT;
  const int32_t f = match.fighters;
  const int64_t starguided = st.player.traits[VORN_TRAIT_STARGUIDED];

  const int64_t tribute_sum = tally_tribute(*this, st);
  award_place(*this, match, kind, place, starguided, st.player.rank);
  share_tribute(*this, tournament, place, f, tribute_sum);

  won_weapon = match.weapon_place != 0 && match.weapon_place == place;
  won_enhancer = match.enhancer_place != 0 && match.enhancer_place == place;
  won_ingots = match.ingot_place != 0 && match.ingot_place == place;

  if (!tournament) award_battle_stars(*this, st, roster[0], kind, place, f, starguided);
  for (int32_t c = 0; c < VORN_STAR_COUNT; ++c)
    if (stars[c] != 0) won_stars = 1;

  write_sentence(*this, match);
}
