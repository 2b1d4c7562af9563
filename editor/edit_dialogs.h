// The page dialogs: create a page in a slot (F2), load a page file into a
// slot (F4), save a slot's page (F3). Files live in the documents folder.
#pragma once

#include "editor/edit_state.h"

// True when a new blank page was put into the slot.
bool editor_create_page(T_EDIT_SLOT& slot);
// True when a page was read into the slot, with its animation settings.
bool editor_load_page(T_EDIT_SLOT& slot);
// Asks for a name (kept in file_name, EDIT_FILE_NAME_BYTES) and writes the
// page, with an animation header when anim is present.
void editor_save_page(const T_GLYX_TEXTGRID* page, char* file_name, const T_PAGE_ANIM& anim);
