/*
 * Checks the splitting, joining and lower-casing of paths as mere text; the paths need not exist.
 */
#include "core/PathText.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(PathText, NameParts) {
  struct Case {
    std::string input, strip, extension, folder, title;
  };
  // The last dot of the whole path decides, even one in a folder name: "/pics.d/readme" gives
  // "/pics" and "d/readme". The title lies between the last slash and that dot, so it is empty
  // when the dot comes first or is missing.
  const Case cases[] = {
      {"a.b.jpg", "a.b", "jpg", "", "a.b"},
      {"noext", "", "", "", ""},
      {"", "", "", "", ""},
      {"/pics/IMG_1.JPG", "/pics/IMG_1", "JPG", "/pics", "IMG_1"},
      {"/pics.d/readme", "/pics", "d/readme", "/pics.d", ""},
      {"/x/.hidden", "/x/", "hidden", "/x", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripExtension(c.input), c.strip) << c.input;
    EXPECT_EQ(ExtensionOf(c.input), c.extension) << c.input;
    EXPECT_EQ(FolderOf(c.input), c.folder) << c.input;
    EXPECT_EQ(TitleOf(c.input), c.title) << c.input;
  }
}

TEST(PathText, SplitPathKeepsValuesWithoutASlash) {
  std::string folder = "old/", name = "old.jpg";
  SplitPath("plain.jpg", folder, name);
  EXPECT_EQ(folder, "old/");
  EXPECT_EQ(name, "old.jpg");
  SplitPath("", folder, name);
  EXPECT_EQ(name, "old.jpg");
  SplitPath("/home/u/a.jpg", folder, name);
  // The folder keeps its closing slash here, unlike the result of FolderOf.
  EXPECT_EQ(folder, "/home/u/");
  EXPECT_EQ(name, "a.jpg");
}

TEST(PathText, JoinAndLowerCase) {
  EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
  EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(JoinPath("", "b"), "b");
  EXPECT_EQ(LowerCase("IMG_1.JPG"), "img_1.jpg");
}

}  // namespace
}  // namespace velmor
