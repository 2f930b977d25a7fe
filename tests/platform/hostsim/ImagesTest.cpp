/*
 * Checks how the simulated host places, links, saves, deletes and relinks image files. Each test
 * writes its pictures into a temporary folder, places them in frames through HostImages or a
 * command, and then reads the result back through the interfaces of the content's UID. The save
 * tests use two hosts one after the other, so what they read can only come from the saved
 * document. Link tests change the file on disk between placing and asking, because status is
 * judged against the file. The command test has an observer class write into a shared list that
 * the test clears before each step.
 */
#include <gtest/gtest.h>

#include <Magick++.h>

#include <sys/time.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace ImagesTest {

using hostsim::HostImages;
using testsupport::HostDriver;

// Makes a new frame at each call, so placed images never replace one another. A failure is
// recorded with its reason and kInvalidUID is returned, leaving the caller's test running.
UID PlaceInNewFrame(HostDriver &host, IDataBase *doc, const std::string &file) {
    const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 100, 100));
    std::string why;
    const UID content = HostImages::MakeContent(doc, file, frame, why);
    EXPECT_NE(content, kInvalidUID) << why;
    return content;
}

TEST(HostImages, LinkResourcesFollowTheirFilesOnDisk) {
    testsupport::TempFolder folder("images");
    const std::string first = folder.Local("first.tif"), second = folder.Local("second.tif");
    hosttest::WriteTiff(first, 8, 8, 72);
    hosttest::WriteTiff(second, 8, 8, 72);
    HostDriver host;
    IDataBase *doc = host.NewDocument("Links");
    const UID a = PlaceInNewFrame(host, doc, first), b = PlaceInNewFrame(host, doc, second);

    InterfacePtr<IDocLinkSources> links(
        static_cast<IDocLinkSources *>(doc->Instantiate(doc->GetRootUID(), IDocLinkSources::kDefaultIID)));
    ASSERT_TRUE(links);
    UIDList resources(doc);
    // The query returns the number found, and the list must follow the order of placement, a
    // before b.
    ASSERT_EQ(links->QueryResources(LinkResourceQuery(), 0x0101, resources), 2);
    EXPECT_EQ(resources.At(0), a);
    EXPECT_EQ(resources.At(1), b);
    UIDList ofA(doc);
    // Asking for the links of resource a gives a back: the content's UID serves both as link and
    // as resource.
    EXPECT_EQ(links->GetLinks(a, ofA, 1), 1);
    EXPECT_EQ(ofA.At(0), a);

    // 2000000000 seconds lies in 2033, so the time surely differs from the one at placing, with no
    // need to wait for the clock to move on.
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(utimes(first.c_str(), later), 0);
    ASSERT_EQ(std::remove(second.c_str()), 0);
    struct Case {
        UID content;
        int32_t status;
        std::string path;
    };
    // The path is checked along with the status because a link whose file is gone must still tell
    // where the file was.
    for (const Case &c : {Case{a, HostImages::kLinkOutOfDate, first}, Case{b, HostImages::kLinkMissing, second}}) {
        InterfacePtr<IGraphicFileLink> resource(links->QueryResourceByUID(c.content));
        ASSERT_TRUE(resource);
        EXPECT_EQ(resource->GetStatus(), c.status);
        EXPECT_EQ(resource->GetURI().GetPath(), c.path);
    }

    InterfacePtr<ILinkUpdateRoutines> update(
        static_cast<ILinkUpdateRoutines *>(UtilsBoss::QueryUtils(ILinkUpdateRoutines::kDefaultIID)));
    // With one link in the list the result is 0 when it was updated and 1 when it could not be.
    // The missing file of b therefore gives 1 and leaves the LinkUpdates total at the single
    // update of a.
    EXPECT_EQ(update->UpdateLinks(HostDriver::List(doc, {a}), 1, 1, 0, 0), 0);
    EXPECT_EQ(HostImages::GetLinkStatus(doc, a), HostImages::kLinkCurrent);
    EXPECT_EQ(update->UpdateLinks(HostDriver::List(doc, {b}), 1, 1, 0, 0), 1);
    EXPECT_EQ(HostImages::LinkUpdates(), 1);

    InterfacePtr<ILinkFileRoutines> files(
        static_cast<ILinkFileRoutines *>(UtilsBoss::QueryUtils(ILinkFileRoutines::kDefaultIID)));
    IDFile file;
    // Here 0 means success, even though the file no longer exists: the call answers from the link,
    // not the disk. The document's root has no link and must give another value.
    ASSERT_EQ(files->GetLinkedFile(UIDRef(doc, b), file), 0);
    EXPECT_EQ(file.GetPath(), second);
    EXPECT_NE(files->GetLinkedFile(UIDRef(doc, doc->GetRootUID()), file), 0);
}

