// Element layouts and page layouts copied between templates: references re-attached to what is
// copied along or found by name in the target, the rest reported and left out.
#include "managers/objects/LRasterPageField.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/TemplateCopyRowsSupport.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/search/LThumbnail.h"
#include "managers/sql/VeskNGErrors.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace copy_doc_template_layouts_test {

using namespace templatecopyrows;

constexpr int32_t kLayout = 12300201, kTargetLayout = 12300211;
constexpr int32_t kByName = 12300301, kAlong = 12300302, kOrphan = 12300303, kMapped = 12300304;
constexpr int32_t kTargetByName = 12300401, kTargetMapped = 12300404;
constexpr int32_t kNamedCategory = 12300501, kAlongCategory = 12300502, kOrphanCategory = 12300503,
                  kMappedCategory = 12300504;
constexpr int32_t kPage = 12300601, kTargetPage = 12300611;
constexpr int32_t kNode = 12300701, kTargetNode = 12300711;

// A small picture of one colour, made through the bitmap layer from a PNG.
ZTBitMap *Picture(int width, int height) {
    Magick::InitializeMagick(nullptr);
    // One image thread: the leak checker trips over the image library's worker threads.
    MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("red"));
    image.magick("PNG");
    Magick::Blob png;
    image.write(&png);
    auto *bitmap = new ZTBitMap;
    if (bitmap->LoadMemory(png.data(), static_cast<int32_t>(png.length())) != 0) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

class CopyLayoutsTest : public TemplateCopySession {
protected:
    RasterElement *Layout(int32_t edit, int32_t key, int32_t docTemplate, const char *name, int16_t version = 0) {
        rafData row;
        row.rafkeyi = key;
        row.rafvgbkeyi = docTemplate;
        row.rafbezc = W(name);
        row.rafvnrs = version;
        row.rafbrei = 100;
        return Put(edit ? RasterElement::kEditingStore : RasterElement::kReadOnlyStore,
                   new RasterElement(model, row, edit));
    }
    void Category(int32_t edit, int32_t key, int32_t layout, int32_t compTemplate, int16_t number) {
        rkpData row;
        row.rkpkeyi = key;
        row.rkprafkeyi = layout;
        row.rkpkypkeyi = compTemplate;
        row.rkpnums = number;
        Put(edit ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore,
            new RasterComponent(model, row, edit));
    }
    void Rule(int32_t edit, int32_t category, int16_t masterType, int32_t rule, int32_t object) {
        rozData row;
        row.rozmaskeyi = category;
        row.rozmtys = masterType;
        row.rozprukeyi = rule;
        row.rozobjkeyi = object;
        Put(edit ? PlacementRuleAssignment::kEditingStore : PlacementRuleAssignment::kReadOnlyStore,
            new PlacementRuleAssignment(model, row, edit));
    }
    void Page(int32_t edit, int32_t key, int32_t docTemplate, int16_t version) {
        rasData row;
        row.raskeyi = key;
        row.rasvgbkeyi = docTemplate;
        row.rasbezc = W("Page");
        row.rasvnrs = version;
        Put(edit ? LRasterPage::kEditingStore : LRasterPage::kReadOnlyStore, new LRasterPage(model, row, edit));
    }
    void Field(int32_t edit, int32_t page, int16_t number, int32_t layout) {
        rfpData row;
        row.rfpraskeyi = page;
        row.rfprfns = number;
        row.rfprafkeyi = layout;
        Put(edit ? LRasterPageField::kEditingStore : LRasterPageField::kReadOnlyStore,
            new LRasterPageField(model, row, edit));
    }
    // A source layout with one category assignment for each way its template can land.
    void LayoutWithCategories() {
        Layout(0, kLayout, kSource, "Layout");
        Template(0, kByName, 0, kSource, "Price box");
        Template(0, kOrphan, 0, kSource, "Orphan");
        Category(0, kNamedCategory, kLayout, kByName, 1);
        Category(0, kAlongCategory, kLayout, kAlong, 2);
        Category(0, kOrphanCategory, kLayout, kOrphan, 3);
        Category(0, kMappedCategory, kLayout, kMapped, 4);
        names.Add(W("Price box"), kTargetByName);
        names.Add(W("Other"), 12300499);
        Map(templatecopy::kKypKeys).Set(kMapped, kTargetMapped);
        kypData along;
        along.kypkeyi = -kAlong;
        inserts.Add(along);
    }

