/*
 * Checks the steps by which a template folder enters and leaves the library, and how an empty
 * library is filled from bundled templates. InspectTemplateFolder turns a folder into a
 * TemplateCandidate, AddTemplateToLibrary copies that folder below Library and records it in
 * lbr.dat, and RemoveTemplateFromLibrary undoes both. Refusals reach the user through a prompter,
 * here a recording one whose texts are compared. The tests look at the disk as well as at the
 * library object, often through a second CTTempLibrary that loads the index anew, because folders
 * and index have to agree after success and failure alike.
 */
#include "library/LibraryActions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "TempDir.h"
#include "core/FolderListing.h"
#include "core/RecordingPrompter.h"
#include "library/CTTempLibrary.h"
#include "library/LibrarySeeding.h"

namespace velmor {
namespace {

using Texts = std::vector<std::string>;

CxImage Rendering() {
  CxImage picture;
  picture.Create(750, 845);
  return picture;
}

// The files to place in a folder, as path and content, with the one message their inspection
// should give.
struct InspectCase {
  std::vector<std::pair<std::string, std::string>> files;
  std::string message;  // empty when the folder is accepted
};

TEST(InspectTemplateFolder, ChecksAndMessages) {
  // The second case has a usable template.htm beside template.bak and is still refused for the
  // extension. The last one writes its tag in capitals, so tags are matched without regard to
  // case.
  const InspectCase cases[] = {
      {{{"index.html", "<velmor_fa>"}}, kNoTemplateFileMessage},
      {{{"template.bak", "<velmor_fa>"}, {"template.htm", "<velmor_fa>"}}, kWrongExtensionMessage},
      {{{"template.html", "<p>no tag</p>"}}, kNoTagMessage},
      {{{"template.html", "<body><VELMOR_FA></body>"}}, ""},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    for (const auto& [name, content] : c.files) dir.write(name, content);
    RecordingPrompter prompter;
    TemplateCandidate candidate;
    // A value from an earlier inspection is put in place first: a refused folder must leave the
    // candidate as it was, and an accepted one must replace it.
    candidate.folderPath = "/earlier";
    EXPECT_EQ(InspectTemplateFolder(dir.path(), candidate, prompter), c.message.empty()) << c.message;
    EXPECT_EQ(prompter.Texts(), c.message.empty() ? Texts{} : Texts{c.message});
    EXPECT_EQ(candidate.folderPath, c.message.empty() ? dir.path() : "/earlier");
  }
}

TEST(InspectTemplateFolder, FindsTitleAndLargePage) {
  test::TempDir dir;
  dir.write("a/template.htm", "<h1><ALBUM_TITLE></h1>\n<velmor_fa>");
  dir.write("a/largepreview.htm", "<Velmor_FA>");
  dir.write("b/template.html", "<velmor_fa>");
  dir.write("b/largepreview.htm", "<velmor_fa>");  // another extension than the template's
  dir.write("c/template.html", "<velmor_fa>");
  dir.write("c/largepreview.html", "no tag");
  RecordingPrompter prompter;
  TemplateCandidate candidate;
  ASSERT_TRUE(InspectTemplateFolder(dir.file("a"), candidate, prompter));
  EXPECT_EQ(candidate.templateFile, "template.htm");
  EXPECT_TRUE(candidate.hasAlbumTitle);
  EXPECT_TRUE(candidate.hasLargePreview);
  // The candidate still holds both flags as true from folder a, so an inspection has to clear them
  // and not just set them. In c the large page has the right extension but lacks the tag, which
  // also rules it out.
  for (const char* folder : {"b", "c"}) {
    ASSERT_TRUE(InspectTemplateFolder(dir.file(folder), candidate, prompter));
    EXPECT_FALSE(candidate.hasAlbumTitle) << folder;
    EXPECT_FALSE(candidate.hasLargePreview) << folder;
  }
}

// Each test starts with an inspected candidate, whose page has an album title but no large
// preview, and with a library whose data folder has not been created yet.
class LibraryActionsTest : public ::testing::Test {
 protected:
  LibraryActionsTest() : library(dir.file("data")) {
    dir.write("tpl/template.html", "<title><album_title></title><velmor_fa>");
    dir.write("tpl/images/bg.png", "png");
    // The inspection gets a prompter of its own, so the tests can compare everything the fixture's
    // prompter recorded without entries from the setup.
    RecordingPrompter quiet;
    InspectTemplateFolder(dir.file("tpl"), candidate, quiet);
  }

