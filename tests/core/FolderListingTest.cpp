/*
 * Checks folder listings, name patterns and the places where the program keeps its files. The
 * listing tests fill a temporary folder with files, folders, links and a pipe, then compare names,
 * order and flags. The tests of the program's own folders depend on environment variables and on
 * files that the build lays out, so they need more than the test program alone.
 */
#include "core/FolderListing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "Fifo.h"
#include "TempDir.h"

namespace velmor {
namespace {

TEST(FolderListing, SortsByNameWithoutRegardToCaseAndMarksFolders) {
  test::TempDir dir;
  dir.write("b.jpg", "x");
  dir.write("A.png", "x");
  dir.write("c/inner.txt", "x");
  dir.write("a.gif", "x");
  auto entries = ListFolder(dir.path());
  ASSERT_EQ(entries.size(), 4u);
  // Compared without case, "a.gif" comes before "a.png". By byte value A.png would lead, since 'A'
  // sorts before 'a'.
  EXPECT_EQ(entries[0].name, "a.gif");
  EXPECT_EQ(entries[1].name, "A.png");
  EXPECT_EQ(entries[2].name, "b.jpg");
  EXPECT_EQ(entries[3].name, "c");
  EXPECT_TRUE(entries[3].isFolder);
  EXPECT_FALSE(entries[0].isFolder);
  EXPECT_TRUE(ListFolder(dir.file("missing")).empty());
}

TEST(FolderListing, PassesOverWhatIsNeitherFileNorFolder) {
  test::TempDir dir;
  dir.write("a.jpg", "x");
  dir.write("sub/x", "x");
  ASSERT_TRUE(test::MakeFifo(dir.file("fifo.jpg")));
  // The relative targets are resolved from the folder that holds the link, so they work wherever
  // the temporary folder lies.
  ASSERT_EQ(::symlink("a.jpg", dir.file("link.jpg").c_str()), 0);
  ASSERT_EQ(::symlink("missing", dir.file("dangling.jpg").c_str()), 0);
  ASSERT_EQ(::symlink("sub", dir.file("subLink").c_str()), 0);
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(dir.path())) {
    names.push_back(entry.name + (entry.isFolder ? "/" : "") + (entry.isLink ? "@" : ""));
  }
  // "/" marks a folder and "@" a link, so a link to a folder carries both. The pipe and the
  // dangling link are missing here and make up the difference to the six entries below.
  EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "link.jpg@", "sub/", "subLink/@"}));
  EXPECT_EQ(ListFolder(dir.path(), ListingScope::Everything).size(), 6u);
}

TEST(FolderListing, ExistenceAndPatterns) {
  test::TempDir dir;
  EXPECT_TRUE(PathExists(dir.write("x.htm", "")));
  EXPECT_TRUE(IsFolder(dir.path()));
  EXPECT_FALSE(PathExists(dir.file("nope")));
  EXPECT_FALSE(PathExists(""));
  EXPECT_TRUE(MatchesPattern("Template.HTML", "template.*"));
  EXPECT_TRUE(MatchesPattern("a.b", "*.*"));
  // The dot in the pattern has to be present in the name, although "*" may stand for nothing.
  EXPECT_FALSE(MatchesPattern("template", "template.*"));
  EXPECT_TRUE(MatchesPattern("x1y", "x?y"));
}

TEST(FolderListing, DataFolderFollowsTheEnvironment) {
  setenv("VELMOR_DATA_DIR", "/tmp/velmor-data", 1);
  EXPECT_EQ(DataFolder(), "/tmp/velmor-data/");
  // Unset before the next variable is tried, so the test does not settle which one wins when both
  // are set.
  unsetenv("VELMOR_DATA_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(DataFolder(), "/tmp/xdg/velmor/");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ProgramFolder().back(), '/');
  EXPECT_TRUE(IsFolder(ProgramFolder()));
}

TEST(FolderListing, ExampleTagTemplatesLieApartFromTheLibraryTemplates) {
  // The build places the program's files beside the programs, as an install does under share.
  EXPECT_TRUE(PathExists(ProgramFolder() + "dflt/startpage.htm"));
  for (const char* page : {"gallery.html", "gallery-large.html"}) {
    EXPECT_TRUE(PathExists(ExampleTemplatesFolder() + "Dark Gallery/" + page)) << page;
    EXPECT_FALSE(PathExists(ProgramFolder() + "templates/Dark Gallery/" + page)) << page;
  }
}

TEST(FolderListing, OwnFoldersAreMadeAndLinksAreNotTakenForThem) {
  test::TempDir dir;
  ::mkdir(dir.file("elsewhere").c_str(), 0777);
  ASSERT_EQ(::symlink(dir.file("elsewhere").c_str(), dir.file("images").c_str()), 0);
  EXPECT_TRUE(MakeOwnFolder(dir.file("pages")));
  // The second call finds the folder already there, which counts as success.
  EXPECT_TRUE(MakeOwnFolder(dir.file("pages")));
  EXPECT_TRUE(IsFolder(dir.file("pages")));
  // The link leads to a real folder, so a check that followed links would accept it.
  EXPECT_FALSE(MakeOwnFolder(dir.file("images")));
}

}  // namespace
}  // namespace velmor