TEST(HostImages, APlacedImageKeepsItsAttributesClipAndLinkWhenSavedAndReopened) {
    testsupport::TempFolder folder("images");
    const std::string image = folder.Local("paths.tif"), saved = folder.Local("images.vdoc");
    const std::vector<hosttest::PhotoshopPath> paths{{"Only", {{0, 0}, {1, 0}, {1, 1}}}};
    // 40 by 20 pixels at 144 pixels per inch, with four channels; the checks after reopening
    // derive from these numbers.
    hosttest::WriteTiff(image, 40, 20, 144, "rgba", hosttest::PathResources(paths, "Only"));
    UID content = kInvalidUID;
    {
        // The inner block destroys this host before the second one is made, so nothing held in
        // memory can stand in for data that was not saved. Only the UID and the paths are carried
        // over.
        HostDriver host;
        IDataBase *doc = host.NewDocument("Images");
        content = PlaceInNewFrame(host, doc, image);
        {
            InterfacePtr<IImageClipSettings> clip(
                static_cast<IImageClipSettings *>(doc->Instantiate(content, IImageClipSettings::kDefaultIID)));
            // Type 2, tolerance 1.5 and threshold 7 differ from one another, so values swapped on
            // saving or loading would show up below.
            clip->SetClip(2, 0, 1.5, 0.5, 7, 1, 0, 1, 0);
        }
        HostImages::SetGraphicLayerCount(doc, content, 2);
        ASSERT_TRUE(host.SaveAs(doc, saved));
        ASSERT_TRUE(host.Close(doc));
    }
    HostDriver host;
    IDataBase *doc = host.Open(saved);
    ASSERT_NE(doc, nullptr);
    // The UID taken before saving must still name the same object in the reopened document.
    EXPECT_EQ(doc->GetClass(content), hostid::kClass_1702);
    InterfacePtr<IImageTagStore> attributes(
        static_cast<IImageTagStore *>(doc->Instantiate(content, IImageTagStore::kDefaultIID)));
    ASSERT_TRUE(attributes);
    // Both start at 0, so a read that reports success without filling its four bytes fails the
    // comparisons.
    int32_t width = 0, channels = 0;
    EXPECT_TRUE(attributes->ReadTag(100, &width, 4));
    EXPECT_TRUE(attributes->ReadTag(106, &channels, 4));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(channels, 4);
    EXPECT_GT(attributes->GetTagSize(128), 0);
    InterfacePtr<IImageClipSettings> clip(
        static_cast<IImageClipSettings *>(doc->Instantiate(content, IImageClipSettings::kDefaultIID)));
    EXPECT_EQ(clip->GetClipType(), 2);
    EXPECT_EQ(clip->GetAlphaIndex(), 0);
    EXPECT_DOUBLE_EQ(clip->GetTolerance(), 1.5);
    EXPECT_EQ(clip->GetThreshold(), 7);
    EXPECT_EQ(clip->GetAllowHoles(), 1);
    InterfacePtr<IContentBoundsSource> bounds(
        static_cast<IContentBoundsSource *>(doc->Instantiate(content, IContentBoundsSource::kDefaultIID)));
    PMRect r;
    bounds->GetContentBounds(r);
    // Content bounds are in points: 40 pixels / 144 * 72 = 20 wide, and 20 / 144 * 72 = 10 high.
    EXPECT_EQ(r, PMRect(0, 0, 20, 10));
    // The count of 2 set before saving comes back as two entries, each with the value 2.
    EXPECT_EQ(HostImages::GetGraphicLayerValues(doc, content), (std::vector<int16_t>{2, 2}));
    EXPECT_EQ(HostImages::GetLinkPath(doc, content), image);
    EXPECT_EQ(HostImages::GetLinkStatus(doc, content), HostImages::kLinkCurrent);
}

