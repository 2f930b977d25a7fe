// The import palette's light table over real files: thumbnails fitted to 100 pixels, the
// placeholder for a file that cannot be read and, without reading it, for one over 50 MiB, and
// every entry keeping the path it was added with.
#include "modules/picturesui/models/ImageFileListData.h"

#include "base/core/container/LBArray2.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/BmpStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace image_file_list_data_test {

using vesk::modPict::ImageFileListData;

void Write(const std::string &file, const std::vector<uint8_t> &bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> Bytes(const std::string &text) {
    return {text.begin(), text.end()};
}

ZTWString PathText(const std::string &local) {
    return testsupport::PathOf(local).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

std::string SizeOf(const ImageFileListData &list, int32_t key, const ZTBitMapRef &placeholder) {
    ZTBitMapRef thumbnail;
    if (!list.GetThumbnail(key, thumbnail))
        return "no entry";
    int32_t width = 0, height = 0;
    thumbnail.GetSize(width, height);
    const bool isPlaceholder = thumbnail.GetBitMap() == placeholder.GetBitMap();
    thumbnail.Release();
    thumbnail.Detach();
    return isPlaceholder ? "placeholder" : std::to_string(width) + "x" + std::to_string(height);
}

TEST(ImageFileListDataTest, TheLightTableShowsFittedThumbnailsOrThePlaceholderAndKeepsEachPath) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string dir = folder.Path() + "/";
    Write(dir + "wide.png", testsupport::OneColourPng(60, 30));
    Write(dir + "tall.png", testsupport::OneColourPng(20, 400));
    Write(dir + "strip.png", testsupport::OneColourPng(4000, 10));
    std::vector<uint8_t> damaged = testsupport::OneColourPng(50, 50);
    damaged.resize(damaged.size() / 2);
    Write(dir + "damaged.png", damaged);
    Write(dir + "vector.eps", Bytes("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\nshowpage\n"));
    // A readable PNG made larger than the limit: had it been read, it would show its own image.
    Write(dir + "huge.png", testsupport::OneColourPng(40, 40));
    std::filesystem::resize_file(dir + "huge.png", 60ull << 20);

    ZTBitMapRef placeholder;
    ASSERT_EQ(BmpStore::Register(ImageFileListData::kPlaceholderBitmap, placeholder), 0);
    ASSERT_FALSE(placeholder.IsEmpty());
    int32_t placeholderWidth = 0, placeholderHeight = 0;
    placeholder.GetSize(placeholderWidth, placeholderHeight);

    ImageFileListData list;
    LBArray2 entries;
    const char *names[] = {"wide.png", "tall.png", "strip.png", "damaged.png", "vector.eps", "huge.png", "gone.png"};
    for (int32_t i = 0; i < 7; ++i)
        ASSERT_EQ(entries.Add(PathText(dir + names[i]), i + 1), 0);
    ASSERT_EQ(entries.Add(PathText(dir + "tall.png"), 1), 0); // a key already listed
    ASSERT_EQ(list.AddFiles(entries, 1), 0);
    ASSERT_EQ(list.GetCount(), 7);

    const char *expected[] = {"100x50", "5x100", "100x1", "placeholder", "placeholder", "placeholder", "placeholder"};
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(list.GetKeyAt(i), i + 1);
        EXPECT_EQ(SizeOf(list, i + 1, placeholder), expected[i]);
        ZTWString path;
        ASSERT_TRUE(list.GetPath(i + 1, path));
        EXPECT_EQ(path.Compare(PathText(dir + names[i])), 0);
    }
    // The placeholder itself is shown as it is, never scaled for one entry.
    int32_t width = 0, height = 0;
    placeholder.GetSize(width, height);
    EXPECT_EQ(width, placeholderWidth);
    EXPECT_EQ(height, placeholderHeight);

    // A rebuilt tree numbers its nodes afresh: a new file under a key an entry holds is added
    // under an unused key, a file already listed under a new key is not added again, and no
    // entry's path changes.
    Write(dir + "later.png", testsupport::OneColourPng(10, 10));
    LBArray2 renumbered;
    ASSERT_EQ(renumbered.Add(PathText(dir + "later.png"), 1), 0);
    ASSERT_EQ(renumbered.Add(PathText(dir + "wide.png"), 9), 0);
    ASSERT_EQ(list.AddFiles(renumbered, 0), 0);
    ZTWString path;
    ASSERT_TRUE(list.GetPath(1, path));
    EXPECT_EQ(path.Compare(PathText(dir + "wide.png")), 0);
    ASSERT_EQ(list.GetCount(), 8);
    EXPECT_EQ(list.GetKeyAt(7), 8);
    ASSERT_TRUE(list.GetPath(8, path));
    EXPECT_EQ(path.Compare(PathText(dir + "later.png")), 0);
    EXPECT_EQ(SizeOf(list, 8, placeholder), "100x100");

    ZTKeyArr gone;
    ASSERT_EQ(gone.Add(2), 0);
    ASSERT_EQ(gone.Add(99), 0);
    ASSERT_EQ(list.RemoveFiles(gone), 0);
    ZTKeyArr keys;
    ASSERT_EQ(list.GetFileKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 7);
    EXPECT_EQ(keys.GetAt(0), 1);
    EXPECT_EQ(keys.GetAt(1), 3);
    EXPECT_FALSE(list.GetPath(2, path));
    placeholder.Release();
    placeholder.Detach();
}

} // namespace image_file_list_data_test
