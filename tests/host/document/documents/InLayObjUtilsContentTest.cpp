/*
 * Checks what is written to page items that already exist: text wrap with its contour, image
 * frames, slugs, and the geometry of inner items. The tests fill a value object, hand it to
 * PutStandOffIntoDoc or PutPageItemContent, and read the result from the host's interfaces,
 * through the matching reader or from the value itself, which the writer may change. Resolver and
 * Ignore stand in for the two callbacks that can steer the writer, an event receiver that supplies
 * image paths and an error filter that decides whether to go on. The fixture gives each test its
 * own host and document.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <string>
#include <vector>

#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InPageItem.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/storage/IxBldSlug.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/document/storage/StorageHost.h"

namespace in_lay_obj_utils_content_test {

using Layout = hostsim::HostLayout;
using storagetest::KeySlug;

// Both direction points lie on the anchor, so the segments on either side are straight.
InPathPoint Corner(double x, double y) {
    InPathPoint p;
    p.SetAnchorType(InPathPoint::kStraightAnchor);
    p.SetAnchor(ZTRealPoint(x, y));
    p.SetLeftDirection(ZTRealPoint(x, y));
    p.SetRightDirection(ZTRealPoint(x, y));
    return p;
}

// The points run from the top left over the top right and bottom right to the bottom left. The
// contour test compares point by point, so its expected lists depend on this order.
InPathGeometry Rect(double l, double t, double r, double b) {
    InPath path;
    for (const auto &[x, y] : {std::pair{l, t}, {r, t}, {r, b}, {l, b}})
        EXPECT_EQ(path.AddPoint(Corner(x, y)), 0);
    InPathGeometry g;
    EXPECT_EQ(g.AddPath(path), 0);
    return g;
}

// Resolves every image slug to a path of its key, or answers a code.
class Resolver : public IxLayoutEventReceiver {
public:
    // An answer of 0 makes the receiver supply a path; another answer is returned as it is and the
    // path stays untouched.
    explicit Resolver(int32_t answer) : m_answer(answer) {}
    int32_t ResolveImageSlug(const IxBldSlug &slug, ZTWString &path, ZTWString &) override {
        ++calls;
        // The key is turned into one character by adding it to '0', which gives a digit for keys 0
        // to 9 only; key 7 becomes 7. The accented letter makes the path differ between its UTF-16
        // and UTF-8 forms.
        if (m_answer == 0)
            path = ZTWString((u"/images/\u00e9" + std::u16string(1, char16_t(u'0' + slug.GetImageKey()))).c_str());
        return m_answer;
    }
    int calls = 0;

private:
    int32_t m_answer;
};

// Goes on after every failure, noting the codes.
class Ignore : public IxLayObjErrHandler {
public:
    // Answering 0 to AskContinue tells the writer to go on, and the recorded codes show which
    // failures were put to the filter.
    Ignore() : IxLayObjErrHandler(0) {}
    int32_t AskContinue(int32_t code) override {
        codes.push_back(code);
        return 0;
    }
    std::vector<int32_t> codes;
};

class InLayObjUtilsContentTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("content");
        layer = host.driver.LayerOf(doc);
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    InterfacePtr<IItemTextWrap> Wrap(UID uid) const {
        return InterfacePtr<IItemTextWrap>(
            static_cast<IItemTextWrap *>(doc->Instantiate(uid, IItemTextWrap::kDefaultIID)));
    }
    // Comparing this count before and after a call shows whether the call changed the document
    // through commands, even where the values look the same.
    int32_t Steps() const { return hostsim::CommandProcessor::Get().CountUndoSteps(doc); }

    storagetest::StorageHost host;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

TEST_F(InLayObjUtilsContentTest, TheWrapModeDecidesWhatIsSet) {
    const UID frame = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    InStandOff wrap;
    // The wrap still has its default mode here, which must leave the document alone: the call
    // succeeds without adding an undo step.
    int32_t before = Steps();
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), wrap), 0);
    EXPECT_EQ(Steps(), before);

    // Mode 0 is a real setting, unlike the default: it adds one step. The form 3 given with it is
    // ignored, so the item's form stays 0.
    wrap.mode = 0;
    wrap.form = 3;
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), wrap), 0);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(Wrap(frame)->GetWrapForm(), 0);

    // The form is still 3 from before and now takes effect, because the mode is no longer 0. The
    // two options arrive as wrap side and inversion.
    wrap.mode = 2;
    wrap.wrapOption1 = 1;
    wrap.wrapOption2 = 1;
    // Left, top, right and bottom become margins 0 to 3, so four different numbers reveal a
    // swapped pair.
    wrap.offsets = ZTRealRect(1, 2, 3, 4);
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), wrap), 0);
    auto face = Wrap(frame);
    EXPECT_EQ(face->GetWrapMode(), 2);
    EXPECT_EQ(face->GetWrapForm(), 3);
    EXPECT_EQ(face->GetWrapSide(), 1);
    EXPECT_EQ(face->GetWrapInverted(), 1);
    const double expected[4] = {1, 2, 3, 4};
    for (int32_t i = 0; i < 4; ++i) {
        double margin = -1;
        face->GetWrapMargin(margin, i, 0);
        EXPECT_EQ(margin, expected[i]) << i;
    }
    // A contour wrap follows the contour, not the offsets.
    wrap.wrapFlag = 1;
    wrap.contour = Rect(0, 0, 10, 10);
    wrap.offsets = ZTRealRect(9, 9, 9, 9);
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), wrap), 0);
    double margin = -1;
    // The margin is still the 1 of the previous call; a 9 would mean that the offsets were written
    // in spite of the contour.
    face->GetWrapMargin(margin, 0, 0);
    EXPECT_EQ(margin, 1);
    // An item without a text wrap refuses it.
    EXPECT_NE(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(layer), wrap), 0);
}

// The anchor points of each path of the item.
std::vector<std::vector<PMPoint>> PathsOf(IDataBase *db, UID item) {
    std::vector<std::vector<PMPoint>> out;
    InterfacePtr<IItemPathPoints> paths(
        static_cast<IItemPathPoints *>(db->Instantiate(item, IItemPathPoints::kDefaultIID)));
    // An item without path points gives an empty list, because the loop condition tests the
    // interface before using it.
    for (int32_t i = 0; paths && i < paths->GetPathCount(); ++i) {
        out.emplace_back();
        for (int32_t j = 0; j < paths->GetPointCount(i); ++j)
            out.back().push_back(paths->GetPathPoint(i, j).GetAnchorPoint());
    }
    return out;
}

TEST_F(InLayObjUtilsContentTest, AStoredContourGoesOntoTheWrapsContourItem) {
    const UID frame = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    using Points = std::vector<PMPoint>;
    const std::vector<Points> outline = PathsOf(doc, frame);
    // Starts with a value that is not kInvalidUID, so the comparison proves that the call wrote
    // the UID.
    UID contour = 99;
    Wrap(frame)->GetContourItemUID(contour);
    EXPECT_EQ(contour, kInvalidUID);
    InStandOff wrap;
    wrap.mode = 3;
    wrap.wrapFlag = 1;
    wrap.contour = Rect(5, 5, 20, 40);
    wrap.offsets = ZTRealRect(9, 9, 9, 9);
    const int32_t before = Steps();
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), wrap), 0);
    Wrap(frame)->GetContourItemUID(contour);
    ASSERT_NE(contour, kInvalidUID);
    EXPECT_EQ(PathsOf(doc, contour), (std::vector<Points>{{{5, 5}, {20, 5}, {20, 40}, {5, 40}}}));
    // The reader finds the contour on the wrap's contour item.
    InStandOff back;
    ASSERT_EQ(InLayObjDocUtils::ReadStandOff(H(frame), back, 1, 0, 2), 0);
    EXPECT_EQ(back.mode, 3);
    EXPECT_EQ(back.wrapFlag, 1);
    ASSERT_EQ(back.contour.GetPathCount(), 1);
    // The contour read back is compared in the coordinates it was given in; a tolerance is allowed
    // because the values may pass through a transformation on the way.
    for (int32_t i = 0; i < 4; ++i) {
        const ZTRealPoint a = back.contour.GetPath(0).GetPoint(i).GetAnchor();
        const ZTRealPoint b = wrap.contour.GetPath(0).GetPoint(i).GetAnchor();
        EXPECT_NEAR(a.x, b.x, 1e-9) << i;
        EXPECT_NEAR(a.y, b.y, 1e-9) << i;
    }
    // The item keeps its own outline and children; the contour lies in its coordinates.
    EXPECT_EQ(PathsOf(doc, frame), outline);
    EXPECT_TRUE(Layout::GetChildren(doc, frame).empty());
    EXPECT_EQ(Layout::GetParent(doc, contour), frame);
    double margin = -1;
    Wrap(frame)->GetWrapMargin(margin, 0, 0);
    // This frame never had margins, so 0 shows that the offsets of 9 were left out here too.
    EXPECT_EQ(margin, 0);
    // A second contour replaces the first on the same item.
    wrap.contour = Rect(1, 2, 3, 4);
    ASSERT_EQ(InLayObjDocUtils::PutStandOffIntoDoc(ZTRealPoint(), H(frame), wrap), 0);
    UID again = kInvalidUID;
    Wrap(frame)->GetContourItemUID(again);
    EXPECT_EQ(again, contour);
    // The old four points must be gone, not joined by a second path on the same item.
    EXPECT_EQ(PathsOf(doc, contour), (std::vector<Points>{{{1, 2}, {3, 2}, {3, 4}, {1, 4}}}));
    // Undone step by step, the wrap is unset and its contour item gone.
    while (Steps() > before)
        ASSERT_TRUE(host.driver.Undo(doc));
    Wrap(frame)->GetContourItemUID(again);
    EXPECT_EQ(again, kInvalidUID);
    EXPECT_EQ(Wrap(frame)->GetWrapMode(), 0);
}

TEST_F(InLayObjUtilsContentTest, AnEmptyImageFrameTakesTheGeometryCentredOnItsOrigin) {
    // The geometry is 40 wide and 20 high, so centring gives -40 / 2 = -20 and -20 / 2 = -10.
    // Stored bounds with no width count as empty even with a height of 30. Bounds that have an
    // extent stay as they are, along with the translation of 7 and 8.
    struct Case {
        ZTRealRect stored;
        ZTRealRect frame;
        double tx, ty;
    } cases[] = {{ZTRealRect(), ZTRealRect(10, 20, 50, 40), -20, -10},
                 {ZTRealRect(0, 0, 0, 30), ZTRealRect(10, 20, 50, 40), -20, -10},
                 {ZTRealRect(1, 2, 3, 4), ZTRealRect(1, 2, 3, 4), 7, 8}};
    for (const Case &c : cases) {
        InPageItem value;
        value.contentType = 1;
        value.geometry = Rect(10, 20, 50, 40);
        value.imageItem.SetBounds(c.stored);
        // The nonzero start values tell a translation that was replaced from one that was left
        // alone.
        value.imageItem.GetImageMatrix().SetXTranslation(7);
        value.imageItem.GetImageMatrix().SetYTranslation(8);
        ASSERT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, nullptr), 0);
        EXPECT_TRUE(value.imageItem.GetBounds() == c.frame);
        EXPECT_EQ(value.imageItem.GetImageMatrix().GetXTranslation(), c.tx);
        EXPECT_EQ(value.imageItem.GetImageMatrix().GetYTranslation(), c.ty);
    }
}

TEST_F(InLayObjUtilsContentTest, SlugsGoOntoTheMembersAndNotTheGroup) {
    const UID a = host.driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    const UID b = host.driver.Frame(doc, layer, PMRect(20, 0, 30, 10));
    const UID group = host.driver.Group(doc, {a, b});
    InPageItem value;
    value.placedRef = H(group);
    InPageItem first, second;
    first.placedRef = H(a);
    second.placedRef = H(b);
    // The first number selects the kind of slug and the second is its content. Kinds 901 and 902
    // are both set on the same item, so the second must not push out the first.
    KeySlug one(901, 11), two(902, 22);
    ASSERT_EQ(first.SetSlug(one), 0);
    ASSERT_EQ(first.SetSlug(two), 0);
    ASSERT_EQ(value.members.AddCopy(first), 0);
    ASSERT_EQ(value.members.AddCopy(second), 0);
    KeySlug onGroup(903, 33);
    ASSERT_EQ(value.SetSlug(onGroup), 0);
    ASSERT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, nullptr), 0);

    KeySlug read(901);
    ASSERT_EQ(InSlugUtils::ReadSlug(H(a), read), 1);
    EXPECT_EQ(read.key, 11);
    KeySlug readTwo(902);
    ASSERT_EQ(InSlugUtils::ReadSlug(H(a), readTwo), 1);
    EXPECT_EQ(readTwo.key, 22);
    KeySlug none(903);
    // The group's own slug is dropped without an error, and the member without slugs does not
    // receive it either.
    EXPECT_EQ(InSlugUtils::ReadSlug(H(group), none), 0);
    EXPECT_EQ(InSlugUtils::ReadSlug(H(b), none), 0);
}

TEST_F(InLayObjUtilsContentTest, ImageSlugsAreResolvedByTheFirstReceiverThatAnswers) {
    // No file exists under either path: the image placement answers 0x7000D after the slug step.
    constexpr int32_t kMissing = 0x7000D;
    doctest_support::DocEventSession session;
    InPageItem value;
    value.contentType = 1;
    value.imageItem.SetFilePath(ZTString("/stored.tif"));
    // Without a receiver that resolves it the stored path stays.
    IxBldSlug slug(7, 1);
    ASSERT_EQ(value.SetSlug(slug), 0);
    // The failure code is expected: it comes from placing the missing file, which shows that the
    // slug step before it was passed.
    EXPECT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, nullptr), kMissing);
    EXPECT_TRUE(value.imageItem.GetFilePath() == ZTString("/stored.tif"));

    // Creating the receiver is enough for the writer to find it while the session exists.
    auto *resolver = new Resolver(0);
    EXPECT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, nullptr), kMissing);
    // The literal is split because a hex escape takes in all hex digits that follow, and the 7
    // would otherwise become part of it.
    EXPECT_TRUE(value.imageItem.GetFilePath() == ZTString("/images/\xc3\xa9"
                                                          "7"));
    EXPECT_EQ(resolver->calls, 1);

    // A failing receiver ends the writer unless the filter lets it go on.
    session.layoutEvents.Unregister(resolver);
    // Deleted only after it was unregistered, so the session keeps no pointer to a destroyed
    // receiver.
    delete resolver;
    // The previous call wrote the resolved path into the value, so the stored one has to be set
    // again.
    value.imageItem.SetFilePath(ZTString("/stored.tif"));
    auto *failing = new Resolver(0xA0006);
    auto *later = new Resolver(0);
    EXPECT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, nullptr), 0xA0006);
    // The receivers are asked in the order of their creation, and the first failure stops the
    // round before the second is reached.
    EXPECT_EQ(later->calls, 0);
    Ignore filter;
    EXPECT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, &filter), kMissing);
    EXPECT_EQ(filter.codes, (std::vector<int32_t>{0xA0006}));
    EXPECT_EQ(failing->calls, 2);
    // Going on after the failure does not put the slug to the other receiver, which would have
    // replaced this path. The filter saw the receiver's code but not the one from the missing
    // file, which is returned directly.
    EXPECT_TRUE(value.imageItem.GetFilePath() == ZTString("/stored.tif"));
}

TEST_F(InLayObjUtilsContentTest, InnerItemsGetTheirGeometryInPlace) {
    const UID outer = host.driver.Frame(doc, layer, PMRect(0, 0, 100, 100));
    const UID inner = host.driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    // The inner frame becomes a child of the outer one, whose top left is at the origin, so places
    // within the frame and on the pasteboard have the same numbers.
    ASSERT_TRUE(Layout::Restructure(doc, outer, testsupport::HostDriver::List(doc, {inner})));
    InPageItem value;
    value.placedRef = H(outer);
    value.contentType = 0;
    InPageItem nested;
    nested.placedRef = H(inner);
    nested.geometry = Rect(5, 5, 25, 15);
    ASSERT_EQ(value.nestedItems.AddCopy(nested), 0);
    // The position of (500, 500) is far from the inner geometry, so an item wrongly moved by it
    // could not land on the expected bounds by chance.
    ASSERT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(500, 500), value, nullptr, nullptr), 0);
    // The geometry's own place within the frame, not the position.
    EXPECT_EQ(Layout::GetPasteboardBounds(doc, inner), PMRect(5, 5, 25, 15));
}

} // namespace in_lay_obj_utils_content_test
