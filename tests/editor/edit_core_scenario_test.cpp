// The editor loop and its page dialogs with real key presses: a page made
// from nothing, saved to the documents folder and loaded back unchanged;
// bad file names, failed saves and reads, sizes out of range; the title,
// help and quit prompt; scroll mode; switching slots.
#include "edit_art.h"
#include "edit_scenario_fixture.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/grid_draw.h"
#include "engine/page_file.h"
#include "resources/tools/pagesrc_grid.h"
#include "runtime/input.h"
#include "shell/screen.h"

namespace {

std::unique_ptr<T_GLYX_TEXTGRID> g_kept;  // a page copied out while the editor ran

void keep_page(int slot) {
  const T_GLYX_TEXTGRID* p = editor_state().slots[slot].page;
  ASSERT_NE(p, nullptr);
  g_kept = std::make_unique<T_GLYX_TEXTGRID>();
  ASSERT_EQ(g_kept->create(p->width, p->height, 1), 0);
  grid_blit(p, g_kept.get(), 0, 0);
}

std::unique_ptr<T_GLYX_TEXTGRID> read_page(const std::string& path, int32_t* code = nullptr) {
  int32_t c = -1;
  std::unique_ptr<T_GLYX_TEXTGRID> g(page_read_file(path.c_str(), false, &c));
  if (code) *code = c;
  return c == 0 ? std::move(g) : nullptr;
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Draws something of every kind the draw and typing keys make: a picked
// character with a background from the palette, painted along a row, typed
// text on two lines and a box line.
void draw_a_page() {
  harness_key(ALLEGRO_KEY_LCTRL, true);  // character selector: 0 -> 32 -> 35 '#'
  harness_wait(2);
  ed_tap(ALLEGRO_KEY_DOWN);
  for (int i = 0; i < 3; ++i) ed_tap(ALLEGRO_KEY_RIGHT);
  harness_key(ALLEGRO_KEY_LCTRL, false);
  harness_wait(2);
  harness_key(ALLEGRO_KEY_LSHIFT, true);  // background from the palette: entry 1, blue
  harness_wait(2);
  ed_tap(ALLEGRO_KEY_DOWN);
  ed_tap(ALLEGRO_KEY_UP);
  ed_tap(ALLEGRO_KEY_RIGHT);
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_wait(2);
  ed_tap(ALLEGRO_KEY_RIGHT);
  ed_tap(ALLEGRO_KEY_RIGHT);
  harness_key(ALLEGRO_KEY_SPACE, true);  // paint while moving right: cells 2-5 of row 0
  harness_wait(1);
  for (int i = 0; i < 3; ++i) ed_tap(ALLEGRO_KEY_RIGHT);
  harness_key(ALLEGRO_KEY_SPACE, false);
  harness_wait(1);
  ed_tap(ALLEGRO_KEY_DOWN);
  ed_tap(ALLEGRO_KEY_DOWN);
  ed_tap(ALLEGRO_KEY_T);  // typing from column 5 of row 2
  ed_type("Hello");
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_type("ok");
  ed_tap(ALLEGRO_KEY_ESCAPE);
  ed_tap(ALLEGRO_KEY_DOWN);
  ed_tap(ALLEGRO_KEY_DOWN);
  ed_tap(ALLEGRO_KEY_L);  // a single line down from (7, 5)
  harness_key(ALLEGRO_KEY_SPACE, true);
  harness_wait(1);
  ed_tap(ALLEGRO_KEY_DOWN);
  ed_tap(ALLEGRO_KEY_DOWN);
  harness_key(ALLEGRO_KEY_SPACE, false);
  harness_wait(1);
  ed_tap(ALLEGRO_KEY_ESCAPE);
}

TEST_F(EditorRun, PageMadeFromNothingIsSavedAndLoadsBackUnchanged) {
  new_page();
  harness_then([] {
    const T_GLYX_TEXTGRID* p = editor_state().slots[0].page;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 80);
    EXPECT_EQ(p->height, 25);
    EXPECT_EQ(grid_get_char(p, 40, 12), 0);
  });
  draw_a_page();
  harness_then([] {
    const T_GLYX_TEXTGRID* p = editor_state().slots[0].page;
    EXPECT_EQ(grid_get_char(p, 2, 0), '#');
    EXPECT_EQ(grid_get_char(p, 5, 0), '#');
    EXPECT_EQ(grid_get_char(p, 6, 0), 0);
    EXPECT_EQ(harness_rgb(grid_get_bg(p, 3, 0)), hex(0, 0, 171));
    std::string typed;
    for (int x = 5; x < 10; ++x) typed += char(grid_get_char(p, x, 2));
    EXPECT_EQ(typed, "Hello");
    EXPECT_EQ(grid_get_char(p, 5, 3), 'o');
    EXPECT_EQ(grid_get_char(p, 6, 3), 'k');
    for (int y = 5; y <= 7; ++y) EXPECT_EQ(grid_get_char(p, 7, y), 179) << y;  // the line down from (7, 5)
    keep_page(0);
  });
  ed_file_dialog(ALLEGRO_KEY_F3, "scene.txt", [] { EXPECT_TRUE(ed_row_has(12, "File Saved!")) << harness_row(12); });
  ed_tap(ALLEGRO_KEY_2);
  ed_file_dialog(ALLEGRO_KEY_F4, "scene", [] { EXPECT_TRUE(ed_row_has(12, "File Loaded!")) << harness_row(12); });
  harness_then([] {
    const T_EDIT_STATE& st = editor_state();
    EXPECT_EQ(st.current_slot, 1);
    ASSERT_NE(st.slots[1].page, nullptr);
    ed_expect_same_cells(*st.slots[0].page, *st.slots[1].page);
    EXPECT_STREQ(st.slots[0].file_name, "scene.txt");
    EXPECT_STREQ(st.slots[1].file_name, "scene");
    EXPECT_EQ(st.slots[1].anim.present, 0);
  });
  quit();
  ASSERT_TRUE(run());
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_RETURN);
  EXPECT_EQ(shell().rows, 50);  // the long text mode again
  EXPECT_EQ(editor_state().slots[0].page, nullptr);
  EXPECT_EQ(screen_mode_depth(), 0);