  // Must stay above `library`: members are built in the order of their declaration, and the
  // library's path is taken from this folder.
  test::TempDir dir;
  CTTempLibrary library;
  TemplateCandidate candidate;
  RecordingPrompter prompter;
};

TEST_F(LibraryActionsTest, AddCopiesTheFolderAndSavesTheIndex) {
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, kDefaultTemplateName, Rendering(), prompter));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(test::ReadText(dir.file("data/Library/Html Template/images/bg.png")), "png");
  EXPECT_TRUE(PathExists(dir.file("data/Library/Html Template/template.html")));

  CTTempLibrary reread(dir.file("data"));
  std::string error;
  ASSERT_TRUE(reread.LoadLibraryIndex(error)) << error;
  ASSERT_EQ(reread.Count(), 1);
  EXPECT_EQ(reread.templateFiles[0], "template.html");
  EXPECT_TRUE(reread.previews[0].hasAlbumTitle);
  // The rendering handed in was 750 x 845; the index holds it scaled to the fixed preview size.
  EXPECT_EQ(reread.previews[0].picture.GetWidth(), 80);
  EXPECT_EQ(reread.previews[0].picture.GetHeight(), 80);
}

TEST_F(LibraryActionsTest, ACapitalisedPageIsOpenedByItsUsualName) {
  dir.write("caps/Template.HTML", "<velmor_fa>");
  TemplateCandidate capitalised;
  ASSERT_TRUE(InspectTemplateFolder(dir.file("caps"), capitalised, prompter));
  ASSERT_TRUE(AddTemplateToLibrary(library, capitalised, "Caps", Rendering(), prompter));
  // Only the stem is brought to lower case: Template.HTML becomes template.HTML. The copy is
  // renamed to match the index, while the page in the source folder keeps its name.
  EXPECT_EQ(library.templateFiles[0], "template.HTML");
  EXPECT_TRUE(PathExists(dir.file("data/Library/Caps/template.HTML")));
  EXPECT_TRUE(PathExists(dir.file("caps/Template.HTML")));
}

TEST_F(LibraryActionsTest, BadFieldsAreRefusedAndNothingIsCreated) {
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "Taken", Rendering(), prompter));
  // Three kinds of name are refused with the same message: those that are empty or lead elsewhere,
  // the one already in the library, and those with control characters such as tab, line feed, 0x07
  // and 0x7f.
  for (const std::string& name :
       {std::string(""), std::string("."), std::string(".."), std::string("../escape"), std::string("a/b"),
        std::string("/tmp/abs"), std::string("Taken"), std::string("tab\tname"), std::string("two\nlines"),
        std::string("bell\x07"), std::string("delete\x7f")}) {
    // A fresh prompter for each name lets the comparison show that exactly one message was given.
    RecordingPrompter refusal;
    EXPECT_FALSE(AddTemplateToLibrary(library, candidate, name, Rendering(), refusal)) << name;
    EXPECT_EQ(refusal.Texts(), Texts{kFieldsNotFilledMessage}) << name;
  }
  RecordingPrompter refusal;
  // The name is fine here, but the candidate comes from no inspection and so has no folder to
  // copy.
  EXPECT_FALSE(AddTemplateToLibrary(library, TemplateCandidate{}, "Fresh", Rendering(), refusal));
  EXPECT_EQ(refusal.Texts(), Texts{kFieldsNotFilledMessage});

  EXPECT_EQ(library.Count(), 1);
  // Template folders live in data/Library, so "../escape" would have ended up here, directly below
  // data.
  EXPECT_FALSE(PathExists(dir.file("data/escape")));
  EXPECT_FALSE(PathExists(dir.file("data/Library/a")));
  std::vector<std::string> top;
  for (const auto& entry : ListFolder(dir.file("data"))) top.push_back(entry.name);
  // The listing is ordered without regard to case, so lbr.dat comes before Library although a
  // capital L has the smaller byte value.
  EXPECT_EQ(top, (Texts{"lbr.dat", "Library"}));
}

