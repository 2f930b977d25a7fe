/*
 * Checks how an image file gets into a graphic frame through InLayObjDocUtils and the
 * IxLayObjUtils facade: placed new, replaced, left alone, relinked, updated or refused. The
 * fixture writes small image files to a temporary folder, installs them, and reads the result back
 * from the simulated host as content UID, clip type, link status and a document flag. An unchanged
 * content UID means the graphic stayed; a different one means a new import. The host's update
 * counter is static, so a test that counts link updates sets it to 0 first. Facade calls reach the
 * host only while a slot is filled.
 */
#include <sys/time.h>

#include <Magick++.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/utils/IxImageInstallSettings.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "host/values/layout/InStandOff.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/PlacementHost.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_lay_obj_utils_image_install_test {

// The two paths differ in their number of points, four against three, so a test can tell from the
// point count alone which one clips an image.
const std::vector<hosttest::PhotoshopPath> kPaths{{"Outline", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                                  {"Inner", {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}}};

// The helpers share one document and one temporary folder. They return plain values or codes, with
// odd values for "not there", so that a failed lookup shows up as a mismatch in the calling test.
class InLayObjUtilsImageInstallTest : public testing::Test {
protected:
    // Frames are 100 points wide, and the tests step x by 200, so frames in one document do not
    // overlap.
    UID Frame(double x) { return t.driver.Frame(t.doc, t.layer, PMRect(x, 500, x + 100, 600)); }
    IxUIDRef Handle(UID uid) { return UIDRefToIxUIDRef(UIDRef(t.doc, uid)); }
    // A 72-dpi image: its size in points is its size in pixels.
    std::string Tiff(const std::string &name, int width = 40, int height = 20) {
        const std::string path = folder.Local(name);
        hosttest::WriteTiff(path, width, height, 72, "rgb", hosttest::PathResources(kPaths, "Inner"));
        return path;
    }
    // The bytes are a PDF whatever the name says, which lets a test vary just the file extension.
    std::string Pdf(const std::string &name) {
        const std::string path = folder.Local(name);
        hosttest::WritePdf(path, 100, 50);
        return path;
    }
    // The first child of the frame is its graphic. Take this again after an install that replaces
    // the content, because the earlier UID then no longer names what the frame shows.
    UID Content(UID frame) {
        const auto children = hostsim::HostLayout::GetChildren(t.doc, frame);
        return children.empty() ? kInvalidUID : children.front();
    }
    template <class I> HostInterfacePtr<I> Face(UID uid) { return HostInterfacePtr<I>(t.doc, uid); }
    // Gives back the host's code unchanged: 0 for success, otherwise the error the test expects.
    int32_t Install(UID frame, const std::string &file, const IxImageInstallSettings &settings) {
        return InLayObjDocUtils::InstallImage(Handle(frame), testsupport::PathOf(file), settings);
    }
    // Yields -100 when the content has no clip settings, so an empty frame is not mistaken for
    // clip type 0, which means unclipped here.
    int16_t ClipType(UID frame) {
        HostInterfacePtr<IImageClipSettings> clip = Face<IImageClipSettings>(Content(frame));
        return clip ? clip->GetClipType() : int16_t(-100);
    }
    // A missing flag gives -1, not 0, so a check against 0 fails both when the flag was left set
    // and when it does not exist.
    bool16 DocumentFlag() {
        HostInterfacePtr<IBooleanValue> flag(t.doc, t.doc->GetRootUID(), hostid::kInterface_AD02A);
        return flag ? flag->Get() : bool16(-1);
    }
    // Sets the file's times so that its link counts as out of date without changing a byte of it.
    // The assertion inside leaves just this helper, not the test, so tests that depend on it also
    // check the link status or the outcome.
    static void Touch(const std::string &file, time_t when) {
        const struct timeval times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimes(file.c_str(), times), 0);
    }

    hosttest::TextDoc t;
    testsupport::TempFolder folder{"install84"};
};

