/*
 * Places image items into frames of a simulated document and reads back what reached the content,
 * the frame and the image links. A test writes an image into a temporary folder, points an
 * InImageItem at it and hands that to PutIntoDoc with a frame; the placed content is then the
 * frame's first child, and its settings are read through the document's interfaces. The link tests
 * go on from such placements, change or remove the files on disk and run UpdateImageLinks.
 * Failures are brought about by refusing a class of commands or taking an interface away, and are
 * checked by return code, by log and by what stayed in the document.
 */
#include "host/values/graphics/InImageItem.h"
#include "host/document/documents/common/InImageItemDocUtils.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/common/InDocUtils.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_image_item_put_into_doc_test {

using hosttest::PhotoshopPath;

// Points are fractions of the image's width and height. The paths differ in length, four points
// against three, so a point count is enough to tell which one was used.
const std::vector<PhotoshopPath> kTwoPaths{{"Outline", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                           {"Inner", {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}}};

class InImageItemPutIntoDocTest : public testing::Test {
protected:
    // Makes a frame of 100 by 100 on the test layer. The argument moves it sideways only; frames
    // made with the same x lie on top of each other, which these tests allow.
    UID Frame(double x) { return t.driver.Frame(t.doc, t.layer, PMRect(x, 500, x + 100, 600)); }
    std::string Tiff(const std::string &name) {
        const std::string path = folder.Local(name);
        // 40 by 20 pixels at 144 to the inch make 20 by 10 points. The file marks "Inner", its
        // second path, so a test can tell the file's own choice from a request for index 0.
        hosttest::WriteTiff(path, 40, 20, 144, "rgb", hosttest::PathResources(kTwoPaths, "Inner"));
        return path;
    }
    std::string Eps(const std::string &name) {
        const std::string path = folder.Local(name);
        std::FILE *f = std::fopen(path.c_str(), "w");
        // The box measures 100 by 50 but starts at (10, 5) instead of zero. The translation test
        // depends on that offset.
        std::fputs("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 10 5 110 55\n%%EOF\n", f);
        std::fclose(f);
        return path;
    }
    static InImageItem Image(const std::string &path) {
        InImageItem image;
        image.SetFilePath(ZTString(path.c_str()));
        return image;
    }
    // An empty frame gives kInvalidUID, which the tests read as nothing placed. When there are
    // several children, the first one counts.
    UID Content(UID frame) {
        const auto children = hostsim::HostLayout::GetChildren(t.doc, frame);
        return children.empty() ? kInvalidUID : children.front();
    }
    // The cast is sound because the interface is asked for by the same type's own ID. Callers put
    // the result into an InterfacePtr, which can be empty when the object lacks the interface.
    template <class I> I *Face(UID uid) { return static_cast<I *>(t.doc->Instantiate(uid, I::kDefaultIID)); }
    // An object without the interface and one without a style both read as kInvalidUID.
    UID AppliedStyle(UID uid) {
        InterfacePtr<IAppliedObjectStyle> applied(Face<IAppliedObjectStyle>(uid));
        return applied ? applied->GetAppliedStyle() : kInvalidUID;
    }
    // Walks all objects of the database, starting and ending at kInvalidUID, and counts those of
    // the class a placed TIFF gets. It would also find a graphic left outside the frame, which
    // Content cannot see.
    int32_t Graphics() {
        int32_t n = 0;
        for (UID uid = t.doc->NextUID(kInvalidUID); uid != kInvalidUID; uid = t.doc->NextUID(uid))
            n += t.doc->GetClass(uid) == hostid::kClass_1702 ? 1 : 0;
        return n;
    }

    hosttest::TextDoc t;
    testsupport::TempFolder folder{"image74"};
};

TEST_F(InImageItemPutIntoDocTest, AnImageIsPlacedWithItsClippingWrapFittingAndStyle) {
    // The literal holds a single backslash. It makes the style's real name differ from its escaped
    // form, so the lookup has to undo the escape to find it.
    const UID style = hostsim::ObjectStyles::AddStyle(t.doc, hostsim::ObjectStyles::RootGroup(t.doc), u"Back\\slash");
    const UID frame = Frame(0);
    InImageItem image = Image(Tiff("two paths.tif"));
    image.GetClipSettings().clipType = 3;
    image.GetClipSettings().embeddedPathIndex = 0;
    image.GetContourWrap().contourType = 3;
    image.GetContourWrap().pathIndex = 0;
    image.GetFitting().fittingType = 2;
    // The style's own name holds a backslash: the stored name is its escaped form.
    image.SetObjectStyleName(InTextUtils::EscapeText(ZTWString(u"Back\\slash")));
    ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(), nullptr), 0);

    const UID content = Content(frame);
    ASSERT_EQ(t.doc->GetClass(content), hostid::kClass_1702);
    InterfacePtr<IImageClipSettings> clip(Face<IImageClipSettings>(content));
    EXPECT_EQ(clip->GetClipType(), 3);
    EXPECT_EQ(clip->GetEmbeddedPathIndex(), 0);
    InterfacePtr<IItemPathPoints> paths(Face<IItemPathPoints>(content));
    ASSERT_EQ(paths->GetPathCount(), 1);
    // The third point of "Outline" is (1, 1); scaled to an image of 20 by 10 points it becomes
    // (20, 10). That shows both that index 0 chose the path and that the resolution was taken into
    // account.
    EXPECT_EQ(paths->GetPathPoint(0, 2).GetAnchorPoint(), PMPoint(20, 10));
    InterfacePtr<IContourWrapOptions> contour(Face<IContourWrapOptions>(content));
    EXPECT_EQ(contour->GetContourType(), 3);
    EXPECT_EQ(contour->GetContourPathIndex(), 0);
    // The fitting belongs to the frame, whereas the clip and the wrap above are read from the
    // content.
    InterfacePtr<IFrameFitOptions> fitting(Face<IFrameFitOptions>(frame));
    EXPECT_EQ(fitting->GetKind(), 2);
    // The image's own style goes to the content and leaves the frame without one. A style name
    // passed by the caller goes to the frame instead, as the next test shows.
    EXPECT_EQ(AppliedStyle(content), style);
    EXPECT_EQ(AppliedStyle(frame), kInvalidUID);
    // An identity matrix leaves the content where the import put it.
    const UID other = Frame(0);
    UIDRef imported;
    // A plain import of an equal image into a frame in the same place gives the reference; the two
    // matrices must agree.
    ASSERT_EQ(InLayoutUtils::ImportFile(UIDRef(t.doc, other), IDFile(Tiff("again.tif")), &imported), 0);
    EXPECT_EQ(hostsim::PageItemPlacement::GetMatrixToParent(t.doc, content),
              hostsim::PageItemPlacement::GetMatrixToParent(t.doc, imported.GetUID()));
}