TEST_F(LibraryActionsTest, AFailedAddRemovesWhatItMade) {
  // A folder in the place of the index makes the add fail. It has to be undone completely: no
  // entry in memory, no copied folder, and a single message.
  ASSERT_TRUE(std::filesystem::create_directories(dir.file("data/lbr.dat")));  // the index cannot be written
  EXPECT_FALSE(AddTemplateToLibrary(library, candidate, "New", Rendering(), prompter));
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(library.Count(), 0);
  EXPECT_FALSE(PathExists(dir.file("data/Library/New")));

  ::rmdir(dir.file("data/lbr.dat").c_str());
  // The same name is used again on purpose. A folder left over from the failed attempt would have
  // made it count as taken.
  EXPECT_TRUE(AddTemplateToLibrary(library, candidate, "New", Rendering(), prompter));
  EXPECT_EQ(library.Count(), 1);
}

TEST_F(LibraryActionsTest, LinksInTheTemplateFolderAreNamedAndNotCopied) {
  dir.write("outside/secret.txt", "secret");
  ASSERT_EQ(::symlink(dir.file("outside/secret.txt").c_str(), dir.file("tpl/images/style.css").c_str()), 0);
  std::vector<std::string> passedOver;
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "Linked", Rendering(), prompter, &passedOver));
  // Skipped links are reported by their path relative to the template folder, and they do not make
  // the add fail.
  EXPECT_EQ(passedOver, Texts{"images/style.css"});
  EXPECT_FALSE(PathExists(dir.file("data/Library/Linked/images/style.css")));
  EXPECT_TRUE(PathExists(dir.file("data/Library/Linked/images/bg.png")));

  // A linked page would not be copied: such a folder holds no template page.
  ASSERT_TRUE(std::filesystem::create_directory(dir.file("linkedPage")));
  ASSERT_EQ(::symlink(dir.file("tpl/template.html").c_str(), dir.file("linkedPage/template.html").c_str()), 0);
  TemplateCandidate linked;
  EXPECT_FALSE(InspectTemplateFolder(dir.file("linkedPage"), linked, prompter));
  // The prompter also served the add above, so this single text shows that the skipped link was
  // not announced through it.
  EXPECT_EQ(prompter.Texts(), Texts{kNoTemplateFileMessage});
}

TEST_F(LibraryActionsTest, AFolderLeftInTheLibraryTakesTheName) {
  // The folder is on disk but in no index. Its name still counts as taken, so an add never mixes
  // its files with those of a leftover folder.
  dir.write("data/Library/Stale/x.txt", "x");
  EXPECT_FALSE(AddTemplateToLibrary(library, candidate, "Stale", Rendering(), prompter));
  EXPECT_EQ(prompter.Texts(), Texts{kFieldsNotFilledMessage});
}

TEST_F(LibraryActionsTest, RemoveRefusesTheLastTemplate) {
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "Only", Rendering(), prompter));
  // The refusal has to come before anything is deleted, as the checks on the entry and its page
  // show.
  EXPECT_FALSE(RemoveTemplateFromLibrary(library, 0, prompter));
  EXPECT_EQ(prompter.Texts(), Texts{kLastTemplateMessage});
  EXPECT_EQ(library.Count(), 1);
  EXPECT_TRUE(PathExists(dir.file("data/Library/Only/template.html")));
}

