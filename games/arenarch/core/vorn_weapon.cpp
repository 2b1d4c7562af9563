// Weapon stats, names and descriptions.
#include <cstdio>
#include <cstring>

#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"

namespace {

int32_t clamp_index(int32_t v, int32_t count) { return v < 0 ? 0 : v >= count ? count - 1 : v; }

// Names and descriptions share this one buffer in the global state. Each call clears it, so a
// returned text lasts only until the next one is formatted; copy it first when two are needed
// together.
char* item_text() {
  std::memset(vorn().item_text, 0, VORN_ITEM_TEXT_BYTES);
  return vorn().item_text;
}

}  // namespace

// Rounds a positive price down to a step that grows with its size: 1234 has step 50 and becomes
// 1200, while 20 becomes 0. Zero and negative prices are not rounded, and those above 9999999 are
// only clamped to the 32-bit range.
int32_t vorn_round_price(int64_t price) {
  int64_t step = 0;
  if (price < 1000) step = 25;
  else if (price < 10000) step = 50;
  else if (price < 100000) step = 250;
  else if (price < 1000000) step = 500;
  else if (price <= 9999999) step = 2500;
  if (step > 0 && price > 0) price -= price % step;
  if (price > INT32_MAX) price = INT32_MAX;
  if (price < INT32_MIN) price = INT32_MIN;
  return int32_t(price);
}

// Rebuilds the class, damage, accuracy, speed, wear rate and price from the type, material,
// condition and enhancement, so it must follow a change to any of these. The career validator
// repeats this calculation and rejects a weapon in use whose stored results differ, so changing a
// formula or table also affects which saves load.
void T_VORN_WEAPON::recompute_stats() {
  // Indexes are kept inside the tables; the loader refuses records that
  // would need it.
  const T_VORN_WEAPON_TYPE& t = VORN_WEAPON_TYPES[clamp_index(type, VORN_WEAPON_TYPE_COUNT)];
  const T_VORN_MATERIAL& m = VORN_MATERIALS[clamp_index(material, VORN_MATERIAL_COUNT)];
  const int32_t cond = clamp_index(condition, VORN_CONDITION_COUNT);
  const T_VORN_ENHANCER_TYPE& e = VORN_ENHANCER_TYPES[clamp_index(enhancer, VORN_ENHANCER_TYPE_COUNT)];
  weapon_class = t.weapon_class;
  // Each percentage step truncates, so their order affects the result: 15 damage at 110 percent
  // gives 16, not 16.5.
  int64_t dmg = int64_t(m.damage_pct) * t.damage / 100;
  int64_t acc = t.accuracy;
  int64_t spd = int64_t(m.speed_pct) * t.speed / 100;
  wear_rate = m.wear_rate;
  int64_t cost = int64_t(m.price_pct) * t.price / 100;
  // A temporary enhancement leaves the price alone. For a permanent one the percentage applies
  // before the condition scales the cost, and the enhancer's base price is added after it, so wear
  // does not reduce that part.
  if (enhanced && permanent) cost = cost * e.permanent_price_pct / 100;
  if (cond != VORN_CONDITION_NORMAL) {
    cost = cost * VORN_CONDITION_PRICE_PCT[cond] / 100;
    dmg = dmg * VORN_CONDITION_DAMAGE_PCT[cond] / 100;
  }
  if (enhanced) {
    if (permanent) cost += e.base_price;
    // Bonuses apply to the damage already scaled by condition: 50 with the power enhancer becomes
    // 62. Enhancers not listed leave the three stats unchanged.
    switch (clamp_index(enhancer, VORN_ENHANCER_TYPE_COUNT)) {
      case VORN_ENH_POWER: dmg = dmg * 125 / 100; break;
      case VORN_ENH_SPEED: spd = spd * 125 / 100; break;
      case VORN_ENH_ACCURACY: acc = acc * 125 / 100; break;
      case VORN_ENH_MASTERY:
        dmg = dmg * 110 / 100;
        spd = spd * 110 / 100;
        acc = acc * 110 / 100;
        break;
      default: break;
    }
  }
  damage = int32_t(dmg);
  accuracy = int32_t(acc);
  speed = int32_t(spd);
  price = vorn_round_price(cost);
}