  // The file itself holds the page, and decompiles to a source that
  // compiles back to the same bytes.
  const std::string path = ed_documents() + "scene.gxp";
  auto from_file = read_page(path);
  ASSERT_TRUE(from_file);
  ASSERT_TRUE(g_kept);
  ed_expect_same_cells(*g_kept, *from_file);
  PAGESRC_PAGE src;
  std::string error;
  ASSERT_TRUE(pagesrc_decompile(path, src, error)) << error;
  const std::string again = ed_documents() + "again.gxp";
  ASSERT_TRUE(pagesrc_compile(src, again, error)) << error;
  EXPECT_EQ(bytes_of(again), bytes_of(path));
  EXPECT_FALSE(std::filesystem::exists(ed_documents() + "scene.txt"));
}

// Five frames a second: whatever was typed during one frame is taken before
// the key pressed after it in that frame acts.
class SlowEditorRun : public EditorRun {
 protected:
  T_HARNESS_OPTIONS harness_options() const override {
    T_HARNESS_OPTIONS o;
    o.frame_seconds = 0.2f;
    return o;
  }
};

TEST_F(SlowEditorRun, EveryLetterTypedInOneFrameIsTakenBeforeTheNextKeyActs) {
  new_page();
  ed_tap(ALLEGRO_KEY_T);
  // A word and Escape inside one frame, then F3 on the next.
  harness_then([] {
    for (char c : std::string("Glyphdeck")) input_script_type(static_cast<unsigned char>(c), 0);
    input_script_key(ALLEGRO_KEY_ESCAPE, true);
    input_script_wait(0.05f);
    input_script_key(ALLEGRO_KEY_ESCAPE, false);
  });
  harness_wait(1);
  harness_then([] {
    const T_EDIT_STATE& st = editor_state();
    EXPECT_EQ(st.mode, EDIT_MODE_DRAW);
    EXPECT_EQ(st.cursor_x, 9);
    std::string row;
    for (int x = 0; x < 10; ++x) row += char(grid_get_char(st.slots[0].page, x, 0));
    EXPECT_EQ(row, std::string("Glyphdeck") + '\0');
  });
  // The file name and Enter inside one frame.
  ed_tap(ALLEGRO_KEY_F3);
  harness_wait(1);
  harness_then([] {
    for (char c : std::string("e2e_walk")) input_script_type(static_cast<unsigned char>(c), 0);
    input_script_key(ALLEGRO_KEY_ENTER, true);
    input_script_wait(0.05f);
    input_script_key(ALLEGRO_KEY_ENTER, false);
  });
  harness_wait(3);
  // The box is up from this frame on: Enter pressed now closes it.
  harness_then([] { EXPECT_TRUE(ed_row_has(12, "File Saved!")) << harness_row(12); });
  ed_tap(ALLEGRO_KEY_ENTER);
  quit();
  ASSERT_TRUE(run());
  auto saved = read_page(ed_documents() + "e2e_walk.gxp");
  ASSERT_TRUE(saved);
  std::string row;
  for (int x = 0; x < 9; ++x) row += char(grid_get_char(saved.get(), x, 0));
  EXPECT_EQ(row, "Glyphdeck");
}