// The constructor takes the keep flag and the clipping behaviour. The two PDF values are not
// arguments, so they start from defaults and are changed through their setters.
TEST_F(InLayObjUtilsImageInstallTest, TheSettingsRecordStartsWithCropZeroAndATransparentBackground) {
    IxImageInstallSettings settings(1, 0);
    EXPECT_EQ(settings.GetKeepPrevious(), 1);
    EXPECT_EQ(settings.GetClippingBehaviour(), 0);
    EXPECT_EQ(settings.GetPdfCrop(), 0);
    EXPECT_EQ(settings.GetPdfTransparent(), 1);
    settings.SetPdfCrop(4);
    settings.SetPdfTransparent(0);
    EXPECT_EQ(settings.GetPdfCrop(), 4);
    EXPECT_EQ(settings.GetPdfTransparent(), 0);
}

TEST_F(InLayObjUtilsImageInstallTest, AnEmptyFramesClipFollowsTheClippingBehaviour) {
    // Keeping the previous image of an empty frame: no clip settings to keep, so the behaviour
    // decides, with behaviour 0 by the new content's own clip option (an image placed with the
    // import option to apply its file's clipping path, or a content without that option: a PDF);
    // without keeping, a fresh import has no clip path.
    enum File { kImage, kImageNotApplying, kPdf };
    // One install into a new empty frame and the clip type it must give. Behaviour 1 clips even
    // when the import option is off and 7 does not clip even when it is on; only behaviour 0
    // depends on the option. With keep 0 the behaviour has no say: 0/1 gives type 0 where 1/1
    // gives 3.
    struct Case {
        File file;
        int32_t keep, behaviour;
        int16_t clipType;
    };
    int n = 0;
    for (const Case &c : {Case{kImage, 1, 0, 3}, Case{kImage, 1, 1, 3}, Case{kImage, 1, 7, 0}, Case{kImage, 0, 1, 0},
                          Case{kImageNotApplying, 1, 0, 0}, Case{kImageNotApplying, 1, 1, 3},
                          Case{kImageNotApplying, 1, 7, 0}, Case{kPdf, 1, 0, 0}}) {
        const std::string what =
            std::to_string(c.file) + ":" + std::to_string(c.keep) + "/" + std::to_string(c.behaviour);
        // A number of its own for each case gives names from "clip1.tif" to "clip8.pdf", so no
        // case reuses a file written for another.
        ++n;
        const std::string file =
            c.file == kPdf ? Pdf("clip" + std::to_string(n) + ".pdf") : Tiff("clip" + std::to_string(n) + ".tif");
        // A host-wide switch, not part of the settings record. It is turned off for the install
        // alone and turned on again right after, so the next case starts from the same state.
        hostsim::HostImages::AppliesClippingPathOnImport() = c.file != kImageNotApplying;
        const UID frame = Frame(0);
        ASSERT_EQ(Install(frame, file, IxImageInstallSettings(c.keep, c.behaviour)), 0) << what;
        hostsim::HostImages::AppliesClippingPathOnImport() = true;
        // Tells PDF content from raster content by class before the clip is looked at, since the
        // path checks below apply to raster images only.
        ASSERT_EQ(t.doc->GetClass(Content(frame)), c.file == kPdf ? hostid::kClass_2501 : hostid::kClass_1702);
        EXPECT_EQ(ClipType(frame), c.clipType) << what;
        HostInterfacePtr<IItemPathPoints> paths = Face<IItemPathPoints>(Content(frame));
        if (c.clipType == 3) {
            HostInterfacePtr<IImageClipSettings> clip = Face<IImageClipSettings>(Content(frame));
            // The index stays -1 although a path is in force, so the points of the content's path,
            // not this index, prove the clipping.
            EXPECT_EQ(clip->GetEmbeddedPathIndex(), -1);
            // The file's marked path clips the image.
            ASSERT_EQ(paths->GetPathCount(), 1);
            // Three points is "Inner", the path marked in the file; "Outline" would have given
            // four.
            EXPECT_EQ(paths->GetPointCount(0), 3);
        } else if (c.file != kPdf) {
            // PDF content is left out, so its path interface is never dereferenced here.
            EXPECT_EQ(paths->GetPathCount(), 0) << what;
        }
        // Holds after each case, with or without keeping, clipped or not: an install leaves the
        // document flag at 0.
        EXPECT_EQ(DocumentFlag(), 0);
    }
}