TEST_F(LibraryActionsTest, RemoveDeletesTheFolderAndRewritesTheIndex) {
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "First", Rendering(), prompter));
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "Second", Rendering(), prompter));
  ASSERT_TRUE(RemoveTemplateFromLibrary(library, 0, prompter));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_FALSE(PathExists(dir.file("data/Library/First")));
  EXPECT_TRUE(PathExists(dir.file("data/Library/Second/images/bg.png")));
  // A separate library reads the file, so the check covers the index on disk and not just the list
  // in memory.
  CTTempLibrary reread(dir.file("data"));
  std::string error;
  ASSERT_TRUE(reread.LoadLibraryIndex(error)) << error;
  EXPECT_EQ(reread.templateNames, Texts{"Second"});
}

TEST_F(LibraryActionsTest, AddsAtTheSameTimeAllLandAndLeaveNothingUnlisted) {
  constexpr int kAdds = 6;
  std::vector<std::thread> adders;
  std::atomic<int> added{0};
  for (int i = 0; i < kAdds; ++i) {
    // `i` is captured by value because the loop changes it while the threads run. The candidate is
    // shared but only read, and successes are counted in an atomic.
    adders.emplace_back([&, i] {
      CTTempLibrary own(dir.file("data"));  // each as a program of its own
      RecordingPrompter quiet;
      if (AddTemplateToLibrary(own, candidate, "T" + std::to_string(i), Rendering(), quiet)) ++added;
    });
  }
  // The threads use locals of this function by reference, so they have to be joined before the
  // results are read or the function ends.
  for (std::thread& adder : adders) adder.join();
  EXPECT_EQ(added, kAdds);
  CTTempLibrary reread(dir.file("data"));
  std::string error;
  ASSERT_TRUE(reread.LoadLibraryIndex(error)) << error;
  std::vector<std::string> names = reread.templateNames;
  // The order in which the threads finish is open, so the names are sorted before they are
  // compared. Two adds that both read the index before either wrote it would lose a name here.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Texts{"T0", "T1", "T2", "T3", "T4", "T5"}));
  std::vector<std::string> folders;
  // The listing covers everything, so a temporary copy under a hidden name would appear as an
  // extra folder.
  for (const auto& entry : ListFolder(dir.file("data/Library"), ListingScope::Everything)) {
    folders.push_back(entry.name);
  }
  EXPECT_EQ(folders, names);  // no folder without an entry, no half copy under a hidden name
}

TEST_F(LibraryActionsTest, AnAddStartsFromTheIndexOnDisk) {
  CTTempLibrary other(dir.file("data"));
  ASSERT_TRUE(AddTemplateToLibrary(other, candidate, "Elsewhere", Rendering(), prompter));
  ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "Here", Rendering(), prompter));
  // `library` was empty in memory, yet it ends up with both entries: the add reads the index again
  // before it appends. Without that, saving would have dropped Elsewhere.
  EXPECT_EQ(library.templateNames, (Texts{"Elsewhere", "Here"}));
  EXPECT_FALSE(AddTemplateToLibrary(library, candidate, "Elsewhere", Rendering(), prompter));
}

TEST(MakePreviewPicture, ScalesARenderingAndFillsInWithoutOne) {
  CxImage rendering;
  rendering.Create(750, 845);
  // One colour throughout means that scaling gives the same value whichever pixels it picks or
  // averages.
  for (int y = 0; y < 845; ++y) {
    for (int x = 0; x < 750; ++x) rendering.SetPixelColor(x, y, PixelColor{200, 100, 50, 255});
  }
  const CxImage scaled = MakePreviewPicture(rendering);
  ASSERT_EQ(scaled.GetWidth(), 80);
  ASSERT_EQ(scaled.GetHeight(), 80);
  EXPECT_EQ(scaled.GetPixelColor(40, 40), (PixelColor{200, 100, 50, 255}));
  // An image without pixels still yields a picture of full preview size, so a template can be
  // listed when no rendering exists.
  const CxImage plain = MakePreviewPicture(CxImage());
  EXPECT_EQ(plain.GetWidth(), 80);
  EXPECT_EQ(plain.GetHeight(), 80);
}