const char* T_VORN_WEAPON::format_name(bool short_form) const {
  char* out = item_text();
  const char* tname = VORN_WEAPON_TYPES[clamp_index(type, VORN_WEAPON_TYPE_COUNT)].name;
  const char* mname = VORN_MATERIALS[clamp_index(material, VORN_MATERIAL_COUNT)].name;
  // The short form leaves out the condition and says only that the weapon is enhanced, without
  // naming the enhancer.
  if (short_form) {
    std::snprintf(out, VORN_ITEM_TEXT_BYTES, "%s%s %s", enhanced ? "Enhanced " : "", mname, tname);
    return out;
  }
  const char* prefix = VORN_CONDITION_PREFIXES[clamp_index(condition, VORN_CONDITION_COUNT)];
  if (enhanced)
    std::snprintf(out, VORN_ITEM_TEXT_BYTES, "%s%s %s of %s", prefix, mname, tname,
                  VORN_ENHANCER_TYPES[clamp_index(enhancer, VORN_ENHANCER_TYPE_COUNT)].name);
  else std::snprintf(out, VORN_ITEM_TEXT_BYTES, "%s%s %s", prefix, mname, tname);
  return out;
}

const char* T_VORN_WEAPON::format_description() const {
  const int32_t t = clamp_index(type, VORN_WEAPON_TYPE_COUNT);
  const int32_t m = clamp_index(material, VORN_MATERIAL_COUNT);
  // These fragments stay empty when they do not apply and otherwise begin with a space, so the
  // formats below can append them without a separator.
  char enh[512] = "";
  char days[64] = "";
  if (enhanced) {
    const int32_t e = clamp_index(enhancer, VORN_ENHANCER_TYPE_COUNT);
    std::snprintf(enh, sizeof enh, " It has been further enhanced with %s, %s", VORN_ENHANCER_TYPES[e].name,
                  VORN_ENHANCER_PARTICIPLES[e]);
    if (!permanent) {
      if (days_left == 1) std::snprintf(days, sizeof days, " The effect will disappear after today.");
      else std::snprintf(days, sizeof days, " The effect will disappear in %d days.", days_left);
    }
  }
  const char* T = VORN_WEAPON_TYPES[t].name;
  const char* D1 = VORN_WEAPON_NAMED_SENTENCES[t];
  const char* D2 = VORN_WEAPON_IT_SENTENCES[t];
  const char* M = VORN_MATERIALS[m].name;
  const char* S = VORN_MATERIAL_SENTENCES[m];
  char* out = item_text();
  const int32_t n = VORN_ITEM_TEXT_BYTES;
  // Conditions 0 to 2 open by naming the weapon, so they use the sentence about "it"; from 3 up
  // the sentence that names the weapon is used instead.
  switch (clamp_index(condition, VORN_CONDITION_COUNT)) {
    case 0:
      std::snprintf(out, n,
                    "This %s has been badly neglected and is in dire need of repair. %s It is made out of %s, %s%s%s",
                    T, D2, M, S, enh, days);
      break;
    case 1:
      std::snprintf(out, n,
                    "This %s is worn down from overuse, but should still do the job. %s It is made out of %s, %s%s%s",
                    T, D2, M, S, enh, days);
      break;
    case 2:
      std::snprintf(out, n, "This %s is well used but still in decent shape. %s It is made out of %s, %s%s%s", T, D2, M,
                    S, enh, days);
      break;
    case 3: std::snprintf(out, n, "%s It is made out of %s, %s%s%s", D1, M, S, enh, days); break;
    case 4:
      std::snprintf(out, n, "Finely crafted by experienced blacksmiths out of %s, %s %s%s%s", M, S, D1, enh, days);
      break;
    default:
      std::snprintf(out, n, "Exceptionally well crafted by experienced blacksmiths out of %s, %s %s%s%s", M, S, D1, enh,
                    days);
      break;
  }
  return out;
}