TEST_F(InImageItemPutIntoDocTest, AnUnsetClipTakesTheFilesOwnPathAndACallersStyleGoesToTheFrame) {
    const UID style = hostsim::ObjectStyles::AddStyle(t.doc, hostsim::ObjectStyles::RootGroup(t.doc), u"Frames");
    const UID frame = Frame(0);
    InImageItem image = Image(Tiff("a.tif"));
    image.GetClipSettings().SetUnset();
    ASSERT_EQ(
        InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(u"Frames"), nullptr),
        0);
    const UID content = Content(frame);
    InterfacePtr<IImageClipSettings> clip(Face<IImageClipSettings>(content));
    EXPECT_EQ(clip->GetClipType(), 3);
    // The unset clip is stored as type 3 with index -1, not as index 1, although "Inner" is second
    // in the file.
    EXPECT_EQ(clip->GetEmbeddedPathIndex(), -1);
    InterfacePtr<IItemPathPoints> paths(Face<IItemPathPoints>(content));
    ASSERT_EQ(paths->GetPathCount(), 1);
    EXPECT_EQ(paths->GetPointCount(0), 3); // "Inner", which the file marks
    EXPECT_EQ(AppliedStyle(frame), style);
    EXPECT_EQ(AppliedStyle(content), kInvalidUID);
    // A name no style has changes nothing.
    EXPECT_EQ(InLayoutDocUtils::ApplyObjectStyle(UIDRef(t.doc, content), ZTWString(u"Nobody")), 0);
    EXPECT_EQ(AppliedStyle(content), kInvalidUID);
}

