// Page items duplicated in a template document: the copies of one raster instance share one new
// number from the raster module's counter, the copies of another get the next one, layout
// instances are renumbered from the template module's counter, and the raster slugs come along.
// Outside template documents nothing changes. The slugs live in a table keyed by item.
#include "host/values/records/InstSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/ModRasterLayoutEventReceiverUI.h"
#include "modules/templates/ModVgb.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

namespace raster_copy_renumber_test {

using ItemType = std::tuple<uintptr_t, int64_t, int32_t>;
// The slug routines below are free functions and reach these tables as globals. TearDown empties
// them, or the slugs of one test would show up in the next.
std::map<ItemType, InstSlug> g_instances;
std::map<ItemType, RkpSlug> g_components;
std::map<ItemType, RafSlug> g_layouts;
std::map<ItemType, RfpSlug> g_fields;
std::map<uintptr_t, VgbSlug> g_templates;

// The slug type belongs to the key because an item carries two InstSlugs, 31 and 27, in the same
// table.
ItemType Key(const IxUIDRef &item, int32_t type) {
    return {item.GetDatabase(), item.GetId(), type};
}

// Three answers: -1 when the slug is not of this table's type, 0 when the item has none, and 1
// when it was copied out. The caller uses -1 to go on to the next table.
template <class Slug> int32_t Read(std::map<ItemType, Slug> &table, const IxUIDRef &item, IxStorageData &slug) {
    auto *typed = dynamic_cast<Slug *>(&slug);
    if (!typed)
        return -1;
    const auto found = table.find(Key(item, slug.GetType()));
    if (found == table.end())
        return 0;
    *typed = found->second;
    return 1;
}

template <class Slug> int32_t Write(std::map<ItemType, Slug> &table, const IxUIDRef &item, IxStorageData &slug) {
    auto *typed = dynamic_cast<Slug *>(&slug);
    if (!typed)
        return -1;
    table.insert_or_assign(Key(item, slug.GetType()), *typed);
    return 0;
}

int32_t GetSlug(const IxUIDRef &item, IxStorageData &slug) {
    // The braces run all four reads before the loop looks at the first result. A table of another
    // slug type answers -1 without touching the slug, so the first answer of 0 or more decides.
    for (int32_t rc : {Read(g_instances, item, slug), Read(g_components, item, slug), Read(g_layouts, item, slug),
                       Read(g_fields, item, slug)})
        if (rc >= 0)
            return rc;
    return 0;
}

int32_t SetSlug(const IxUIDRef &item, IxStorageData &slug) {
    for (int32_t rc : {Write(g_instances, item, slug), Write(g_components, item, slug), Write(g_layouts, item, slug),
                       Write(g_fields, item, slug)})
        if (rc >= 0)
            return rc;
    return 0;
}

// A document is looked up by its database alone. One without an entry in g_templates has no
// template slug, and that is all that separates kDatabaseDoc from kTemplateDoc here.
int32_t GetDocumentSlug(const IxUIDRef &document, IxStorageData &slug) {
    auto *templ = dynamic_cast<VgbSlug *>(&slug);
    const auto found = g_templates.find(document.GetDatabase());
    if (!templ || found == g_templates.end())
        return 0;
    *templ = found->second;
    return 1;
}

IxSlugUtilsHost SlugTable() {
    IxSlugUtilsHost host;
    host.getSlug = GetSlug;
    host.setSlugOnItems = SetSlug;
    host.getSlugUnchecked = GetDocumentSlug;
    return host;
}

// Single items without children, text or frames.
IxBoxScanerHost FlatItems() {
    IxBoxScanerHost h;
    h.getSpreads = [](const IxUIDRef &, IxUIDRefList &spreads) {
        spreads.SetSize(0);
        return 0;
    };
    h.getMasterSpreads = [](const IxUIDRef &, IxUIDRefList &masters) {
        masters.SetSize(0);
        return 0;
    };
    h.getSpreadItems = [](const IxUIDRef &, IxUIDRefList &items, int32_t) {
        items.SetSize(0);
        return 0;
    };
    h.getPageCount = [](const IxUIDRef &) { return 0; };
    h.getPage = [](IxUIDRef &page, const IxUIDRef &, int32_t) { page.Clear(); };
    h.getMasterOfPage = [](IxUIDRef &master, const IxUIDRef &) { master.Clear(); };
    h.isTextFrame = [](const IxUIDRef &) { return 0; };
    h.isInline = [](const IxUIDRef &) { return 0; };
    h.isInFrame = [](const IxUIDRef &) { return 0; };
    h.hasStory = [](const IxUIDRef &) { return 0; };
    h.getStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &length) {
        story.Clear();
        length = 0;
        return 0;
    };
    h.getInlineItems = [](const IxUIDRef &, int32_t, int32_t, IxUIDRefList &, int32_t) { return 0; };
    h.getChildItems = [](const IxUIDRef &, IxUIDRefList &children) { children.SetSize(0); };
    return h;
}

// The session hands out the fixture's module manager through this pointer. TearDown sets it back
// to null because the manager goes away with the fixture.
IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

constexpr uintptr_t kTemplateDoc = 0x7000, kDatabaseDoc = 0x8000;
constexpr int32_t kTemplate = 14700100;

