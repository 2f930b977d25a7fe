// The image export into a folder: names by naming mode with the detected extension, nothing
// overwritten and existing targets listed, refused images listed with their message, database
// names kept inside the folder, the two dated list files in the home folder (new or appended),
// the messages, a cancel and an image that cannot be opened ending the run.
#include "modules/picturesui/ImageExport.h"

#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace image_export_test {

using testsupport::Narrow;
using testsupport::W;

// Runs the image export against a scripted source and real temporary folders, then compares the
// files on disk, the alerts, the progress lines and the result codes with the expected ones.
// ScriptedSource hands out StoreImage objects built from its map of StoredImage records, and each
// of them copies its stock file to the path the exporter worked out. The fixture writes four stock
// images. Tests use its shared source or copy images and home folder into a fresh one, so that
// recorded calls start empty. The clock is fixed, which makes the names of the dated list files
// predictable.
constexpr const char *kJpeg = "\xFF\xD8\xFF\xE0 jpeg bytes";
// A hex escape takes in every hex digit that follows it, so the P after \x89 and the space after
// \xE0 above matter: a letter from A to F there would change the byte.
constexpr const char *kPng = "\x89PNG\r\n\x1A\n png bytes";

// A failed mapping is recorded with EXPECT, since ASSERT cannot be used in a function that returns
// a value. The caller then gets a path made from whatever text there is.
ZTWPath PathOf(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

// Reverses PathOf. Here 0 means success, while the mapping in PathOf reports success as true. The
// text is copied by its length and does not rely on a terminator.
std::string LocalOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    EXPECT_EQ(psys::MapToLocalPath(std::u16string(text.GetText(), size_t(text.GetLength())), local), 0u);
    return local;
}

// Naming mode 0 and 1 build on fileName, mode 3 on name. The bytes come from the local path in
// source, whatever the two names say. An accessFailure other than 0 makes GetAccessPath fail with
// that code.
struct StoredImage {
    std::string name, fileName, source;
    int32_t accessFailure = 0;
};

// Keeps its own copy of the record, so a change to the source's map after the image was opened
// does not reach it.
class StoreImage : public ZTPict2 {
public:
    StoreImage(int32_t key, const StoredImage &stored) : m_key(key), m_stored(stored) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override {
        out = W(m_stored.name);
        return out;
    }
    int32_t GetFileName(ZTWString &out) override {
        out = W(m_stored.fileName);
        return 0;
    }
    int32_t GetAccessPath(int32_t kind, ZTWPath &path) override {
        // Recorded before the failure check, so a refused access counts as a request too. On
        // failure the path is left as the caller passed it.
        kinds.push_back(kind);
        if (m_stored.accessFailure)
            return m_stored.accessFailure;
        path = PathOf(m_stored.source);
        return 0;
    }
    int32_t Transfer(int32_t, const ZTWPath &target, int32_t) override {
        std::error_code error;
        // Without an overwrite option copy_file fails when the target exists. An exporter that did
        // not check for existing files would therefore get FILE_IOERR here and not replace the
        // file. The error_code overload reports the failure without throwing.
        std::filesystem::copy_file(m_stored.source, LocalOf(target), error);
        return error ? ZTErr::FILE_IOERR : 0;
    }
    // Static because the exporter opens the images itself and a test has no object to ask. It
    // outlives each run, so a test that compares it has to clear it first.
    static std::vector<int32_t> kinds;

private:
    int32_t m_key;
    StoredImage m_stored;
};
std::vector<int32_t> StoreImage::kinds;