TEST(HostImages, APlacedEpsAndAFramesWrapContourAreKeptWhenSavedAndReopened) {
    testsupport::TempFolder folder("images");
    const std::string eps = folder.Local("paths.eps"), saved = folder.Local("eps.vdoc");
    const std::vector<hosttest::PhotoshopPath> paths{{"Only", {{0, 0}, {1, 0}, {1, 1}}}};
    const std::vector<uint8_t> resources = hosttest::PathResources(paths, "Only");
    // The box has an origin other than zero, so the bounds check below also shows that it is kept
    // as 10, 20, 210, 120 and not moved to 0, 0.
    hosttest::WriteEps(eps, "10 20 210 120", resources);
    UID content = kInvalidUID, frame = kInvalidUID, contour = kInvalidUID;
    {
        HostDriver host;
        IDataBase *doc = host.NewDocument("Eps");
        content = PlaceInNewFrame(host, doc, eps);
        // A second frame, separate from the one that holds the EPS, so the wrap contour does not
        // depend on the graphic.
        frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 30, 30));
        {
            InterfacePtr<IItemTextWrap> wrap(
                static_cast<IItemTextWrap *>(doc->Instantiate(frame, IItemTextWrap::kDefaultIID)));
            // The mode is set before the contour is asked for. contour starts as kInvalidUID, so
            // the ASSERT_NE below shows that the wrap really supplied one.
            wrap->SetWrapMode(2, 0);
            wrap->GetContourItemUID(contour);
        }
        ASSERT_NE(contour, kInvalidUID);
        ASSERT_TRUE(host.SaveAs(doc, saved));
        ASSERT_TRUE(host.Close(doc));
    }
    HostDriver host;
    IDataBase *doc = host.Open(saved);
    ASSERT_NE(doc, nullptr);
    InterfacePtr<IVectorResourceData> data(
        static_cast<IVectorResourceData *>(doc->Instantiate(content, IVectorResourceData::kDefaultIID)));
    ASSERT_TRUE(data);
    std::vector<uint8_t> bytes;
    int32_t length = 0;
    // A selector with no data must give a nonzero result; selector 0 then returns exactly the
    // resource bytes written into the EPS, with their count in length.
    EXPECT_NE(data->GetResourceData(1, bytes, length), 0);
    ASSERT_EQ(data->GetResourceData(0, bytes, length), 0);
    EXPECT_EQ(bytes, resources);
    EXPECT_EQ(length, static_cast<int32_t>(resources.size()));
    InterfacePtr<IVectorGraphicBounds> bounds(
        static_cast<IVectorGraphicBounds *>(doc->Instantiate(content, IVectorGraphicBounds::kDefaultIID)));
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->GetBounds(), PMRect(10, 20, 210, 120));
    InterfacePtr<IItemTextWrap> wrap(static_cast<IItemTextWrap *>(doc->Instantiate(frame, IItemTextWrap::kDefaultIID)));
    UID kept = kInvalidUID;
    wrap->GetContourItemUID(kept);
    // The contour is an object of its own in the document, so both its UID and its class have to
    // survive, not just the wrap mode.
    EXPECT_EQ(kept, contour);
    EXPECT_EQ(doc->GetClass(kept), hostid::kClass_7F1342);
    EXPECT_EQ(wrap->GetWrapMode(), 2);
}

// The observer is created by class id and used only as an IObserver, so it hands its entries to
// the test through this global. It keeps its contents between tests and must be cleared before
// use.
std::vector<std::string> gChanges;

