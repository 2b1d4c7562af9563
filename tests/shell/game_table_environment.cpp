// The shell's cases that run without a started shell (the launcher's cursor,
// the choice of manual) see the game table the program ships.
#include <gtest/gtest.h>

#include "program/main_programs.h"

namespace {

class T_GAME_TABLE_ENVIRONMENT : public ::testing::Environment {
  void SetUp() override { main_install_programs(); }
};

::testing::Environment* const game_table_environment =
    ::testing::AddGlobalTestEnvironment(new T_GAME_TABLE_ENVIRONMENT);

}  // namespace
