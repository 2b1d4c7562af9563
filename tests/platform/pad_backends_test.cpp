/*
 * Drives three pad back ends through the function table T_PAD_API, where a return of 0 means
 * success. The SDL and none tables must fail on ports without a pad. The fake one is reset,
 * plugged and scripted first, then stepped by update() and read by get_state().
 */
#include <gtest/gtest.h>

#include "platform/pad.h"
#include "platform/pad_fake.h"

// SDL opens a D-Bus connection that this SDL version cannot shut down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// No pad can be attached on the build machines: SDL must start without
// video and report four empty ports.
TEST(PadSdl, WithoutPadsSeesFourDisconnectedPorts) {
  const T_PAD_API* api = pad_sdl_api();
  ASSERT_NE(api, nullptr);
  EXPECT_TRUE(api->present);
  api->update();
  // Ports -1 and PAD_PORTS lie one step outside the valid range and must fail like the empty ones.
  for (int port = -1; port <= PAD_PORTS; ++port) {
    T_PAD_CAPS caps;
    T_PAD_STATE state;
    T_PAD_BATTERY battery;
    EXPECT_NE(api->get_capabilities(port, &caps), 0) << port;
    EXPECT_NE(api->get_state(port, &state), 0) << port;
    EXPECT_NE(api->get_battery(port, &battery), 0) << port;
    EXPECT_NE(api->set_state(port, 1000, 1000), 0) << port;
  }
  api->enable(false);
  api->enable(true);
}

TEST(PadNone, HasNoControllerSupport) {
  const T_PAD_API* api = pad_none_api();
  EXPECT_FALSE(api->present);
  T_PAD_CAPS caps;
  for (int port = 0; port < PAD_PORTS; ++port) EXPECT_NE(api->get_capabilities(port, &caps), 0);
}

TEST(PadFake, ScriptReplaysOneStatePerUpdateAndHoldsTheLast) {
  pad_fake_reset();
  pad_fake_plug(3, false, PAD_BATTERY_LOW);
  T_PAD_STATE a, b;
  a.buttons = PAD_BUTTON_X;
  b.thumb_lx = -32767;
  pad_fake_script(3, {a, b});
  const T_PAD_API* api = pad_fake_api();
  T_PAD_STATE s;
  api->update();
  ASSERT_EQ(api->get_state(3, &s), 0);
  EXPECT_EQ(s.buttons, PAD_BUTTON_X);
  uint32_t packet = s.packet;
  api->update();
  // The script has two states, so this third update() runs past its end and must keep b.
  api->update();
  api->get_state(3, &s);
  EXPECT_EQ(s.thumb_lx, -32767);
  EXPECT_EQ(s.buttons, 0);
  EXPECT_NE(s.packet, packet);
  api->set_state(3, 7, 9);
  api->enable(false);
  // While disabled the 7 is not kept: left reads 0 below.
  api->set_state(3, 7, 9);
  EXPECT_EQ(pad_fake_port(3).left, 0);
  EXPECT_EQ(pad_fake_port(3).sends, 2);
  pad_fake_unplug(3);
  EXPECT_NE(api->get_state(3, &s), 0);
}