// Logs each change the document's subject tells: change class, command class and command state.
class ChangeLog final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID theChange, ISubject *, PMIID protocol, void *changedBy) override {
        // The filter has to come before the cast: changedBy is an untyped pointer, and it is read
        // as a command only for this protocol.
        if (protocol != hostid::kProtocol_2C2A || !changedBy)
            return;
        auto *cmd = static_cast<ICommand *>(changedBy);
        char text[64];
        // Gives entries such as "2C19 2C42 2": the ids in upper-case hex without a prefix, then
        // the state in decimal. With 32-bit ids the longest entry takes 30 of the 64 bytes.
        std::snprintf(text, sizeof text, "%X %X %d", theChange, ::GetClass(cmd), cmd->GetCommandState());
        gChanges.push_back(text);
    }
};

// Runs one command on one item: the frame when placing, the graphic itself when deleting.
ErrorCode RunImageCommand(ClassID cls, IDataBase *doc, UID item, const std::string &file = {}) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    // An unknown class ends as kFailure, which the caller's ASSERT_EQ reports, instead of a call
    // through null.
    if (!cmd)
        return kFailure;
    // Only some command classes carry link data; the others skip this and work from the item list
    // alone.
    if (InterfacePtr<ILinkSourceCmdData> data{cmd.get(), ILinkSourceCmdData::kDefaultIID})
        data->Set(doc, URI(file), 1, 0, 0, 0, kInvalidUID);
    cmd->SetItemList(HostDriver::List(doc, {item}));
    return CmdUtils::ProcessCommand(cmd.get());
}

TEST(HostImages, ImageCommandsPlaceAndDeleteGraphicsAndTellTheDocument) {
    testsupport::TempFolder folder("images");
    const std::string file = folder.Local("a.tif");
    hosttest::WriteTiff(file, 20, 10, 72);
    HostDriver host;
    constexpr ClassID kLogClass = 0xAD00F;
    ASSERT_TRUE(host.Host().Implementations().Add(
        MakeFactoryRecord<ChangeLog, IObserver>(hostid::kImpl_AD05C, "ChangeLog"), 0));
    // The class needs just the observer interface, enough for CreateObject to make a ChangeLog by
    // id.
    host.Host().Classes().Apply({false, kLogClass, "ChangeLog", {{IObserver::kDefaultIID, hostid::kImpl_AD05C}}}, 0);
    IDataBase *doc = host.NewDocument("Commands");
    const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 100, 100));
    InterfacePtr<IObserver> log(static_cast<IObserver *>(CreateObject(kLogClass, IObserver::kDefaultIID)));
    InterfacePtr<ISubject> subject(static_cast<ISubject *>(doc->Instantiate(doc->GetRootUID(), ISubject::kDefaultIID)));
    // The subject sits on the document's root, and the protocol must be the one ChangeLog::Update
    // lets through, or the log stays empty.
    subject->AttachObserver(log.get(), hostid::kProtocol_2C2A, IObserver::kDefaultIID);
    gChanges.clear();

    ASSERT_EQ(RunImageCommand(hostid::kClass_2C42, doc, frame, file), kSuccess);
    const auto children = hostsim::HostLayout::GetChildren(doc, frame);
    ASSERT_EQ(children.size(), 1u);
    const UID content = children[0];
    // Placing tells the document once, with the command in state 2, while the deletes below tell
    // it twice, in state 0 before the change and state 2 after it.
    EXPECT_EQ(gChanges, (std::vector<std::string>{"2C19 2C42 2"}));

    // The slug's refresh command and the delete command both take the graphic out of its frame,
    // telling the document before and after; undo puts it back.
    const struct {
        ClassID cls;
        const char *name;
    } deletes[] = {{hostid::kClass_170F, "170F"}, {hostid::kClass_6609, "6609"}};
    // Each round depends on the undo of the one before: the graphic must return under the same
    // UID, because content is used again for the next command.
    for (const auto &c : deletes) {
        SCOPED_TRACE(c.name);
        gChanges.clear();
        ASSERT_EQ(RunImageCommand(c.cls, doc, content), kSuccess);
        EXPECT_EQ(gChanges,
                  (std::vector<std::string>{std::string("F03 ") + c.name + " 0", std::string("F03 ") + c.name + " 2"}));
        EXPECT_FALSE(doc->IsValidUID(content));
        EXPECT_TRUE(hostsim::HostLayout::GetChildren(doc, frame).empty());
        ASSERT_TRUE(host.Undo(doc));
        EXPECT_EQ(hostsim::HostLayout::GetChildren(doc, frame), std::vector<UID>{content});
    }
    // Takes back the attachment while both pointers are still held, so later changes, such as
    // those made when the host goes away, no longer reach the log.
    subject->DetachObserver(log.get(), hostid::kProtocol_2C2A, IObserver::kDefaultIID);
}

