// The editor's window pages and its title screen.
#pragma once

// Loads the eight window pages into the editor state (fatal ERROR_EDIT_PAGES
// with the page's base plus the reader's code when one fails).
void editor_load_resources();
// Destroys them in the same order and clears the references.
void editor_free_resources();
// The editor's title picture until any key is held.
void editor_title_screen();