// The second install asks for behaviour 1, which would give clip type 3 in an empty frame. Getting
// 0 therefore shows that the clip of the previous image wins over the behaviour when keep is 1.
TEST_F(InLayObjUtilsImageInstallTest, AReplacedImageKeepsThePreviousClipWhenAsked) {
    const UID frame = Frame(0);
    ASSERT_EQ(Install(frame, Tiff("first.tif"), IxImageInstallSettings(1, 0)), 0);
    // The frame must start out clipped, otherwise the type 0 found at the end could simply be left
    // from the first import.
    ASSERT_EQ(ClipType(frame), 3);
    // The previous image's clip type 0 is kept: the new content's clipping path is emptied.
    ASSERT_EQ(InLayoutUtils::SetClipValues(UIDRef(t.doc, Content(frame)), InClipSettings(), InPathGeometry()), 0);
    // Saved before the second install, as the frame's content is a new object afterwards.
    const UID first = Content(frame);
    ASSERT_EQ(Install(frame, Tiff("second.tif"), IxImageInstallSettings(1, 1)), 0);
    EXPECT_NE(Content(frame), first);
    EXPECT_EQ(ClipType(frame), 0);
    EXPECT_EQ(Face<IItemPathPoints>(Content(frame))->GetPathCount(), 0);
    // The link shows that the new content really is the second file and not the first one placed
    // again.
    EXPECT_EQ(hostsim::HostImages::GetLinkPath(t.doc, Content(frame)), folder.Local("second.tif"));
}

// Installing the file a frame already links does not import it again. The same content UID before
// and after is the proof, both for a current link and for one that has to be updated.
TEST_F(InLayObjUtilsImageInstallTest, TheFileAlreadyLinkedIsLeftAloneWhileItsLinkIsCurrentOrUpdated) {
    const UID frame = Frame(0);
    const std::string file = Tiff("same.tif");
    ASSERT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0);
    const UID content = Content(frame);
    // Other settings change nothing for the same file.
    EXPECT_EQ(Install(frame, file, IxImageInstallSettings(0, 7)), 0);
    // A new import with keep 0 would have produced a new UID and clip type 0. The old UID and type
    // 3 show that the settings were not applied at all.
    EXPECT_EQ(Content(frame), content);
    EXPECT_EQ(ClipType(frame), 3);

    // Changed on disk: the link is brought up to date in place.
    Touch(file, 2000000000);
    // Makes sure that the changed time was noticed; without this the update count below would have
    // nothing to count.
    ASSERT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, content), hostsim::HostImages::kLinkOutOfDate);
    // LinkUpdates gives a reference to a running counter, so it is cleared to count just the next
    // install.
    hostsim::HostImages::LinkUpdates() = 0;
    EXPECT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0);
    EXPECT_EQ(Content(frame), content);
    EXPECT_EQ(hostsim::HostImages::LinkUpdates(), 1);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, content), hostsim::HostImages::kLinkCurrent);
    EXPECT_EQ(DocumentFlag(), 0);
}

