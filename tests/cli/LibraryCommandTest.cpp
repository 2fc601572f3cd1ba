/*
 * Drives the library sub-commands list, add and remove through velmor-cli, with a data folder of
 * the test's own. The state under test lives on disk in that folder, in Library and lbr.dat, so it
 * carries over from one run of the program to the next within a test. The first use fills the
 * library with three bundled templates, and the counts expected later build on that. One test
 * fills the library through the library classes instead, to reach a state with a single template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "TempDir.h"
#include "core/FolderListing.h"
#include "core/RecordingPrompter.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"

namespace velmor::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class LibraryCommand : public ::testing::Test {
 protected:
  // Sets the data folder for each run, so the tests neither read nor change a real library.
  CliRun Run(const std::vector<std::string>& arguments) { return RunCli(arguments, {{"VELMOR_DATA_DIR", data}}); }
  // A template folder as a user would write one.
  std::string TemplateFolder(const std::string& name) {
    // The <velmor_fa> tag is what makes the file acceptable as a template, and <ALBUM_TITLE> is
    // what list reports as "album title". There is no large page, so list does not mention one.
    dir.write(name + "/template.htm", "<html><title><ALBUM_TITLE></title><body><velmor_fa></body></html>\n");
    dir.write(name + "/style.css", "body { margin: 0 }\n");
    dir.write(name + "/pictures/leaf.txt", "leaf");
    return dir.file(name);
  }

  // Must stay declared before data, whose initial value is built from it; members are initialised
  // in the order of their declaration.
  TempDir dir;
  const std::string data = dir.file("data");
};

TEST_F(LibraryCommand, ListInstallsTheBundledTemplatesOnFirstUse) {
  const CliRun run = Run({"library", "list"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "3 templates in " + data + "/Library\n" +
                         "Dark Gallery\ttemplate.html, album title, large page\n"
                         "Light Album\ttemplate.html, album title, large page\n"
                         "Minimal\ttemplate.html, album title, large page\n");
  EXPECT_TRUE(PathExists(data + "/lbr.dat"));
}

TEST_F(LibraryCommand, AddThenRemove) {
  const std::string folder = TemplateFolder("Autumn");
  // The trailing slash must not spoil the result: the name is still "Autumn", taken from the
  // folder, and the printed path has no doubled slash.
  const CliRun added = Run({"library", "add", folder + "/"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.out, "Added " + folder + "/template.htm as \"Autumn\"\n");
  // The copy takes in sub-folders, not just the template file.
  EXPECT_EQ(ReadText(data + "/Library/Autumn/pictures/leaf.txt"), "leaf");
  EXPECT_THAT(Run({"library", "list"}).out, HasSubstr("\nAutumn\ttemplate.htm, album title\n"));

  // The same folder may be added a second time under another name.
  const CliRun named = Run({"library", "add", folder, "--name", "Fall"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_TRUE(PathExists(data + "/Library/Fall/style.css"));

  const CliRun removed = Run({"library", "remove", "Autumn"});
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.out, "Removed \"Autumn\"\n");
  EXPECT_FALSE(PathExists(data + "/Library/Autumn"));
  const CliRun list = Run({"library", "list"});
  EXPECT_THAT(list.out, Not(HasSubstr("Autumn")));
  // Three bundled templates plus Autumn and Fall, less the removed Autumn, make 4.
  EXPECT_THAT(list.out, HasSubstr("4 templates"));
}

TEST_F(LibraryCommand, Failures) {
  const std::string folder = TemplateFolder("Winter");
  dir.write("empty/readme.txt", "no template");
  dir.write("wrong/template.txt", "<velmor_fa>");
  dir.write("untagged/template.html", "<html></html>");
  // Each refusal has its exact message. "Minimal" is refused because a bundled template already
  // bears that name, and "../outside" because it is a path and not a plain name.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"library", "add", dir.file("empty")},
       "warning: Seleceted folder must contain template.html or template.htm file\n"},
      {{"library", "add", dir.file("wrong")}, "warning: Template file must heave .html or .htm extension\n"},
      {{"library", "add", dir.file("untagged")}, "warning: Template file must have <velmor_fa> tag\n"},
      {{"library", "add", folder, "--name", "Minimal"}, "warning: One or more fieds has not been properly filled\n"},
      {{"library", "add", folder, "--name", "../outside"}, "warning: One or more fieds has not been properly filled\n"},
      {{"library", "remove", "Spring"}, "velmor-cli: the library has no template named \"Spring\"\n"},
  };
  for (const auto& [arguments, message] : cases) {
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 1) << message;
    EXPECT_EQ(run.err, message);
  }
  EXPECT_FALSE(PathExists(dir.file("outside")));
  // The first 11 characters are the count and the word, so the bundled three are still the whole
  // library after the refused additions.
  EXPECT_EQ(Run({"library", "list"}).out.substr(0, 11), "3 templates");
}

TEST_F(LibraryCommand, TheLastTemplateStays) {
  {
    // Filled directly and not through velmor-cli, so that the library holds this one template and
    // not the bundled three as well. The inner scope ends the library object before the program
    // opens the same data folder.
    CTTempLibrary library(data);
    TemplateCandidate candidate;
    velmor::RecordingPrompter quiet;
    // Asserted because the run below means nothing unless the template was accepted and added.
    ASSERT_TRUE(InspectTemplateFolder(TemplateFolder("Only"), candidate, quiet));
    ASSERT_TRUE(AddTemplateToLibrary(library, candidate, "Only", CxImage(), quiet));
  }
  const CliRun run = Run({"library", "remove", "Only"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "warning: Template must have at least one element\n");
  EXPECT_TRUE(PathExists(data + "/Library/Only/template.htm"));
}

}  // namespace
}  // namespace velmor::test
