#include "pictures/PictureReadQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "Exiftool.h"
#include "PictureFixtures.h"

namespace velmor {
namespace {

// What the queue delivered, in the order it did.
struct Deliveries {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<int32_t> ids;
  std::vector<FilePictures> pictures;

  void Take(const PictureReadRequest& request, FilePictures read) {
    const std::lock_guard lock(mutex);
    ids.push_back(request.pictureId);
    pictures.push_back(std::move(read));
    arrived.notify_all();
  }
  void WaitFor(size_t count) {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(20), [&] { return ids.size() >= count; }));
  }
};

TEST(PictureReadQueueTest, ReadsInTheOrderAskedThePreferredFirst) {
  test::TempDir dir;
  Deliveries got;
  std::vector<PictureReadRequest> requests;
  for (int i = 0; i < 6; ++i) {
    requests.push_back({i, test::WritePicture(dir, "p" + std::to_string(i) + ".png", 40 + i, 20), 1});
  }
  requests.push_back({6, dir.write("notes.png", "not a picture"), 1});
  std::mutex mutex;
  std::condition_variable changed;
  bool inside = false, released = false;
  {
    // One worker, held up in the first delivery while the others wait behind it.
    PictureReadQueue queue(
        [&](const PictureReadRequest& request, FilePictures read) {
          std::unique_lock lock(mutex);
          inside = true;
          changed.notify_all();
          changed.wait(lock, [&] { return released; });
          lock.unlock();
          got.Take(request, std::move(read));
        },
        1);
    queue.Add(requests);
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return inside; });
    queue.Prefer(4);
    queue.Prefer(99);  // none waits with that id: nothing changes
    released = true;
    changed.notify_all();
    lock.unlock();
    got.WaitFor(requests.size());
  }
  // The first was taken before the preference; 4 went ahead of the rest.
  EXPECT_EQ(got.ids, (std::vector<int32_t>{0, 4, 1, 2, 3, 5, 6}));
  EXPECT_EQ(got.pictures[1].sizeText, "44x20");
  EXPECT_EQ(got.pictures[1].thumbnail.GetWidth(), 50);
  EXPECT_EQ(got.pictures[1].previewImage.GetWidth(), 44);
  // A file that is no picture: no size, no copy, a bare icon.
  EXPECT_FALSE(got.pictures[6].sizeText);
  EXPECT_FALSE(got.pictures[6].previewImage.IsValid());
  EXPECT_EQ(got.pictures[6].thumbnail.GetWidth(), 50);
}

// A request for the quick icon gives that icon alone: the camera's thumbnail drawn as the row
// icon, and nothing for a photo without one.
TEST(PictureReadQueueTest, IconRequestsGiveTheQuickIconAlone) {
  test::TempDir dir;
  const std::string camera = test::WritePicture(dir, "camera.jpg", 400, 300);
  const std::string plain = test::WritePicture(dir, "plain.jpg", 400, 300);
  const std::string thumbnail = test::WritePicture(dir, "thumb.jpg", 160, 120);
  ASSERT_TRUE(test::Exiftool({{"-ThumbnailImage<=" + thumbnail, camera}}));
  Deliveries got;
  {
    PictureReadQueue queue([&](const PictureReadRequest& request, FilePictures read) { got.Take(request, read); }, 1);
    queue.Add({{1, camera, 1, true}, {2, plain, 1, true}, {1, camera, 1, false}});
    got.WaitFor(3);
  }
  EXPECT_EQ(got.pictures[0].thumbnail.ToRgba(), ReadEmbeddedIcon(camera).ToRgba());
  EXPECT_EQ(got.pictures[0].thumbnail.GetWidth(), 50);
  EXPECT_FALSE(got.pictures[0].previewImage.IsValid());
  EXPECT_FALSE(got.pictures[0].sizeText);
  EXPECT_FALSE(got.pictures[1].thumbnail.IsValid());
  EXPECT_EQ(got.pictures[2].sizeText, "400x300");
}

TEST(PictureReadQueueTest, ClearedRequestsAreNotReadAndLeavingWaitsForTheOneBeingRead) {
  test::TempDir dir;
  Deliveries got;
  std::vector<PictureReadRequest> requests;
  for (int i = 0; i < 5; ++i) requests.push_back({i, test::WritePicture(dir, "p.png", 8, 8), 1});
  std::mutex mutex;
  std::condition_variable changed;
  bool inside = false, released = false;
  {
    PictureReadQueue queue(
        [&](const PictureReadRequest& request, FilePictures read) {
          std::unique_lock lock(mutex);
          inside = true;
          changed.notify_all();
          changed.wait(lock, [&] { return released; });
          lock.unlock();
          got.Take(request, std::move(read));
        },
        1);
    queue.Add(requests);
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return inside; });
    queue.Clear();  // the worker holds the first request; the others go
    released = true;
    changed.notify_all();
  }
  EXPECT_EQ(got.ids, std::vector<int32_t>{0});
}

}  // namespace
}  // namespace velmor
