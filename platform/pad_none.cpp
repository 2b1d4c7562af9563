// Backend for machines without controller support: four empty ports.
#include "platform/pad.h"

namespace {
void none_update() {}
// The port calls report no pad and leave their out argument untouched.
int none_get_state(int, T_PAD_STATE*) { return 1; }
int none_set_state(int, uint16_t, uint16_t) { return 1; }
int none_get_capabilities(int, T_PAD_CAPS*) { return 1; }
int none_get_battery(int, T_PAD_BATTERY*) { return 1; }
void none_enable(bool) {}

// The leading false is present, by which a caller can tell that controllers are unsupported.
const T_PAD_API k_none = {
    false, none_update, none_get_state, none_set_state, none_get_capabilities, none_get_battery, none_enable};
}  // namespace

const T_PAD_API* pad_none_api() { return &k_none; }