TEST_F(EditorRun, FileNamesThatReachOutsideTheDocumentsFolderWriteNothing) {
  new_page();
  for (const char* name : {"../evil", "sub/evil", "..", "/tmp/evil", ".gxp"}) {
    ed_file_dialog(ALLEGRO_KEY_F3, name, [name] {
      EXPECT_TRUE(ed_row_has(11, "Unable to Save File!")) << name;
      EXPECT_TRUE(ed_row_has(12, "Not a valid file name")) << name;
    });
    harness_then([name] { EXPECT_STREQ(editor_state().slots[0].file_name, name); });  // kept for the next try
    // The next dialog starts with the name: clear it.
    harness_then([] { editor_state().slots[0].file_name[0] = 0; });
  }
  // An empty name is refused too; loading checks the same way.
  ed_file_dialog(ALLEGRO_KEY_F3, "", [] { EXPECT_TRUE(ed_row_has(12, "Not a valid file name")); });
  ed_tap(ALLEGRO_KEY_2);
  ed_file_dialog(ALLEGRO_KEY_F4, "../scene", [] { EXPECT_TRUE(ed_row_has(11, "Unable to Load File!")); });
  harness_then([] { EXPECT_EQ(editor_state().slots[1].page, nullptr); });
  quit();
  ASSERT_TRUE(run());
  const std::filesystem::path docs = ed_documents();
  EXPECT_TRUE(std::filesystem::is_empty(docs));
  EXPECT_FALSE(std::filesystem::exists(docs.parent_path().parent_path() / "evil.gxp"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/evil.gxp"));
}

size_t fail_writes(const void*, size_t, size_t, FILE*) { return 0; }

TEST_F(EditorRun, FailedSaveSaysWhyAndLeavesTheOldFileAlone) {
  new_page();
  ed_file_dialog(ALLEGRO_KEY_F3, "keep", [] {});
  harness_then([] {
    grid_set_char(editor_state().slots[0].page, 0, 0, 'Q');
    page_file_io.write = fail_writes;
  });
  ed_tap(ALLEGRO_KEY_F3);  // the name "keep" is offered again
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] {
    EXPECT_TRUE(ed_row_has(11, "Unable to Save File!")) << harness_row(11);
    EXPECT_TRUE(ed_row_has(12, "Error Code: 2")) << harness_row(12);
    EXPECT_TRUE(ed_row_has(13, "Cannot write data to file")) << harness_row(13);
  });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] { page_file_io.write = fwrite; });
  quit();
  ASSERT_TRUE(run());
  page_file_io.write = fwrite;
  auto old = read_page(ed_documents() + "keep.gxp");
  ASSERT_TRUE(old);
  EXPECT_EQ(grid_get_char(old.get(), 0, 0), 0);  // the first save, untouched
  const auto files = std::distance(std::filesystem::directory_iterator(ed_documents()), {});
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST_F(EditorRun, MissingFileIsReportedAndTheSlotKeepsItsPageAndTheName) {
  new_page();
  harness_then([] { grid_set_char(editor_state().slots[0].page, 1, 1, 'k'); });
  ed_tap(ALLEGRO_KEY_F4);
  ed_tap(ALLEGRO_KEY_Y);  // clear the existing page? yes
  harness_wait(1);
  ed_type("abc.txt");
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] {
    EXPECT_TRUE(ed_row_has(11, "Unable to Load File!"));
    EXPECT_TRUE(ed_row_has(12, "Error Code: 1"));
    EXPECT_TRUE(ed_row_has(13, "File not found"));
  });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    const T_EDIT_SLOT& s = editor_state().slots[0];
    EXPECT_STREQ(s.file_name, "abc.txt");
    ASSERT_NE(s.page, nullptr);
    EXPECT_EQ(grid_get_char(s.page, 1, 1), 'k');
  });
  quit();
  ASSERT_TRUE(run());
}