// Plays the part of database, user interface and clock for the exporter, and records what it is
// told. The counters and vectors grow over the life of the object, so a second run on the same
// source adds to them.
class ScriptedSource : public ImageExport::Source {
public:
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        // Cleared first, so that an unknown key hands out no stale pointer along with
        // ASSET_DELETED. A found image is allocated anew on each call and no pointer to it is kept
        // here.
        image = nullptr;
        const auto found = images.find(key);
        if (found == images.end())
            return PictErr::ASSET_DELETED;
        image = new StoreImage(key, found->second);
        return 0;
    }
    // 0 allows the export. Any other code refuses it and ends up in the error list through
    // ErrorText.
    int32_t MayExportImage(int32_t key) override {
        const auto found = refused.find(key);
        return found == refused.end() ? 0 : found->second;
    }
    void DropCachedOriginal(int32_t key) override { dropped.push_back(key); }
    // The placeholders are filled in by the exporter: "Export asset %lu of %lu" comes back to
    // Progress as "Export asset 1 of 4".
    ZTWString Text(int32_t id) override {
        switch (id) {
        case ImageExport::kTextProgress:
            return W("Export asset %lu of %lu");
        case ImageExport::kTextNamesExist:
            return W("exist: %ls");
        case ImageExport::kTextErrorsListed:
            return W("errors: %ls");
        case ImageExport::kTextFilesCount:
            return W("%lu files were exported.");
        case ImageExport::kTextOneFile:
            return W("One file was exported.");
        default:
            return W("?");
        }
    }
    ZTWString ErrorText(int32_t code) override { return W("error " + std::to_string(code)); }
    void BeginProgress() override { ++begun; }
    void Progress(const ZTWString &text, int16_t percent) override {
        // Joins text and percentage into one string, so a step reads "Export asset 1 of 4 25".
        progress.push_back(Narrow(text) + " " + std::to_string(percent));
    }
    // With cancelAfter at 1 the first question already answers true. The default of -1 counts
    // further down and does not reach 0 in these runs, so they are not cancelled.
    bool Cancelled() override { return --cancelAfter == 0; }
    void EndProgress() override { ++ended; }
    void Alert(const ZTWString &text) override { alerts.push_back(Narrow(text)); }
    int32_t HomeFolder(ZTWPath &folder) override {
        // The folder is filled in even when homeFailure is set, so the exporter has to go by the
        // returned code and not by the path.
        folder = home;
        return homeFailure;
    }
    std::tm Now() override {
        std::tm now{};
        // tm_year counts from 1900 and tm_mon from 0, so month 11 is December. The list files are
        // then stamped 20261215_1810.
        now.tm_year = 2026 - 1900;
        now.tm_mon = 11;
        now.tm_mday = 15;
        now.tm_hour = 18;
        now.tm_min = 10;
        return now;
    }

    std::map<int32_t, StoredImage> images;
    std::map<int32_t, int32_t> refused;
    std::vector<int32_t> dropped;
    std::vector<std::string> progress, alerts;
    int32_t begun = 0, ended = 0, cancelAfter = -1, homeFailure = 0;
    ZTWPath home;
};

class ImageExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.home = PathOf(homeFolder.Path());
        options.folder = PathOf(target.Path());
        source.images[7] = {"Photo", "photo.jpg", stock.Write("photo.jpg", kJpeg)};
        source.images[12345] = {"Summer", "beach.png", stock.Write("beach.png", kPng)};
        // Both names try to climb out of the target folder. The export has to reduce them to
        // up.jpg and escape.jpg.
        source.images[42] = {"../../escape", "../../up.jpg", stock.Write("up.jpg", kJpeg)};
        // The content has no known type, so the .dat is dropped and no extension takes its place
        // in modes 1 to 3. Mode 0 keeps the stored file name as it is.
        source.images[8] = {"Plain", "plain.dat", stock.Write("plain.dat", "no known type")};
    }
    ZTKeyArr Keys(const std::vector<int32_t> &keys) {
        ZTKeyArr out;
        for (int32_t key : keys)
            out.Add(key);
        return out;
    }
    std::vector<std::string> Files(const testsupport::TempFolder &folder) {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before they are
        // compared with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string ReadList(const ZTWPath &path) {
        // Binary mode keeps the byte order mark and the \r\n line ends as they were written.
        std::ifstream in(LocalOf(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Three separate folders let a test compare the whole content of the target or of the home
    // folder without stock files in between.
    testsupport::TempFolder stock{"vesk-export-stock"}, target{"vesk-export-target"}, homeFolder{"vesk-export-home"};
    ScriptedSource source;
    ImageExportOptions options;
};

TEST_F(ImageExportTest, EachNamingModeNamesTheFilesInTheFolder) {
    const struct {
        int32_t naming;
        std::vector<std::string> files;
    } cases[] = {
        {0, {"beach.png", "photo.jpg", "plain.dat", "up.jpg"}},
        {1, {"beach_i-123455.png", "photo_i-77.jpg", "plain_i-88", "up_i-428.jpg"}},
        {2, {"i-123455.png", "i-428.jpg", "i-77.jpg", "i-88"}},
        {3, {"Photo.jpg", "Plain", "Summer.png", "escape.jpg"}},
    };
    // A fresh folder and source per mode keep files and messages of one mode out of the next. In
    // modes 1 and 2 the number after "i-" is the key with one more digit behind it: key 7 gives
    // 77, key 42 gives 428 and key 12345 gives 123455.
    for (const auto &c : cases) {
        testsupport::TempFolder folder{"vesk-export-mode"};
        ScriptedSource run;
        run.images = source.images;
        run.home = source.home;
        ImageExportOptions modeOptions;
        modeOptions.folder = PathOf(folder.Path());
        modeOptions.naming = c.naming;
        modeOptions.kind = 3;
        StoreImage::kinds.clear();
        ImageExport exporter(run);
        EXPECT_EQ(exporter.Run(Keys({7, 12345, 42, 8}), modeOptions, 1), 0) << c.naming;
        EXPECT_EQ(Files(folder), c.files) << c.naming;
        EXPECT_EQ(exporter.GetExportedCount(), 4);
        // The kind set in the options reaches GetAccessPath unchanged, once for each of the four
        // images.
        EXPECT_EQ(StoreImage::kinds, (std::vector<int32_t>{3, 3, 3, 3}));
        EXPECT_EQ(run.dropped, (std::vector<int32_t>{7, 12345, 42, 8}));
        EXPECT_EQ(run.alerts, std::vector<std::string>{"4 files were exported."}) << c.naming;
        // The percentage includes the image being worked on: 1 of 4 is 25, and the last one is
        // 100.
        EXPECT_EQ(run.progress, (std::vector<std::string>{"Export asset 1 of 4 25", "Export asset 2 of 4 50",
                                                          "Export asset 3 of 4 75", "Export asset 4 of 4 100"}));
        // With no error and no existing target, neither list file is created.
        EXPECT_EQ(Files(homeFolder), std::vector<std::string>{});
    }
}

TEST_F(ImageExportTest, ExistingTargetsAndRefusedImagesAreListedAndNothingIsOverwritten) {
    options.naming = 1;
    // This is the name mode 1 gives key 7, so that image meets an existing file. Key 12345 is
    // refused, key 8 fails when its path is asked for, and key 42 is left as the one export that
    // succeeds.
    target.Write("photo_i-77.jpg", "earlier edit");
    source.refused[12345] = 0x80086;
    source.images[8].accessFailure = ZTErr::FILE_NOTFOUND;
    ImageExport exporter(source);
    // Trouble with a single image goes into the lists and does not become the result, so the run
    // still returns 0.
    EXPECT_EQ(exporter.Run(Keys({7, 12345, 42, 8}), options, 1), 0);
    EXPECT_EQ(target.Read("photo_i-77.jpg"), "earlier edit");
    EXPECT_EQ(Files(target), (std::vector<std::string>{"photo_i-77.jpg", "up_i-428.jpg"}));
    EXPECT_EQ(exporter.GetExportedCount(), 1);
    const std::string folderName = std::filesystem::path(target.Path()).filename().string();
    EXPECT_EQ(Files(homeFolder),
              (std::vector<std::string>{"Export_Error_20261215_1810.txt", "Not_Exported_20261215_1810.txt"}));
    const std::string errors = ReadList(exporter.GetErrorListPath());
    // One byte order mark, then one line per failure in key order: the refusal of 12345 before the
    // missing file of 8. Both lines begin with the target folder's name.
    EXPECT_EQ(errors, "\xEF\xBB\xBF" + folderName + ": error " + std::to_string(0x80086) + "\r\n" + folderName +
                          ": error " + std::to_string(ZTErr::FILE_NOTFOUND) + "\r\n");
    const std::string existing = ReadList(exporter.GetNotExportedListPath());
    EXPECT_EQ(existing.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(existing.find("photo_i-77.jpg\r\n"), std::string::npos) << existing;
    // The order is fixed: error list, list of existing files, then the count.
    ASSERT_EQ(source.alerts.size(), 3u);
    EXPECT_EQ(source.alerts[0].rfind("errors: ", 0), 0u);
    EXPECT_NE(source.alerts[0].find("Export_Error_20261215_1810.txt"), std::string::npos);
    EXPECT_EQ(source.alerts[1].rfind("exist: ", 0), 0u);
    EXPECT_EQ(source.alerts[2], "One file was exported.");

    // A second export of the same minute appends in list mode 0 and replaces in list mode 1.
    ScriptedSource again;
    again.images = source.images;
    again.home = source.home;
    ImageExport appended(again);
    EXPECT_EQ(appended.Run(Keys({7}), options, 0), 0);
    const std::string twice = ReadList(appended.GetNotExportedListPath());
    EXPECT_EQ(twice.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_EQ(twice.find("\xEF\xBB\xBF", 1), std::string::npos);
    // The mark of three bytes is written once. Appending adds the line without it, so the size is
    // twice the first file less 3.
    EXPECT_EQ(twice.size(), existing.size() + existing.size() - 3);
    ImageExport replaced(again);
    EXPECT_EQ(replaced.Run(Keys({7}), options, 1), 0);
    EXPECT_EQ(ReadList(replaced.GetNotExportedListPath()), existing);
}

TEST_F(ImageExportTest, RunsThatEndEarlyStillReport) {
    // No key: the progress begins and ends, nothing is written or said.
    {
        ImageExport exporter(source);
        // This block uses the fixture's own source, whose counters are still 0. The later blocks
        // make their own for the same reason.
        EXPECT_EQ(exporter.Run(Keys({}), options, 1), 0);
        EXPECT_EQ(source.begun, 1);
        EXPECT_EQ(source.ended, 1);
        EXPECT_TRUE(source.progress.empty());
        EXPECT_TRUE(source.alerts.empty());
    }
    // An image that cannot be opened ends the export with its code; what came before is told.
    {
        ScriptedSource run;
        run.images = source.images;
        run.home = source.home;
        ImageExport exporter(run);
        // Key 999 is not in the map, so OpenImage fails. Key 12345 comes after it and is not
        // exported, as the target's content shows.
        EXPECT_EQ(exporter.Run(Keys({7, 999, 12345}), options, 1), PictErr::ASSET_DELETED);
        EXPECT_EQ(Files(target), std::vector<std::string>{"photo.jpg"});
        EXPECT_EQ(run.alerts, std::vector<std::string>{"One file was exported."});
        EXPECT_EQ(run.ended, 1);
    }
    // A cancel after the first image.
    {
        testsupport::TempFolder folder{"vesk-export-cancel"};
        ScriptedSource run;
        run.images = source.images;
        run.home = source.home;
        // The first question is answered with a cancel, yet photo.jpg is there: the image already
        // exported stays.
        run.cancelAfter = 1;
        ImageExportOptions cancelOptions = options;
        cancelOptions.folder = PathOf(folder.Path());
        ImageExport exporter(run);
        EXPECT_EQ(exporter.Run(Keys({7, 12345}), cancelOptions, 1), ZTErr::CMDCANC);
        EXPECT_EQ(Files(folder), std::vector<std::string>{"photo.jpg"});
    }
    // A missing destination folder.
    {
        ScriptedSource run;
        run.home = source.home;
        ImageExportOptions missing = options;
        missing.folder = PathOf(target.Path() + "/missing");
        ImageExport exporter(run);
        // The folder is checked before the progress starts, which is why begun stays 0.
        EXPECT_EQ(exporter.Run(Keys({7}), missing, 1), ZTErr::FILE_DIRNOTF);
        EXPECT_EQ(run.begun, 0);
    }
    // The home folder's failure is the result when nothing else failed; a missing home folder
    // keeps the lists unwritten.
    {
        ScriptedSource run;
        run.images = source.images;
        run.home = source.home;
        run.homeFailure = ZTErr::FILE_DIRNOTF;
        ImageExport exporter(run);
        // Report is called without a run before it, so there is nothing to list and the home
        // folder's code is the one possible failure.
        EXPECT_EQ(exporter.Report(1), ZTErr::FILE_DIRNOTF);
        ScriptedSource gone;
        gone.images = source.images;
        // HomeFolder succeeds here, but the folder it names does not exist. The error stays
        // readable through GetErrors, and no alert points to a list that was not written.
        gone.home = PathOf(homeFolder.Path() + "/gone");
        gone.refused[7] = 0x80086;
        ImageExport refused(gone);
        EXPECT_EQ(refused.Run(Keys({7}), options, 1), ZTErr::FILE_DIRNOTF);
        EXPECT_EQ(refused.GetErrors().GetCount(), 1);
        EXPECT_TRUE(gone.alerts.empty());
        // Without the home folder the files exported are still counted for the user.
        testsupport::TempFolder fresh{"vesk-export-nohome"};
        ImageExportOptions into = options;
        into.folder = PathOf(fresh.Path());
        ScriptedSource told;
        told.images = source.images;
        told.home = source.home;
        told.homeFailure = ZTErr::FILE_DIRNOTF;
        ImageExport counted(told);
        EXPECT_EQ(counted.Run(Keys({7}), into, 1), ZTErr::FILE_DIRNOTF);
        EXPECT_EQ(told.alerts, std::vector<std::string>{"One file was exported."});
    }
    // A list file that cannot be opened gives the system's reason (here a folder of its name),
    // and its path is the error's detail.
    {
        // Created before the run so that it is in place when the error is raised.
        testsupport::ErrorRecorder errors;
        testsupport::TempFolder blockedHome{"vesk-export-blocked"};
        // A folder under the exact name of the error list makes opening that file fail. This
        // relies on the fixed clock.
        std::filesystem::create_directories(blockedHome.Local("Export_Error_20261215_1810.txt"));
        ScriptedSource run;
        run.images = source.images;
        run.home = PathOf(blockedHome.Path());
        run.refused[7] = 0x80086;
        ImageExport exporter(run);
        EXPECT_EQ(exporter.Run(Keys({7}), options, 1), ZTErr::SYSTEM_ERR);
        const std::string detail = errors.Detail(ZTErr::SYSTEM_ERR);
        EXPECT_EQ(
            detail,
            Narrow(
                PathOf(blockedHome.Local("Export_Error_20261215_1810.txt")).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
        EXPECT_TRUE(run.alerts.empty());
    }
}

TEST_F(ImageExportTest, ANameThatLeavesNothingIsAnErrorOfThatImage) {
    source.images[50] = {"..", "/", stock.Write("dots.jpg", kJpeg)};
    // Mode 0 takes the file name "/" and mode 3 the image name "..". Neither leaves anything
    // usable, so the image is listed with NO_FILE_NAME while the run itself returns 0.
    for (int32_t naming : {0, 3}) {
        testsupport::TempFolder folder{"vesk-export-empty"};
        ScriptedSource run;
        run.images = source.images;
        run.home = source.home;
        ImageExportOptions o = options;
        o.folder = PathOf(folder.Path());
        o.naming = naming;
        ImageExport exporter(run);
        EXPECT_EQ(exporter.Run(Keys({50}), o, 1), 0);
        EXPECT_EQ(Files(folder), std::vector<std::string>{});
        ASSERT_EQ(exporter.GetErrors().GetCount(), 1);
        EXPECT_NE(Narrow(*exporter.GetErrors().GetTextAt(0)).find(std::to_string(PictErr::NO_FILE_NAME)),
                  std::string::npos);
    }
}

} // namespace image_export_test
