// Resource check: every page the code loads by name has the size, the frame
// count and the cells that the code reads from it. Later work adds its pages
// to the table.
#include "engine/page_file.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Text expected within columns x0..x1 of row y on page `page`.
struct KEY_TEXT {
    int page, y, x0, x1;
    const char *text;
};

struct PAGE_RULE {
    const char *name;
    bool split;              // read as the code reads it
    int min_w, min_h;        // size of one page after the read
    int max_w, max_h;
    int min_pages, max_pages;
    std::vector<KEY_TEXT> texts;
};

const int ANY = 1 << 20;

const std::vector<PAGE_RULE> &page_rules()
{
    static const std::vector<PAGE_RULE> rules = {
        // Shell
        {"glyx_keypad", false, 47, 4, 64, 8, 1, 1, {{0, 3, 29, 33, "Space"}, {0, 3, 36, 39, "Exit"}, {0, 3, 42, 46, "Done"}}},
        {"glyx_wirelessmsg", false, 20, 3, 80, 25, 1, 1, {{0, 2, 1, 48, "controller has been disconnected"}}},
        {"glyx_titlescreen", false, 80, 50, 80, 50, 1, 1, {}},
        {"glyx_deckanim", true, 46, 14, 46, 14, 8, 8, {}},
        {"glyx_unfinished", false, 80, 50, 80, 50, 1, 1, {}},
        {"glyx_credits", false, 78, 45, 80, 50, 1, 1,
         {{0, 11, 5, 72, "Glyphdeck"}, {0, 13, 5, 72, "Lanternwork"}}},
        {"glyx_gameentry", true, 76, 9, 76, 9, 4, 4,
         {{0, 7, 29, 39, "Play"}, {0, 7, 44, 57, "Manual"}, {1, 7, 29, 39, "Play"}, {1, 7, 44, 57, "Manual"},
          {3, 7, 29, 37, "Audio"}, {3, 7, 41, 49, "Controls"}, {3, 7, 53, 61, "Credits"}, {3, 7, 65, 72, "Exit"},
          {2, 7, 29, 37, "Audio"}, {2, 7, 65, 72, "Exit"}}},
        {"glyx_gameicons", true, 10, 9, 10, 9, 66, ANY, {}},
        {"glyx_videoconfig", false, 80, 25, 80, 25, 1, 1,
         {{0, 4, 16, 33, "Full Screen"}, {0, 6, 16, 33, "Resolution"}, {0, 8, 16, 33, "Font Style"},
          {0, 10, 16, 33, "Sync Mode"}, {0, 12, 16, 33, "Refresh"}, {0, 23, 40, 49, "Apply"},
          {0, 23, 54, 62, "Defaults"}, {0, 23, 67, 76, "Exit"}}},
        {"glyx_videoboxes", false, 76, 86, ANY, ANY, 1, 1,
         {{0, 0, 0, 75, "Full Screen"}, {0, 6, 0, 75, "Resolution"}, {0, 12, 0, 75, "Font Style"},
          {0, 18, 0, 75, "Apply"}, {0, 24, 0, 75, "Refresh"}, {0, 30, 0, 75, "Refresh"},
          {0, 62, 0, 75, "Full Speed"}, {0, 68, 0, 75, "Idle Sync"}, {0, 74, 0, 75, "Vertical Sync"},
          {0, 80, 0, 75, "Low Power"}, {0, 40, 6, 16, "Automatic"}, {0, 40, 34, 43, "Type"},
          {0, 50, 6, 16, "Automatic"}, {0, 50, 34, 43, "Type"}, {0, 60, 6, 23, "Auto"}, {0, 60, 34, 52, "Max"},
          {0, 44, 7, 23, "                 "}, {0, 54, 7, 11, "     "}}},
        {"glyx_systemmenu", false, 28, 16, 80, 25, 1, 1,
         {{0, 3, 4, 27, "Resume"}, {0, 6, 4, 22, "Manual"}, {0, 6, 24, 27, "F1"}, {0, 8, 4, 22, "Audio"},
          {0, 8, 24, 27, "F2"}, {0, 10, 4, 22, "Controls"}, {0, 10, 24, 27, "F3"}, {0, 12, 4, 22, "Mappings"},
          {0, 12, 24, 27, "F4"}, {0, 15, 4, 27, "Quit"}}},
        // Saved-games manager: the frame and the cards.
        {"glyx_savemenu", false, 80, 23, 80, 23, 1, 1,
         {{0, 21, 20, 25, "Load"}, {0, 21, 30, 35, "Copy"}, {0, 21, 40, 47, "Delete"}, {0, 21, 52, 59, "Back"},
          {0, 1, 1, 78, "                                                                              "}}},
        {"glyx_savefile", true, 20, 17, 20, 17, 2, 2,
         {{0, 2, 1, 18, "                  "}, {1, 2, 1, 18, "                  "}}},
        // Audio and controls windows: free cells where the values go.
        {"glyx_audiowindow", false, 48, 20, 80, 25, 1, 1,
         {{0, 2, 3, 17, "Volume"}, {0, 4, 3, 17, "Frequency"}, {0, 6, 3, 17, "FX Mode"}, {0, 18, 37, 44, "Close"},
          {0, 2, 44, 46, "   "}, {0, 4, 23, 44, "                      "}, {0, 6, 23, 44, "                      "},
          {0, 10, 3, 44, "                                          "}, {0, 15, 3, 44, "                                          "}}},
        {"glyx_controlwindow", true, 60, 15, 60, 15, 4, 4,
         {{0, 13, 33, 43, "Configure"}, {0, 13, 46, 54, "Close"}, {0, 4, 5, 14, "Keyboard"}, {0, 4, 18, 24, "Pad 1"},
          {0, 4, 27, 33, "Pad 2"}, {0, 4, 36, 42, "Pad 3"}, {0, 4, 45, 51, "Pad 4"}, {0, 9, 30, 54, "                         "},
          {0, 10, 30, 54, "                         "}, {1, 13, 33, 43, "Defaults"}, {1, 13, 46, 54, "Back"}, {1, 6, 3, 30, "Keypad"},
          {1, 6, 36, 54, "                   "}, {3, 13, 33, 43, "Defaults"}, {3, 13, 46, 54, "Back"},
          {3, 2, 5, 35, "Controller #"}, {3, 2, 36, 37, "  "}, {3, 4, 3, 30, "stick"}, {3, 5, 3, 30, "D-Pad"},
          {3, 6, 3, 30, "Battery"}, {3, 7, 3, 30, "Vibration"}, {3, 9, 36, 54, "                   "}}},
        // Key mappings: a sheet the window is assembled from.
        {"glyx_mappingswindow", false, 74, 49, 74, ANY, 1, 1,
         {{0, 3, 3, 24, "Action"}, {0, 4, 26, 30, "Key 1"}, {0, 4, 66, 70, "Pad 3"}, {0, 15, 3, 10, "Help"},
          {0, 15, 14, 30, "Defaults"}, {0, 15, 34, 49, "Revert"}, {0, 15, 63, 70, "Done"},
          {0, 1, 1, 72, "                                                                        "}, {0, 2, 3, 40, "                                      "},
          {0, 36, 38, 40, "   "}, {0, 41, 40, 42, "   "}, {0, 36, 3, 37, "key"}, {0, 41, 3, 39, "button"},
          {0, 45, 1, 59, "not connected"}}},
        // Page editor windows (all fit the 25-row mode)
        {"edit_coloursel", false, 57, 39, 80, 50, 1, 1,
         {{0, 0, 1, 26, "Colour Values"}, {0, 8, 14, 18, "1"}, {0, 8, 20, 24, "8"}, {0, 11, 3, 6, "Old"},
          {0, 15, 3, 6, "New"}, {0, 0, 30, 55, "Palette"}, {0, 26, 1, 26, "Foreground"},
          {0, 28, 1, 26, "Background"}, {0, 25, 30, 55, "Palette"}, {0, 27, 30, 55, "Red Green Blue"},
          {0, 29, 30, 55, "Hue"}}},
        {"edit_blockactions", false, 24, 15, 24, 15, 1, 1,
         {{0, 2, 1, 22, "Z     Move"}, {0, 3, 1, 22, "C     Copy"}, {0, 5, 1, 22, "Del   Clear"},
          {0, 6, 1, 22, "F     Fill"}, {0, 7, 1, 22, "R     Replace"}, {0, 8, 1, 22, "P     Paint"},
          {0, 10, 1, 22, "X     Mirror"}, {0, 11, 1, 22, "Y     Mirror"}, {0, 13, 1, 22, "Esc"}}},
        {"edit_charselect", false, 37, 11, 80, 25, 1, 1, {{0, 0, 1, 20, "Characters"}, {0, 10, 1, 38, "Ctrl"}}},
        {"edit_statusbar", false, 80, 7, 80, 7, 1, 1,
         {{0, 1, 14, 58, "DRAW"}, {0, 2, 2, 58, "TYPING"}, {0, 3, 2, 12, "LINES"}, {0, 4, 27, 31, "Block"},
          {0, 5, 2, 58, "PASTE"}, {0, 6, 2, 58, "NO PAGE"}}},
        {"edit_helpscreen", false, 1, 1, 80, 25, 1, 1, {{0, 0, 0, 79, "Page Editor Keys"}}},
        {"edit_titlescreen", false, 80, 25, 80, 25, 1, 1, {{0, 21, 0, 79, "Press any key"}}},
        {"edit_animwindow", false, 40, 13, 40, 13, 1, 1,
         {{0, 2, 0, 20, "Animated"}, {0, 4, 0, 20, "Frame width"}, {0, 5, 0, 20, "Frame height"},
          {0, 7, 0, 20, "Frames that fit"}, {0, 8, 0, 20, "Frame count"}, {0, 10, 0, 20, "Seconds"}}},
        {"edit_quitmsg", false, 40, 6, 40, 6, 1, 1, {{0, 2, 1, 38, "Quit? (Y/N)"}}},
        {"edit_fontsel", false, 44, 10, 44, 10, 1, 1,
         {{0, 2, 1, 42, "1   80 x 25   low"}, {0, 3, 1, 42, "2   80 x 25   high"}, {0, 4, 1, 42, "3   80 x 50   low"},
          {0, 5, 1, 42, "4   80 x 50   high"}, {0, 8, 1, 42, "Esc"}}},
        // Manuals
        {"manual_vorn", true, 1, 1, 80, 50, 2, ANY, {{0, 0, 0, 79, "ARENARCH"}}},
        {"manual_kx", true, 1, 1, 80, 50, 2, ANY, {{0, 0, 0, 79, "MAZEBURST"}}},
        {"manual_tide", true, 1, 1, 80, 50, 1, ANY, {{0, 0, 0, 79, "BASTION TIDE"}}},
    };
    return rules;
}