// Names are typed and shown in the font's glyphs and kept so in the slot; the
// file on disk carries the same letters in UTF-8.
TEST_F(EditorRun, AccentedNamesAreWrittenAsUtf8AndLoadBack) {
  const std::string glyphs = "my pag\x82 \x81";           // code page 437: e acute, u umlaut
  const std::string on_disk = "my pag\xC3\xA9 \xC3\xBC";  // the same in UTF-8
  new_page();
  harness_then([] {
    grid_set_char(editor_state().slots[0].page, 3, 4, 0x82);
    keep_page(0);
  });
  ed_tap(ALLEGRO_KEY_F3);
  harness_wait(1);
  ed_type("my pag\u00e9 \u00fc");
  harness_then([glyphs] { EXPECT_EQ(harness_text(15, 13, int(glyphs.size())), glyphs) << harness_row(13); });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] { EXPECT_TRUE(ed_row_has(12, "File Saved!")) << harness_row(12); });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([glyphs, on_disk] {
    EXPECT_EQ(editor_state().slots[0].file_name, glyphs);
    EXPECT_TRUE(std::filesystem::exists(ed_documents() + on_disk + ".gxp"));
    EXPECT_FALSE(std::filesystem::exists(ed_documents() + glyphs + ".gxp"));
  });
  // Typed again in the load dialog, the same letters find that file.
  ed_tap(ALLEGRO_KEY_2);
  ed_file_dialog(ALLEGRO_KEY_F4, "my pag\u00e9 \u00fc",
                 [] { EXPECT_TRUE(ed_row_has(12, "File Loaded!")) << harness_row(12); });
  harness_then([glyphs] {
    const T_EDIT_SLOT& s = editor_state().slots[1];
    EXPECT_EQ(s.file_name, glyphs);
    ASSERT_NE(s.page, nullptr);
    ed_expect_same_cells(*g_kept, *s.page);
  });
  // A page saved under the code-page bytes themselves still loads by its name.
  harness_then([] { ASSERT_EQ(page_write_file((ed_documents() + "vieux\x82.gxp").c_str(), g_kept.get()), 0); });
  ed_tap(ALLEGRO_KEY_3);
  ed_file_dialog(ALLEGRO_KEY_F4, "vieux\u00e9", [] { EXPECT_TRUE(ed_row_has(12, "File Loaded!")) << harness_row(12); });
  harness_then([] { EXPECT_NE(editor_state().slots[2].page, nullptr); });
  quit();
  ASSERT_TRUE(run());
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(ed_documents())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{on_disk + ".gxp", "vieux\x82.gxp"}));
}

// The old code-page name is read only where nothing holds the UTF-8 name,
// and never when the typed codes are the UTF-8 spelling of another name.
TEST_F(EditorRun, TheOldCodePageNameNeverStandsInForAnotherFile) {
  harness_then([] {
    T_GLYX_TEXTGRID page;
    ASSERT_EQ(page.create(4, 4, 1), 0);
    ASSERT_EQ(page_write_file((ed_documents() + "\xC3\xA9.gxp").c_str(), &page), 0);   // typed as e acute
    ASSERT_EQ(page_write_file((ed_documents() + "vieux\x82.gxp").c_str(), &page), 0);  // an old page
    std::filesystem::create_directory(ed_documents() + "vieux\xC3\xA9.gxp");           // its UTF-8 name a folder
  });
  struct {
    const char* what;
    const char* typed;
  } const cases[] = {
      {"codes C3 A9, which spell e acute in UTF-8", "\u251c\u2310"},
      {"a UTF-8 name that is a folder", "vieux\u00e9"},
  };
  for (int slot = 0; slot < 2; ++slot) {
    ed_tap(ALLEGRO_KEY_1 + slot);
    ed_file_dialog(ALLEGRO_KEY_F4, cases[slot].typed, [&cases, slot] {
      EXPECT_TRUE(ed_row_has(11, "Unable to Load File!")) << cases[slot].what << ": " << harness_row(12);
    });
    harness_then([&cases, slot] { EXPECT_EQ(editor_state().slots[slot].page, nullptr) << cases[slot].what; });
  }
  quit();
  ASSERT_TRUE(run());
}

