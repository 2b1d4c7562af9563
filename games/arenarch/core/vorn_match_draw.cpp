// An offer as the combat board shows it: its title and its panel.
#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/format.h"

namespace {
const ALLEGRO_COLOR PLACE = GRID_LIGHT_GREEN;
const ALLEGRO_COLOR CONSOLATION = GRID_LIGHT_MAGENTA;
const ALLEGRO_COLOR PRIZE = colour_from_rgb_bytes(255, 224, 0);
const ALLEGRO_COLOR WEAPON = GRID_LIGHT_CYAN;

// The clamp keeps a rank outside 0..5, such as one from a damaged save, from reading past the name
// table.
const char* rank_name(int32_t rank) { return VORN_RANK_NAMES[std::clamp(rank, 0, VORN_RANK_COUNT - 1)]; }

void print(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg,
           int32_t align = GRID_ALIGN_LEFT) {
  grid_print(grid, x, y, text, fg, GRID_BLACK, align);
}

// "n cr", "n cr + item" for the item a place wins.
void prize_text(const T_VORN_MATCH& m, int32_t place, int32_t money, const char* weapon_word, char* out, size_t size) {
  // The money text is copied before an item name is formatted, so the line does not depend on how
  // long the formatter's own text stays valid.
  char cr[32];
  std::snprintf(cr, sizeof cr, "%s", format_thousands(money));
  // Place 0 stands for consolation here, but it is also the value of an item that was not awarded.
  // Without the first test, each consolation line would show an item nobody can win.
  if (place != 0 && m.weapon_place == place) {
    char name[128];
    // The caller's word replaces the full name where that would be too long or is already on the
    // panel. It applies to weapons alone; enhancers and ingots are written in full.
    if (weapon_word != nullptr) std::snprintf(name, sizeof name, "%s", weapon_word);
    else std::snprintf(name, sizeof name, "%s", m.prize_weapon.format_name(false));
    std::snprintf(out, size, "%s cr + %s", cr, name);
  } else if (place != 0 && m.enhancer_place == place) {
    char name[128];
    std::snprintf(name, sizeof name, "%s", m.prize_enhancer.format_name());
    std::snprintf(out, size, "%s cr + %s", cr, name);
  } else if (place != 0 && m.ingot_place == place) {
    const char* material = VORN_MATERIALS[std::clamp(m.ingot_material, 0, VORN_MATERIAL_COUNT - 1)].name;
    // The plural follows the count: 1 gives "Ingot", 3 gives "Ingots".
    std::snprintf(out, size, "%s cr + %dx %s Ingot%s", cr, m.ingot_count, material, m.ingot_count == 1 ? "" : "s");
  } else {
    std::snprintf(out, size, "%s cr", cr);
  }
}

void description(const T_VORN_MATCH& m, char* out, size_t size) {
  // The tournament text depends on the player's present rank, not on anything stored in the match,
  // so the same match reads differently after a promotion. The clamp to 0..4 keeps the index
  // inside VORN_TOURNAMENT_DAYS, and a Champion gets the text for rank 4.
  const int32_t rank = std::clamp(vorn().player.rank, 0, VORN_TOURNAMENT_RANKS - 1);
  switch (m.kind) {
    case VORN_MATCH_FREE_FOR_ALL:
      std::snprintf(out, size,
                    "This Free-for-All match will consist of %d registered combatants. Be the last one standing to "
                    "win!",
                    m.fighters);
      break;
    case VORN_MATCH_BATTLE_ROYALE:
      std::snprintf(out, size,
                    "This Battle Royale will feature %d registered combatants in an all-out brawl to the end. Be the "
                    "last one standing to win!",
                    m.fighters);
      break;
    case VORN_MATCH_BRACKET:
      // The number moving on is worked out from the group: groups of 4 that lose 1 fighter send 3
      // to the next tier.
      std::snprintf(out, size,
                    "This is a %d-Tier Bracket match being held for %d registered combatants. %d fighters face off in "
                    "each tier with %d moving on to the next and an ultimate showdown with the final %d. Prizes are "
                    "awarded based on the number of tiers survived!",
                    m.rounds, m.fighters, m.group_size, m.group_size - m.eliminated_per_group, m.final_size);
      break;
    case VORN_MATCH_BERSERKER:
      std::snprintf(out, size,
                    "This is a %d-Round Berserker match scheduled for %d registered combatants. The amount of damage "
                    "you inflict directly converts to points, thus whoever deals the most damage over the course of "
                    "the match will be declared the winner!",
                    m.rounds, m.fighters);
      break;
    case VORN_MATCH_ENDURANCE:
      std::snprintf(out, size,
                    "This is a %d-Round Endurance match scheduled for %d registered combatants. You earn points from "
                    "each round for surviving as long as possible. Whoever has the most points at the end is the "
                    "winner!",
                    m.rounds, m.fighters);
      break;
    case VORN_MATCH_EQUAL_FOOTING:
      std::snprintf(out, size,
                    "This Equal Footing match features %d registered combatants. All fighters will temporarily be "
                    "using the weapon listed. Whoever wins the match, also gets to keep the weapon!",
                    m.fighters);
      break;
    case VORN_MATCH_CHALLENGED:
      // Names hold 24 bytes with the terminator, so the precision of 23 prints any full name and
      // stops inside the array even if the terminator is missing.
      std::snprintf(out, size,
                    "It seems %.23s, %s Ranked, is looking to challenge someone to one-on-one combat. These fights "
                    "don't attract much of an audience, so winnings are slim, but it's a good way to keep your skills "
                    "in check!",
                    m.opponent.name, rank_name(m.opponent.rank));
      break;
    case VORN_MATCH_CHALLENGE:
      // This text uses no field of the match, although configure has already generated the
      // opponent; the player is not told who it will be.
      std::snprintf(out, size,
                    "If nothing on the board suits your fancy, you can submit a challenge request. Keep in mind, you "
                    "MUST fight the first person to accept the challenge, even if they're much tougher than you "
                    "are!");
      break;
    case VORN_MATCH_TOURNAMENT:
      // The highest tournament rank has its own wording because the player must win there, while
      // lower ranks ask for reaching the final day. This branch takes no arguments, so the day
      // count and field size do not appear.
      if (rank == 4)
        std::snprintf(out, size,
                      "The Masters Tournament is the final obstacle in your quest to become a Arenarch Champion. "
                      "Unlike most tournaments where you only need to reach the final day, if you wish to become a "
                      "Champion, you MUST win. The grandstands will be packed, the combat will be fierce... do you "
                      "have what it takes?");
      else
        std::snprintf(out, size,
                      "The %ss Tournament is a %d-Day event with %d registered combatants participating. All you have "
                      "to do to increase your rank is make it to the final day without being eliminated, though as "
                      "you might expect, the winnings are exceptional if you come out on top!",
                      rank_name(rank), VORN_TOURNAMENT_DAYS[rank], m.fighters);
      break;
    case VORN_MATCH_CHAMPION:
      std::snprintf(out, size,
                    "It seems you've got the attention of %.23s, one of the deadliest %s-Ranked fighters around. "
                    "You've personally been challenged to one-on-one combat and given this person's popularity, "
                    "expect a crowd if you accept!",
                    m.opponent.name, rank_name(m.opponent.rank));
      break;
    // An unknown kind must still leave a terminated string, since draw_details prints the buffer
    // without checking the kind.
    default: out[0] = '\0'; break;
  }
}
}  // namespace