// With update mode 0 an out-of-date link is not refreshed, so InstallImage falls back to a new
// import of the same file. The new content UID together with an update count of 0 tells this apart
// from the update in place that mode 1 gives.
TEST_F(InLayObjUtilsImageInstallTest, WithLinkUpdatesOffAnOutOfDateLinkStaysAndTheFileIsPlacedAfresh) {
    // The mode set through the framework's facade; without the host it changes nothing.
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    // The mode belongs to the session settings, which outlive a single test, so it is held by a
    // ScopedSetting.
    testsupport::ScopedSetting mode(IxSettings().imageUpdateMode);
    const UID frame = Frame(0);
    const std::string file = Tiff("mode.tif");
    ASSERT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0);
    const UID content = Content(frame);
    Touch(file, 2000000000);
    // Set through the facade and read through the host's own function on the next line, which
    // shows that both use the same setting.
    IxLayObjUtils::SetImageUpdateMode(0);
    EXPECT_EQ(InLayObjDocUtils::GetImageUpdateMode(), 0);
    hostsim::HostImages::LinkUpdates() = 0;
    // Checking and updating both answer 0x9000F, and the status after them shows that the refused
    // update did not touch the link.
    EXPECT_EQ(InLayObjDocUtils::CheckImageLink(Handle(frame)), 0x9000F);
    EXPECT_EQ(InLayObjDocUtils::UpdateImageLink(Handle(frame), ZTWString()), 0x9000F);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, content), hostsim::HostImages::kLinkOutOfDate);
    EXPECT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0);
    // The install still returns 0, so only the changed UID reveals that the image was placed
    // again.
    EXPECT_NE(Content(frame), content);
    EXPECT_EQ(hostsim::HostImages::LinkUpdates(), 0);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, Content(frame)), hostsim::HostImages::kLinkCurrent);
    {
        // An inner slot with no host in it hides the outer one until this block ends. The call for
        // mode 1 goes nowhere, and the mode read back is still 0.
        testsupport::ScopedSlot<IxLayObjFacadeHost> none{IxLayObjFacadeSlot};
        IxLayObjUtils::SetImageUpdateMode(1);
        EXPECT_EQ(InLayObjDocUtils::GetImageUpdateMode(), 0);
    }
    // Back on: the link is brought up to date in place again.
    IxLayObjUtils::SetImageUpdateMode(1);
    // The content was replaced above, so the UID to compare with has to be read again.
    const UID placed = Content(frame);
    // A later time than before. The new import took the file as it was at 2000000000, so setting
    // that time again would leave the link current.
    Touch(file, 2000000100);
    EXPECT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0);
    EXPECT_EQ(Content(frame), placed);
    // The counter was last cleared before the refused update, so 1 counts this install alone.
    EXPECT_EQ(hostsim::HostImages::LinkUpdates(), 1);
}

// Relinking changes the file behind the existing graphic, whereas installing another file replaces
// the graphic. A failed relink must leave both the path and the link status as they were.
TEST_F(InLayObjUtilsImageInstallTest, AnImageIsRelinkedToAnotherFileOrKeepsItsLink) {
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    const UID frame = Frame(0), empty = Frame(200);
    const std::string first = Tiff("first.tif"), second = Tiff("second.tif");
    ASSERT_EQ(Install(frame, first, IxImageInstallSettings(1, 0)), 0);
    const UID content = Content(frame);
    // Reads the link back through the host and ignores the code, because the path itself is what
    // each check compares.
    auto linked = [&] {
        ZTWString path;
        (void)InLayObjDocUtils::GetImagePath(Handle(frame), path);
        return std::string(ZTWStringToUTF8(path).GetText());
    };
    // RelinkImage takes the path as platform text rather than as a path object, so the local name
    // is converted first.
    auto platform = [](const std::string &file) {
        return testsupport::PathOf(file).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    };
    ASSERT_EQ(linked(), first);
    // Through the facade: the same graphic now links the second file, and its link is current.
    EXPECT_EQ(IxLayObjUtils::RelinkImage(Handle(frame), platform(second)), 0);
    // The same UID with a new path: the graphic was relinked and not imported again.
    EXPECT_EQ(Content(frame), content);
    EXPECT_EQ(linked(), second);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, content), hostsim::HostImages::kLinkCurrent);
    // A missing file, a frame without a link, no path and no frame: 0x9000F, the link as it was.
    const std::string missing = folder.Local("missing.tif");
    // Each row has one thing wrong and the rest usable, so the code can be traced to a single
    // cause. The missing file is a name in the folder that was never written.
    const struct {
        const char *what;
        IxUIDRef frame;
        ZTWString path;
    } cases[] = {{"missing", Handle(frame), platform(missing)},
                 {"no link", Handle(empty), platform(first)},
                 {"no path", Handle(frame), ZTWString()},
                 {"no frame", IxUIDRef(), platform(first)}};
    for (const auto &c : cases) {
        // The same row goes through the host function and then the facade. The facade must pass
        // the code on unchanged.
        EXPECT_EQ(InLayObjDocUtils::RelinkImage(c.frame, c.path), 0x9000F) << c.what;
        EXPECT_EQ(IxLayObjUtils::RelinkImage(c.frame, c.path), 0x9000F) << c.what;
        EXPECT_EQ(linked(), second) << c.what;
        EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, content), hostsim::HostImages::kLinkCurrent) << c.what;
    }
    testsupport::ScopedSlot<IxLayObjFacadeHost> none{IxLayObjFacadeSlot};
    // Frame and file are both good here, so 0x90002 can come only from the empty slot. It differs
    // from the 0x9000F of a relink that the host refused.
    EXPECT_EQ(IxLayObjUtils::RelinkImage(Handle(frame), platform(first)), 0x90002);
    EXPECT_EQ(linked(), second);
}