// A name whose path is too long only once spelled in UTF-8 is refused for its
// length, not as a name of wrong characters.
TEST_F(EditorRun, ANameTooLongInUtf8IsRefusedForItsLength) {
  std::string glyphs;
  for (int i = 0; i < 50; ++i) glyphs += "\u2500";  // three bytes each in UTF-8, one code
  harness_then([] {
    // 150 bytes of folder: the name fits in its codes and not in UTF-8.
    std::string folder = ed_documents();
    folder += std::string(150 - folder.size() - 1, 'd') + "/";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    al_destroy_path(shell().documents_path);
    shell().documents_path = al_create_path_for_directory(folder.c_str());
  });
  new_page();
  // Saved from the page's slot, loaded into an empty one.
  for (int fkey : {ALLEGRO_KEY_F3, ALLEGRO_KEY_F4}) {
    if (fkey == ALLEGRO_KEY_F4) ed_tap(ALLEGRO_KEY_2);
    ed_file_dialog(fkey, glyphs, [fkey] {
      EXPECT_TRUE(ed_row_has(11, fkey == ALLEGRO_KEY_F3 ? "Unable to Save File!" : "Unable to Load File!"));
      EXPECT_TRUE(ed_row_has(12, "Name too long for the folder")) << harness_row(12);
      EXPECT_TRUE(ed_row_has(13, "Use a shorter name")) << harness_row(13);
    });
  }
  harness_then([] {
    EXPECT_NE(editor_state().slots[0].page, nullptr);
    EXPECT_EQ(editor_state().slots[1].page, nullptr);
  });
  quit();
  ASSERT_TRUE(run());
  EXPECT_TRUE(std::filesystem::is_empty(ed_documents()));
}

TEST_F(EditorRun, CreateDialogBoundsTheSizeAndKeepsPagesOnNo) {
  ed_tap(ALLEGRO_KEY_F2);  // 9999 x 9999 is refused before any allocation
  ed_backspace();
  ed_backspace();
  ed_type("9999");
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_backspace();
  ed_backspace();
  ed_type("9999");
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] {
    EXPECT_TRUE(ed_row_has(11, "Unable to create page!")) << harness_row(11);
    EXPECT_TRUE(ed_row_has(12, "Defaulting to standard page dimensions"));
    EXPECT_TRUE(ed_row_has(13, "4194304")) << harness_row(13);
  });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    const T_GLYX_TEXTGRID* p = editor_state().slots[0].page;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 80);
    EXPECT_EQ(p->height, 25);
    grid_set_char(editor_state().slots[0].page, 0, 0, 'k');
  });
  // A typed size, then the prompt answered No and Escape at the size: the page stays.
  ed_tap(ALLEGRO_KEY_F2);
  ed_tap(ALLEGRO_KEY_N);
  ed_tap(ALLEGRO_KEY_F2);
  ed_tap(ALLEGRO_KEY_Y);
  ed_tap(ALLEGRO_KEY_ESCAPE);
  harness_then([] { EXPECT_EQ(grid_get_char(editor_state().slots[0].page, 0, 0), 'k'); });
  ed_tap(ALLEGRO_KEY_F2);
  ed_tap(ALLEGRO_KEY_Y);
  ed_type("0");  // "800": three digits, then the height "-7"
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_backspace();
  ed_backspace();
  ed_type("-7");
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] { EXPECT_TRUE(ed_row_has(11, "Unable to create page!")); });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    const T_GLYX_TEXTGRID* p = editor_state().slots[0].page;
    EXPECT_EQ(p->width, 80);
    EXPECT_EQ(grid_get_char(p, 0, 0), 0);
  });
  ed_tap(ALLEGRO_KEY_F2);
  ed_tap(ALLEGRO_KEY_Y);
  ed_backspace();
  ed_backspace();
  ed_type("120");
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_backspace();
  ed_backspace();
  ed_type("40");
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    const T_GLYX_TEXTGRID* p = editor_state().slots[0].page;
    EXPECT_EQ(p->width, 120);
    EXPECT_EQ(p->height, 40);
  });
  quit();
  ASSERT_TRUE(run());
}

