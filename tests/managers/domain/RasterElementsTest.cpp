// Editing element layouts with the raster manager on the demo page grids: a new layout with its
// components, contents and pictures; rebuilding one; deleting and restoring one with its
// components, relations and folders.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/thnData.h"
#include "managers/objects/LBlob.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/search/LThumbnail.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/RasterSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace raster_elements_test {

using namespace rastersession;

constexpr int32_t kBlobs = 4655, kThumbnails = 4657, kFilings = 4671;

// A one-pixel picture.
ZTBitMap *Picture() {
    static const uint8_t gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1,    0, 1, 0, 0x80, 0,    0, 0,
                                  0,    0,    0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4, 1, 0, 0,    0,    0, 0x2C,
                                  0,    0,    0,    0,    1,    0,    1,    0, 0, 2, 2,    0x44, 1, 0};
    auto *bitmap = new ZTBitMap;
    EXPECT_EQ(bitmap->LoadMemory(gif, sizeof gif), 0);
    return bitmap;
}

// A content object as the layout hands them over: an object of the arrays that writes itself
// into a blob.
class Content : public ZTObject, public ZTBinary {
public:
    explicit Content(const std::string &text) { EXPECT_EQ(SetData(text.data(), uint32_t(text.size())), 0); }
    Content(const Content &other) : ZTObject(other), ZTBinary(other) {}
    int32_t GetClassId() const override { return 1; }
    ZTObject *Clone() const override { return new Content(*this); }
    int32_t HashValue() const override { return 0; }
};

std::string TextOf(const ZTBinary &bytes) {
    return std::string(reinterpret_cast<const char *>(bytes.GetData()), size_t(bytes.GetSize()));
}

rkpData ComponentRow(int32_t category) {
    rkpData row;
    row.Clear();
    row.rkprakkeyi = category;
    return row;
}

// Three new components: the first with a picture, the second with an entry holding no picture,
// the third with no entry; each with its own content.
struct NewLayout {
    NewLayout() {
        for (int32_t category : {kAlpha, kBeta, kGamma})
            EXPECT_EQ(components.Add(ComponentRow(category)), 0);
        for (const char *text : {"first", "second", "third"})
            EXPECT_EQ(contents.Add(Content(text)), 0);
        picture.Attach(Picture());
        EXPECT_EQ(previews.Add(&picture), 0);
        EXPECT_EQ(previews.Add(&empty), 0);
        EXPECT_EQ(previews.Add(nullptr), 0);
        row.Clear();
        row.rafvgbkeyi = kTemplate;
        row.rafbezc = demosession::W("fresh");
    }
    ~NewLayout() { picture.Release(); }

    int32_t KeyAt(int32_t i) const { return static_cast<const rkpData *>(components.GetAt(i))->rkpkeyi; }

    rafData row;
    ZTObjArr components, contents;
    ZTBitMapRef picture, empty;
    ZTPtrArr previews;
};

class RasterElementsTest : public RasterSession {
protected:
    // The content a blob of the editing cache holds, as the blob writer stored it.
    std::string ContentOf(int32_t component) {
        const auto *blob = dynamic_cast<const LBlob *>(ObjectMgr(model, kBlobs).Find(bloKeyObj(component, 8, 0)));
        if (!blob)
            return "<none>";
        ZTBinary read;
        EXPECT_EQ(ReadObjectFromBlob(blob->GetData().bloblob, read), 0);
        return TextOf(read);
    }
};

