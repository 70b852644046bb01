// The photo frames of a photo page: a file that is there but cannot be read
// is named in its note as the disk spells it, whatever case the lookup used.
#include "tamsu/pages/photo_pages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "recording_port.h"
#include "support/file_bytes.h"
#include "tamsu_install.h"

using namespace tamsu;

namespace {

class PostscriptPort : public tamsu_test::RecordingPort {
 public:
  using RecordingPort::RecordingPort;
  bool postscript_job() const override { return true; }
};

struct PhotoInstall : tamsu_test::TamsuInstall {
  PhotoInstall() : TamsuInstall("photo_pages") {
    std::filesystem::create_directories(root / "PICTURES");
    settings().set_path(platform::PathSlot::pim, "C:", "\\PICTURES\\");
    write("PAK/ATTACH.PS", test_support::file_bytes(std::string(VELDA_BINARY_DIR) + "/data/ATTACH.PS"));
    write_report("SMITH");
  }

  // The PostScript of the photo pages, and what photo_page says of page 1.
  std::string printed(PhotoPage& page) {
    std::string log;
    run_tamsu({"SMITH"}, [&](PrintContext& ctx) {
      ctx.hooks.port = std::make_unique<PostscriptPort>(ctx, log);
      ctx.hooks.menu_loop = [&](PrintContext& c) {
        c.values.set_by_id("R-1-1", "FRONT VIEW");
        c.values.set_by_id("R-1-3", "X");  // two photos
        page = photo_page(c, 1);
        EXPECT_TRUE(print_photo_pages(c, 0));
      };
    });
    return log;
  }
};

}  // namespace

TEST(PhotoPages, TheNotesNameEachPhotoAsTheDiskSpellsIt) {
  struct Case {
    const char* on_disk;  // photo 1 of page 1, not a picture
    std::string name, note;
  } cases[] = {
      {"smith-1-1.png", "smith-1-1.png", "(Cannot read smith-1-1.png: "},
      {"Smith-1-1.Jpeg", "Smith-1-1.Jpeg", "(Cannot read Smith-1-1.Jpeg: "},
      {"SMITH-1-1.JPG", "SMITH-1-1.JPG", "(Cannot read SMITH-1-1.JPG: "},
  };
  for (const Case& c : cases) {
    PhotoInstall install;
    install.write(std::string("PICTURES/") + c.on_disk, "not a picture");
    PhotoPage page;
    const std::string ps = install.printed(page);
    EXPECT_EQ(page.names[0], c.name) << c.on_disk;
    EXPECT_NE(ps.find(c.note), std::string::npos) << c.on_disk << "\n" << ps;
    // The second photo is nowhere: its note says the name looked for first.
    EXPECT_EQ(page.names[1], "SMITH-1-2.JPG");
    EXPECT_NE(ps.find("(No photo: SMITH-1-2.JPG) Note"), std::string::npos) << c.on_disk;
  }
}
