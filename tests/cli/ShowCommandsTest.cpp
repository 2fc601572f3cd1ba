/*
 * Writes project and wizard settings files with the program's own classes, then checks that the
 * show commands of velmor-cli print what was stored. The output consists of headings and of lines
 * with a name and a value, which FieldValues gathers by name so that the tests do not depend on
 * column widths. Values are set away from their defaults in some records and left alone in others,
 * so both kinds are seen. Files cut short check how the two commands differ: a damaged project
 * prints nothing, while damaged settings print what could be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "CliRunner.h"
#include "TempDir.h"
#include "core/RecordingPrompter.h"
#include "wizards/CTSerialWizard.h"

namespace velmor::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The values of the lines "  name:   value" of a show command's output, in order.
std::vector<std::string> FieldValues(const std::string& output, const std::string& name) {
  std::vector<std::string> values;
  // The colon belongs to the search text, so that "source" does not also match the line "source
  // folder:".
  const std::string start = "  " + name + ":";
  size_t position = 0;
  while (position < output.size()) {
    size_t end = output.find('\n', position);
    // The last line may lack its newline; it then ends where the output ends.
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(position, end - position);
    // Compares from the start of the line, so a name further along does not count. A line shorter
    // than the search text simply compares unequal.
    if (line.compare(0, start.size(), start) == 0) {
      const size_t value = line.find_first_not_of(' ', start.size());
      // A name followed by nothing but spaces still adds an empty value, which keeps the values in
      // step with the records they belong to.
      values.push_back(value == std::string::npos ? "" : line.substr(value));
    }
    // Steps over the newline. After an unfinished last line this passes the end of the output and
    // stops the loop.
    position = end + 1;
  }
  return values;
}

// The first picture carries the adjustments and the second keeps nearly all the defaults, so each
// pair of expected values shows a set value beside an unset one, in the order of the project.
TEST(ProjectShow, ShowsEachPictureWithItsAdjustments) {
  TempDir dir;
  const std::string kept = WritePicture(dir.file("kept.png"), 8, 6);
  PictureEntry first = EntryFor(kept, 8, 6);
  first.pictureId = 4;
  first.brightnessContrast = {12, -30};
  first.rotation = -90;
  first.colorization = {40, 200};
  first.repairFlag = true;
  // This picture is never written to disk, so its size of 640x480 can only come from the project
  // file.
  PictureEntry second = EntryFor(dir.file("gone.jpg"), 640, 480);
  second.sharpenFlag = true;
  const std::string project = WriteProject(dir.file("trip.vpf"), {first, second});

  const CliRun run = RunCli({"project", "show", project});
  // A picture that no longer exists is marked in the list but does not make the command fail.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Project " + project + ": 2 pictures\n"));
  EXPECT_THAT(run.out, HasSubstr("Picture 1: " + kept + "\n"));
  EXPECT_THAT(run.out, HasSubstr("Picture 2: " + dir.file("gone.jpg") + "  (file missing)\n"));
  EXPECT_THAT(FieldValues(run.out, "name"), ElementsAre("kept.png", "gone.jpg"));
  EXPECT_THAT(FieldValues(run.out, "folder"), ElementsAre(dir.path() + "/", dir.path() + "/"));
  EXPECT_THAT(FieldValues(run.out, "size"), ElementsAre("8x6", "640x480"));
  EXPECT_THAT(FieldValues(run.out, "id"), ElementsAre("4", "0"));
  EXPECT_THAT(FieldValues(run.out, "brightness"), ElementsAre("12", "0"));
  EXPECT_THAT(FieldValues(run.out, "contrast"), ElementsAre("-30", "0"));
  EXPECT_THAT(FieldValues(run.out, "rotation"), ElementsAre("-90", "0"));
  EXPECT_THAT(FieldValues(run.out, "colorize"), ElementsAre("hue 40, saturation 200", "none"));
  EXPECT_THAT(FieldValues(run.out, "repair"), ElementsAre("on", "off"));
  EXPECT_THAT(FieldValues(run.out, "sharpen"), ElementsAre("off", "on"));
}

TEST(ProjectShow, Failures) {
  TempDir dir;
  const std::string project = WriteProject(dir.file("whole.vpf"), {EntryFor(dir.file("a.jpg"), 1, 1)});
  const std::string bytes = ReadText(project);
  // Cuts three bytes from the end, so the file starts out well formed and breaks off inside its
  // last data.
  const std::string damaged = dir.write("damaged.vpf", bytes.substr(0, bytes.size() - 3));

  const CliRun shortFile = RunCli({"project", "show", damaged});
  EXPECT_EQ(shortFile.status, 1);
  EXPECT_EQ(shortFile.err, "error: The project file ends early or holds malformed data\n");
  // Nothing of the damaged project is shown, not even the pictures ahead of the damage.
  EXPECT_EQ(shortFile.out, "");

  const CliRun missing = RunCli({"project", "show", dir.file("missing.vpf")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("cannot read the project file"));
}

// Saves a settings file with a few telling values spread over the records of the three wizards,
// leaves the rest at their defaults, and returns the path. A failed save throws, which ends the
// calling test as failed instead of letting it go on without a file.
std::string WriteSettings(const std::string& path) {
  SimpleWizardRecords simple;
  TableWizardRecords table;
  TagWizardRecords tag;
  simple.simple.sourceKind = SourceKind::Folder;
  simple.simple.sourceFolder = "/pictures/summer";
  simple.simple.rows = 4;
  // Red is in the lowest byte here, so 0x0000FF has to be shown as #ff0000; a command that printed
  // the number as it stands would show #0000ff, which is blue.
  simple.simple.tableBorderColor = 0x0000FF;  // red
  table.table.columns = 7;
  table.table.horizontalAlign = HorizontalAlign::AlignRight;
  table.thumbnails.pictureType = "png";
  table.largeImages.resizeMode = ResizeMode::FixHeight;
  table.largePage.target = LinkTarget::TargetNamedWindow;
  table.navigation.navigationKind = NavigationKind::Text;
  table.navigation.nextText = "Onward";
  tag.tagTemplate.templatePath = "/templates/tags.htm";
  tag.navigation.navigationKind = NavigationKind::Picture;
  RecordingPrompter prompter;
  if (!CTSerialWizard(simple, table, tag).SaveWizardSettings(path, prompter)) throw std::runtime_error("not saved");
  return path;
}

TEST(SettingsShow, ShowsTheTwelveRecords) {
  TempDir dir;
  const std::string settings = WriteSettings(dir.file("all.vws"));
  const CliRun run = RunCli({"settings", "show", settings});
  EXPECT_EQ(run.status, 0) << run.err;
  // One record for the simple wizard, six for the table based one and five for the tag based one
  // make twelve.
  for (const char* heading :
       {"Simple wizard\n", "Table Based wizard: folders\n", "Table Based wizard: template and table\n",
        "Table Based wizard: thumbnails\n", "Table Based wizard: large images\n", "Table Based wizard: large pages\n",
        "Table Based wizard: navigation\n", "Tag Based wizard: folders\n", "Tag Based wizard: template\n",
        "Tag Based wizard: thumbnails\n", "Tag Based wizard: large images\n", "Tag Based wizard: navigation\n"}) {
    EXPECT_THAT(run.out, HasSubstr(heading));
  }
  // Contains is used because several records share field names. FieldValues returns the values of
  // them all, and the test asks only that the one it set is among them.
  EXPECT_THAT(FieldValues(run.out, "source"), Contains("folder"));
  EXPECT_THAT(FieldValues(run.out, "source folder"), Contains("/pictures/summer"));
  EXPECT_THAT(FieldValues(run.out, "rows"), Contains("4"));
  EXPECT_THAT(FieldValues(run.out, "table border color"), Contains("#ff0000"));
  EXPECT_THAT(FieldValues(run.out, "columns"), Contains("7"));
  EXPECT_THAT(FieldValues(run.out, "horizontal align"), Contains("right"));
  // Free texts such as this one are shown in quotes, while folders and choices from a fixed set
  // are not.
  EXPECT_THAT(FieldValues(run.out, "picture type"), Contains("\"png\""));
  EXPECT_THAT(FieldValues(run.out, "resize mode"), Contains("fix height"));
  EXPECT_THAT(FieldValues(run.out, "target"), Contains("named window"));
  EXPECT_THAT(FieldValues(run.out, "next text"), Contains("\"Onward\""));
  EXPECT_THAT(FieldValues(run.out, "template"), Contains("/templates/tags.htm"));
  // This comes from the tag based wizard; the table based one was set to text navigation above.
  EXPECT_THAT(FieldValues(run.out, "navigation"), Contains("picture"));
  // WriteSettings sets no naming, so these two lines check how the default name patterns are put
  // into words.
  EXPECT_THAT(FieldValues(run.out, "page naming"), Contains("n/a + orginal name + counter (from 1 by 1, 2 digits)"));
  EXPECT_THAT(FieldValues(run.out, "file naming"),
              Contains("orginal name + custom name \"_small_\" + counter (from 1 by 1, 2 digits)"));
}

TEST(SettingsShow, Failures) {
  TempDir dir;
  const std::string bytes = ReadText(WriteSettings(dir.file("all.vws")));
  // Half of the file is enough for the simple wizard's record but not for the rest.
  const std::string shortened = dir.write("short.vws", bytes.substr(0, bytes.size() / 2));
  const CliRun incomplete = RunCli({"settings", "show", shortened});
  EXPECT_EQ(incomplete.status, 1);
  EXPECT_THAT(incomplete.err, HasSubstr("The wizard settings file ended early"));
  // What was read before the break is still shown, although the status is 1.
  EXPECT_THAT(incomplete.out, HasSubstr("Simple wizard\n"));

  // An empty file is refused as unreadable, with another message than a shortened one and without
  // any record shown.
  const CliRun empty = RunCli({"settings", "show", dir.write("empty.vws", "")});
  EXPECT_EQ(empty.status, 1);
  EXPECT_THAT(empty.err, HasSubstr("cannot read the wizard settings file"));
  EXPECT_THAT(empty.out, Not(HasSubstr("Simple wizard")));
}

}  // namespace
}  // namespace velmor::test