TEST_F(RasterElementsTest, ANewLayoutGetsKeysComponentsContentsPicturesAndItsFolder) {
    NewLayout made;
    rafKeyObj key;
    ASSERT_EQ(raster->CreateRasterElement(made.row, made.components, made.contents, hirKeyObj(kBoxesFolder, 0), key,
                                          made.previews),
              0);
    ASSERT_GT(key.rafkeyi, 0);
    EXPECT_EQ(StateOf<RasterElement>(4663, key), 3);
    EXPECT_EQ(StateOf<RasterElement>(4662, key), -1);
    ZTObjArr keys;
    ASSERT_EQ(raster->SelectComponentsOfElement(key, keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    const char *texts[] = {"first", "second", "third"};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t component = made.KeyAt(i);
        SCOPED_TRACE(i);
        // The caller's rows learn their keys.
        EXPECT_GT(component, 0);
        EXPECT_EQ(static_cast<const rkpData *>(made.components.GetAt(i))->rkprafkeyi, key.rafkeyi);
        EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(component)), 3);
        EXPECT_EQ(ContentOf(component), texts[i]);
        EXPECT_EQ(StateOf<LBlob>(kBlobs, bloKeyObj(component, 8, 0)), 3);
    }
    EXPECT_NE(made.KeyAt(0), made.KeyAt(1));
    // A picture gives a thumbnail with it, an empty entry one without, no entry none at all.
    const auto *pictured =
        dynamic_cast<LThumbnail *>(ObjectMgr(model, kThumbnails).Find(thnKeyObj(made.KeyAt(0), 7, 0)));
    ASSERT_NE(pictured, nullptr);
    EXPECT_GT(pictured->GetRow().thnthnb.GetSize(), 0);
    EXPECT_EQ(pictured->GetState().GetState(), 3);
    const auto *blank = dynamic_cast<LThumbnail *>(ObjectMgr(model, kThumbnails).Find(thnKeyObj(made.KeyAt(1), 7, 0)));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetRow().thnthnb.GetSize(), 0);
    EXPECT_EQ(ObjectMgr(model, kThumbnails).Find(thnKeyObj(made.KeyAt(2), 7, 0)), nullptr);
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kBoxesFolder, 0, key.rafkeyi, 4)), 3);
}

TEST_F(RasterElementsTest, MoreContentsThanComponentsMakeNothing) {
    NewLayout made;
    ASSERT_EQ(made.contents.Add(Content("extra")), 0);
    const std::string counter = Text("SELECT svwmkyi FROM svw WHERE svwtabc = 'raf'");
    rafKeyObj key(77);
    EXPECT_EQ(raster->CreateUnassignedRasterElement(made.row, made.components, made.contents, key, made.previews),
              VESKNGERR_RKP_CONTENTS_INVALID);
    EXPECT_EQ(key.rafkeyi, 77);
    EXPECT_EQ(made.KeyAt(0), 0);
    EXPECT_EQ(Text("SELECT svwmkyi FROM svw WHERE svwtabc = 'raf'"), counter);
}

TEST_F(RasterElementsTest, RebuildReplacesTheComponentsAndDropsTheirPartsAndRelations) {
    NewLayout made;
    rafData row;
    row = raster->GetRasterElement(rafKeyObj(kZebra), 1)->GetData();
    row.rafbezc = demosession::W("zebra rebuilt");
    // One of the old components has a content (from the demo rows) and a picture in the editing
    // caches.
    thnData picture;
    picture.Clear();
    picture.thnobjkeyi = kFirstOfZebra;
    picture.thntyps = 7;
    ASSERT_EQ(ObjectMgr(model, kThumbnails).Add(thnKeyObj(kFirstOfZebra, 7, 0), new LThumbnail(model, picture, 1)), 0);

    ASSERT_EQ(raster->RebuildRasterElement(rafKeyObj(kZebra), row, made.components, made.contents, made.previews), 0);
    EXPECT_EQ(demosession::S(raster->GetRasterElement(rafKeyObj(kZebra), 1)->GetData().rafbezc), "zebra rebuilt");
    EXPECT_EQ(StateOf<RasterElement>(4663, rafKeyObj(kZebra)), 2);
    for (int32_t gone : {kFirstOfZebra, kAlsoFirstOfZebra, kSecondOfZebra})
        EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(gone)), 4) << gone;
    EXPECT_EQ(StateOf<LBlob>(kBlobs, bloKeyObj(kFirstOfZebra, 8, 0)), 4);
    EXPECT_EQ(StateOf<LThumbnail>(kThumbnails, thnKeyObj(kFirstOfZebra, 7, 0)), 4);
    EXPECT_EQ(StateOf<RasterComponentRelation>(4719, rkrKeyObj(kSecondOfZebra, 1)), 4);
    EXPECT_EQ(StateOf<RasterComponentRelation>(4719, rkrKeyObj(kFirstOfZebra, 2)), 4);
    // The rules of the old components are not touched.
    EXPECT_EQ(StateOf<PlacementRuleAssignment>(4717, rozKeyObj(kSecondOfZebra, 410, 14700401, 0, 0)), 1);

    ZTObjArr keys;
    ASSERT_EQ(raster->SelectComponentsOfElement(rafKeyObj(kZebra), keys, 1), 0);
    EXPECT_EQ(FirstKeys(keys), (std::vector<int32_t>{made.KeyAt(0), made.KeyAt(1), made.KeyAt(2)}));
    EXPECT_EQ(ContentOf(made.KeyAt(2)), "third");
    EXPECT_NE(ObjectMgr(model, kThumbnails).Find(thnKeyObj(made.KeyAt(0), 7, 0)), nullptr);
}