std::string page_path(const char *name)
{
    return std::string(GLYX_BIN_DIR) + "/gxp/" + name + ".gxp";
}

std::unique_ptr<T_GLYX_TEXTGRID> load(const char *name, bool split)
{
    int32_t code = -1;
    std::unique_ptr<T_GLYX_TEXTGRID> grid(page_read_file(page_path(name).c_str(), split, &code));
    EXPECT_EQ(code, 0) << name;
    return code == 0 ? std::move(grid) : nullptr;
}

std::string row_text(T_GLYX_TEXTGRID *grid, int x0, int x1, int y)
{
    std::string s;
    for (int x = x0; x <= x1; ++x)
        s += static_cast<char>(grid_get_char(grid, x, y));
    return s;
}

bool is_byte_colour(float v)
{
    for (int i = 0; i < 256; ++i)
        if (al_map_rgb(static_cast<unsigned char>(i), 0, 0).r == v)
            return true;
    return false;
}

TEST(PageCheck, EveryPageHasItsSizeFramesAndTexts)
{
    for (const PAGE_RULE &r : page_rules()) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<T_GLYX_TEXTGRID> g = load(r.name, r.split);
        ASSERT_TRUE(g);
        EXPECT_GE(g->width, r.min_w);
        EXPECT_GE(g->height, r.min_h);
        EXPECT_LE(g->width, r.max_w);
        EXPECT_LE(g->height, r.max_h);
        EXPECT_GE(g->page_count, r.min_pages);
        EXPECT_LE(g->page_count, r.max_pages);
        if (r.split && r.min_pages > 1) {
            EXPECT_TRUE(g->animated);
            EXPECT_TRUE(g->wrap);
            EXPECT_GT(g->frame_duration, 0.0f);
        }
        for (const KEY_TEXT &t : r.texts) {
            g->set_page(t.page);
            std::string s = row_text(g.get(), t.x0, t.x1, t.y);
            EXPECT_NE(s.find(t.text), std::string::npos)
                << "page " << t.page << " row " << t.y << " columns " << t.x0 << "-" << t.x1 << ": \"" << s
                << "\" lacks \"" << t.text << "\"";
        }
    }
}