TEST_F(InImageItemPutIntoDocTest, TheStoredTranslationCountsFromTheContentsBounds) {
    struct Case {
        const char *what;
        int16_t relative, version;
        double scale;
        double x, y;
    };
    // The box's origin, times the scale, is taken off the stored (30, 40). At scale 1 that gives
    // 30 - 10 = 20 and 40 - 5 = 35; at 0.5 it gives 30 - 5 = 25 and 40 - 2.5 = 37.5.
    for (const Case &c : {Case{"from the frame's corner", 1, 2, 1, 20, 35}, Case{"scaled", 0, 2, 0.5, 25, 37.5},
                          Case{"as stored", 0, 0, 0.5, 30, 40}}) {
        const UID frame = Frame(0);
        InImageItem image = Image(Eps(std::string("box") + c.what + ".eps"));
        InMatrix matrix;
        matrix.SetXScale(c.scale);
        matrix.SetYScale(c.scale);
        matrix.SetXTranslation(30);
        matrix.SetYTranslation(40);
        image.SetImageMatrix(matrix);
        image.SetBoundsRelative(c.relative != 0);
        // Version 0 without the relative flag takes the stored translation as it is, so (30, 40)
        // holds there even at scale 0.5.
        image.SetVersion(c.version);
        ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(), nullptr),
                  0)
            << c.what;
        const PMMatrix m = hostsim::PageItemPlacement::GetMatrixToParent(t.doc, Content(frame));
        EXPECT_NEAR(m.Tx(), c.x, 1e-9) << c.what;
        EXPECT_NEAR(m.Ty(), c.y, 1e-9) << c.what;
    }
}

TEST_F(InImageItemPutIntoDocTest, AMissingFileIsReportedWithItsPathAndPlacesNothing) {
    testsupport::HexErrorRecorder log;
    const UID frame = Frame(0);
    const std::string missing = folder.Local("gone.pdf");
    InImageItem image = Image(missing);
    // Page 4 differs from the default of 1, so a preference that leaked out of the refused
    // placement would show at the end.
    image.GetPDFPlacePrefs().pageNumber = 4;
    EXPECT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(), nullptr),
              0x7000D);
    EXPECT_EQ(log.Detail(0x7000D), missing);
    // The failure passes through more than one call, yet it may appear in the log once only.
    EXPECT_EQ(log.Count("message 7000D"), 1) << log.All();
    EXPECT_EQ(Content(frame), kInvalidUID);
    InPDFPlacePrefs prefs;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(prefs), 0);
    EXPECT_EQ(prefs.pageNumber, 1);

    // Nothing to place: no image, or no path.
    EXPECT_EQ(
        InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), InImageItem(), ZTWString(), nullptr),
        0);
    InImageItem pathless;
    // A clip setting makes this more than a default image; without a path it still counts as
    // nothing to place and is no error.
    pathless.GetClipSettings().clipType = 3;
    EXPECT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), pathless, ZTWString(), nullptr),
              0);
    // Counts over the whole document, so it covers the missing file as well as the two empty
    // calls.
    EXPECT_EQ(Graphics(), 0);
}