TEST_F(RasterElementsTest, DeletingAndRestoringALayoutFollowsItsComponentsAndLastFolder) {
    ASSERT_EQ(raster->DeleteRasterElement(rafKeyObj(kZebra)), 0);
    EXPECT_EQ(StateOf<RasterElement>(4663, rafKeyObj(kZebra)), 4);
    for (int32_t component : {kFirstOfZebra, kAlsoFirstOfZebra, kSecondOfZebra})
        EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(component)), 4) << component;
    EXPECT_EQ(StateOf<RasterComponentRelation>(4719, rkrKeyObj(kSecondOfZebra, 1)), 4);
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kLayoutsFolder, 0, kZebra, 4)), 4);
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kBoxesFolder, 0, kZebra, 4)), 4);
    // Other layouts and the read-only set stay.
    EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(kOfApple)), 1);
    EXPECT_EQ(StateOf<RasterElement>(4662, rafKeyObj(kZebra)), 1);
    EXPECT_EQ(raster->DeleteRasterElement(rafKeyObj(kZebra)), VESKNGERR_RAF_NOTFOUND);

    ASSERT_EQ(raster->RestoreRasterElement(rafKeyObj(kZebra)), 0);
    EXPECT_EQ(StateOf<RasterElement>(4663, rafKeyObj(kZebra)), 1);
    for (int32_t component : {kFirstOfZebra, kAlsoFirstOfZebra, kSecondOfZebra})
        EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(component)), 1) << component;
    // Only the folder with the greatest key comes back, and no relation.
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kBoxesFolder, 0, kZebra, 4)), 1);
    EXPECT_EQ(StateOf<HierarchyAssignment>(kFilings, ohzKeyObj(kLayoutsFolder, 0, kZebra, 4)), 4);
    EXPECT_EQ(StateOf<RasterComponentRelation>(4719, rkrKeyObj(kSecondOfZebra, 1)), 4);
    EXPECT_EQ(raster->RestoreRasterElement(rafKeyObj(kZebra)), VESKNGERR_RAF_NOTFOUND);
    EXPECT_EQ(raster->RestoreRasterElement(rafKeyObj(14700299)), VESKNGERR_RAF_NOTFOUND);
}

TEST_F(RasterElementsTest, ALayoutMadeInTheSessionStaysDeletedAndComesBackNew) {
    NewLayout made;
    rafKeyObj key;
    ASSERT_EQ(raster->CreateUnassignedRasterElement(made.row, made.components, made.contents, key, made.previews), 0);
    ASSERT_EQ(raster->DeleteRasterElement(key), 0);
    EXPECT_EQ(StateOf<RasterElement>(4663, key), 4);
    EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(made.KeyAt(0))), 4);
    // The contents stay for a restore.
    EXPECT_EQ(StateOf<LBlob>(kBlobs, bloKeyObj(made.KeyAt(0), 8, 0)), 3);
    ASSERT_EQ(raster->RestoreRasterElement(key), 0);
    EXPECT_EQ(StateOf<RasterElement>(4663, key), 3);
    EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(made.KeyAt(0))), 3);
}

TEST_F(RasterElementsTest, UpdateTakesTheRowsOfHeldComponentsAndSkipsOthers) {
    rafData row;
    row = raster->GetRasterElement(rafKeyObj(kApple), 1)->GetData();
    row.rafbrei = 55;
    ZTObjArr components;
    rkpData changed;
    changed = raster->GetRasterComponent(rkpKeyObj(kOfApple), 1)->GetData();
    changed.rkppoxi = 65536;
    ASSERT_EQ(components.Add(changed), 0);
    rkpData stranger = ComponentRow(kAlpha);
    stranger.rkpkeyi = 14700399;
    ASSERT_EQ(components.Add(stranger), 0);
    ASSERT_EQ(raster->UpdateRasterElement(rafKeyObj(kApple), row, components), 0);
    EXPECT_EQ(raster->GetRasterElement(rafKeyObj(kApple), 1)->GetData().rafbrei, 55);
    EXPECT_EQ(StateOf<RasterElement>(4663, rafKeyObj(kApple)), 2);
    EXPECT_EQ(raster->GetRasterComponent(rkpKeyObj(kOfApple), 1)->GetData().rkppoxi, 65536);
    EXPECT_EQ(ObjectMgr(model, 4665).Find(rkpKeyObj(14700399)), nullptr);
    // An absent layout changes nothing.
    EXPECT_EQ(raster->UpdateRasterElement(rafKeyObj(14700299), row, components), 0);
}

} // namespace raster_elements_test