    std::vector<std::string> Categories(const ZTObjArr &list) {
        return Rows<rkpData>(list, [](const rkpData &r) {
            return T(r.rkpkeyi) + "/" + T(r.rkprafkeyi) + "/" + T(r.rkpkypkeyi) + "/" + T(r.rkpnums);
        });
    }
    std::vector<std::string> Reported() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < notCopied.GetCount(); ++i) {
            const ZTObject *key = notCopied.GetAt(i);
            if (const auto *category = dynamic_cast<const rkpKeyObj *>(key))
                out.push_back("rkp " + T(category->rkpkeyi));
            else if (const auto *rule = dynamic_cast<const rozKeyObj *>(key))
                out.push_back("roz " + T(rule->rozmaskeyi) + "/" + T(rule->rozmtys) + "/" + T(rule->rozobjkeyi));
            else if (const auto *field = dynamic_cast<const rfpKeyObj *>(key))
                out.push_back("rfp " + T(field->rfpraskeyi) + "/" + T(field->rfprfns));
            else
                out.push_back("other");
        }
        return out;
    }

    LBArray2 names;
};

TEST_F(CopyLayoutsTest, CategoryAssignmentsLandOnMappedCopiedOrSameNamedTemplates) {
    LayoutWithCategories();
    ASSERT_EQ(templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), -kLayout, names, inserts, updates, deletes),
              0);

    const auto layouts = Rows<rafData>(inserts, [](const rafData &r) {
        return T(r.rafkeyi) + "/" + T(r.rafvgbkeyi) + "/" + T(r.rafvnrs) + "/" + demosession::S(r.rafbezc);
    });
    EXPECT_EQ(layouts, std::vector<std::string>{T(-kLayout) + "/" + T(kTarget) + "/0/Layout"});
    EXPECT_EQ(Categories(inserts), (std::vector<std::string>{
                                       T(-kNamedCategory) + "/" + T(-kLayout) + "/" + T(kTargetByName) + "/1",
                                       T(-kAlongCategory) + "/" + T(-kLayout) + "/" + T(-kAlong) + "/2",
                                       T(-kMappedCategory) + "/" + T(-kLayout) + "/" + T(kTargetMapped) + "/4",
                                   }));
    // The template that is neither copied nor in the target leaves its assignment out only.
    EXPECT_EQ(Reported(), std::vector<std::string>{"rkp " + T(kOrphanCategory)});
    EXPECT_EQ(updates.GetCount(), 0);
    EXPECT_EQ(deletes.GetCount(), 0);
}

TEST_F(CopyLayoutsTest, RulesOfTheThreeLayoutKindsComeAlongWhenTheirTemplateLands) {
    LayoutWithCategories();
    Rule(0, kNamedCategory, 410, 1, kByName);
    Rule(0, kNamedCategory, 411, 2, kOrphan);
    Rule(0, kNamedCategory, 412, 3, 0);
    Rule(0, kNamedCategory, 413, 4, 0);
    ASSERT_EQ(templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), -kLayout, names, inserts, updates, deletes),
              0);

    const auto rules = Rows<rozData>(inserts, [](const rozData &r) {
        return T(r.rozmaskeyi) + "/" + T(r.rozmtys) + "/" + T(r.rozprukeyi) + "/" + T(r.rozobjkeyi);
    });
    EXPECT_EQ(rules, (std::vector<std::string>{T(-kNamedCategory) + "/410/1/" + T(kTargetByName),
                                               T(-kNamedCategory) + "/412/3/0"}));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"roz " + T(kNamedCategory) + "/411/" + T(kOrphan),
                                                    "rkp " + T(kOrphanCategory)}));
}