TEST_F(InImageItemPutIntoDocTest, PdfPlacePreferencesHoldForTheImportOnlyAndOnlyForPdfAndIllustratorNames) {
    testsupport::HexErrorRecorder log;
    struct Case {
        const char *name;
        bool pdf;
    };
    // The mixed case shows that the extension is compared without regard to case. "x.pd" is one
    // letter short and must not pass as a beginning of "pdf".
    const std::vector<Case> cases{{"page.Pdf", true}, {"art.aI", true}, {"x.pd", false}, {"page.tif", false}};
    for (const Case &c : cases) {
        const std::string path = folder.Local(c.name);
        // The host knows a PDF by its name; the others are images whatever their names say.
        if (c.pdf)
            hosttest::WritePdf(path, 100, 50);
        else
            hosttest::WriteTiff(path, 10, 10, 72);
        InImageItem image = Image(path);
        image.GetPDFPlacePrefs().pageNumber = 3;
        const UID frame = Frame(0);
        ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(), nullptr),
                  0)
            << c.name << log.All();
        // The page number is taken from the import itself, since the preferences are back at their
        // defaults once the placement returns. Page 3 therefore shows for the PDF names and page 1
        // for the others.
        EXPECT_EQ(hostsim::HostImages::LastImportPageNumber(), c.pdf ? 3 : 1) << c.name;
        if (c.pdf) {
            // The placed PDF keeps the preferences it was placed with.
            InterfacePtr<IPlacedPdfOptions> placed(Face<IPlacedPdfOptions>(Content(frame)));
            ASSERT_TRUE(placed) << c.name;
            EXPECT_EQ(placed->GetPageNumber(), 3) << c.name;
        }
        InPDFPlacePrefs after;
        ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(after), 0);
        // Compares the whole set of preferences with a default one, not just the page number that
        // was changed.
        EXPECT_EQ(after, InPDFPlacePrefs()) << c.name;
    }
    // A PDF that cannot be read by either import: its code, the one log line, the preferences back.
    const std::string broken = folder.Local("broken.pdf");
    std::FILE *f = std::fopen(broken.c_str(), "w");
    std::fputs("not a pdf", f);
    std::fclose(f);
    InImageItem image = Image(broken);
    image.GetPDFPlacePrefs().pageNumber = 3;
    // Drops what the placements above may have logged, so the count below belongs to the broken
    // file alone.
    log.ClearLines();
    EXPECT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, Frame(0))), image, ZTWString(), nullptr),
              0xA0006);
    // The line marks the step from the general import to the image import. Seeing it once,
    // together with the error code, shows that the second attempt was made and failed too.
    EXPECT_EQ(log.Count("Error in InLayoutUtils::ImportFile(), try ImportImage"), 1) << log.All();
    InPDFPlacePrefs after;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(after), 0);
    // The preferences are put back on the failing way out as well; otherwise page 3 would hold for
    // the next PDF import.
    EXPECT_EQ(after.pageNumber, 1);
}

TEST_F(InImageItemPutIntoDocTest, ALaterFailureEndsThePlacementAndIsReported) {
    testsupport::HexErrorRecorder log;
    const UID frame = Frame(0);
    InImageItem image = Image(Tiff("a.tif"));
    image.GetContourWrap().contourType = 1;
    image.GetFitting().fittingType = 2;
    // Commands of this class are refused until the result is set back to kSuccess, while the
    // import before them still goes through.
    t.driver.SetCommandClassResult(hostid::kClass_3721, kFailure);
    EXPECT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(), nullptr),
              0x90005);
    t.driver.SetCommandClassResult(hostid::kClass_3721, kSuccess);
    // A failed step is reported under the method's name; the missing file above was reported under
    // its path.
    EXPECT_EQ(log.Detail(0x90005), "InImageItem.PutIntoDoc");
    // The image stays; the fitting after the failed step was not set.
    EXPECT_NE(Content(frame), kInvalidUID);
    InterfacePtr<IFrameFitOptions> fitting(Face<IFrameFitOptions>(frame));
    // Kind 0 instead of the 2 asked for: the steps run in order and stop at the first failure, and
    // what was done before it is not undone.
    EXPECT_EQ(fitting->GetKind(), 0);
}

