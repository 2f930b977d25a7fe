// The names of copied and scaled image files: the four naming modes, database text reduced to one
// path component, the scale suffix; the extension a file's content calls for without ever
// losing the fresh file; the copy report's lines and its file; the info box's element and category
// lines; and the image rights, refused without a picture connector.
#include "modules/pictures/CmdShowImageKeys.h"
#include "modules/pictures/FetchedFile.h"
#include "modules/pictures/ImageCopyReport.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "tests/app/DemoApplication.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace picture_file_names_test {

using testsupport::Narrow;
using testsupport::W;

// An image whose key, name and file name are set by the test, so each naming mode can be fed
// exactly the text that would come from the database.
class NamedImage : public ZTPict2 {
public:
    NamedImage(int32_t key, const char *name, const char *fileName) : m_key(key), m_name(name), m_file(fileName) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override {
        out = W(m_name);
        return out;
    }
    int32_t GetFileName(ZTWString &out) override {
        // The text is filled in even when a failure is returned. A caller that ignored the code
        // would get a usable-looking name, which is what the ASSET_DELETED case relies on.
        out = W(m_file);
        return fileNameFailure;
    }
    int32_t fileNameFailure = 0;

private:
    int32_t m_key;
    std::string m_name, m_file;
};

// Sets the mode the way the module gets it, as text in the settings. The ASSERT ends only this
// helper and not the calling test, although the failure is still recorded.
void SetNamesForOpi(ModPict &module, int32_t mode) {
    picturestest::MemoryConfig central;
    central.Put("Images", "NamesForOPI", std::to_string(mode));
    module.ApplyImageSettings(central);
    ASSERT_EQ(module.GetNamesForOpi(), mode);
}

TEST(PictureFileNamesTest, TheNamingModeChoosesTheNameAndDatabaseTextStaysOneComponent) {
    // The check digit is asked for rather than spelled out, so these expectations depend on where
    // it stands in the name and not on how it is computed.
    const std::string digit = Narrow(CheckDigitWText(1234));
    // Mode 1 takes the name, 3 the key, 4 the key and the name, while 2 and 0 both take the file
    // name. Separators, colons and ".." disappear instead of being replaced, so
    // "../../etc/kettle.tif" becomes "etckettle.tif" and cannot lead out of the target folder. A
    // tab becomes an underscore, and the dot before the extension stays.
    const struct {
        int32_t mode;
        const char *name, *file;
        std::string expected;
    } cases[] = {
        {1, "Red kettle", "kettle.tif", "Red kettle"},
        {3, "Red kettle", "kettle.tif", "i-1234" + digit},
        {4, "Red kettle", "kettle.tif", "I-1234" + digit + "_Red kettle"},
        {2, "Red kettle", "kettle.tif", "kettle.tif"},
        {0, "Red kettle", "kettle.tif", "kettle.tif"},
        {2, "", "../../etc/kettle.tif", "etckettle.tif"},
        {2, "", "sub\\dir\\shoe.jpg", "subdirshoe.jpg"},
        {1, "C:/Temp/..\\x", "", "CTempx"},
        {4, "../up", "", "I-1234" + digit + "_up"},
        {2, "", "tab\tname.tif", "tab_name.tif"},
    };
    for (const auto &c : cases) {
        // A fresh module for each case keeps the mode of the previous one from carrying over.
        ModPict module;
        SetNamesForOpi(module, c.mode);
        NamedImage image(1234, c.name, c.file);
        ZTWString name(u"before");
        ASSERT_EQ(module.MakeImageFileName(&image, name), 0) << c.mode << " " << c.file;
        EXPECT_EQ(Narrow(name), c.expected) << c.mode << " " << c.name << " " << c.file;
    }
}