TEST_F(EditorRun, EmptySlotScreenQuitPromptAndHelp) {
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_text(4, 2, 24), " Page Not Defined       ");
    EXPECT_EQ(harness_text(4, 3, 24), " Press F2 to Create New ");
    EXPECT_EQ(harness_text(0, 10, 3), "XXX");
    EXPECT_NE(harness_row(24).find("NO PAGE"), std::string::npos) << harness_row(24);
  });
  ed_tap(ALLEGRO_KEY_F1);
  harness_then([] { EXPECT_TRUE(ed_row_has(0, "Page Editor Keys")); });
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ESCAPE);
  harness_then([] { EXPECT_TRUE(ed_row_has(11, "Quit? (Y/N)")) << harness_row(11); });
  ed_tap(ALLEGRO_KEY_N);  // no: the editor goes on
  harness_then([] { EXPECT_EQ(shell().program_state, PROGRAM_STATE_VIDEO_CONFIG); });
  ed_tap(ALLEGRO_KEY_ESCAPE);
  harness_key(ALLEGRO_KEY_Y, true);  // Y and N in one frame: still no
  harness_key(ALLEGRO_KEY_N, true);
  harness_wait(1);
  harness_key(ALLEGRO_KEY_Y, false);
  harness_key(ALLEGRO_KEY_N, false);
  harness_wait(2);
  new_page();
  harness_then([] { EXPECT_NE(editor_state().slots[0].page, nullptr); });
  quit();
  ASSERT_TRUE(run());
}

TEST_F(EditorRun, ScrollModeRestoresTheViewAndSlotKeysWinHighest) {
  ed_tap(ALLEGRO_KEY_F2);
  ed_backspace();
  ed_backspace();
  ed_type("200");
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_backspace();
  ed_backspace();
  ed_type("60");
  ed_tap(ALLEGRO_KEY_ENTER);
  for (int i = 0; i < 3; ++i) ed_tap(ALLEGRO_KEY_RIGHT);
  ed_tap(ALLEGRO_KEY_F5);
  for (int i = 0; i < 5; ++i) {
    ed_tap(ALLEGRO_KEY_RIGHT);
    ed_tap(ALLEGRO_KEY_DOWN);
  }
  harness_then([] {
    const T_EDIT_STATE& st = editor_state();
    EXPECT_EQ(st.mode, EDIT_MODE_SCROLL);
    EXPECT_EQ(st.view_x, 5);
    EXPECT_EQ(st.view_y, 5);
    EXPECT_EQ(st.cursor_x, 3);
    EXPECT_EQ(harness_row(23), std::string(80, ' ')) << "no status bar in scroll mode";
  });
  ed_tap(ALLEGRO_KEY_ESCAPE);
  harness_then([] {
    const T_EDIT_STATE& st = editor_state();
    EXPECT_EQ(st.mode, EDIT_MODE_DRAW);
    EXPECT_EQ(st.view_x, 0);
    EXPECT_EQ(st.view_y, 0);
    EXPECT_EQ(shell().program_state, PROGRAM_STATE_VIDEO_CONFIG);  // Escape left scroll mode only
  });
  harness_key(ALLEGRO_KEY_1, true);
  harness_key(ALLEGRO_KEY_2, true);
  harness_wait(1);
  harness_key(ALLEGRO_KEY_1, false);
  harness_key(ALLEGRO_KEY_2, false);
  harness_wait(1);
  harness_then([] { EXPECT_EQ(editor_state().current_slot, 1); });
  ed_tap(ALLEGRO_KEY_1);
  harness_then([] { EXPECT_EQ(editor_state().cursor_x, 3); });
  quit();
  ASSERT_TRUE(run());
}

TEST_F(EditorRun, FileNameEntryTakesFiftyCharacters) {
  new_page();
  ed_tap(ALLEGRO_KEY_F3);
  harness_wait(1);
  ed_type(std::string(52, 'n'));
  ed_backspace();
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_EQ(std::string(editor_state().slots[0].file_name), std::string(49, 'n')); });
  quit();
  ASSERT_TRUE(run());
  EXPECT_TRUE(std::filesystem::exists(ed_documents() + std::string(49, 'n') + ".gxp"));
}

}  // namespace
