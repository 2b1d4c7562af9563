// The editor's key map: its own 52 logical buttons over the keyboard.
#pragma once

// Replaces the whole button set (fatal ERROR_UNIFIED_IO when it cannot be
// had), so none of the shell's hot keys act while the editor runs.
void editor_install_key_map();