TEST(PageCheck, ColoursAreExactByteLevelsAndOpaque)
{
    // Key colours are compared exactly with al_map_rgb values.
    ASSERT_TRUE(al_init());
    for (const PAGE_RULE &r : page_rules()) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<T_GLYX_TEXTGRID> g = load(r.name, false);
        ASSERT_TRUE(g);
        int bad = 0;
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x)
                for (ALLEGRO_COLOR c : {grid_get_fg(g.get(), x, y), grid_get_bg(g.get(), x, y)})
                    if (c.a != 1.0f || !is_byte_colour(c.r) || !is_byte_colour(c.g) || !is_byte_colour(c.b))
                        ++bad;
        EXPECT_EQ(bad, 0);
    }
}

TEST(PageCheck, KeypadKeysArePrintable)
{
    std::unique_ptr<T_GLYX_TEXTGRID> g = load("glyx_keypad", false);
    ASSERT_TRUE(g);
    std::string typed;
    for (int p = 0; p < 94; ++p) {
        uint8_t c = grid_get_char(g.get(), 9 + p % 38, 1 + p / 38);
        EXPECT_TRUE(c > 32 && c < 127) << "key " << p << " holds " << int(c);
        typed += static_cast<char>(c);
    }
    // Every printable character can be typed.
    for (int c = 33; c < 127; ++c)
        EXPECT_NE(typed.find(static_cast<char>(c)), std::string::npos) << "no key for '" << char(c) << "'";
}