// Builds the one-line title for the kind and prints it centred on x. Rounds are printed just for
// Bracket, Berserker and Endurance, the kinds for which configure sets them. An unknown kind
// prints an empty string.
void T_VORN_MATCH::draw_title(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) const {
  char text[80];
  switch (kind) {
    case VORN_MATCH_FREE_FOR_ALL: std::snprintf(text, sizeof text, "%d Fighter Free-for-All", fighters); break;
    case VORN_MATCH_BATTLE_ROYALE: std::snprintf(text, sizeof text, "%d Fighter Battle Royale", fighters); break;
    case VORN_MATCH_BRACKET: std::snprintf(text, sizeof text, "%d Fighter %d-Tier Bracket", fighters, rounds); break;
    case VORN_MATCH_BERSERKER:
      std::snprintf(text, sizeof text, "%d Fighter %d-Round Berserker", fighters, rounds);
      break;
    case VORN_MATCH_ENDURANCE:
      std::snprintf(text, sizeof text, "%d Fighter %d-Round Endurance", fighters, rounds);
      break;
    case VORN_MATCH_EQUAL_FOOTING: std::snprintf(text, sizeof text, "%d Fighter Equal Footing", fighters); break;
    case VORN_MATCH_CHALLENGED: std::snprintf(text, sizeof text, "%.23s Challenge", opponent.name); break;
    case VORN_MATCH_CHALLENGE: std::snprintf(text, sizeof text, "Initiate a Challenge"); break;
    case VORN_MATCH_TOURNAMENT:
      // The name comes from the player's current rank, so the title changes when the player is
      // promoted.
      std::snprintf(text, sizeof text, "%ss Tournament", rank_name(vorn().player.rank));
      break;
    case VORN_MATCH_CHAMPION: std::snprintf(text, sizeof text, "%.23s One-on-One", opponent.name); break;
    default: text[0] = '\0'; break;
  }
  print(grid, x, y, text, GRID_WHITE, GRID_ALIGN_CENTRE);
}

