// Message lines of the arena, formatted from the exchange report. Two long
// names and a phrase may pass 80 characters: every line is cut at 80.
#include "games/arenarch/vorn_arena_messages.h"

#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"

namespace {

// Turns an exchange report into text and prints it on the screen's message rows. An exchange gives
// three lines, for the attack, the defence and the damage, each picked by its own message code; a
// code without text gives an empty line, so the other lines keep their rows. End-of-turn events
// give one line each. vorn_print_arena_messages chooses between the two sets, fills a local
// buffer, clears the rows and prints. Names are found in the battle's roster by the indexes in the
// report.
enum { MOVE_KNOCKOUT = 15, MOVE_DECAP, MOVE_SPLATTER, MOVE_IMPALE, FUMBLE_OOPS, FUMBLE_BROKEN, FUMBLE_SLIP };
enum { DEF_SHIELD = 0, DEF_WEAPON, DEF_STAND, DEF_PARRY, DEF_DODGE, DEF_ROLL };

using T_LINE = char[VORN_MESSAGE_BYTES];

// An index outside the roster is pulled to the nearest entry, so the callers get a real fighter to
// name even when the report holds -1.
const T_VORN_FIGHTER& fighter(const T_VORN_BATTLE& b, int32_t index) {
  return b.roster[std::clamp(index, 0, VORN_ROSTER_MAX - 1)];
}

const char* phrase(int32_t move) { return VORN_MOVES[std::clamp(move, 0, VORN_MOVE_COUNT - 1)].phrase; }

// Codes 4 and 6 end in dots and leave the move untold; 5 and 7 name it. The phrase is joined to
// the target's name without a space, so its text has to bring its own.
void attack_line(const T_VORN_EXCHANGE_REPORT& r, const char* actor, const char* target, T_LINE out) {
  switch (r.attack_message) {
    case 0: std::snprintf(out, VORN_MESSAGE_BYTES, "%s misses a turn recovering their weapon...", actor); break;
    case 1: std::snprintf(out, VORN_MESSAGE_BYTES, "%s misses a turn recovering from their attack...", actor); break;
    case 2: std::snprintf(out, VORN_MESSAGE_BYTES, "%s misses a turn trying to get back up...", actor); break;
    case 3: std::snprintf(out, VORN_MESSAGE_BYTES, "%s, select someone to attack!", actor); break;
    case 4: std::snprintf(out, VORN_MESSAGE_BYTES, "%s attacks %s...", actor, target); break;
    case 5: std::snprintf(out, VORN_MESSAGE_BYTES, "%s attacks %s%s", actor, target, phrase(r.move)); break;
    case 6: std::snprintf(out, VORN_MESSAGE_BYTES, "%s counters %s...", actor, target); break;
    case 7: std::snprintf(out, VORN_MESSAGE_BYTES, "%s counters %s%s", actor, target, phrase(r.move)); break;
    default: out[0] = '\0'; break;
  }
}

const char* fumble_text(const T_VORN_EXCHANGE_REPORT& r) {
  switch (r.fumble) {
    case FUMBLE_BROKEN:
      // The same fumble has two texts: infinity_spared tells whether the weapon took wear from
      // hitting the ground.
      return r.infinity_spared ? "Broken! Fortunately, their weapon is protected from wear!"
                               : "Broken! Their weapon gets worn a bit from smashing it into the ground!";
    case FUMBLE_SLIP: return "Slip! They'll need a turn to get themselves back up!";
    // Takes FUMBLE_OOPS and also any value that isn't one of the two above.
    default: return "Oops! Fortunately, no other ill effects are endured.";
  }
}

// Tells how a chosen defence went. The defence picks the pair of texts and defence_held picks
// success or failure; the shield and weapon blocks have a third text for damage to the equipment.
void outcome_line(const T_VORN_EXCHANGE_REPORT& r, const T_VORN_FIGHTER& d, T_LINE out) {
  const char* n = d.name;
  const bool held = r.defence_held != 0;
  switch (r.defence) {
    case DEF_SHIELD:
      // A held block is tested first, so shield_broke matters only when the block failed.
      if (held)
        std::snprintf(out, VORN_MESSAGE_BYTES, "%s blocks the attack with their %s!", n,
                      VORN_SHIELDS[std::clamp(d.shield, 0, VORN_SHIELD_COUNT - 1)].name);
      else if (r.shield_broke) std::snprintf(out, VORN_MESSAGE_BYTES, "%s tries to block, but their shield breaks!", n);
      else std::snprintf(out, VORN_MESSAGE_BYTES, "%s tries a shield block, but fails!", n);
      break;
    case DEF_WEAPON:
      // Here it is the other way round: weapon_damaged matters only for a block that held, and a
      // failed one has a single text.
      if (held && r.weapon_damaged)
        std::snprintf(out, VORN_MESSAGE_BYTES, "%s blocks the attack, but damages their weapon!", n);
      else if (held) std::snprintf(out, VORN_MESSAGE_BYTES, "%s blocks the attack with their weapon!", n);
      else std::snprintf(out, VORN_MESSAGE_BYTES, "%s tries to block with their weapon, but fails!", n);
      break;
    case DEF_STAND:
      // Both formats take exactly one name, so the choice between them can be made inside the
      // call; a new text here must keep to that.
      std::snprintf(out, VORN_MESSAGE_BYTES,
                    held ? "%s stands fast and takes no damage!" : "%s stands fast, but still gets hit!", n);
      break;
    case DEF_PARRY:
      std::snprintf(out, VORN_MESSAGE_BYTES, held ? "%s parries the attack!" : "%s attempts to parry, but fails!", n);
      break;
    case DEF_DODGE:
      std::snprintf(out, VORN_MESSAGE_BYTES, held ? "%s dodges the attack!" : "%s attempts to dodge, but gets hit!", n);
      break;
    case DEF_ROLL:
      std::snprintf(out, VORN_MESSAGE_BYTES, held ? "%s rolls out of the way!" : "%s tries to roll away, but can't!",
                    n);
      break;
    default: out[0] = '\0'; break;
  }
}

void defence_line(const T_VORN_EXCHANGE_REPORT& r, const T_VORN_FIGHTER& d, T_LINE out) {
  const char* n = d.name;
  switch (r.defence_message) {
    case 0: std::snprintf(out, VORN_MESSAGE_BYTES, "It's a miss!"); break;
    // The text goes through "%s" because it is data, not a format: a percent sign in it would be
    // printed as it stands.
    case 1: std::snprintf(out, VORN_MESSAGE_BYTES, "%s", fumble_text(r)); break;
    case 2: std::snprintf(out, VORN_MESSAGE_BYTES, "%s can't defend due to their previous attack!", n); break;
    case 3: std::snprintf(out, VORN_MESSAGE_BYTES, "%s can't defend, their weapon's still not free!", n); break;
    case 4: std::snprintf(out, VORN_MESSAGE_BYTES, "%s can't defend, they're still getting back up!", n); break;
    case 5:
    case 6: std::snprintf(out, VORN_MESSAGE_BYTES, "%s doesn't have time to defend!", n); break;
    case 7: std::snprintf(out, VORN_MESSAGE_BYTES, "%s, select your defence!", n); break;
    // Only this code looks at the defence itself; the others tell why there was none, or that it
    // is still to be chosen.
    case 8: outcome_line(r, d, out); break;
    default: out[0] = '\0'; break;
  }
}

// Names the defender as the one who suffers. The damage is printed for codes 0 to 7 only; the
// later ones describe an outcome without a number.
void damage_line(const T_VORN_EXCHANGE_REPORT& r, const char* n, T_LINE out) {
  const int32_t hp = r.damage;
  switch (r.damage_message) {
    case 0: std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage!", n, hp); break;
    case 1: std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage... and is knocked out!", n, hp); break;
    case 2: std::snprintf(out, VORN_MESSAGE_BYTES, "%s dies after taking %d points of damage!", n, hp); break;
    case 3: std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage... and gets poisoned!", n, hp); break;
    case 4: std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage... and gets burned!", n, hp); break;
    case 5: std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage... and slows down!", n, hp); break;
    case 6: std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage... and gets blinded!", n, hp); break;
    case 7:
      std::snprintf(out, VORN_MESSAGE_BYTES, "%s takes %d points of damage and misses their next turn!", n, hp);
      break;
    case 8:
      // One code serves three enhancements, told apart by enhancer_out. A value other than ice or
      // slumber is told as a death.
      if (r.enhancer_out == VORN_OUT_ICE)
        std::snprintf(out, VORN_MESSAGE_BYTES, "%s is frozen solid by an ice enhancement!", n);
      else if (r.enhancer_out == VORN_OUT_SLUMBER)
        std::snprintf(out, VORN_MESSAGE_BYTES, "%s is knocked out by a slumber enhancement!", n);
      else std::snprintf(out, VORN_MESSAGE_BYTES, "%s is killed by a death enhancement!", n);
      break;
    case 9: std::snprintf(out, VORN_MESSAGE_BYTES, "The white weapon incinerates %s!", n); break;
    case 10:
      switch (r.one_hit_move) {
        case MOVE_KNOCKOUT: std::snprintf(out, VORN_MESSAGE_BYTES, "%s is knocked out!", n); break;
        case MOVE_DECAP: std::snprintf(out, VORN_MESSAGE_BYTES, "%s has their head lopped off!", n); break;
        case MOVE_SPLATTER: std::snprintf(out, VORN_MESSAGE_BYTES, "%s is splattered all over the arena!", n); break;
        // Takes MOVE_IMPALE, and any other value that reaches this switch.
        default: std::snprintf(out, VORN_MESSAGE_BYTES, "%s gets impaled!", n); break;
      }
      break;
    case 11: std::snprintf(out, VORN_MESSAGE_BYTES, "%s is protected by their Mithril weapon!", n); break;
    default: out[0] = '\0'; break;
  }
}

}  // namespace