TEST_F(InImageItemPutIntoDocTest, ImageLinksAreUpdatedFileByFileUntilOneCannotBe) {
    const std::string first = Tiff("first.tif"), second = Tiff("second.tif");
    std::vector<UID> contents;
    for (const std::string &file : {first, second}) {
        const UID frame = Frame(0);
        ASSERT_EQ(
            InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), Image(file), ZTWString(), nullptr),
            0);
        contents.push_back(Content(frame));
    }
    // The files change on disk after the placement.
    for (const std::string &file : {first, second}) {
        // The two entries are the access and the modification time. Both are set to a moment in
        // 2033, far from the time of writing, so the change shows without any waiting.
        const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
        ASSERT_EQ(utimes(file.c_str(), later), 0);
    }
    const UIDRef document(t.doc, t.doc->GetRootUID());
    // An empty list means no files, not all files: the call succeeds and the changed link stays
    // out of date.
    EXPECT_EQ(InDocUtils::UpdateImageLinks(document, ZTWPathArr()), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[0]), hostsim::HostImages::kLinkOutOfDate);

    // Keeps the files in the order given, which matters below, where a failure on one file decides
    // whether the next is reached.
    auto update = [&](std::initializer_list<std::string> files) {
        ZTWPathArr list;
        for (const std::string &file : files)
            EXPECT_EQ(list.Add(testsupport::PathOf(file)), 0);
        return InDocUtils::UpdateImageLinks(document, list);
    };
    EXPECT_EQ(update({first}), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[0]), hostsim::HostImages::kLinkCurrent);
    // The second file changed as well, but it was not in the list.
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[1]), hostsim::HostImages::kLinkOutOfDate);

    // A missing file stops the walk: the later file stays out of date.
    ASSERT_EQ(std::remove(first.c_str()), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[0]), hostsim::HostImages::kLinkMissing);
    // The missing file comes first on purpose. In the other order the second link would be updated
    // before the failure and the stop could not be seen.
    EXPECT_EQ(update({first, second}), 0x9000F);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[1]), hostsim::HostImages::kLinkOutOfDate);
    // The same file alone goes through, so it was the failure before it that held it back, not the
    // file itself.
    EXPECT_EQ(update({second}), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[1]), hostsim::HostImages::kLinkCurrent);
}

TEST_F(InImageItemPutIntoDocTest, AFolderTakesTheLinksWhoseFileNameItHoldsFromElsewhere) {
    const std::string kept = Tiff("kept.tif"), moved = Tiff("moved.tif");
    std::vector<UID> contents;
    for (const std::string &file : {kept, moved}) {
        const UID frame = Frame(0);
        ASSERT_EQ(
            InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), Image(file), ZTWString(), nullptr),
            0);
        contents.push_back(Content(frame));
    }
    // The folder holds a file of the second link's name only.
    const std::string other = folder.Local("other");
    ASSERT_TRUE(std::filesystem::create_directories(other));
    // The copy has the same name and content as the linked file, whose original stays where it is.
    // The link therefore moves because the folder holds the name, not because the old file is
    // gone.
    std::filesystem::copy_file(moved, other + "/moved.tif");
    ZTWPathArr list;
    ASSERT_EQ(list.Add(testsupport::PathOf(other)), 0);
    const UIDRef document(t.doc, t.doc->GetRootUID());
    EXPECT_EQ(InDocUtils::UpdateImageLinks(document, list), 0);
    // The folder has no "kept.tif", so this link keeps its old path, and that is not an error.
    EXPECT_EQ(hostsim::HostImages::GetLinkPath(t.doc, contents[0]), kept);
    EXPECT_EQ(hostsim::HostImages::GetLinkPath(t.doc, contents[1]), other + "/moved.tif");
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, contents[1]), hostsim::HostImages::kLinkCurrent);
    // Again: the link is there already and stays.
    EXPECT_EQ(InDocUtils::UpdateImageLinks(document, list), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkPath(t.doc, contents[1]), other + "/moved.tif");
}