// Follows one link through its states: none, current, out of date, and file gone. The first three
// end with code 0, the last with 0x9000F.
TEST_F(InLayObjUtilsImageInstallTest, ALinkIsCheckedUpdatedOrReportedAsNotUpdatable) {
    const UID frame = Frame(0), empty = Frame(200);
    const std::string file = Tiff("linked.tif");
    ASSERT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0);
    const UID content = Content(frame);
    // No link, or a current one: nothing to do.
    EXPECT_EQ(InLayObjDocUtils::CheckImageLink(Handle(empty)), 0);
    EXPECT_EQ(InLayObjDocUtils::UpdateImageLink(Handle(empty), ZTWString()), 0);
    EXPECT_EQ(InLayObjDocUtils::CheckImageLink(Handle(frame)), 0);

    Touch(file, 2000000000);
    EXPECT_EQ(InLayObjDocUtils::UpdateImageLink(Handle(frame), ZTWString()), 0);
    // Code 0 is also the answer when there is nothing to do, so the status is read to show that
    // the link was brought up to date.
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, content), hostsim::HostImages::kLinkCurrent);

    // From here on the linked file no longer exists, and the link can be neither confirmed nor
    // updated.
    ASSERT_EQ(std::remove(file.c_str()), 0);
    EXPECT_EQ(InLayObjDocUtils::CheckImageLink(Handle(frame)), 0x9000F);
    EXPECT_EQ(InLayObjDocUtils::UpdateImageLink(Handle(frame), ZTWString(u"any text")), 0x9000F);
    // The text only says whether there is a link: an empty frame with a text checks nothing.
    EXPECT_EQ(InLayObjDocUtils::UpdateImageLink(Handle(empty), ZTWString(u"any text")), 0);
    // A missing file cannot be installed; the frame keeps its image.
    testsupport::HexErrorRecorder log;
    // The file is the one the frame already links, yet a missing file is refused with its own
    // code, 0x7000D, before the content is touched.
    EXPECT_EQ(Install(frame, file, IxImageInstallSettings(1, 0)), 0x7000D);
    EXPECT_EQ(Content(frame), content);
    // One failure gives one message; its detail carries the name of the operation.
    EXPECT_EQ(log.Count("message 7000D"), 1) << log.All();
    EXPECT_NE(log.Detail(0x7000D).find("InstallImage: "), std::string::npos) << log.All();
}