TEST(SeedLibraryIfEmpty, InstallsTheBundledTemplatesOnce) {
  test::TempDir dir;
  dir.write("bundled/Alpha/template.html", "<velmor_fa>");
  dir.write("bundled/Alpha/style.css", "body{}");
  dir.write("bundled/Beta/template.htm", "<album_title><velmor_fa>");
  dir.write("bundled/Beta/largepreview.htm", "<velmor_fa>");
  dir.write("bundled/Broken/template.html", "no tag");
  dir.write("bundled/loose.txt", "not a folder");
  std::string error;
  // Broken has no tag and loose.txt is no folder. Both are passed over without making the seeding
  // fail.
  ASSERT_TRUE(SeedLibraryIfEmpty(dir.file("data/"), dir.file("bundled/"), error)) << error;

  CTTempLibrary library(dir.file("data/"));
  ASSERT_TRUE(library.LoadLibraryIndex(error)) << error;
  EXPECT_EQ(library.templateNames, (Texts{"Alpha", "Beta"}));
  EXPECT_EQ(library.templateFiles, (Texts{"template.html", "template.htm"}));
  EXPECT_TRUE(library.previews[1].hasAlbumTitle);
  EXPECT_TRUE(library.previews[1].hasLargePreview);
  EXPECT_EQ(test::ReadText(dir.file("data/Library/Alpha/style.css")), "body{}");

  // A library that holds an index is left alone.
  dir.write("bundled/Gamma/template.html", "<velmor_fa>");
  ASSERT_TRUE(SeedLibraryIfEmpty(dir.file("data/"), dir.file("bundled/"), error)) << error;
  ASSERT_TRUE(library.LoadLibraryIndex(error)) << error;
  // The library object already held two entries before this load. The count stays at 2 and not 4,
  // so loading replaces the lists and does not append to them.
  EXPECT_EQ(library.Count(), 2);
}

TEST(SeedLibraryIfEmpty, WritesNoIndexWithoutTemplates) {
  test::TempDir dir;
  std::string error;
  // A missing folder of bundled templates is a success with nothing to install, not an error.
  ASSERT_TRUE(SeedLibraryIfEmpty(dir.file("data/"), dir.file("missing/"), error)) << error;
  EXPECT_FALSE(PathExists(dir.file("data/lbr.dat")));
}

TEST(SeedLibraryIfEmpty, EveryShippedTemplateIsInstalled) {
  test::TempDir dir;
  std::vector<std::string> shipped;
  for (const auto& entry : ListFolder(VELMOR_BUNDLED_TEMPLATES)) {
    if (entry.isFolder) shipped.push_back(entry.name);
  }
  ASSERT_GE(shipped.size(), 3u);
  std::string error;
  ASSERT_TRUE(SeedLibraryIfEmpty(dir.path(), VELMOR_BUNDLED_TEMPLATES, error)) << error;
  CTTempLibrary library(dir.path());
  ASSERT_TRUE(library.LoadLibraryIndex(error)) << error;
  // Names are compared in order, so seeding has to follow the listing's order; the loop below
  // relies on it when it pairs entry i with shipped[i].
  EXPECT_EQ(library.templateNames, shipped);
  for (int i = 0; i < library.Count(); ++i) {
    const CTTempPrevData& preview = library.previews[i];
    EXPECT_TRUE(preview.hasAlbumTitle) << shipped[i];
    // Each shipped template brings its own preview picture, which must reach the index pixel for
    // pixel.
    CxImage own;
    ASSERT_TRUE(
        own.Load(std::string(VELMOR_BUNDLED_TEMPLATES) + "/" + shipped[i] + "/" + kTemplatePreviewFile, kFormatPng))
        << shipped[i];
    EXPECT_EQ(preview.picture.ToRgba(), own.ToRgba()) << shipped[i];
  }
  EXPECT_TRUE(library.previews[library.Find("Dark Gallery")].hasLargePreview);
}

}  // namespace
}  // namespace velmor
