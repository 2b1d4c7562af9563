// Shared set-up of the core tests: a recording error sink that unwinds,
// a current game held by a scope guard, and seeded random streams.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page.h"
#include "runtime/error.h"
#include "runtime/rng.h"

struct KxFatal {
  int number;
  int detail;
};

inline std::vector<std::string>& kx_shown() {
  static std::vector<std::string> shown;
  return shown;
}

inline void kx_record_show(const char*, const char* text, bool) { kx_shown().push_back(text); }
inline void kx_record_exit(int) { throw KxFatal{-1, -1}; }

// The sink formats "ERROR n:d" first; the test reads number and detail back.
inline KxFatal kx_parse_fatal() {
  KxFatal f{-1, -1};
  if (!kx_shown().empty()) std::sscanf(kx_shown().back().c_str(), "ERROR %d:%d", &f.number, &f.detail);
  return f;
}

inline const T_GLYX_ERROR_SINK* kx_recorder() {
  static const T_GLYX_ERROR_SINK sink = {kx_record_show, kx_record_exit, kx_record_exit};
  return &sink;
}

// Runs fn and returns the fatal error it raised ({-1, -1} for none).
template <class F>
KxFatal kx_catch_fatal(F&& fn) {
  kx_shown().clear();
  try {
    fn();
  } catch (const KxFatal&) {
    return kx_parse_fatal();
  }
  return KxFatal{-1, -1};
}

// A game object that is the current game for the scope.
// An item of the class, kind, maker and variant given.
inline T_KX_ITEM kx_item(int cls, int kind, int maker, int variant) {
  T_KX_ITEM i;
  i.set(cls, kind, maker, variant);
  return i;
}

struct KxGameScope {
  std::unique_ptr<T_KX_GAME> game = std::make_unique<T_KX_GAME>();
  KxGameScope() { kx_set_current_game(game.get()); }
  ~KxGameScope() { kx_set_current_game(nullptr); }
  T_KX_GAME& operator*() { return *game; }
  T_KX_GAME* operator->() { return game.get(); }
};

class KxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    error_set_sink(kx_recorder());
    rng_reset_all();
    rng_seed(12345);
    kx_set_page_loader(nullptr);
    kx_set_page_folder(GLYX_BIN_DIR "/gxp");
  }
  void TearDown() override {
    kx_set_page_loader(nullptr);
    kx_set_current_game(nullptr);
    error_set_sink(nullptr);
  }
};
