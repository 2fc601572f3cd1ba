// Adding 1000 photos to the main window's picture list (the forty photos of bench/make_photos.sh
// under distinct names, hard links in a temporary folder; then the same with copies carrying a
// camera's EXIF block and 160 x 120 thumbnail), against libjpeg's own 1/8 decode of
// the same files on as many threads as the window's reader uses, the floor of any reader:
//   - listed: from the add until it returns with every name in the list view;
//   - longest wait of the window's event loop while the pictures are read (a 10 ms timer);
//   - every row with an icon: until each row shows one (a quick one from a camera's thumbnail
//     or its own);
//   - done: until every icon and preview copy is in; cpu and peak memory of the whole process.
// The two alternate over several rounds, each a child process of its own (peak memory its own).
// Usage: ListAddBench [photo folder (/tmp/velbench/photos)] [rounds (3)]
// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BareJpegDecode.h"
#include "core/FileIo.h"
#include "core/OrderedWorkers.h"
#include "core/RecordingPrompter.h"
#include "gui/ColorChooser.h"
#include "gui/CvantacorDlg.h"
#include "gui/FileChooser.h"
#include "gui/GuiServices.h"
#include "gui/Workspace.h"
#include "imaging/CxImage.h"

namespace {

constexpr int kPictures = 1000;

struct Measure {
  double listed = 0, longestWait = 0, iconsShown = 0, done = 0;  // seconds
  double cpu = 0, peakMiB = 0;
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs `work` in a child; it writes its three times into the pipe.
Measure InChild(const std::function<Measure()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const Measure measure = work();
    (void)!write(pipeEnds[1], &measure, sizeof measure);
    _exit(0);
  }
  close(pipeEnds[1]);
  Measure measure;
  (void)!read(pipeEnds[0], &measure, sizeof measure);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  measure.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  measure.peakMiB = usage.ru_maxrss / 1024.0;
  return measure;
}

class NoFiles : public velmor::FileChooser {
 public:
  std::vector<std::string> OpenFiles(const std::string&, const std::string&) override { return {}; }
  std::string OpenFile(const std::string&, const std::string&) override { return {}; }
  std::string OpenFileIn(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::string SaveFile(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::string ChooseFolder(const std::string&) override { return {}; }
  std::string ChooseFolderIn(const std::string&, const std::string&) override { return {}; }
};

class NoColours : public velmor::ColorChooser {
 public:
  bool ChooseColor(uint32_t, uint32_t&) override { return false; }
};

Measure AddToWindow(const std::vector<std::string>& paths) {
  int argc = 1;
  char name[] = "ListAddBench";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  velmor::RecordingPrompter prompter;
  NoFiles files;
  NoColours colours;
  velmor::GuiServices services{prompter, files, colours};
  velmor::Workspace workspace(prompter);
  velmor::CvantacorDlg window(services, workspace);
  window.show();
  application.processEvents();

  Measure measure;
  QElapsedTimer clock;
  clock.start();
  window.AddDroppedFiles(paths);
  if (window.ListView()->model()->rowCount() == kPictures) measure.listed = clock.nsecsElapsed() / 1e9;
  qint64 last = clock.nsecsElapsed();
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    measure.longestWait = std::max(measure.longestWait, (now - last) / 1e9);
    last = now;
    const auto& entries = workspace.pictures.entries;
    if (measure.iconsShown == 0 && std::all_of(entries.begin(), entries.end(), [](const velmor::PictureEntry& entry) {
          return entry.thumbnail.IsValid();
        })) {
      measure.iconsShown = now / 1e9;
    }
    if (workspace.reading.Awaiting() == 0) {
      measure.done = now / 1e9;
      application.quit();
    }
  });
  beat.start(10);
  application.exec();
  return measure;
}

// libjpeg's 1/8 decode of every file, on the reader's number of threads.
Measure Floor(const std::vector<std::string>& paths) {
  QElapsedTimer clock;
  clock.start();
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next++) < paths.size();) {
      BareEighthDecode(paths[i]);
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < velmor::DefaultWorkerCount(); ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  Measure measure;
  measure.done = clock.nsecsElapsed() / 1e9;
  return measure;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Copies of the forty photos as a camera writes them: maker, model and a 160 x 120 EXIF
// thumbnail (made with exiftool); false when exiftool is missing or fails.
bool MakeCameraCopies(const std::filesystem::path& photos, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::string arguments;
  for (int i = 1; i <= 40; ++i) {
    const std::string photo = (photos / ("photo" + std::to_string(i) + ".jpg")).string();
    const std::string thumbnail = (folder / ("thumb" + std::to_string(i) + ".jpg")).string();
    velmor::CxImage picture;
    if (!picture.Load(photo, velmor::kFormatJpeg,
                      [](velmor::PictureSize) {
                        return velmor::PictureSize{160, 120};
                      }) ||
        !picture.Resample(160, 120, 0) || !picture.Save(thumbnail, velmor::kFormatJpeg)) {
      return false;
    }
    arguments += "-Make=Kamera\n-Model=Kamera X100\n-ThumbnailImage<=" + thumbnail + "\n-o\n" +
                 (folder / ("photo" + std::to_string(i) + ".jpg")).string() + "\n" + photo + "\n-execute\n";
  }
  std::string error;
  const std::string list = (folder / "arguments").string();
  return velmor::WriteFileAtomically(list, arguments, error) && std::system(("exiftool -q -@ " + list).c_str()) == 0;
}

// 1000 names for the photos of `folder` (hard links in `links`, the forty over and over).
std::vector<std::string> ThousandNames(const std::filesystem::path& folder, const std::filesystem::path& links) {
  std::filesystem::create_directories(links);
  std::vector<std::string> paths;
  for (int i = 0; i < kPictures; ++i) {
    const std::filesystem::path link = links / ("photo" + std::to_string(i) + ".jpg");
    std::filesystem::create_hard_link(folder / ("photo" + std::to_string(i % 40 + 1) + ".jpg"), link);
    paths.push_back(link);
  }
  return paths;
}

// The window's add of `paths` against the decoder floor on the same files, alternating.
void MeasureSet(const char* set, const std::vector<std::string>& paths, int rounds) {
  std::vector<double> listed, waits, shown, done, cpu, floorDone, floorCpu;
  double peak = 0;
  for (int round = 1; round <= rounds; ++round) {
    const Measure add = InChild([&] { return AddToWindow(paths); });
    const Measure floor = InChild([&] { return Floor(paths); });
    std::printf(
        "%s, round %d: listed %.2f s, longest wait %.3f s, every row with an icon %.2f s, done %.2f s (cpu %.2f s, "
        "peak %.0f MiB); libjpeg 1/8 %.2f s (cpu %.2f s)\n",
        set, round, add.listed, add.longestWait, add.iconsShown, add.done, add.cpu, add.peakMiB, floor.done, floor.cpu);
    listed.push_back(add.listed), waits.push_back(add.longestWait), done.push_back(add.done), cpu.push_back(add.cpu);
    shown.push_back(add.iconsShown);
    floorDone.push_back(floor.done), floorCpu.push_back(floor.cpu), peak = std::max(peak, add.peakMiB);
  }
  std::printf(
      "%s, median: listed %.2f s, longest wait %.3f s, every row with an icon %.2f s, icons and previews done %.2f s "
      "(cpu %.2f s), peak %.0f MiB\n",
      set, Median(listed), Median(waits), Median(shown), Median(done), Median(cpu), peak);
  std::printf("%s, ratio to the decoder floor: wall %.2f, cpu %.2f\n", set, Median(done) / Median(floorDone),
              Median(cpu) / Median(floorCpu));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string photos = argc > 1 ? argv[1] : "/tmp/velbench/photos";
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  const std::filesystem::path work = std::filesystem::temp_directory_path() / ("list-add-" + std::to_string(getpid()));
  std::filesystem::create_directories(work / "data");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("VELMOR_DATA_DIR", (work / "data").c_str(), 1);
  MeasureSet("plain photos", ThousandNames(photos, work / "plain"), rounds);
  if (MakeCameraCopies(photos, work / "camera")) {
    MeasureSet("with EXIF thumbnails", ThousandNames(work / "camera", work / "camera-names"), rounds);
  } else {
    std::printf("with EXIF thumbnails: not measured (exiftool is missing or failed)\n");
  }
  std::filesystem::remove_all(work);
  return 0;
}