// An image placed into a frame that shows a scaled and moved image takes over that content
// transform, as a host keeps it when it relinks the frame or updates its image; an empty frame's
// new image comes in unscaled.
TEST(HostImages, AnImagePlacedOverAScaledOneKeepsItsScaleAndOffset) {
    testsupport::TempFolder folder("images");
    const std::string first = folder.Local("a.tif"), second = folder.Local("b.tif");
    hosttest::WriteTiff(first, 20, 10, 72);
    hosttest::WriteTiff(second, 40, 30, 72);
    HostDriver host;
    IDataBase *doc = host.NewDocument("Scaled");
    const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 100, 100));
    // Names the frame in the link data's last argument, where RunImageCommand passes kInvalidUID
    // and uses the item list. Returns the frame's child only if there is exactly one, so a new
    // image stacked on the old one counts as a failure too.
    const auto place = [&](const std::string &file) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_7304));
        InterfacePtr<ILinkSourceCmdData> data(cmd.get(), ILinkSourceCmdData::kDefaultIID);
        EXPECT_TRUE(cmd && data);
        if (!cmd || !data)
            return kInvalidUID;
        data->Set(doc, URI(file), 1, 0, 0, 0, frame);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
        const auto children = hostsim::HostLayout::GetChildren(doc, frame);
        return children.size() == 1 ? children[0] : kInvalidUID;
    };
    const auto bounds = [&](UID content) {
        InterfacePtr<IItemBoundsSpace> space(
            static_cast<IItemBoundsSpace *>(doc->Instantiate(content, IItemBoundsSpace::kDefaultIID)));
        // Without the interface the result is a default rectangle, which makes the width checks
        // fail instead of crashing.
        return space ? space->GetPasteboardBounds() : PMRect();
    };
    const UID shown = place(first);
    ASSERT_NE(shown, kInvalidUID);
    const PMRect unscaled = bounds(shown);
    // At 72 pixels per inch one pixel is one point, so 20 pixels give a width of 20.
    EXPECT_DOUBLE_EQ(unscaled.Width(), 20);
    InterfacePtr<ICommand> half(CmdUtils::CreateCommand(hostid::kClass_2C27));
    ASSERT_TRUE(half);
    // Scales by one half and moves by 7 and 3, so the width goes from 20 to 10. The temporary
    // pointer lives until the end of the statement, long enough for the call.
    InterfacePtr<IItemMatrixCmdData>(half.get(), IItemMatrixCmdData::kDefaultIID)
        ->SetMatrices(PMMatrixList{PMMatrix(0.5, 0, 0, 0.5, 7, 3)});
    half->SetItemList(UIDList(UIDRef(doc, shown)));
    ASSERT_EQ(CmdUtils::ProcessCommand(half.get()), kSuccess);
    // Measured before the next placing, because its left and top are what the replacement is
    // compared with.
    const PMRect scaled = bounds(shown);
    ASSERT_DOUBLE_EQ(scaled.Width(), 10);

    const UID replaced = place(second);
    ASSERT_NE(replaced, kInvalidUID);
    EXPECT_NE(replaced, shown);
    const PMRect now = bounds(replaced);
    // The second image is 40 by 30 points, so the inherited half scale gives 20 by 15. Had it been
    // fitted to the old image's box, the width would be 10.
    EXPECT_DOUBLE_EQ(now.Width(), 20) << "half of the new image's 40";
    EXPECT_DOUBLE_EQ(now.Height(), 15);
    EXPECT_DOUBLE_EQ(now.Left(), scaled.Left()) << "the offset kept";
    EXPECT_DOUBLE_EQ(now.Top(), scaled.Top());

    // The same file in a frame that never held an image comes out 40 wide, which shows that the
    // half scale came from the replaced content and not from the file.
    const UID other = host.Frame(doc, host.LayerOf(doc), PMRect(200, 0, 300, 100));
    std::string why;
    const UID fresh = HostImages::MakeContent(doc, second, other, why);
    ASSERT_NE(fresh, kInvalidUID) << why;
    EXPECT_DOUBLE_EQ(bounds(fresh).Width(), 40) << "an empty frame's image is not scaled";
}