TEST(PageCheck, TitleWordsAreMadeOfTheTickLetterSets)
{
    // The title tick recolours these letters; the shell uses the same sets.
    const std::string left = "GLY", right = "DECK";
    std::unique_ptr<T_GLYX_TEXTGRID> g = load("glyx_titlescreen", false);
    ASSERT_TRUE(g);
    int n_left = 0, n_right = 0;
    for (int y = 6; y <= 14; ++y) {
        for (int x = 4; x <= 37; ++x)
            n_left += left.find(static_cast<char>(grid_get_char(g.get(), x, y))) != std::string::npos;
        for (int x = 43; x <= 75; ++x)
            n_right += right.find(static_cast<char>(grid_get_char(g.get(), x, y))) != std::string::npos;
    }
    EXPECT_GT(n_left, 100);
    EXPECT_GT(n_right, 100);
    // The colour band of row 44 needs visible glyphs to move.
    for (int k = 0; k < 16; ++k) {
        EXPECT_NE(grid_get_char(g.get(), 9 + k, 44), ' ') << 9 + k;
        EXPECT_NE(grid_get_char(g.get(), 70 - k, 44), ' ') << 70 - k;
    }
}

TEST(PageCheck, CreditsLogoLiesWhereItsColoursDrift)
{
    std::unique_ptr<T_GLYX_TEXTGRID> g = load("glyx_credits", false);
    ASSERT_TRUE(g);
    int glyphs = 0;
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 75; ++x)
            glyphs += grid_get_char(g.get(), x, y) != ' ' && grid_get_char(g.get(), x, y) != 0;
    EXPECT_GT(glyphs, 100);
    std::string text;
    for (int y = 9; y <= 44; ++y)
        text += row_text(g.get(), 5, 72, y) + "\n";
    for (const char *name : {"Allegro 5", "SDL2", "zlib licence", "VGA console fonts", "X11-style licence",
                             "DejaVu Sans Mono", "Bitstream Vera licence"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(PageCheck, IconsCarryTheBorderOfTheirCard)
{
    std::unique_ptr<T_GLYX_TEXTGRID> entry = load("glyx_gameentry", true);
    std::unique_ptr<T_GLYX_TEXTGRID> icons = load("glyx_gameicons", true);
    ASSERT_TRUE(entry && icons);
    struct {
        int entry_page, icon_page;
    } pairs[] = {{1, 0}, {1, 1}, {0, 64}, {0, 65}};
    for (auto p : pairs) {
        entry->set_page(p.entry_page);
        icons->set_page(p.icon_page);
        for (int y : {0, 4, 8}) {
            EXPECT_EQ(grid_get_char(icons.get(), 0, y), grid_get_char(entry.get(), 0, y))
                << "icon page " << p.icon_page << " row " << y;
            ALLEGRO_COLOR a = grid_get_fg(icons.get(), 0, y), b = grid_get_fg(entry.get(), 0, y);
            EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "icon page " << p.icon_page << " row " << y;
        }
        // The card's top and bottom edges run on under the icon.
        EXPECT_EQ(grid_get_char(icons.get(), 9, 0), grid_get_char(entry.get(), 10, 0));
        EXPECT_EQ(grid_get_char(icons.get(), 9, 8), grid_get_char(entry.get(), 10, 8));
    }
}

TEST(PageCheck, ManualsMarkOnePromptAndKeepItsCellsFree)
{
    const int prompt_len = 20; // "Press ESC when done!"
    for (const char *name : {"manual_vorn", "manual_kx", "manual_tide"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<T_GLYX_TEXTGRID> g = load(name, true);
        ASSERT_TRUE(g);
        g->set_page(0);
        int marks = 0, px = -1, py = -1;
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x)
                if (grid_get_char(g.get(), x, y) == 1) {
                    ++marks;
                    px = x;
                    py = y;
                }
        ASSERT_EQ(marks, 1);
        ASSERT_GE(px, prompt_len - 1);
        // The prompt is printed right-aligned ending at the mark, on every page.
        for (int p = 0; p < g->page_count; ++p) {
            g->set_page(p);
            std::string cells = row_text(g.get(), px - prompt_len + 1, px - 1, py);
            EXPECT_EQ(cells, std::string(prompt_len - 1, ' ')) << "page " << p;
        }
    }
}

TEST(PageCheck, EditorStatusBarIsBlueWhereTheCodeMarksSlotAndBrush)
{
    // The code writes 'P' and the brush arrow on blue into row 0.
    std::unique_ptr<T_GLYX_TEXTGRID> g = load("edit_statusbar", false);
    ASSERT_TRUE(g);
    const ALLEGRO_COLOR blue = al_map_rgb(0, 0, 171);
    for (int x : {60, 63, 67, 70, 74, 77}) {
        ALLEGRO_COLOR c = grid_get_bg(g.get(), x, 0);
        EXPECT_TRUE(c.r == blue.r && c.g == blue.g && c.b == blue.b) << "column " << x;
    }
}

TEST(PageCheck, EditorHelpNamesEveryKey)
{
    std::unique_ptr<T_GLYX_TEXTGRID> g = load("edit_helpscreen", false);
    ASSERT_TRUE(g);
    std::string text;
    for (int y = 0; y < g->height; ++y)
        text += row_text(g.get(), 0, g->width - 1, y) + "\n";
    for (const char *key : {"Arrows", "keypad", "Space", "Enter", "Esc", "Backspace", "Ctrl", "Shift", "Del", "F1",
                            "F2", "F3", "F4", "F5", "F6", "[", "]", "1-8", "1-4", " A ", " B ", " C ", " F ", " L ",
                            " N ", " P ", " R ", " T ", " V ", " X ", " Y ", " Z "})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST(PageCheck, EditorSelectorsLeaveTheCellsTheCodeDrawsBlank)
{
    // The hue ribbon only recolours its cells, and the value rows and the
    // character table are drawn over blank cells.
    std::unique_ptr<T_GLYX_TEXTGRID> colours = load("edit_coloursel", false);
    ASSERT_TRUE(colours);
    for (int y : {2, 4, 6})
        EXPECT_EQ(row_text(colours.get(), 2, 25, y), std::string(24, ' ')) << "value row " << y;
    // The code prints the step marker over the panel's own "1" and "8".
    EXPECT_EQ(grid_get_char(colours.get(), 16, 8), '1');
    EXPECT_EQ(grid_get_char(colours.get(), 22, 8), '8');
    // Palette boxes blink over blank cells; the swatches between them have glyphs.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(row_text(colours.get(), 29 + 2, 29 + 25, 1 + 4 * r), std::string(24, ' ')) << r;
        for (int c = 0; c < 4; ++c)
            EXPECT_NE(grid_get_char(colours.get(), 29 + 3 + 6 * c, 2 + 4 * r), ' ') << c << "," << r;
    }
    std::unique_ptr<T_GLYX_TEXTGRID> chars = load("edit_charselect", false);
    ASSERT_TRUE(chars);
    // The code " [255] " ends at column 36 of the top row and must not cut the title.
    EXPECT_EQ(row_text(chars.get(), 30, 36, 0).find_first_not_of("\xcd"), std::string::npos);
}

} // namespace