// An image its decoder reports damaged (a JPEG cut to half) is not placed: the frame keeps what it
// showed, and the failure names the file with the host's reason after it.
TEST_F(InLayObjUtilsImageInstallTest, ADamagedImageIsNotPlacedAndTheHostsReasonFollowsTheFile) {
    const UID frame = Frame(0);
    ASSERT_EQ(Install(frame, Tiff("whole.tif"), IxImageInstallSettings(1, 0)), 0);
    const UID content = Content(frame);
    // Magick++ has to be initialised before its first use in the process.
    Magick::InitializeMagick(nullptr);
    Magick::Image image;
    // A built-in generator of ImageMagick, so no picture file is needed. The "!" in the size below
    // forces exactly 200 x 120 without keeping the proportions.
    image.read("gradient:red-blue");
    image.resize(Magick::Geometry("200x120!"));
    image.magick("JPEG");
    Magick::Blob blob;
    image.write(&blob);
    const std::string cut = folder.Local("cut.jpg");
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // out and closed before the install reads it. Half of the data keeps the JPEG header but ends
    // in the middle of the image.
    std::ofstream(cut, std::ios::binary)
        .write(static_cast<const char *>(blob.data()), static_cast<std::streamsize>(blob.length() / 2));
    testsupport::HexErrorRecorder log;
    EXPECT_EQ(Install(frame, cut, IxImageInstallSettings(1, 0)), 0xA0006);
    EXPECT_EQ(Content(frame), content);
    const std::string detail = log.Detail(0xA0006);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(detail.rfind("InstallImage: ", 0), 0u) << detail;
    EXPECT_NE(detail.find(": The image file " + cut + " is damaged: Premature end of JPEG file"), std::string::npos)
        << detail;
    // The next failure of another cause carries no reason of this one.
    EXPECT_EQ(Install(frame, folder.Local("missing.jpg"), IxImageInstallSettings(1, 0)), 0x7000D);
    // The recorder still holds the first failure, so the detail is looked up by the code of the
    // second one.
    EXPECT_EQ(log.Detail(0x7000D).find("damaged"), std::string::npos) << log.Detail(0x7000D);
}

// Three sources can supply page, crop and background: the previous PDF, the settings record and
// the session's preferences. The cases give each source different values, so the result shows
// which one was used.
TEST_F(InLayObjUtilsImageInstallTest, APlacedPdfPassesItsPageCropAndBackgroundOnOnlyWhenKept) {
    // The previous PDF was placed at page 4 with crop 3 and no transparent background.
    InPDFPlacePrefs old;
    // Chosen to differ from what a plain install gives, which is page 1 and a transparent
    // background.
    old.pageNumber = 4;
    old.cropTo = 3;
    old.transparentBackground = 0;
    ASSERT_EQ(InLayoutUtils::SetPDFPlacePrefs(old), 0);
    const UID kept = Frame(0), fresh = Frame(200);
    const std::string first = Pdf("first.pdf");
    // Both frames get their first PDF by a direct import, which takes page 4, crop 3 and
    // background 0 from the session's preferences.
    for (UID frame : {kept, fresh}) {
        UIDRef content;
        ASSERT_EQ(InLayoutUtils::ImportImage(UIDRef(t.doc, frame), IDFile(first), &content), 0);
    }
    // Back to the defaults before the installs, so page 4 can afterwards come only from the
    // previous content.
    ASSERT_EQ(InLayoutUtils::SetPDFPlacePrefs(InPDFPlacePrefs()), 0);

    struct Case {
        UID frame;
        const char *file;
        int32_t keep;
        int32_t page;
        int16_t crop;
        bool16 transparent;
    };
    // Background 2 is no plain yes or no; it is compared below as nonzero, so the expected value
    // in the table is 1.
    IxImageInstallSettings fromRecord(0, 0);
    fromRecord.SetPdfCrop(5);
    fromRecord.SetPdfTransparent(2);
    // The first row keeps 4, 3 and 0 from the old PDF, although its record says crop 0 and
    // background 1. The other two do not keep, so they start at page 1 and take crop 5 from the
    // record, in a filled and in an empty frame. The odd letter case of the extensions must not
    // matter.
    for (const Case &c : {Case{kept, "second.PdF", 1, 4, 3, 0}, Case{fresh, "third.pdf", 0, 1, 5, 1},
                          Case{Frame(600), "art.aI", 0, 1, 5, 1}}) {
        IxImageInstallSettings settings = c.keep != 0 ? IxImageInstallSettings(1, 0) : fromRecord;
        ASSERT_EQ(Install(c.frame, Pdf(c.file), settings), 0) << c.file;
        // The page the import itself was given; the check on the content's options below covers
        // what was stored.
        EXPECT_EQ(hostsim::HostImages::LastImportPageNumber(), c.page) << c.file;
        HostInterfacePtr<IPlacedPdfOptions> placed = Face<IPlacedPdfOptions>(Content(c.frame));
        ASSERT_TRUE(placed) << c.file;
        EXPECT_EQ(placed->GetPageNumber(), c.page) << c.file;
        EXPECT_EQ(placed->GetCropTo(), c.crop) << c.file;
        EXPECT_EQ(placed->GetTransparentBackground() != 0, c.transparent != 0) << c.file;
        // The session's preferences are back as they were.
        InPDFPlacePrefs after;
        ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(after), 0);
        // The install works through the session's preferences, so whatever it sets for one import
        // must be gone again afterwards.
        EXPECT_EQ(after, InPDFPlacePrefs()) << c.file;
    }
    // Keeping from a previous image that is no PDF leaves the preferences alone.
    const UID image = Frame(400);
    ASSERT_EQ(Install(image, Tiff("img.tif"), IxImageInstallSettings(1, 0)), 0);
    // Set after the TIFF is placed, so page 4 can now come only from the session, not from the
    // previous content.
    ASSERT_EQ(InLayoutUtils::SetPDFPlacePrefs(old), 0);
    ASSERT_EQ(Install(image, Pdf("fourth.pdf"), IxImageInstallSettings(1, 0)), 0);
    EXPECT_EQ(Face<IPlacedPdfOptions>(Content(image))->GetPageNumber(), 4);
    InPDFPlacePrefs after;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(after), 0);
    EXPECT_EQ(after, old);
}