// A picture of many colours, so that its compressed data runs through most of the file.
std::string PictureBytes(const char *format) {
    Magick::InitializeMagick(nullptr);
    Magick::Image image;
    // A picture the library generates itself, so the test needs no image file to start from.
    image.read("gradient:red-blue");
    // The exclamation mark makes ImageMagick ignore the aspect ratio, giving exactly 200 by 120
    // pixels.
    image.resize(Magick::Geometry("200x120!"));
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    // The length is passed because the encoded data can contain zero bytes, which would otherwise
    // end the string early.
    return std::string(static_cast<const char *>(blob.data()), blob.length());
}

void WriteBytes(const std::string &path, const std::string &bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the caller sets its time or reads it. Truncation matters where a
    // shorter version replaces a longer one.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file its decoder reports damaged is refused, as a real host refuses it, with the reason and
// the file named: placing it, and relinking an image placed while its file was whole. What the
// decoder could read of it (the upper part of a cut JPEG) never passes for the picture.
TEST(HostImages, AnImageFileItsDecoderReportsDamagedIsNeitherPlacedNorRelinked) {
    testsupport::TempFolder folder("images");
    const std::string jpeg = PictureBytes("JPEG"), png = PictureBytes("PNG");
    const struct {
        const char *name;
        std::string bytes;
    } damaged[] = {
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2)}, // the decoder warns of a premature end
        {"header-only.jpg", jpeg.substr(0, 120)},     // the decoder fails on the structure
        {"cut.png", png.substr(0, png.size() / 2)},   // the decoder warns, having read nothing
    };
    HostDriver host;
    IDataBase *doc = host.NewDocument("Damaged");
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.Local(c.name);
        WriteBytes(file, c.bytes);
        // Each case gets its own empty frame, so the check for no children cannot be upset by an
        // earlier case.
        const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 100, 100));
        std::string why;
        EXPECT_EQ(HostImages::MakeContent(doc, file, frame, why), kInvalidUID);
        // Only the fixed start of the message is compared, as the text after it comes from the
        // decoder and differs by case.
        EXPECT_NE(why.find("The image file " + file + " is damaged: "), std::string::npos) << why;
        EXPECT_TRUE(hostsim::HostLayout::GetChildren(doc, frame).empty());
    }

    // Placed whole, then cut: the relink reads the file anew and refuses it; the link stays out
    // of date. Made whole again, it relinks.
    const std::string file = folder.Local("kettle.jpg");
    WriteBytes(file, jpeg);
    const UID content = PlaceInNewFrame(host, doc, file);
    WriteBytes(file, jpeg.substr(0, jpeg.size() / 2));
    const struct timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    // Set after the cut, since writing would change the time again. It makes the link out of date
    // even if both writes fall within the same clock tick.
    ASSERT_EQ(utimes(file.c_str(), later), 0);
    InterfacePtr<ILinkUpdateRoutines> update(
        static_cast<ILinkUpdateRoutines *>(UtilsBoss::QueryUtils(ILinkUpdateRoutines::kDefaultIID)));
    // The result 1 reports the refused link, and the status must stay out of date: a failed relink
    // may not record the file's new time as seen.
    EXPECT_EQ(update->UpdateLinks(HostDriver::List(doc, {content}), 1, 1, 0, 0), 1);
    EXPECT_EQ(HostImages::GetLinkStatus(doc, content), HostImages::kLinkOutOfDate);
    // Writing also brings the file's time back from 2033 to the present. The same call must now
    // return 0 and leave the link current, so the earlier refusal has no lasting effect.
    WriteBytes(file, jpeg);
    EXPECT_EQ(update->UpdateLinks(HostDriver::List(doc, {content}), 1, 1, 0, 0), 0);
    EXPECT_EQ(HostImages::GetLinkStatus(doc, content), HostImages::kLinkCurrent);
}

} // namespace ImagesTest
