#include "resources/tools/font_ttf.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const int SUPER = 4;          // canvas texels per cell texel
const float FILL_H = 0.94f;   // share of the cell's height the line takes
const float FILL_W = 0.84f;   // share of the cell's width the advance takes at most
const int PROBE = 1000;
const int UNUSED = 0x10FFFD;  // a private-use code point no font draws

void draw(FONT_TTF &ttf, ALLEGRO_FONT *font, uint32_t cp, FONT_CELL &out)
{
    ALLEGRO_BITMAP *old = al_get_target_bitmap();
    al_set_target_bitmap(ttf.canvas);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    float advance = static_cast<float>(al_get_glyph_advance(font, static_cast<int>(cp), ALLEGRO_NO_KERNING));
    float w = static_cast<float>(ttf.cell_w * SUPER);
    al_draw_glyph(font, al_map_rgb(255, 255, 255), std::floor((w - advance) / 2), std::floor(ttf.y),
                  static_cast<int>(cp));
    al_set_target_bitmap(old);

    out = FONT_CELL(ttf.cell_w, ttf.cell_h);
    ALLEGRO_LOCKED_REGION *lock =
        al_lock_bitmap(ttf.canvas, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    for (int y = 0; y < ttf.cell_h; ++y)
        for (int x = 0; x < ttf.cell_w; ++x) {
            int sum = 0;
            for (int sy = 0; sy < SUPER; ++sy) {
                const uint8_t *row = static_cast<const uint8_t *>(lock->data) +
                                     static_cast<ptrdiff_t>(y * SUPER + sy) * lock->pitch;
                for (int sx = 0; sx < SUPER; ++sx)
                    sum += row[(x * SUPER + sx) * 4 + 3];
            }
            out.set(x, y, static_cast<uint8_t>((sum + SUPER * SUPER / 2) / (SUPER * SUPER)));
        }
    al_unlock_bitmap(ttf.canvas);
}

} // namespace

bool ttf_open(FONT_TTF &ttf, const std::vector<std::string> &paths, int cell_w, int cell_h, std::string &error)
{
    ttf = FONT_TTF{};
    if (paths.empty()) {
        error = "no TrueType font given";
        return false;
    }
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ANY_32_WITH_ALPHA);
    ALLEGRO_FONT *probe = al_load_ttf_font_stretch(paths[0].c_str(), PROBE, PROBE, ALLEGRO_TTF_NO_KERNING);
    if (!probe) {
        error = "cannot load " + paths[0];
        return false;
    }
    float line = static_cast<float>(al_get_font_ascent(probe) + al_get_font_descent(probe));
    float advance = static_cast<float>(al_get_glyph_advance(probe, 'M', ALLEGRO_NO_KERNING));
    al_destroy_font(probe);
    if (line <= 0 || advance <= 0) {
        error = paths[0] + " has no usable metrics";
        return false;
    }
    int em_h = static_cast<int>(std::lround(PROBE * FILL_H * cell_h * SUPER / line));
    // Natural width unless that is too wide for the cell or leaves much of
    // it empty (the square cells of the 50-row mode).
    float wanted = FILL_W * cell_w * SUPER, natural = advance * em_h / PROBE;
    int em_w = em_h;
    if (natural > wanted || natural < 0.8f * wanted)
        em_w = static_cast<int>(std::lround(PROBE * wanted / advance));
    for (const std::string &p : paths) {
        ALLEGRO_FONT *f = al_load_ttf_font_stretch(p.c_str(), em_w, em_h, ALLEGRO_TTF_NO_KERNING);
        if (!f) {
            error = "cannot load " + p;
            ttf_close(ttf);
            return false;
        }
        ttf.fonts.push_back(f);
    }
    ttf.cell_w = cell_w;
    ttf.cell_h = cell_h;
    ttf.canvas = al_create_bitmap(cell_w * SUPER, cell_h * SUPER);
    if (!ttf.canvas) {
        error = "cannot make the canvas";
        ttf_close(ttf);
        return false;
    }
    ALLEGRO_FONT *f = ttf.fonts[0];
    ttf.y = (cell_h * SUPER - static_cast<float>(al_get_font_ascent(f) + al_get_font_descent(f))) / 2;
    ttf.missing.resize(ttf.fonts.size());
    for (size_t i = 0; i < ttf.fonts.size(); ++i)
        draw(ttf, ttf.fonts[i], UNUSED, ttf.missing[i]);
    return true;
}

bool ttf_glyph(FONT_TTF &ttf, uint32_t cp, FONT_CELL &out, std::string &error)
{
    for (size_t i = 0; i < ttf.fonts.size(); ++i) {
        draw(ttf, ttf.fonts[i], cp, out);
        if (out.a != ttf.missing[i].a)
            return true;
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    error = std::string("no font has ") + hex;
    return false;
}

void ttf_close(FONT_TTF &ttf)
{
    for (ALLEGRO_FONT *f : ttf.fonts)
        al_destroy_font(f);
    if (ttf.canvas)
        al_destroy_bitmap(ttf.canvas);
    ttf = FONT_TTF{};
}
