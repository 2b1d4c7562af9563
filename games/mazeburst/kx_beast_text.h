// What the title's showcase types under each beast kind.
#pragma once
#include <cstdint>

constexpr int32_t KX_SHOWCASE_BEASTS = 18;  // kinds 0-17

const char* kx_beast_description(int32_t kind);  // "" outside 0-17
