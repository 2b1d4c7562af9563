// Enhancer prices, names and descriptions.
#include <cstdio>
#include <cstring>

#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"

namespace {

// Prices an enhancer and writes its name and description from its type and duration. Durations
// outside 0 to 3 are clamped, so they can index the four-entry tables, and an unknown type is
// treated as random.
int32_t clamp_duration(int32_t d) { return d < 0 ? 0 : d > 3 ? 3 : d; }
bool type_known(int32_t t) { return t >= 0 && t < VORN_ENHANCER_TYPE_COUNT; }

// Both formatters write into this one buffer in the shared state, so a returned text lasts only
// until the next call clears it.
char* item_text() {
  std::memset(vorn().item_text, 0, VORN_ITEM_TEXT_BYTES);
  return vorn().item_text;
}

}  // namespace

int32_t T_VORN_ENHANCER::compute_price() {
  if (!type_known(type)) return price;  // a random type keeps its price
  const int64_t b = VORN_ENHANCER_TYPES[type].base_price;
  static const int64_t mul[4] = {1, 1, 1, 10};
  static const int64_t div[4] = {8, 4, 2, 1};
  const int32_t d = clamp_duration(duration);
  // Multiplies before dividing to lose less to rounding. A base price of 400 gives 50, 100, 200
  // and 4000 for the four durations.
  price = int32_t(b * mul[d] / div[d]);
  return price;
}

const char* T_VORN_ENHANCER::format_name() const {
  static const char* const forms[4] = {"1-Day %s Enhancer", "3-Day %s Enhancer", "Week-Long %s Enhancer",
                                       "Permanent %s Enhancer"};
  char* out = item_text();
  const char* name = type_known(type) ? VORN_ENHANCER_TYPES[type].name : "Random";
  std::snprintf(out, VORN_ITEM_TEXT_BYTES, forms[clamp_duration(duration)], name);
  return out;
}

const char* T_VORN_ENHANCER::format_description() const {
  static const char* const forms[4] = {
      "This enhancer will add the \"%s\" effect to a weapon for one day. This effect %s",
      "This enhancer will add the \"%s\" effect to a weapon for three days. This effect %s",
      "This enhancer will add the \"%s\" effect to a weapon for one full week. This effect %s",
      "This enhancer will add the \"%s\" effect to a weapon until the end of time. This effect %s"};
  char* out = item_text();
  // Returns the cleared buffer, an empty text, since an unknown type has no entry in the name and
  // phrase tables.
  if (!type_known(type)) return out;
  std::snprintf(out, VORN_ITEM_TEXT_BYTES, forms[clamp_duration(duration)], VORN_ENHANCER_TYPES[type].name,
                VORN_ENHANCER_VERB_PHRASES[type]);
  return out;
}
