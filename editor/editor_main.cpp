// Placeholder until the page editor lands.
#include "editor/editor.h"

#include "runtime/error.h"
#include "shell/system.h"

void editor_run() { shell().program_state = PROGRAM_STATE_RETURN; }
