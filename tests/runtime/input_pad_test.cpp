/*
 * Changes the fake pads' ports and checks what the input layer reports about them and writes to
 * their motors. Plugging, unplugging and battery changes show up only when a port is queried: at
 * once through input_refresh_devices or input_pad_poll, or in turn during input_poll. Button
 * states and motor output follow input_poll. The rumble tests also need a button press before the
 * motors move.
 */
#include "input_fixture.h"

using PadTest = InputTest;

namespace {
void poll(int n = 1) {
  for (int i = 0; i < n; ++i) input_poll(1.0f / 60);
}
}  // namespace

TEST_F(PadTest, HotPlugQueriesOnePortPerFrameFromTheThirtiethFrame) {
  // The start-up refresh looks at the ports too, so the counts are cleared to leave only the
  // queries made by the polls.
  for (int i = 0; i < PAD_PORTS; ++i) pad_fake_port(i).caps_queries = 0;
  poll(29);
  for (int i = 0; i < PAD_PORTS; ++i) EXPECT_EQ(pad_fake_port(i).caps_queries, 0);
  pad_fake_plug(1, true);
  poll(1);  // frame 30: port 0
  EXPECT_EQ(pad_fake_port(0).caps_queries, 1);
  EXPECT_FALSE(input_pad_connected(1));
  poll(1);  // port 1
  EXPECT_TRUE(input_pad_connected(1));
  poll(400);  // 402 queries in turn since frame 30
  // 402 is 4 * 100 + 2, so the two extra queries fall to ports 0 and 1.
  const int want[PAD_PORTS] = {101, 101, 100, 100};
  for (int i = 0; i < PAD_PORTS; ++i) EXPECT_EQ(pad_fake_port(i).caps_queries, want[i]) << i;
}

// The button is down before the pad is first queried. The third argument of input_detect_any asks
// for inputs just let go, so that form finds nothing while the plain form finds the held button.
TEST_F(PadTest, PluggedInWithButtonHeldIsNotAPress) {
  input_bind_pad_button(0, 0, PAD_BUTTON_A);
  pad_fake_set(0, buttons(PAD_BUTTON_A));
  pad_fake_plug(0, true);
  input_pad_poll(0);
  poll();
  EXPECT_TRUE(input_button_held(0));
  T_GLYX_INPUT_BINDING b;
  EXPECT_FALSE(input_detect_any(INPUT_DEVICE_XINPUT, &b, true, false));
  EXPECT_TRUE(input_detect_any(INPUT_DEVICE_XINPUT, &b, false, false));
}

// Port 0 is wired and port 1 wireless. Both vanish, but only port 1 leaves an event, and taking it
// clears it.
TEST_F(PadTest, DisconnectEventOnlyForWirelessAndTakenOnce) {
  pad_fake_plug(0, true);
  pad_fake_plug(1, false, PAD_BATTERY_LOW);
  input_refresh_devices();
  pad_fake_unplug(0);
  pad_fake_unplug(1);
  input_pad_poll(0);
  input_pad_poll(1);
  EXPECT_FALSE(input_pad_connected(1));
  EXPECT_FALSE(input_pad_take_disconnect(0));
  EXPECT_TRUE(input_pad_take_disconnect(1));
  EXPECT_FALSE(input_pad_take_disconnect(1));
  input_pad_poll(1);  // still gone: no second event
  EXPECT_FALSE(input_pad_take_disconnect(1));
}

// A wired pad reads 4 and a wireless one its reported level. An unknown level, a port out of range
// or a battery type of none reads -1, even if the level beside that type says full.
TEST_F(PadTest, BatteryLevels) {
  pad_fake_plug(0, true);
  pad_fake_plug(1, false, PAD_BATTERY_EMPTY);
  pad_fake_plug(2, false, PAD_BATTERY_MEDIUM);
  pad_fake_plug(3, false, 9);
  input_refresh_devices();
  EXPECT_EQ(input_pad_battery(0), 4);
  EXPECT_EQ(input_pad_battery(1), 0);
  EXPECT_EQ(input_pad_battery(2), 2);
  EXPECT_EQ(input_pad_battery(3), -1);
  EXPECT_EQ(input_pad_battery(5), -1);
  EXPECT_EQ(input_pad_battery(-1), -1);
  pad_fake_port(3).battery.type = PAD_BATTERY_TYPE_NONE;  // not reported
  pad_fake_port(3).battery.level = PAD_BATTERY_FULL;
  input_pad_poll(3);
  EXPECT_EQ(input_pad_battery(3), -1);
  // A pad that stops answering keeps its last report until its query.
  pad_fake_port(1).answers = false;
  // This is the first frame since the start, well before the thirtieth, so no port is queried in
  // it.
  poll();
  EXPECT_EQ(input_pad_battery(1), 0);
  input_pad_poll(1);
  EXPECT_EQ(input_pad_battery(1), -1);
}

