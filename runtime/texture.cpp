// The texture table: registered paths, loaded on first use.
#include "runtime/texture.h"

#include <cstdlib>

#include "runtime/error.h"

static T_GLYX_TEXTURE* g_textures = nullptr;
static int32_t g_texture_count = 0;
static T_GLYX_FONT* g_fonts = nullptr;
static int32_t g_font_count = 0;
// Index last registered or fetched; a fetch whose load fails still moves it.
static int32_t g_current = 0;
static bool g_destroy_registered = false;

static void texture_destroy_at_exit() { texture_destroy_tables(); }

void texture_create_tables(int32_t texture_count, int32_t font_count) {
  // Existing tables are kept, so a second call changes nothing until texture_destroy_tables has
  // run.
  if (g_textures || texture_count <= 0) return;
  // The exit handler is registered once per process, even when the tables are destroyed and
  // created again.
  if (!g_destroy_registered) {
    std::atexit(texture_destroy_at_exit);
    g_destroy_registered = true;
  }
  g_textures = new T_GLYX_TEXTURE[texture_count];
  g_texture_count = texture_count;
  g_font_count = font_count > 0 ? font_count : 0;
  g_fonts = g_font_count ? new T_GLYX_FONT[g_font_count] : nullptr;
  g_current = 0;
}

T_GLYX_TEXTURE* texture_record(int32_t index) {
  if (!g_textures || index < 0 || index >= g_texture_count) return nullptr;
  return &g_textures[index];
}

int32_t texture_count() { return g_texture_count; }
int32_t texture_current() { return g_current; }

void texture_register(int32_t index, const char* path, int32_t region_count) {
  T_GLYX_TEXTURE* t = texture_record(index);
  // The first registration of an index wins; later ones leave its path and regions alone.
  if (!t || t->registered) return;
  t->path = path ? path : "";
  t->bitmap_flags = TEXTURE_DEFAULT_FLAGS;
  t->region_count = region_count > 0 ? region_count : 0;
  // The new rectangles are all zero. The caller fills them in through texture_record before the
  // first load.
  if (!t->regions && t->region_count) t->regions = new T_GLYX_TEXTURE_REGION[t->region_count];
  t->registered = 1;
  g_current = index;
}

static void texture_free_regions(T_GLYX_TEXTURE* t) {
  for (int32_t i = 0; i < t->region_count; i++) {
    if (t->regions[i].bitmap) al_destroy_bitmap(t->regions[i].bitmap);
    t->regions[i].bitmap = nullptr;
  }
}

int32_t T_GLYX_TEXTURE::load() {
  if (!registered) return TEXTURE_NOT_REGISTERED;
  if (loaded) return 0;
  bool held = al_is_bitmap_drawing_held();
  // Allegro permits little besides bitmap drawing while drawing is held, so the hold is lifted for
  // the load and restored on success and failure alike.
  if (held) al_hold_bitmap_drawing(false);
  int old_flags = al_get_new_bitmap_flags();
  // The new-bitmap flags are global to the thread; they are put back right after the load so that
  // other bitmaps are not affected.
  al_set_new_bitmap_flags(bitmap_flags);
  bitmap = al_load_bitmap_flags(path.c_str(), bitmap_flags & ALLEGRO_NO_PREMULTIPLIED_ALPHA);
  al_set_new_bitmap_flags(old_flags);
  int32_t code = bitmap ? 0 : TEXTURE_IMAGE_FAILED;
  for (int32_t i = 0; code == 0 && i < region_count; i++) {
    T_GLYX_TEXTURE_REGION& r = regions[i];
    r.bitmap = al_create_sub_bitmap(bitmap, r.x, r.y, r.w, r.h);
    // Region numbers in the code count from 1, as 0 means success: failing at index 2 returns 3
    // and ends the loop.
    if (!r.bitmap) code = i + 1;
  }
  if (code != 0 && bitmap) {
    // A half-made texture keeps nothing, so the next try starts clean.
    texture_free_regions(this);
    al_destroy_bitmap(bitmap);
    bitmap = nullptr;
  }
  if (held) al_hold_bitmap_drawing(true);
  if (code == 0) loaded = 1;
  return code;
}

void T_GLYX_TEXTURE::unload() {
  // Sub-bitmaps share the parent's memory, so they are destroyed before it.
  if (regions) texture_free_regions(this);
  if (bitmap) al_destroy_bitmap(bitmap);
  bitmap = nullptr;
  loaded = 0;
}

static ALLEGRO_BITMAP* texture_fetch(int32_t index, int32_t* code) {
  T_GLYX_TEXTURE* t = texture_record(index);
  if (!t) {
    *code = TEXTURE_NOT_REGISTERED;
    return nullptr;
  }
  g_current = index;
  *code = t->load();
  return *code == 0 ? t->bitmap : nullptr;
}

ALLEGRO_BITMAP* texture_get(int32_t index) {
  int32_t code;
  return texture_fetch(index, &code);
}

ALLEGRO_BITMAP* texture_require(int32_t index) {
  int32_t code;
  ALLEGRO_BITMAP* b = texture_fetch(index, &code);
  // The load code is passed on as the detail, telling an unregistered index from a bad image or
  // region.
  if (!b) error_fatal(ERROR_TEXTURE_FILE, code);
  return b;
}

// Paths and registrations stay, so the next texture_get loads the image again.
void texture_unload_all() {
  for (int32_t i = 0; i < g_texture_count; i++) g_textures[i].unload();
  for (int32_t i = 0; i < g_font_count; i++) {
    T_GLYX_FONT& f = g_fonts[i];
    if (f.font) al_destroy_font(f.font);
    f.font = nullptr;
    f.loaded = 0;
  }
}

void texture_destroy_tables() {
  // Makes a second call harmless, such as the exit handler running after an explicit destroy.
  if (!g_textures) return;
  // Bitmaps die with their display; only free them while Allegro still runs.
  if (al_is_system_installed()) texture_unload_all();
  // The records have no destructor, so their region arrays are freed by hand before the table.
  for (int32_t i = 0; i < g_texture_count; i++) delete[] g_textures[i].regions;
  delete[] g_textures;
  delete[] g_fonts;
  g_textures = nullptr;
  g_fonts = nullptr;
  g_texture_count = g_font_count = 0;
  g_current = 0;
}