// Two kinds of failure: a target that is refused before anything is imported, and a command that
// fails after the import. In the second case the flag is put back, but the imported image stays in
// the frame.
TEST_F(InLayObjUtilsImageInstallTest, WhatIsNoGraphicFrameOrFailsHalfWayIsReportedAndPutBack) {
    testsupport::HexErrorRecorder log;
    const std::string file = Tiff("a.tif");
    EXPECT_EQ(Install(t.frameA, file, IxImageInstallSettings(1, 0)), 0x90002);
    EXPECT_EQ(InLayObjDocUtils::InstallImage(IxUIDRef(), testsupport::PathOf(file), IxImageInstallSettings(1, 0)),
              0x90002);
    // Both refusals are reported, one message each, although the second call had no frame at all.
    EXPECT_EQ(log.Count("message 90002"), 2) << log.All();

    // The clip command fails after the import: its code, the flag put back.
    const UID frame = Frame(0);
    // Makes commands of this class fail. Behaviour 1 asks for a clip path, so the install gets
    // past the import and then meets the failing command.
    t.driver.SetCommandClassResult(hostid::kClass_2C70, kFailure);
    EXPECT_EQ(Install(frame, file, IxImageInstallSettings(1, 1)), 0x90005);
    // Restored at once, so the checks that follow run against a working host.
    t.driver.SetCommandClassResult(hostid::kClass_2C70, kSuccess);
    EXPECT_NE(Content(frame), kInvalidUID);
    EXPECT_EQ(DocumentFlag(), 0);
    EXPECT_NE(log.Detail(0x90005).find("a.tif"), std::string::npos) << log.All();
}

