// The data load when a resident page is missing from the resource folder.
#include <filesystem>

#include "runtime/error_list.h"
#include "vorn_screens_fixture.h"

TEST_F(VornScreens, AMissingResidentPageIsFatalWithItsBase) {
  namespace fs = std::filesystem;
  // Holds its own copy of the folder name, so it stays valid after the shell's path is destroyed
  // below.
  const fs::path from = fs::path(al_path_cstr(shell().resource_path, '/')) / "gxp";
  const fs::path root = fs::path(harness_settings_dir()) / "pages_without_misc";
  fs::create_directories(root / "gxp");
  // Every page listed here is present and only the misc page is left out, so the failure can be
  // pinned on it.
  for (const char* name : {"vorn_weapons", "vorn_materials", "vorn_enhancers", "vorn_shields", "vorn_stars"})
    fs::copy_file(from / (std::string(name) + ".gxp"), root / "gxp" / (std::string(name) + ".gxp"));
  // The shutdown frees whatever path the shell holds.
  al_destroy_path(shell().resource_path);
  shell().resource_path = al_create_path_for_directory(root.string().c_str());
  // The load ends the run through the fatal error, so it shows up as an exit.
  const T_HARNESS_RESULT r = harness_run(vorn_load_data);
  EXPECT_TRUE(r.exited);
  ASSERT_FALSE(harness_messages().empty());
  const T_HARNESS_MESSAGE& m = harness_messages().back();
  EXPECT_TRUE(m.fatal);
  EXPECT_EQ(m.number, ERROR_VORN_PAGES);
  EXPECT_EQ(m.detail, 1601);
  EXPECT_NE(m.text.find("ERROR 19:1601"), std::string::npos) << m.text;
  fs::remove_all(root);
}