TEST_F(CopyLayoutsTest, TheCategoryBlobComesAlongUnderTheNewAssignment) {
    LayoutWithCategories();
    ZTBinary content;
    ASSERT_EQ(content.SetData("layout", 6), 0);
    doubles->blobs->loaded[{kNamedCategory, 8, 0}] = content;
    ASSERT_EQ(templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), -kLayout, names, inserts, updates, deletes),
              0);

    const auto blobs = Rows<bloData>(inserts, [](const bloData &r) {
        return T(r.bloobjkeyi) + "/" + T(r.blotyps) + "/" + T(r.blokavkeyi) + "/" +
               std::string(reinterpret_cast<const char *>(r.bloblob.GetData()), size_t(r.bloblob.GetSize()));
    });
    EXPECT_EQ(blobs, std::vector<std::string>{T(-kNamedCategory) + "/8/0/layout"});
}

TEST_F(CopyLayoutsTest, TheCategoryPictureBecomesAThumbnailRowOfTheNewAssignment) {
    LayoutWithCategories();
    ZTBitMapRef picture;
    RebindBitMapRef(picture, Picture(5, 3));
    ASSERT_FALSE(picture.IsEmpty());
    ASSERT_EQ(ThumbnailMgr(model).SetThumbnail(thnKeyObj(kNamedCategory, 7, 0), 0, picture, 1), 0);
    RebindBitMapRef(picture, nullptr);

    ASSERT_EQ(templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), -kLayout, names, inserts, updates, deletes),
              0);
    // Only the assignment with a picture gets a thumbnail row; its picture reads back whole.
    std::vector<const thnData *> thumbnails;
    for (int32_t i = 0; i < inserts.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const thnData *>(inserts.GetAt(i)))
            thumbnails.push_back(row);
    ASSERT_EQ(thumbnails.size(), 1u);
    EXPECT_EQ(T(thumbnails[0]->thnobjkeyi) + "/" + T(thumbnails[0]->thntyps) + "/" + T(thumbnails[0]->thnkavkeyi),
              T(-kNamedCategory) + "/7/0");
    ZTBitMap read;
    ASSERT_EQ(ReadObjectFromBlob(thumbnails[0]->thnthnb, read), 0);
    int32_t width = 0, height = 0;
    read.GetSize(width, height);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);
}

TEST_F(CopyLayoutsTest, ALayoutCopiedOntoAnExistingOneReplacesItsAssignments) {
    LayoutWithCategories();
    Layout(1, kTargetLayout, kTarget, "Layout", 7);
    Category(1, 12300551, kTargetLayout, kTargetByName, 1);
    Rule(1, 12300551, 410, 1, kTargetByName);
    Rule(1, 12300551, 413, 2, 0);
    ASSERT_EQ(
        templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), kTargetLayout, names, inserts, updates, deletes), 0);

    // The layout row overwrites the target's with the target's version.
    const auto layouts = Rows<rafData>(
        updates, [](const rafData &r) { return T(r.rafkeyi) + "/" + T(r.rafvgbkeyi) + "/" + T(r.rafvnrs); });
    EXPECT_EQ(layouts, std::vector<std::string>{T(kTargetLayout) + "/" + T(kTarget) + "/7"});
    EXPECT_EQ(Rows<rafData>(inserts, [](const rafData &) { return std::string(); }).size(), 0u);
    EXPECT_EQ(Categories(inserts).size(), 3u);
    EXPECT_EQ(Categories(inserts).front(), T(-kNamedCategory) + "/" + T(kTargetLayout) + "/" + T(kTargetByName) + "/1");

    std::vector<std::string> dropped;
    for (int32_t i = 0; i < deletes.GetCount(); ++i) {
        const ZTObject *key = deletes.GetAt(i);
        if (const auto *category = dynamic_cast<const rkpKeyObj *>(key))
            dropped.push_back("rkp " + T(category->rkpkeyi));
        else if (const auto *blob = dynamic_cast<const bloKeyObj *>(key))
            dropped.push_back("blo " + T(blob->bloobjkeyi) + "/" + T(blob->blotyps));
        else if (const auto *thumbnail = dynamic_cast<const thnKeyObj *>(key))
            dropped.push_back("thn " + T(thumbnail->thnobjkeyi) + "/" + T(thumbnail->thntyps));
        else if (const auto *rule = dynamic_cast<const rozKeyObj *>(key))
            dropped.push_back("roz " + T(rule->rozmaskeyi) + "/" + T(rule->rozmtys));
    }
    EXPECT_EQ(dropped,
              (std::vector<std::string>{"rkp 12300551", "blo 12300551/8", "thn 12300551/7", "roz 12300551/410"}));
}

