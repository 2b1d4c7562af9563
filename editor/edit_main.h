// One frame of the editor loop, for editor_run and the tests that drive it.
#pragma once

void editor_frame();
