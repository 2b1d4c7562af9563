// The page editor, program state 200.
#pragma once

void editor_run();