TEST_F(CopyLayoutsTest, ANewLayoutKeepsItsHierarchyPlaceWhenHierarchiesAreCopied) {
    struct Case {
        const char *name;
        int32_t copyHierarchies;
        int32_t mappedNode; // 0: the node is copied as new
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"merged node", 1, kTargetNode, {T(kTargetNode) + "/" + T(-kLayout) + "/4"}},
        {"new node", 1, 0, {T(-kNode) + "/" + T(-kLayout) + "/4"}},
        {"hierarchies not copied", 0, kTargetNode, {}},
    };
    Layout(0, kLayout, kSource, "Layout");
    Node(0, kNode, kSource, 0, templatecopy::kElementLayoutGroups, "Group");
    ohzData placement;
    placement.ohzhirkeyi = kNode;
    placement.ohzobjkeyi = kLayout;
    placement.ohztyps = 4;
    Put(HierarchyAssignment::kReadOnlyStore, new HierarchyAssignment(model, placement, 0));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        inserts.Reset(0);
        maps.clear();
        if (c.mappedNode)
            Map(templatecopy::kHirKeys).Set(kNode, c.mappedNode);
        scope.copyElementLayoutHierarchies = c.copyHierarchies;
        ASSERT_EQ(
            templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), -kLayout, names, inserts, updates, deletes), 0);
        EXPECT_EQ(
            Rows<ohzData>(
                inserts, [](const ohzData &r) { return T(r.ohzhirkeyi) + "/" + T(r.ohzobjkeyi) + "/" + T(r.ohztyps); }),
            c.expected);
    }
}

TEST_F(CopyLayoutsTest, PageFieldsReplaceTheTargetsFieldsAndLandOnLayoutsByName) {
    Page(0, kPage, kSource, 0);
    Page(1, kTargetPage, kTarget, 3);
    Layout(0, kLayout, kSource, "Layout");
    Layout(0, 12300202, kSource, "Unknown here");
    Field(0, kPage, 1, kLayout);
    Field(0, kPage, 2, 12300202);
    Field(0, kPage, 3, 12300203);
    Field(1, kTargetPage, 1, kTargetLayout);
    Field(1, kTargetPage, 2, kTargetLayout);
    names.Add(W("Layout"), kTargetLayout);
    inserts.Add([] {
        rafData along;
        along.rafkeyi = -12300203;
        return along;
    }());

    ASSERT_EQ(templatecopy::CopyPageLayout(scope, rasKeyObj(kPage), kTargetPage, names, inserts, updates, deletes), 0);
    EXPECT_EQ(Rows<rasData>(updates, [](const rasData &r) { return T(r.raskeyi) + "/" + T(r.rasvnrs); }),
              std::vector<std::string>{T(kTargetPage) + "/3"});
    EXPECT_EQ(
        Rows<rfpData>(inserts,
                      [](const rfpData &r) { return T(r.rfpraskeyi) + "/" + T(r.rfprfns) + "/" + T(r.rfprafkeyi); }),
        (std::vector<std::string>{T(kTargetPage) + "/1/" + T(kTargetLayout), T(kTargetPage) + "/3/" + T(-12300203)}));
    EXPECT_EQ(Reported(), std::vector<std::string>{"rfp " + T(kPage) + "/2"});
    EXPECT_EQ(Keys<rfpKeyObj>(deletes, [](const rfpKeyObj &k) { return T(k.rfpraskeyi) + "/" + T(k.rfprfns); }),
              (std::vector<std::string>{T(kTargetPage) + "/1", T(kTargetPage) + "/2"}));
}

TEST_F(CopyLayoutsTest, AMissingSourceLayoutEndsTheCopyWithItsCode) {
    EXPECT_EQ(templatecopy::CopyElementLayout(scope, rafKeyObj(kLayout), -kLayout, names, inserts, updates, deletes),
              VESKNGERR_RAF_NOTFOUND);
    EXPECT_EQ(templatecopy::CopyPageLayout(scope, rasKeyObj(kPage), -kPage, names, inserts, updates, deletes),
              VESKNGERR_RAS_NOTFOUND);
    EXPECT_EQ(inserts.GetCount() + updates.GetCount() + deletes.GetCount(), 0);
}

} // namespace copy_doc_template_layouts_test