class RasterCopyRenumberTest : public testing::Test {
protected:
    void SetUp() override {
        // The pointer is set before the modules are made, so the session can already name the
        // manager that owns them.
        g_modules = &modules;
        raster = new ModRaster; // the module manager owns both
        templates = new ModVgb;
        receiver = std::make_unique<ModRasterLayoutEventReceiverUI>(*raster, nullptr);
        g_templates[kTemplateDoc] = VgbSlug(kTemplate, 1, 0);
    }
    void TearDown() override {
        g_instances.clear();
        g_components.clear();
        g_layouts.clear();
        g_fields.clear();
        g_templates.clear();
        g_modules = nullptr;
    }
    // A placed item of raster instance r and layout instance l with its component's slugs.
    void Placed(uintptr_t doc, int64_t id, int32_t r, int32_t l, int32_t component) {
        const IxUIDRef item(doc, id);
        g_instances.insert_or_assign(Key(item, 31), InstSlug(31, r));
        g_instances.insert_or_assign(Key(item, 27), InstSlug(27, l));
        // The numbers in these keys have to be the types the slugs report themselves, because Read
        // looks an item up under slug.GetType().
        g_components.insert_or_assign(Key(item, 28), RkpSlug(component, 14700201, 14700011, 0));
        g_layouts.insert_or_assign(Key(item, 29), RafSlug(14700201, 1));
        g_fields.insert_or_assign(Key(item, 37), RfpSlug(14700601, 2));
    }
    // The caller declares the list and gets a reference to it back, so that filling it fits into
    // the argument list of RenumberCopies.
    static const IxUIDRefList &List(IxUIDRefList &list, uintptr_t doc, std::initializer_list<int64_t> ids) {
        for (int64_t id : ids)
            EXPECT_EQ(list.Add(IxUIDRef(doc, id)), 0);
        return list;
    }
    // No slug is told by -1, since 0 is a valid instance number.
    static int32_t Instance(uintptr_t doc, int64_t id, int32_t type) {
        const auto found = g_instances.find(Key(IxUIDRef(doc, id), type));
        return found == g_instances.end() ? -1 : found->second.key;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugTable};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, FlatItems};
    // Declared before the receiver and so destroyed after it: the receiver was given a reference
    // to the raster module, which this manager owns.
    IxModuleManager modules;
    ModRaster *raster = nullptr;
    ModVgb *templates = nullptr;
    std::unique_ptr<ModRasterLayoutEventReceiverUI> receiver;
};

TEST_F(RasterCopyRenumberTest, CopiesOfTwoInstancesGetNewNumbersInTheOrderMet) {
    // Items 1 and 2 are one placed element layout (instance 4), item 3 another (instance 2).
    Placed(kTemplateDoc, 1, 4, 10, 14700301);
    Placed(kTemplateDoc, 2, 4, 11, 14700302);
    Placed(kTemplateDoc, 3, 2, 12, 14700301);
    // Copies are numbered in the order their source instances are met, not by size. Items 1 and 2
    // share instance 4 and both copies take 7; item 3 has the lower instance 2 and still takes the
    // later number 8.
    ASSERT_EQ(raster->SetNextInstanceNumber(vgbKeyObj(kTemplate), 7), 0);
    ASSERT_EQ(templates->SetNextInstance(vgbKeyObj(kTemplate), 20), 0);

    IxUIDRefList sources, copies;
    ASSERT_EQ(receiver->RenumberCopies(List(sources, kTemplateDoc, {1, 2, 3}), IxUIDRef(kTemplateDoc, 0),
                                       List(copies, kTemplateDoc, {101, 102, 103})),
              0);
    EXPECT_EQ(Instance(kTemplateDoc, 101, 31), 7);
    EXPECT_EQ(Instance(kTemplateDoc, 102, 31), 7) << "one source instance, one new number";
    EXPECT_EQ(Instance(kTemplateDoc, 103, 31), 8);
    EXPECT_EQ(raster->GetNextInstanceNumber(vgbKeyObj(kTemplate)), 9);
    // The sources have three different layout instances, 10, 11 and 12, so the copies use up three
    // numbers, 20 to 22, even where they share a raster instance.
    EXPECT_EQ(Instance(kTemplateDoc, 101, 27), 20);
    EXPECT_EQ(Instance(kTemplateDoc, 102, 27), 21);
    EXPECT_EQ(Instance(kTemplateDoc, 103, 27), 22);
    EXPECT_EQ(templates->GetNextInstance(vgbKeyObj(kTemplate)), 23);
    // The component slug is copied unchanged: item 102 names 14700302 like its source, item 2.
    const auto component = g_components.find(Key(IxUIDRef(kTemplateDoc, 102), 28));
    ASSERT_NE(component, g_components.end());
    EXPECT_EQ(component->second.rkpkey, 14700302);
    EXPECT_EQ(g_layouts.count(Key(IxUIDRef(kTemplateDoc, 103), 29)), 1u);
    EXPECT_EQ(g_fields.count(Key(IxUIDRef(kTemplateDoc, 103), 37)), 1u);
    EXPECT_EQ(Instance(kTemplateDoc, 1, 31), 4) << "the sources keep theirs";
}

TEST_F(RasterCopyRenumberTest, CopiesInADatabaseDocumentStayAsTheyAre) {
    Placed(kDatabaseDoc, 1, 4, 10, 14700301);
    IxUIDRefList sources, copies;
    // The document has no template slug, so the call succeeds without writing anything: no
    // instance, no component slug, and no number taken from the counter.
    ASSERT_EQ(receiver->RenumberCopies(List(sources, kDatabaseDoc, {1}), IxUIDRef(kDatabaseDoc, 0),
                                       List(copies, kDatabaseDoc, {101})),
              0);
    EXPECT_EQ(Instance(kDatabaseDoc, 101, 31), -1);
    EXPECT_EQ(g_components.count(Key(IxUIDRef(kDatabaseDoc, 101), 28)), 0u);
    EXPECT_EQ(raster->GetNextInstanceNumber(vgbKeyObj(kTemplate)), 0);
}

} // namespace raster_copy_renumber_test
