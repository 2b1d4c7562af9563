// Set-up of the tests that play levels with the test pilots: the route
// table is filled inline, so each run plays the same on every machine.
#pragma once
#include "games/mazeburst/core/kx_route.h"
#include "kx_fixture.h"

class KxPilotTest : public KxTest {
 protected:
  void SetUp() override {
    KxTest::SetUp();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
    kx_route_map_create();
  }
  void TearDown() override {
    kx_route_release();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
};
