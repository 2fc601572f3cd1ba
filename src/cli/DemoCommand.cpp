// velmor-cli demo: a demonstration album from pictures the program paints itself, so that a
// fresh build shows what Velmor makes without any pictures of the user's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "imaging/CxImage.h"
#include "library/CTTempLibrary.h"

namespace velmor::cli {

namespace {

// RunDemoCommand names the files by adding the picture's number to 'a', so this count has to stay
// at or below 26 for the names to remain letters.
constexpr int kPictureCount = 6;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr const char* kPreferredTemplate = "Light Album";

ArgumentParser MakeParser() {
  ArgumentParser parser("demo", "[FOLDER]",
                        "Paints six pictures into FOLDER/pictures and makes a Simple album of them with large\n"
                        "pictures in FOLDER/album, using a template of the library. Prints the page to open in a\n"
                        "web browser. Without FOLDER a new folder is made in the temporary folder.");
  parser.AddEpilogue("Example:\n  velmor-cli demo /tmp/velmor-demo\n");
  return parser;
}

// Converting a double outside 0 to 255 to uint8_t is undefined behaviour, so the clamp comes
// before the cast. With the present constants the colours stay in range (red runs from 20 to 220),
// and the clamp matters once the formulas change. The fraction is dropped, not rounded.
uint8_t Channel(double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); }

// A sky-to-ground gradient in the picture's own hues with a sun whose place and size change
// from picture to picture.
CxImage PaintPicture(int number) {
  CxImage picture;
  picture.Create(kWidth, kHeight);
  // The numbers 1 to 6 step round the colour circle by 60 degrees. Number 3 lands on half a turn,
  // where the cosine is -1 and red at the top edge is 120 - 100 = 20; number 6 makes a full turn
  // and gives 220.
  const double hue = number * 2.0 * M_PI / kPictureCount;
  // The sun moves right with the number, from x = 204.8 for picture 1 to 588.8 for picture 6,
  // while its height cycles through 120, 144 and 168. The radius grows from 48 to 88, so picture
  // 6's sun is cut by the right edge, and none reaches down to the horizon at 320.
  const double sunX = kWidth * (0.2 + 0.12 * number), sunY = kHeight * (0.25 + 0.05 * (number % 3));
  const double sunRadius = 40.0 + 8.0 * number;
  const int horizon = kHeight * 2 / 3;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double t = static_cast<double>(y) / kHeight;
      double red = 120 + 100 * std::cos(hue) * (1 - t), green = 140 + 80 * std::cos(hue + 2.1) * (1 - t);
      double blue = 200 - 120 * t + 40 * std::cos(hue + 4.2);
      if (y > horizon) {
        const double wave = std::sin(x / 37.0 + number) * 10;
        red *= 0.45, green = green * 0.7 + wave, blue *= 0.4;
      }
      const double distance = std::hypot(x - sunX, y - sunY);
      // The sun is painted last and replaces the sky colour outright. Green falls by one for each
      // pixel from the centre, which turns the disc from yellow towards orange at its rim.
      if (distance < sunRadius) red = 255, green = 220 - distance, blue = 90;
      picture.SetPixelColor(x, y, PixelColor{Channel(red), Channel(green), Channel(blue)});
    }
  }
  return picture;
}

std::string NewTemporaryFolder() {
  // mkdtemp overwrites the six X characters in place, so the buffer must be writable and `pattern`
  // holds the real folder name afterwards. A failure is passed on as an empty string, which
  // RunDemoCommand tests for.
  std::string pattern = (std::filesystem::temp_directory_path() / "velmor-demo-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

int RunDemoCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser = MakeParser();
  if (auto status = ParseArguments(parser, arguments)) return *status;
  if (parser.Operands().size() > 1) parser.Fail("give at most one folder");
  if (parser.Failed()) return BadArguments(parser);

  // The temporary folder is made after the arguments were accepted, so a mistyped command line
  // leaves no empty folder behind.
  const std::string root = parser.Operands().empty() ? NewTemporaryFolder() : parser.Operands().front();
  const std::string pictures = JoinPath(root, "pictures"), album = JoinPath(root, "album");
  if (root.empty() || !MakeFolder(pictures)) return kExitFailure;
  for (int number = 1; number <= kPictureCount; ++number) {
    // Number 1 becomes view-a.jpg and number 6 view-f.jpg, so sorting by name keeps the painting
    // order.
    const std::string path = JoinPath(pictures, std::string("view-") + static_cast<char>('a' + number - 1) + ".jpg");
    if (!PaintPicture(number).Save(path, kFormatJpeg)) {
      ReportProblem("cannot write " + path);
      return kExitFailure;
    }
  }

  CTTempLibrary library(DataFolder());
  if (!OpenLibrary(library)) return kExitFailure;
  // Besides telling the user what to do, this keeps the call of front() below from running on an
  // empty list, which would be undefined.
  if (library.Count() == 0) {
    ReportProblem("the template library is empty; add a template with 'velmor-cli library add FOLDER'");
    return kExitFailure;
  }
  const std::string templateName =
      library.Find(kPreferredTemplate) >= 0 ? kPreferredTemplate : library.templateNames.front();
  std::printf("Pictures painted into %s\n", pictures.c_str());
  std::printf("Album made with the template \"%s\"; open this page in a web browser:\n", templateName.c_str());
  // Standard output is buffered when it goes to a pipe or file; flushing puts these lines out
  // before the album job starts.
  std::fflush(stdout);
  // The album is made by handing the album command the same words a user would type after its
  // name, so its checks and its exit status apply here too.
  return RunAlbumCommand({"simple", "--folder", pictures, "--dest", album, "--library-template", templateName,
                          "--title", "Velmor demonstration", "--rows", "2", "--columns", "2", "--large"});
}

}  // namespace velmor::cli