// The pad must be plugged in before start() for the start-up refresh to find it, and keep_pads
// stops start() from resetting it. That leaves the reset to SetUp itself.
class RumbleTest : public InputTest {
 protected:
  void SetUp() override {
    pad_fake_reset();
    pad_fake_plug(0, false);
    start(4, true);
  }
  void wake() {  // a first button press lets the motors run
    pad_fake_set(0, buttons(PAD_BUTTON_A));
    poll();
    // Set after the poll, so the input layer sees the release only in the next one.
    pad_fake_set(0, buttons(0));
  }
  static uint16_t left() { return pad_fake_port(0).left; }
  static uint16_t right() { return pad_fake_port(0).right; }
};

// A request made too early is kept, not dropped: it starts in the poll that sees the first press.
TEST_F(RumbleTest, MotorsStayStillUntilAPadButtonWasPressed) {
  input_rumble(0, RUMBLE_LEFT | RUMBLE_HOLD, 0, 1);
  poll(3);
  EXPECT_EQ(left(), 0);
  EXPECT_FALSE(input_pad_activity());
  wake();
  EXPECT_TRUE(input_pad_activity());
  EXPECT_EQ(left(), 65535);
  EXPECT_EQ(right(), 0);
}

// After two frames half a frame is left. The third uses it up but still runs the motor, and the
// fourth is silent. Half strength is 0.5 * 65535 = 32767.5, cut to 32767.
TEST_F(RumbleTest, TimedRequestCountsInItsLastFrameThenEnds) {
  wake();
  input_rumble(0, RUMBLE_RIGHT, 2.5f / 60, 0.5f);
  poll();
  EXPECT_EQ(right(), 32767);
  poll();
  EXPECT_EQ(right(), 32767);
  poll();  // expires in this frame, still counted
  EXPECT_EQ(right(), 32767);
  poll();
  EXPECT_EQ(right(), 0);
  EXPECT_EQ(input_pad_record(0)->rumble_count[1], 0);
}

// Each motor has its own list, so the second request replaces only the left one and the right
// motor runs on.
TEST_F(RumbleTest, SecondRequestReplacesTheFirstAndClampsStrength) {
  wake();
  input_rumble(0, RUMBLE_LEFT | RUMBLE_RIGHT, 10, 1.5f);
  poll();
  EXPECT_EQ(left(), 65535);
  input_rumble(0, RUMBLE_LEFT, 10, -0.2f);
  poll();
  EXPECT_EQ(left(), 0);
  EXPECT_EQ(right(), 65535);
  EXPECT_EQ(input_pad_record(0)->rumble_count[0], 1);
}

// With RUMBLE_HOLD the 0.01 s is ignored: 600 frames are ten seconds. The stop reaches the motor
// at once, without a poll.
TEST_F(RumbleTest, HoldRunsUntilStoppedAndStopClearsEveryRequest) {
  wake();
  input_rumble(0, RUMBLE_LEFT | RUMBLE_HOLD, 0.01f, 0.25f);
  poll(600);
  EXPECT_EQ(left(), 16383);
  input_rumble_stop(0);
  EXPECT_EQ(left(), 0);
  poll();
  EXPECT_EQ(left(), 0);
  EXPECT_EQ(input_pad_record(0)->rumble_count[0], 0);
  input_rumble_stop(7);  // out of range: nothing
  input_rumble(9, RUMBLE_LEFT, 1, 1);
}

TEST_F(RumbleTest, ExclusiveRequestDecidesAlone) {
  wake();
  // Two requests in one list can only be built by hand.
  T_GLYX_PAD& p = const_cast<T_GLYX_PAD&>(*input_pad_record(0));
  // While the first entry is exclusive the stronger second one is ignored. Once it is not, the
  // motor gets 60000, not the sum of 61000.
  p.rumble[0][0] = T_GLYX_RUMBLE{1, 1000, 1, 0};
  p.rumble[0][1] = T_GLYX_RUMBLE{1, 60000, 0, 0};
  p.rumble_count[0] = 2;
  poll();
  EXPECT_EQ(left(), 1000);
  p.rumble[0][0].exclusive = 0;
  poll();
  EXPECT_EQ(left(), 60000);
}

// Suspending writes zero to the motor without waiting for a poll, but keeps the request, so it
// needs no new call after the resume.
TEST_F(RumbleTest, SuspendSilencesAndFreezesUntilResume) {
  wake();
  input_rumble(0, RUMBLE_LEFT | RUMBLE_HOLD, 0, 1);
  poll();
  input_suspend();
  EXPECT_EQ(left(), 0);
  poll();
  EXPECT_EQ(left(), 0);
  input_resume();
  poll();
  EXPECT_EQ(left(), 65535);
}