TEST(PictureFileNamesTest, ANameWithNothingUsableLeftIsRefusedAndTheOldNameKept) {
    ModPict module;
    // Each of these texts has nothing left once separators, dots and blanks are removed. An empty
    // name would make the target path point at the folder itself, so the call fails instead.
    for (const char *file : {"", "..", "/", "../..", " . "}) {
        SetNamesForOpi(module, 2);
        NamedImage image(7, "", file);
        ZTWString name(u"kept");
        EXPECT_EQ(module.MakeImageFileName(&image, name), PictErr::NO_FILE_NAME) << file;
        EXPECT_EQ(Narrow(name), "kept") << file;
    }
    NamedImage failing(7, "x", "x.tif");
    // The image's own error is passed on unchanged and is not turned into NO_FILE_NAME.
    failing.fileNameFailure = PictErr::ASSET_DELETED;
    ZTWString name(u"kept");
    EXPECT_EQ(module.MakeImageFileName(&failing, name), PictErr::ASSET_DELETED);
    // A null image counts as success but makes no name. A return of 0 alone therefore does not
    // prove that name was set.
    EXPECT_EQ(module.MakeImageFileName(nullptr, name), 0);
    EXPECT_EQ(Narrow(name), "kept");
}

TEST(PictureFileNamesTest, TheScaledNameCarriesFactorAndVersionBeforeTheExtension) {
    // The suffix holds the factor in thousandths: 0.5 gives s500 and 0.3333 gives s333. The sign
    // is dropped, so -0.25 gives s250, and 0.0005, half a thousandth, becomes 1 rather than 0.
    // Only the last dot starts the extension, so "a.b.jpg" keeps "a.b" together, and a name
    // without a dot gets the suffix at its end.
    const struct {
        const char *name;
        double factor;
        int32_t version;
        const char *expected;
    } cases[] = {
        {"shoe.tif", 0.5, 2, "shoe_s500v2.tif"},       {"shoe", 0.5, 2, "shoe_s500v2"},
        {"shoe.tif", 0.3333, 1, "shoe_s333v1.tif"},    {"a.b.jpg", 1.5, 7, "a.b_s1500v7.jpg"},
        {"shoe.tif", -0.25, 3, "shoe_s250v3.tif"},     {"shoe.tif", 0.0005, 1, "shoe_s1v1.tif"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(ModPict::MakeScaledFileName(W(c.name), c.factor, c.version)), c.expected) << c.name;
}

class ExtensionTest : public ::testing::Test {
protected:
    // The file type is recognised by the leading bytes FF D8 FF of a JPEG, not by the text after
    // them. The hex escape ends at the "j" because that is not a hex digit.
    static constexpr const char *kJpeg = "\xFF\xD8\xFF\xE0jpeg one";
    // The header and the length match those of kJpeg and only the last word differs, so the two
    // can be told apart only by comparing their whole content.
    static constexpr const char *kOtherJpeg = "\xFF\xD8\xFF\xE0jpeg two";
    // The module gets the path in platform notation, while Exists and the folder's Write and Read
    // use the local one; both have to name the same file.
    ZTWPath PathOf(const std::string &rel) {
        return ZTWPath(W(apptest::WindowsText(folder.Local(rel))), ZTWPath::PLATFORM_PATH_TYPE);
    }
    bool Exists(const std::string &rel) { return std::filesystem::exists(folder.Local(rel)); }

    // Declared before module, so the folder is destroyed after it. Every test gets a fixture of
    // its own and with it a new folder object.
    testsupport::TempFolder folder{"vesk-pict-names"};
    ModPict module;
};

TEST_F(ExtensionTest, AFileIsRenamedToTheExtensionItsContentCallsFor) {
    ASSERT_TRUE(folder.Ok());
    folder.Write("x.tif", kJpeg);
    ZTWPath path = PathOf("x.tif");
    // The path is input and output: after a rename it names the new file, and the caller must go
    // on with the changed path.
    ASSERT_EQ(module.CorrectFileExtension(path), 0);
    EXPECT_EQ(Narrow(path.GetName()), "x.jpg");
    EXPECT_FALSE(Exists("x.tif"));
    EXPECT_EQ(folder.Read("x.jpg"), kJpeg);

    // The right extension in another case, and a content of no known type, stay as they are.
    folder.Write("y.JPG", kJpeg);
    // The extension is compared without regard to case. Otherwise "y.JPG" would be renamed to a
    // name that is the same file on a file system that ignores case.
    path = PathOf("y.JPG");
    ASSERT_EQ(module.CorrectFileExtension(path), 0);
    EXPECT_EQ(Narrow(path.GetName()), "y.JPG");
    folder.Write("z.xyz", "no known header");
    path = PathOf("z.xyz");
    ASSERT_EQ(module.CorrectFileExtension(path), 0);
    EXPECT_EQ(Narrow(path.GetName()), "z.xyz");
    EXPECT_TRUE(Exists("z.xyz"));
}

TEST_F(ExtensionTest, ATakenNameIsUsedOnlyForTheSameContentAndAFileOfOtherContentIsNeverDeleted) {
    ASSERT_TRUE(folder.Ok());
    // The same content under the usual name: that one is used and the duplicate goes.
    folder.Write("same.tif", kJpeg);
    folder.Write("same.jpg", kJpeg);
    ZTWPath path = PathOf("same.tif");
    // The duplicate may be removed only because the bytes under the target name are equal; the
    // path then points at the file that was there before.
    ASSERT_EQ(module.CorrectFileExtension(path), 0);
    EXPECT_EQ(Narrow(path.GetName()), "same.jpg");
    EXPECT_FALSE(Exists("same.tif"));
    EXPECT_EQ(folder.Read("same.jpg"), kJpeg);

    // Another asset's file under the usual name: it is left alone, the fresh one gets a free name.
    folder.Write("shared.tif", kJpeg);
    folder.Write("shared.jpg", kOtherJpeg);
    folder.Write("shared_1.jpg", kOtherJpeg);
    path = PathOf("shared.tif");
    // Both shared.jpg and shared_1.jpg hold other bytes, so the counter goes on to the first free
    // name, shared_2.jpg. The numbered names are checked for being taken just like the plain one.
    ASSERT_EQ(module.CorrectFileExtension(path), 0);
    EXPECT_EQ(Narrow(path.GetName()), "shared_2.jpg");
    EXPECT_EQ(folder.Read("shared_2.jpg"), kJpeg);
    EXPECT_EQ(folder.Read("shared.jpg"), kOtherJpeg);
    EXPECT_EQ(folder.Read("shared_1.jpg"), kOtherJpeg);
    EXPECT_FALSE(Exists("shared.tif"));
}

// Two fetches of one image into one folder: the name the second one wants is taken by the time it
// renames or copies. The same bytes there are the file it fetched; other bytes stay a clash.
TEST_F(ExtensionTest, AFetchFindingItsNameTakenByTheSameFileUsesItAndAnyOtherClashFails) {
    ASSERT_TRUE(folder.Ok());
    // One row describes the rename and the copy alike, since both are expected to return the same
    // code and leave the same content under the wanted name.
    struct Case {
        const char *stored; // under the wanted name before the rename or copy, null for none
        int32_t rc;
        const char *named;  // what the path names afterwards
        const char *content; // under the wanted name afterwards
    };
    const Case cases[] = {
        {nullptr, 0, "hires7v2.jpg", kJpeg},
        {kJpeg, 0, "hires7v2.jpg", kJpeg},
        {kOtherJpeg, ZTErr::FILE_EXISTS, "trf7", kOtherJpeg},
    };
    for (const Case &c : cases) {
        // The trace text may not be built from a null pointer, so the case without a stored file
        // gets a word of its own.
        SCOPED_TRACE(c.stored ? c.stored : "free");
        // Files of the previous case would otherwise decide this one. Removing a file that does
        // not exist is no error, so the first round passes as well.
        std::filesystem::remove(folder.Local("hires7v2.jpg"));
        std::filesystem::remove(folder.Local("copy.jpg"));
        // Written again for each case because a successful rename uses it up.
        folder.Write("trf7", kJpeg);
        if (c.stored) {
            folder.Write("hires7v2.jpg", c.stored);
            folder.Write("copy.jpg", c.stored);
        }
        ZTWPath path = PathOf("trf7");
        // The path changes only on success. After FILE_EXISTS it still names trf7, so the fetched
        // bytes stay within the caller's reach.
        EXPECT_EQ(fetched_file::RenameTo(path, W("hires7v2.jpg")), c.rc);
        EXPECT_EQ(Narrow(path.GetName()), c.named);
        EXPECT_EQ(folder.Read("hires7v2.jpg"), c.content);
        // The source of the copy depends on the rename: the fetched bytes are in hires7v2.jpg
        // after a success and still in trf7 after a clash.
        EXPECT_EQ(fetched_file::CopyTo(PathOf(c.rc == 0 ? "hires7v2.jpg" : "trf7"), PathOf("copy.jpg")), c.rc);
        EXPECT_EQ(folder.Read("copy.jpg"), c.content);
        // Whatever the outcome, the path names a whole copy of the fetched bytes.
        EXPECT_EQ(folder.Read(c.named), kJpeg);
    }
}

// Each text gets its own key, counted from 1, so the two "shoe.tif" of the first case go in as
// separate entries with the keys 1 and 3.
void Fill(LBArray2 &list, const std::vector<const char *> &texts) {
    int32_t key = 1;
    for (const char *text : texts)
        EXPECT_EQ(list.Add(W(text), key++), 0);
}

TEST(PictureFileNamesTest, TheReportListsEachGroupSortedWithoutRegardToCase) {
    const ZTWString title(u"Assigned assets: ");
    // An empty line follows the database group even when that group is empty, so three empty lists
    // give one empty line. Assigned assets add another empty line and the title, which makes two
    // empty lines in a row when nothing is linked. "alpha" before "Zeta" shows that case is
    // ignored, since by character code the capital would come first. Repeated names are not
    // merged.
    const struct {
        std::vector<const char *> database, linked, assigned;
        std::vector<std::string> lines;
    } cases[] = {
        {{"shoe.tif", "Apple.jpg", "shoe.tif", "banana.eps"},
         {"/links/Zeta.png", "/links/alpha.png"},
         {},
         {"Apple.jpg", "banana.eps", "shoe.tif", "shoe.tif", "", "/links/alpha.png", "/links/Zeta.png"}},
        {{"b.tif", "a.tif"}, {}, {}, {"a.tif", "b.tif", ""}},
        {{}, {}, {}, {""}},
        {{"a.tif"}, {}, {"y.jpg", "X.jpg"}, {"a.tif", "", "", "Assigned assets: ", "X.jpg", "y.jpg"}},
    };
    for (const auto &c : cases) {
        LBArray2 database, linked, assigned;
        Fill(database, c.database);
        Fill(linked, c.linked);
        Fill(assigned, c.assigned);
        std::vector<std::string> lines;
        for (const ZTWString &line : ImageCopyReport::Lines(database, linked, assigned, title))
            lines.push_back(Narrow(line, 65001));
        EXPECT_EQ(lines, c.lines);
        // The first entry can be asked for only if there is one. In the first case it is
        // "shoe.tif", which sorting the caller's list in place would have replaced by "Apple.jpg".
        if (!c.database.empty())
            EXPECT_EQ(Narrow(*database.GetTextAt(0)), c.database[0]) << "the caller's list keeps its order";
    }
}

TEST(PictureFileNamesTest, TheReportIsUtf8WithBomAndCrLfInsideTheFolderUnderItsName) {
    testsupport::TempFolder folder("vesk-pict-report");
    ASSERT_TRUE(folder.Ok());
    std::filesystem::create_directories(folder.Local("Job17"));
    const ZTWPath job(W(apptest::WindowsText(folder.Local("Job17"))), ZTWPath::PLATFORM_PATH_TYPE);
    // The report takes its name from the folder it lies in: Job17 gives Job17/Job17.txt.
    EXPECT_EQ(Narrow(ImageCopyReport::PathIn(job).GetName()), "Job17.txt");
    // The older text is longer on purpose. If the file were overwritten without being cut, its
    // tail would remain and the exact comparison below would fail.
    folder.Write("Job17/Job17.txt", "an older report that is longer than the new one");
    const std::vector<ZTWString> lines = {W("Küche.tif"), ZTWString(), W("/links/a.png")};
    ASSERT_EQ(ImageCopyReport::Write(job, lines), 0);
    // The report starts with the UTF-8 byte order mark, and every line ends in CR LF, including
    // the empty one and the last. The literal is split after \xBC because the following "c" is a
    // hex digit and would be read as part of the escape.
    EXPECT_EQ(folder.Read("Job17/Job17.txt"), "\xEF\xBB\xBF" "K\xC3\xBC" "che.tif\r\n\r\n/links/a.png\r\n");

    const ZTWPath missing(W(apptest::WindowsText(folder.Local("gone"))), ZTWPath::PLATFORM_PATH_TYPE);
    // Writing does not create the folder, so a wrong job path ends in an error and not in a stray
    // directory.
    EXPECT_NE(ImageCopyReport::Write(missing, lines), 0) << "a folder that is not there gives no report";
    EXPECT_FALSE(std::filesystem::exists(folder.Local("gone")));
}

TEST(PictureFileNamesTest, WithoutAPictureConnectorNoImageRightIsGranted) {
    ModPict module;
    int32_t reason = 0;
    // Here 0 means that the right is not granted, unlike the calls above where 0 stands for
    // success.
    EXPECT_EQ(module.MayAddImageVariant(1, &reason), 0);
    EXPECT_EQ(module.MayCheckinImage(1, 0, 0, 0, &reason), 0);
    EXPECT_EQ(module.MayCheckoutImage(1, 0, 0, &reason), 0);
    EXPECT_EQ(module.MayCopyImage(1, &reason), 0);
    EXPECT_EQ(module.MayDeleteImage(1, &reason), 0);
    EXPECT_EQ(module.MayEditImage(1), 0);
    EXPECT_EQ(module.MayExportImage(1, &reason), 0);
    EXPECT_EQ(module.MayUpdateImage(1, &reason), 0);
    // The reason is optional for MayCopyImage: a caller that wants only the answer may pass null.
    EXPECT_EQ(module.MayCopyImage(1, nullptr), 0);
}

} // namespace picture_file_names_test

namespace info_box_lines_test {

using testsupport::Narrow;
using testsupport::W;

TEST(InfoBoxLinesTest, TheElementLineCutsItsNameAndTheCategoryLineSaysWhenThereIsNone) {
    const std::string digit = Narrow(CheckDigitWText(4711));
    const struct {
        const char *name;
        std::string expected;
    } cases[] = {
        {"Coffee machine de luxe", "E-ID: 4711" + digit + ", Coffee machine de lu"}, // 22: cut to 20
        {"Twenty characters!!!", "E-ID: 4711" + digit + ", Twenty characters!!!"},
        {"Kettle", "E-ID: 4711" + digit + ", Kettle"},
        {"", "E-ID: 4711" + digit + ", "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(CmdShowImageKeys::ElementLine(4711, W(c.name))), c.expected) << c.name;
    const ZTWString kitchen(u"Kitchen");
    EXPECT_EQ(Narrow(CmdShowImageKeys::CategoryLine(&kitchen)), "Category: Kitchen");
    // The null pointer is what stands for a missing category.
    EXPECT_EQ(Narrow(CmdShowImageKeys::CategoryLine(nullptr)), "Category: <none>");
}

} // namespace info_box_lines_test
