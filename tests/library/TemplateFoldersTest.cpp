/*
 * Checks how template folders are copied and deleted on a real file system, above all that links
 * are never followed. CopyTemplateFolder walks the source, writes into a destination the tests
 * create beforehand, and returns the links it passed over; its last argument leaves out the
 * template pages. DeleteFolderTree empties a folder and RemoveFolderTree takes the folder away as
 * well. Many tests put a file outside the tree and link to it, then check that it was neither
 * copied, overwritten nor deleted.
 */
#include "library/TemplateFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Fifo.h"
#include "TempDir.h"
#include "core/FolderListing.h"

namespace velmor {
namespace {

// Uses lstat, so a link is described as a link and not as its target. If the call fails the
// structure stays zeroed, and its mode then matches no file type.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

TEST(CopyTemplateFolder, CopiesSubfoldersWhole) {
  test::TempDir dir;
  dir.write("src/template.html", "<velmor_fa>");
  dir.write("src/images/a.png", "A");
  dir.write("src/images/deep/b.gif", "B");
  ::mkdir(dir.file("src/empty").c_str(), 0777);
  ::mkdir(dir.file("dst").c_str(), 0777);
  CopyTemplateFolder(dir.file("src"), dir.file("dst"), false);
  EXPECT_EQ(test::ReadText(dir.file("dst/template.html")), "<velmor_fa>");
  EXPECT_EQ(test::ReadText(dir.file("dst/images/a.png")), "A");
  EXPECT_EQ(test::ReadText(dir.file("dst/images/deep/b.gif")), "B");
  // A folder without files has to be created too, so copying cannot rely on files alone to bring
  // their folders into being.
  EXPECT_TRUE(IsFolder(dir.file("dst/empty")));
}

TEST(CopyTemplateFolder, SkipListComparesWithCase) {
  test::TempDir dir;
  // Template.html and template.html are separate files here, which takes a file system that
  // distinguishes case.
  for (const char* name : {"template.htm", "template.html", "template.php", "template.asp", "template.jsp",
                           "Template.html", "template.HTML", "largepreview.html", "style.css"}) {
    dir.write(std::string("src/") + name, name);
  }
  dir.write("src/sub/template.html", "nested");
  ::mkdir(dir.file("dst").c_str(), 0777);
  CopyTemplateFolder(dir.file("src"), dir.file("dst"), true);
  std::vector<std::string> copied;
  for (const auto& entry : ListFolder(dir.file("dst"))) copied.push_back(entry.name);
  // Just the five exact lower-case page names are left out. Template.html and template.HTML differ
  // in case and are copied, and the large preview page is not on the list.
  EXPECT_EQ(copied,
            (std::vector<std::string>{"largepreview.html", "style.css", "sub", "Template.html", "template.HTML"}));
  // The skip list applies below the top level as well: sub is created, but its template.html is
  // left out.
  EXPECT_TRUE(ListFolder(dir.file("dst/sub")).empty());
}

TEST(CopyTemplateFolder, LargeFileKeepsContentTimeAndPermissions) {
  test::TempDir dir;
  std::string content(25000, '\0');
  // The pattern repeats every 251 bytes, a prime, so a lost or repeated block of a power-of-two
  // size would shift it and be seen. It also includes zero bytes and values above 127, for example
  // 0 at i = 0 and 245 at i = 35.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
  const std::string source = dir.write("src/big.jpg", content);
  // The first time is the access time and the second the modification time. The 500 nanoseconds
  // are lost if a copy keeps whole seconds only.
  const struct timespec times[2] = {{1000000000, 0}, {1234567890, 500}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
  ASSERT_EQ(::chmod(source.c_str(), 0640), 0);
  ::mkdir(dir.file("dst").c_str(), 0777);
  CopyTemplateFolder(dir.file("src"), dir.file("dst"), true);
  EXPECT_EQ(test::ReadText(dir.file("dst/big.jpg")), content);
  const struct stat copied = StatOf(dir.file("dst/big.jpg"));
  EXPECT_EQ(copied.st_mtim.tv_sec, 1234567890);
  EXPECT_EQ(copied.st_mtim.tv_nsec, 500);
  EXPECT_EQ(copied.st_mode & 0777, 0640u);
}

TEST(CopyTemplateFolder, NeverCopiesTheDestinationIntoItself) {
  test::TempDir dir;
  dir.write("lib/page.html", "x");
  ::mkdir(dir.file("lib/New").c_str(), 0777);
  // The destination lies inside the source. If the walk entered it, New would be copied into New,
  // and each level would offer another one to copy.
  CopyTemplateFolder(dir.file("lib"), dir.file("lib/New"), false);
  EXPECT_EQ(test::ReadText(dir.file("lib/New/page.html")), "x");
  EXPECT_FALSE(PathExists(dir.file("lib/New/New")));
}

TEST(CopyTemplateFolder, LinkedFoldersAreNotFollowed) {
  test::TempDir dir;
  dir.write("outside/secret.txt", "s");
  dir.write("src/file.txt", "f");
  ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("src/link").c_str()), 0);
  // This link leads back to the folder being copied, so following it would nest src inside itself
  // over and over.
  ASSERT_EQ(::symlink(dir.file("src").c_str(), dir.file("src/loop").c_str()), 0);
  ::mkdir(dir.file("dst").c_str(), 0777);
  CopyTemplateFolder(dir.file("src"), dir.file("dst"), false);
  EXPECT_EQ(test::ReadText(dir.file("dst/file.txt")), "f");
  EXPECT_FALSE(PathExists(dir.file("dst/link")));
  EXPECT_FALSE(PathExists(dir.file("dst/loop")));
}

TEST(CopyTemplateFolder, PassesOverLinksAndSpecialFilesAndNamesTheLinks) {
  test::TempDir dir;
  dir.write("outside/secret.txt", "s");
  dir.write("src/file.txt", "f");
  dir.write("src/images/a.png", "a");
  ASSERT_EQ(::symlink(dir.file("outside/secret.txt").c_str(), dir.file("src/images/secret.png").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("src/outside").c_str()), 0);
  ASSERT_TRUE(test::MakeFifo(dir.file("src/pipe.css")));
  ::mkdir(dir.file("dst").c_str(), 0777);
  std::vector<std::string> links;
  // Opening a pipe for reading can wait for a writer that never comes, so the copy has to
  // recognise it by type before opening it. The guard turns such a wait into a failed check.
  EXPECT_TRUE(test::FinishesWithoutBlocking(
      dir.file("src/pipe.css"), [&] { links = CopyTemplateFolder(dir.file("src"), dir.file("dst"), false); }));
  // The paths are relative to the source. The pipe is not copied either, but it is not in this
  // list, which names links alone.
  EXPECT_EQ(links, (std::vector<std::string>{"images/secret.png", "outside"}));
  EXPECT_EQ(test::ReadText(dir.file("dst/images/a.png")), "a");
  for (const char* name : {"dst/images/secret.png", "dst/outside", "dst/pipe.css"}) {
    EXPECT_FALSE(PathExists(dir.file(name))) << name;
  }
}

TEST(CopyTemplateFolder, WritesNothingThroughLinksInTheDestination) {
  test::TempDir dir;
  const std::string secret = dir.write("outside/secret.txt", "s");
  dir.write("src/style.css", "css");
  dir.write("src/images/a.png", "a");
  ::mkdir(dir.file("dst").c_str(), 0777);
  // The destination already holds links under the names about to be written, one to a file and one
  // to a folder. Writing through them would change files outside the destination.
  ASSERT_EQ(::symlink(secret.c_str(), dir.file("dst/style.css").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("dst/images").c_str()), 0);
  CopyTemplateFolder(dir.file("src"), dir.file("dst"), false);
  EXPECT_EQ(test::ReadText(secret), "s");
  EXPECT_EQ(test::ReadText(dir.file("dst/style.css")), "css");
  // The link was replaced by a regular file. Reading the text alone could not tell this, since
  // reading follows links.
  EXPECT_TRUE(S_ISREG(StatOf(dir.file("dst/style.css")).st_mode));
  EXPECT_FALSE(PathExists(dir.file("outside/a.png")));
}

TEST(DeleteFolderTree, RemovesLinksWithoutFollowingThem) {
  test::TempDir dir;
  dir.write("outside/keep.txt", "keep");
  dir.write("tpl/page.html", "x");
  dir.write("tpl/images/deep/a.png", "a");
  ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("tpl/images/out").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("outside/keep.txt").c_str(), dir.file("tpl/file-link").c_str()), 0);
  DeleteFolderTree(dir.file("tpl"));
  // The folder itself is kept and only its content goes; RemoveFolderTree below is the call that
  // also takes the folder.
  EXPECT_TRUE(IsFolder(dir.file("tpl")));
  EXPECT_TRUE(ListFolder(dir.file("tpl")).empty());
  EXPECT_EQ(test::ReadText(dir.file("outside/keep.txt")), "keep");

  RemoveFolderTree(dir.file("tpl"));
  EXPECT_FALSE(PathExists(dir.file("tpl")));
}

TEST(DeleteFolderTree, AFolderThatIsALinkKeepsItsTarget) {
  test::TempDir dir;
  dir.write("outside/keep.txt", "keep");
  ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("tpl").c_str()), 0);
  // Here the starting folder is itself a link. Emptying it must not empty the target, and the
  // removal then takes away the link alone.
  DeleteFolderTree(dir.file("tpl"));
  RemoveFolderTree(dir.file("tpl"));
  EXPECT_FALSE(PathExists(dir.file("tpl")));
  EXPECT_EQ(test::ReadText(dir.file("outside/keep.txt")), "keep");
}

}  // namespace
}  // namespace velmor