// Fills all three lines on each call, so the buffer needs no clearing beforehand. The attack line
// takes both names, the other two the defender alone.
void vorn_exchange_lines(const T_VORN_EXCHANGE_REPORT& r, const T_VORN_BATTLE& b, char lines[3][VORN_MESSAGE_BYTES]) {
  const T_VORN_FIGHTER& actor = fighter(b, r.actor);
  const T_VORN_FIGHTER& defender = fighter(b, r.defender);
  attack_line(r, actor.name, defender.name, lines[0]);
  defence_line(r, defender, lines[1]);
  damage_line(r, defender.name, lines[2]);
}

void vorn_end_of_turn_line(const T_VORN_EXCHANGE_REPORT& r, const T_VORN_BATTLE& b, int32_t n,
                           char line[VORN_MESSAGE_BYTES]) {
  // Emptied before the range test, so an n without an event, or an unknown code, still leaves a
  // valid empty string.
  line[0] = '\0';
  if (n < 0 || n >= std::min(r.eot_count, 5)) return;
  // The events belong to the fighter whose turn it was, so the name is the actor's and not the
  // defender's.
  const char* name = fighter(b, r.actor).name;
  // Read for each code but printed only where HP is lost; wear, speed and sight ignore it.
  const int32_t hp = r.eot_hp[n];
  switch (r.eot_codes[n]) {
    case VORN_EOT_WEAR:
      std::snprintf(line, VORN_MESSAGE_BYTES, "%s notices their weapon has worn down a bit.", name);
      break;
    case VORN_EOT_POISON: std::snprintf(line, VORN_MESSAGE_BYTES, "%s loses %d HP due to poison!", name, hp); break;
    case VORN_EOT_BURNING: std::snprintf(line, VORN_MESSAGE_BYTES, "%s is on fire and loses %d HP!", name, hp); break;
    case VORN_EOT_FIRE_OUT:
      std::snprintf(line, VORN_MESSAGE_BYTES, "%s finally puts the fire out! ...but loses another %d HP!", name, hp);
      break;
    case VORN_EOT_SPEED: std::snprintf(line, VORN_MESSAGE_BYTES, "%s returns to normal speed!", name); break;
    case VORN_EOT_SIGHT: std::snprintf(line, VORN_MESSAGE_BYTES, "%s can finally see again!", name); break;
    case VORN_EOT_POISON_FAINT:
      std::snprintf(line, VORN_MESSAGE_BYTES, "%s loses %d HP due to poison... and faints!", name, hp);
      break;
    case VORN_EOT_BURN_FAINT:
      std::snprintf(line, VORN_MESSAGE_BYTES, "%s is on fire, loses %d HP, and faints!", name, hp);
      break;
    default: break;
  }
}

void vorn_print_arena_messages(T_GLYX_TEXTGRID* screen, const T_VORN_EXCHANGE_REPORT& r, const T_VORN_BATTLE& b,
                               bool end_of_turn) {
  // For an exchange only the first three rows are filled, and count keeps the loop below from
  // reading the rest, which hold no text.
  char lines[VORN_END_OF_TURN_LINES][VORN_MESSAGE_BYTES];
  int32_t count = 3;
  if (end_of_turn) {
    count = VORN_END_OF_TURN_LINES;
    // Every row is asked for, not just those with events: with two events, rows 0 and 1 get text
    // and the others come back empty.
    for (int32_t n = 0; n < count; ++n) vorn_end_of_turn_line(r, b, n, lines[n]);
  } else {
    vorn_exchange_lines(r, b, lines);
  }
  // Blanks full rows first, since a short line printed over a longer one would leave its tail. The
  // last row is inclusive, hence the -1.
  grid_fill_rect(screen, 0, VORN_MESSAGE_ROW, 79, VORN_MESSAGE_ROW + count - 1, ' ', GRID_WHITE, GRID_BLACK);
  for (int32_t n = 0; n < count; ++n)
    grid_print(screen, 0, VORN_MESSAGE_ROW + n, lines[n], GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
}