// Runs the same operations first without a host and then with one. Without it the operations
// return 0x70019, while the two queries answer "nothing there" with 0.
TEST_F(InLayObjUtilsImageInstallTest, TheFrameworksImageOperationsAreTheHosts) {
    const UID frame = Frame(0), empty = Frame(200);
    const std::string file = Tiff("f.tif");
    {
        testsupport::ScopedSlot<IxLayObjUtilsHost> none(IxLayObjUtilsHostSlot);
        EXPECT_EQ(IxLayObjUtils::InstallImage(Handle(frame), testsupport::PathOf(file), IxImageInstallSettings(1, 0)),
                  0x70019);
        EXPECT_EQ(IxLayObjUtils::UpdateImageLink(Handle(frame), ZTWString()), 0x70019);
        EXPECT_EQ(IxLayObjUtils::RefreshImageContent(Handle(frame)), 0x70019);
        EXPECT_EQ(IxLayObjUtils::SetImageScale(Handle(frame), 1, 1), 0x70019);
        EXPECT_EQ(IxLayObjUtils::SetImageOffset(Handle(frame), 0, 0), 0x70019);
        EXPECT_EQ(IxLayObjUtils::HasGraphicContent(Handle(frame)), 0);
        // Starts with old text to show that GetImagePath empties its output even when no host is
        // there to fill it.
        ZTWString path(u"stale");
        EXPECT_EQ(IxLayObjUtils::GetImagePath(Handle(frame), path), 0);
        EXPECT_TRUE(path.IsEmpty());
        EXPECT_EQ(Content(frame), kInvalidUID);
    }
    // Filled only after the block above has ended, so the empty slot no longer applies.
    testsupport::ScopedSlot<IxLayObjUtilsHost> host(IxLayObjUtilsHostSlot, InLayObjUtilsRoutines());
    ASSERT_EQ(IxLayObjUtils::InstallImage(Handle(frame), testsupport::PathOf(file), IxImageInstallSettings(1, 0)), 0);
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(Handle(frame)), 1);
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(Handle(empty)), 0);
    ZTWString path;
    EXPECT_EQ(IxLayObjUtils::GetImagePath(Handle(frame), path), 0);
    EXPECT_EQ(path, ZTWStringFromUTF8(ZTString(file.c_str())));
    EXPECT_EQ(IxLayObjUtils::UpdateImageLink(Handle(frame), ZTWString()), 0);
    ASSERT_EQ(IxLayObjUtils::SetImageScale(Handle(frame), 2, 2), 0);
    // The frame itself is not scaled, so the requested scale of 2 appears unchanged in the image's
    // own matrix.
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(t.doc, Content(frame)).GetXScale(), 2, 1e-9);
    // No image slug on the frame: nothing to remove.
    EXPECT_EQ(IxLayObjUtils::RefreshImageContent(Handle(frame)), 0);
    EXPECT_NE(Content(frame), kInvalidUID);
}

// A kept contour must follow the size of the new image, separately in each direction.
TEST_F(InLayObjUtilsImageInstallTest, TheContourWrapIsScaledToTheNewImagesSize) {
    // A 100 x 50 image wrapped along its outline, replaced by one of 200 x 50.
    const UID frame = Frame(0);
    ASSERT_EQ(Install(frame, Tiff("small.tif", 100, 50), IxImageInstallSettings(1, 7)), 0);
    InStandOff wrap;
    wrap.mode = 3;
    wrap.wrapFlag = 1;
    InPath outline;
    for (const auto &[x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}})
        ASSERT_EQ(outline.AddPoint(hosttest::Corner(x, y)), 0);
    ASSERT_EQ(wrap.contour.AddPath(outline), 0);
    // The wrap is put on the image inside the frame, not on the frame, and so has to be carried
    // over when that image is replaced.
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), Handle(Content(frame)), wrap), 0);
    InStandOff before;
    // The contour is read back and not taken from the points above, so both measurements come
    // through the same call and only the change between them counts.
    ASSERT_EQ(InLayObjDocUtils::ReadStandOff(Handle(Content(frame)), before, 0, 0, 2), 0);
    ZTRealRect was;
    ASSERT_EQ(before.contour.GetBounds(was), 0);

    ASSERT_EQ(Install(frame, Tiff("wide.tif", 200, 50), IxImageInstallSettings(1, 7)), 0);
    InStandOff after;
    ASSERT_EQ(InLayObjDocUtils::ReadStandOff(Handle(Content(frame)), after, 0, 0, 2), 0);
    EXPECT_EQ(after.mode, 3);
    ZTRealRect now;
    ASSERT_EQ(after.contour.GetBounds(now), 0);
    // The width goes from 100 to 200, a factor of 2, and the height stays at 50, a factor of 1.
    // Differences of edges are compared, so a shifted contour would not matter.
    EXPECT_NEAR(now.right - now.left, 2 * (was.right - was.left), 1e-6);
    EXPECT_NEAR(now.bottom - now.top, was.bottom - was.top, 1e-6);
}

} // namespace in_lay_obj_utils_image_install_test
