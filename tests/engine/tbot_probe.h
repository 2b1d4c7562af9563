// A cell sprite that records every virtual call into a shared log.
#pragma once

#include "engine/tbot.h"

#include <functional>
#include <string>
#include <vector>

// Each override logs its call before running the optional callback, so entries made inside a
// callback follow the call that caused them. The log is not owned and must outlive the probe.
struct TbotProbe : T_TBOT {
  std::string name;
  std::vector<std::string>* log;
  int* deleted = nullptr;
  std::function<void(TbotProbe&, T_TBOT*)> on_collide;
  std::function<void(TbotProbe&)> on_update, on_step_check, on_moved;

  TbotProbe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  ~TbotProbe() override {
    if (deleted) ++*deleted;
  }
  // The cast is unchecked: b must really be a TbotProbe. collide() relies on this for its partner,
  // so probes must not meet plain bots.
  static const std::string& name_of(T_TBOT* b) { return static_cast<TbotProbe*>(b)->name; }

  void update() override {
    log->push_back(name + ".update " + std::to_string(tick_count));
    if (on_update) on_update(*this);
  }
  void after_step() override { log->push_back(name + ".after_step"); }
  void moved() override {
    log->push_back(name + ".moved " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    if (on_moved) on_moved(*this);
  }
  void collide(T_TBOT* other) override {
    log->push_back(name + ".collide " + name_of(other));
    if (on_collide) on_collide(*this, other);
  }
  void step_check() override {
    log->push_back(name + ".step_check");
    if (on_step_check) on_step_check(*this);
  }
  void draw(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) override {
    log->push_back(name + ".draw " + std::to_string(x) + "," + std::to_string(y));
    // Drawn at 0,0 rather than at x,y, so that a custom draw shows up apart from the bot's own
    // place.
    grid_set_char(grid, 0, 0, '#');
  }
};