// A plain test with its own driver: the fixture has its document before a test body runs, which
// would be too late to take the interface away.
TEST(InImageItemLinksTest, WithoutTheLinkUtilitiesNothingIsUpdatedAndNothingFails) {
    testsupport::HostDriver driver;
    // Before anything asks for the utilities, so that they are made without it.
    driver.DropInterface(hostsim::kUtilitiesClass, ILinkUpdateRoutines::kDefaultIID);
    IDataBase *doc = driver.NewDocument("Links");
    testsupport::TempFolder folder("imglinks");
    const std::string file = folder.Local("picture.tif");
    hosttest::WriteTiff(file, 4, 4, 72);
    ZTWPathArr list;
    ASSERT_EQ(list.Add(testsupport::PathOf(file)), 0);
    // The list names an existing file, so the 0 comes from the lacking utilities and not from an
    // empty list.
    EXPECT_EQ(InDocUtils::UpdateImageLinks(UIDRef(doc, doc->GetRootUID()), list), 0);
}

TEST_F(InImageItemPutIntoDocTest, AStyleThatCannotBeReadBackIsAFailureOfTheApplication) {
    const UID style = hostsim::ObjectStyles::AddStyle(t.doc, hostsim::ObjectStyles::RootGroup(t.doc), u"Plain");
    const UID frame = Frame(0);
    // Applies the style while it is whole, so the failure further down can only come from the
    // interface that is taken away.
    ASSERT_EQ(InLayoutDocUtils::ApplyObjectStyle(UIDRef(t.doc, frame), ZTWString(u"Plain")), 0);
    EXPECT_EQ(AppliedStyle(frame), style);
    // Without its attribute list the style is applied but cannot be read for its inset: that is reported.
    const UID other = Frame(200);
    // The interface is stripped from the style and not from the frame, so it affects applications
    // of "Plain" made after this line.
    ASSERT_TRUE(t.driver.StripInterface(t.doc, style, hostid::kInterface_1B90D));
    EXPECT_EQ(InLayoutDocUtils::ApplyObjectStyle(UIDRef(t.doc, other), ZTWString(u"Plain")), 0x90002);
    // An error code here does not mean that nothing changed: the style had been applied before the
    // reading failed, and it stays.
    EXPECT_EQ(AppliedStyle(other), style);
}

TEST_F(InImageItemPutIntoDocTest, TheImagesGraphicAttributesGoToTheContentAndARefusalIsReported) {
    // The slot holds the function that writes graphic attributes into the document. It is filled
    // with the real writer for the length of this test.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::HexErrorRecorder log;
    const UID frame = Frame(0);
    InImageItem image = Image(Tiff("a.tif"));
    ASSERT_EQ(image.GetGraphicAttributes().SetStrokeWeight(2.5), 0);
    ASSERT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, frame)), image, ZTWString(), nullptr), 0);
    // The weight is read from the content, not from the frame that PutIntoDoc was given.
    EXPECT_DOUBLE_EQ(InLayObjUtils::GetStrokeWeight(UIDRefToIxUIDRef(UIDRef(t.doc, Content(frame)))), 2.5);
    // The writer's refused command is the placement's failure, not hidden behind a success.
    const UID other = Frame(200);
    // This time the command refused is one the attribute writer needs. The image and the slot stay
    // as they were, so the result differs from the first placement by this refusal alone.
    t.driver.SetCommandClassResult(hostid::kClass_6E4D, kFailure);
    EXPECT_EQ(InImageItemDocUtils::PutIntoDoc(UIDRefToIxUIDRef(UIDRef(t.doc, other)), image, ZTWString(), nullptr),
              0x90005);
    t.driver.SetCommandClassResult(hostid::kClass_6E4D, kSuccess);
    EXPECT_EQ(log.Detail(0x90005), "InImageItem.PutIntoDoc");
}

} // namespace in_image_item_put_into_doc_test