// Draws the description from row 32 and the prizes below it at fixed rows. The height of the
// wrapped text is not measured, so longer wording in description needs the prize rows of that kind
// moved down too. Money and items come from the fields configure filled.
void T_VORN_MATCH::draw_details(T_GLYX_TEXTGRID* grid) const {
  char text[1024];
  description(*this, text, sizeof text);
  grid_print_wrapped(grid, 9, 32, 62, text, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);

  char prize[256];
  switch (kind) {
    case VORN_MATCH_FREE_FOR_ALL:
    case VORN_MATCH_BATTLE_ROYALE:
    case VORN_MATCH_BERSERKER:
    case VORN_MATCH_ENDURANCE:
    case VORN_MATCH_EQUAL_FOOTING: {
      const bool equal = kind == VORN_MATCH_EQUAL_FOOTING;
      // The comparison relies on Free-for-All and Battle Royale being the first two match kinds.
      // Their short texts let the prizes start at row 35; the longer point-match texts need row
      // 37.
      int32_t row = kind <= VORN_MATCH_BATTLE_ROYALE ? 35 : (equal ? 36 : 37);
      if (equal) {
        char name[128];
        // The weapon is named in full once here, so the first prize below can say just "Weapon".
        // The prizes move down two rows to make room, from 36 to 38.
        std::snprintf(name, sizeof name, "%s", prize_weapon.format_name(false));
        print(grid, 9, row, "Weapon:", GRID_WHITE);
        print(grid, 17, row, name, WEAPON);
        row += 2;
      }
      print(grid, 9, row, "Prizes:", GRID_WHITE);
      static const char* const PLACES[3] = {"1st", "2nd", "3rd"};
      // The fourth line is the consolation: it uses money[3] and passes place 0, so no item can be
      // attached to it. Its label starts at column 9 because it is too long for the column of the
      // places, and both kinds of label end at column 19.
      for (int32_t i = 0; i < 4; ++i) {
        if (i < 3) print(grid, 17, row + i, PLACES[i], PLACE);
        else print(grid, 9, row + i, "Consolation", CONSOLATION);
        print(grid, 21, row + i, ">", GRID_WHITE);
        prize_text(*this, i < 3 ? i + 1 : 0, money[i], equal ? "Weapon" : nullptr, prize, sizeof prize);
        print(grid, 23, row + i, prize, PRIZE);
      }
      break;
    }
    case VORN_MATCH_BRACKET: {
      char weapon[128];
      // A shorter name than format_name gives: whether it is enhanced, the material and the type.
      // It is built even when no weapon is awarded, which is why both indexes are clamped;
      // prize_text uses it just for the place that wins the weapon.
      std::snprintf(weapon, sizeof weapon, "%s%s %s", prize_weapon.enhanced ? "Enhanced " : "",
                    VORN_MATERIALS[std::clamp(prize_weapon.material, 0, VORN_MATERIAL_COUNT - 1)].name,
                    VORN_WEAPON_TYPES[std::clamp(prize_weapon.type, 0, VORN_WEAPON_TYPE_COUNT - 1)].name);
      // The words are padded to 11 characters so that they end in the same column as
      // "Consolation".
      static const char* const WORDS[3] = {"     Winner", "     Finals", "Semi-Finals"};
      // A bracket of two rounds has no semi-finals, so its third prize is not listed.
      const int32_t places = rounds == 2 ? 2 : 3;
      int32_t row = 37;
      for (int32_t i = 0; i < places; ++i, ++row) {
        print(grid, 9, row, WORDS[i], PLACE);
        print(grid, 21, row, ">", GRID_WHITE);
        prize_text(*this, i + 1, money[i], weapon, prize, sizeof prize);
        print(grid, 23, row, prize, PRIZE);
      }
      // The loop leaves row just below the last place: 39 for two places, 40 for three.
      print(grid, 9, row, "Consolation", CONSOLATION);
      print(grid, 21, row, ">", GRID_WHITE);
      prize_text(*this, 0, money[3], nullptr, prize, sizeof prize);
      print(grid, 23, row, prize, PRIZE);
      break;
    }
    case VORN_MATCH_CHALLENGED:
    case VORN_MATCH_CHALLENGE:
    case VORN_MATCH_CHAMPION:
      // One-on-one matches have two outcomes, so money[1] and money[2] are not shown. Configure
      // rolls no items for these kinds, which leaves a plain sum on both lines. The leading space
      // lines "Win" up with "Loss".
      print(grid, 9, 37, " Win", PLACE);
      print(grid, 14, 37, ">", GRID_WHITE);
      prize_text(*this, 1, money[0], nullptr, prize, sizeof prize);
      print(grid, 16, 37, prize, PRIZE);
      print(grid, 9, 38, "Loss", CONSOLATION);
      print(grid, 14, 38, ">", GRID_WHITE);
      prize_text(*this, 0, money[3], nullptr, prize, sizeof prize);
      print(grid, 16, 38, prize, PRIZE);
      break;
    case VORN_MATCH_TOURNAMENT:
      // The first place alone is spelled out, with the weapon configure rolled for it; the other
      // prizes are covered by the general line below.
      print(grid, 40, 38, "- - - Grand Prize - - -", GRID_WHITE, GRID_ALIGN_CENTRE);
      prize_text(*this, 1, money[0], nullptr, prize, sizeof prize);
      print(grid, 40, 39, prize, GRID_WHITE, GRID_ALIGN_CENTRE);
      print(grid, 40, 41, "Various smaller prizes available for all combatants!", GRID_WHITE, GRID_ALIGN_CENTRE);
      break;
    default: break;
  }
}
