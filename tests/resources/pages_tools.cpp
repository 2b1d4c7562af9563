// The page tools on hostile pages (tests/resources/hostile_pages): a header
// the sheet cannot hold ends the tool with status 1 and one line naming the
// fault; colours that are not numbers are read as 0 and said so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

#ifdef GLYX_TOOLS_DIR
// Runs the page tools as separate processes and judges them by exit status, stderr and output
// file. The PageTools fixture gives each test a scratch directory, and its run method returns the
// status and error text as a RUN. Without GLYX_TOOLS_DIR this pointer is null, and SetUp skips the
// tests before anything uses it.
const char* const TOOLS_DIR = GLYX_TOOLS_DIR;
#else
const char* const TOOLS_DIR = nullptr;  // a build without the page tools
#endif

struct RUN {
  int status = -1;
  std::string err;
};

fs::path fixture(const std::string& name) {
  return fs::path(GLYX_SOURCE_DIR) / "tests" / "resources" / "hostile_pages" / name;
}

std::string text_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PageTools : public ::testing::Test {
 protected:
  // Stays empty when SetUp skips; TearDown still runs then and must have nothing to remove.
  fs::path dir;
  void SetUp() override {
    if (!TOOLS_DIR) GTEST_SKIP() << "the page tools are not built";
    dir = fs::temp_directory_path() / ("glyx_tools_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }

  RUN run(const std::string& tool, const fs::path& in, const fs::path& out) {
    // Each run overwrites this file, so err holds only the latest tool's messages.
    const fs::path err = dir / "stderr.txt";
    // Quotes keep paths with spaces whole; the paths must not contain a single quote themselves.
    const std::string cmd = std::string(TOOLS_DIR) + "/" + tool + " '" + in.string() + "' '" + out.string() +
                            "' >/dev/null 2>'" + err.string() + "'";
    RUN r;
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code. A tool ended by signal 11 gives 139,
    // whether the shell reports it or the signal shows here directly.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.err = text_of(err);
    return r;
  }
};

TEST_F(PageTools, HeadersTheSheetCannotHoldAreRefused) {
  struct CASE {
    const char* page;
    const char* fault;
  } cases[] = {
      {"frame_width_0.gxp", "animation header: frame size must be from 1 to the page size"},
      {"frame_width_max.gxp", "animation header: frame size must be from 1 to the page size"},
      {"frame_count_max.gxp", "animation header: an animation has at most 1048576 frames"},
  };
  for (const CASE& c : cases)
    for (const char* tool : {"glyx_page_decompile", "glyx_page_render"}) {
      SCOPED_TRACE(std::string(tool) + " " + c.page);
      const fs::path out = dir / (std::string(tool) == "glyx_page_render" ? "out.png" : "out.gxt");
      RUN r = run(tool, fixture(c.page), out);
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find(c.fault), std::string::npos) << r.err;
      // The first newline must be the last character. Empty output would also pass, as npos equals
      // 0 - 1 in size_t, so the search above is what rules out silence.
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
      EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(PageTools, ColoursThatAreNotNumbersReadAsZero) {
  // 100 cells whose foreground palette entry is not a number.
  const fs::path gxt = dir / "nan.gxt", png = dir / "nan.png";
  RUN r = run("glyx_page_decompile", fixture("nan_colours.gxp"), gxt);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("100 cell(s) with colour channels that are not numbers, read as 0"), std::string::npos) << r.err;
  const std::string source = text_of(gxt);
  // The first value is the key: key 0 is black, from the NaN entry, and key 1 is blue.
  EXPECT_NE(source.find("colour 0 0 0 0\n"), std::string::npos) << source;
  EXPECT_NE(source.find("colour 1 0 0 255\n"), std::string::npos) << source;

  r = run("glyx_page_render", fixture("nan_colours.gxp"), png);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("read as 0"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(png));
}

}  // namespace
