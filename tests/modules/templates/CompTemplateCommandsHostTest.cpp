// Placed component templates in a host document: the scan by their slugs, the re-pointing after a
// duplication and the preparation for "Save As".
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjHashTable.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/commands/InCleanupCmdsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "modules/templates/CmdDuplicateVgb.h"
#include "modules/templates/CmdSaveAsPrepVgb.h"
#include "modules/templates/CompTemplateScanner.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace comp_template_commands_host_test {

using markhost::MarkHost;
using storagetest::StorageHost;

// Builds one document with frames that carry template slugs and runs the scan and the two commands
// on it. Frames a and b share template 100, c has 200, the grouped d and e have 300, and an
// overflow frame repeats 100. Run executes a command on the document's root, after which Placed,
// KypOf and HasRaster read back what the slugs say. The slots have to be filled before SetUp
// writes the first slug, which holds because they are members of the fixture.
class CompTemplateCommandsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = marks.Document(u"Fresh apples", &story);
        ASSERT_NE(doc, nullptr);
        layer = marks.host.driver.LayerOf(doc);
        a = marks.host.driver.Frame(doc, layer, PMRect(0, 700, 50, 750));
        b = marks.host.driver.TextFrame(doc, layer, PMRect(60, 700, 110, 750));
        c = marks.host.driver.Frame(doc, layer, PMRect(120, 700, 170, 750));
        d = marks.host.driver.Frame(doc, layer, PMRect(0, 800, 50, 850));
        e = marks.host.driver.Frame(doc, layer, PMRect(60, 800, 110, 850));
        // Grouping puts d and e one level deeper than the other frames, so the scan finds them
        // only if it goes into groups.
        marks.host.driver.Group(doc, {d, e});
        overflow = marks.host.driver.TextFrame(doc, layer, PMRect(200, 700, 250, 750));
        Kyp(a, 100, 2);
        Kyp(b, 100, 2);
        Kyp(c, 200, 1);
        Kyp(d, 300, 3);
        Kyp(e, 300, 3);
        // The overflow frame carries the same template key and type as a and b, so the overflow
        // slug added next is the only thing that can keep it out of the scan.
        Kyp(overflow, 100, 2);
        IxOverflowSlug added(1);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(overflow), added), 0);
        RkpSlug raster(7, 8, 9, 100);
        // The raster slug goes on one frame whose template is later copied and on one whose
        // template is not, so its removal is checked on both paths.
        ASSERT_EQ(InSlugUtils::WriteSlug(H(a), raster), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(c), raster), 0);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // A failed ASSERT leaves only this helper, not SetUp, but it still marks the test as failed.
    void Kyp(UID item, int32_t key, int16_t type) {
        KypSlug slug(key, type);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    }
    // The template key and type of an item's slug; (0, 0) without one.
    std::pair<int32_t, int16_t> KypOf(UID item) const {
        KypSlug slug;
        // A result of 1 means the slug was found. The pair (0, 0) cannot be confused with a real
        // slug here, since the keys and types of the fixture are nonzero.
        if (IxSlugUtils::GetSlug(H(item), slug) != 1)
            return {0, 0};
        return {slug.kypkey, slug.kyptype};
    }
    bool HasRaster(UID item) const {
        RkpSlug slug;
        return IxSlugUtils::GetSlug(H(item), slug) == 1;
    }
    // Turns the scan's hash table into a sorted map, so the order of the templates does not matter
    // in a comparison. The order of the items within a template does, as it is kept from the scan.
    std::map<int32_t, std::vector<UID>> Placed() {
        ZTObjHashTable table;
        EXPECT_EQ(CompTemplateScanner::ScanTemplates(Doc(), table), 0);
        std::map<int32_t, std::vector<UID>> out;
        for (ZTObject *object = table.FirstEntry(); object; object = table.NextEntry()) {
            auto *entry = dynamic_cast<DocCompTemplate *>(object);
            // EXPECT does not stop the test, so the check that follows skips an entry of another
            // class instead of dereferencing null.
            EXPECT_NE(entry, nullptr);
            if (!entry)
                continue;
            // The slugs written by Kyp name a key and a type but no variant, so the variant part
            // of the key has to be 0.
            EXPECT_EQ(entry->TemplateKey.kypkvtkeyi, 0);
            for (int32_t i = 0; i < entry->PageItems.GetCount(); ++i)
                out[entry->TemplateKey.kypkeyi].push_back(IxUIDRefToUIDRef(*entry->PageItems.GetAt(i)).GetUID());
        }
        return out;
    }
    // Takes over the command: it is deleted after Do, so callers set its options first and must
    // not touch the pointer afterwards.
    template <class Command> int32_t Run(Command *command) {
        command->SetTarget(Doc());
        const int32_t rc = command->Do();
        delete command;
        return rc;
    }

    // Declared first, so it is constructed before the slots and destroyed after them.
    MarkHost marks;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxCleanupCmdsHost> cleanup{IxCleanupCmdsHostSlot, InCleanupCmdsRoutines};
    IDataBase *doc = nullptr;
    UID story = kInvalidUID, layer = kInvalidUID, a = kInvalidUID, b = kInvalidUID, c = kInvalidUID,
        d = kInvalidUID, e = kInvalidUID, overflow = kInvalidUID;
};

TEST_F(CompTemplateCommandsHostTest, TheScanGroupsItemsByTemplateWithoutOverflowFramesAndTheDuplicateRepointsThem) {
    const std::map<int32_t, std::vector<UID>> want{{100, {a, b}}, {200, {c}}, {300, {d, e}}};
    EXPECT_EQ(Placed(), want) << "group members count one by one, the overflow frame not at all";
    IxUIDRefList found;
    // The result says whether the template was found, not how often: it is 1 although two frames
    // are listed.
    EXPECT_EQ(CompTemplateScanner::FindPlacedTemplate(Doc(), 300, found), 1);
    EXPECT_EQ(found.GetCount(), 2);
    // The list still holds the two frames of the earlier search; a search without a hit has to
    // empty it.
    EXPECT_EQ(CompTemplateScanner::FindPlacedTemplate(Doc(), 999, found), 0);
    EXPECT_EQ(found.GetCount(), 0);

    // Templates 100 and 300 were copied, 200 not.
    ZTKeyValueMap copies;
    ASSERT_EQ(copies.Set(100, 110), 0);
    ASSERT_EQ(copies.Set(300, 310), 0);
    auto *duplicate = new CmdDuplicateVgb;
    // The command gets a pointer to the local map, which therefore has to live until Run has
    // finished.
    duplicate->SetKeyMap(&copies);
    EXPECT_EQ(Run(duplicate), 0);
    EXPECT_EQ(KypOf(a), std::make_pair(110, int16_t{2}));
    EXPECT_EQ(KypOf(b), std::make_pair(110, int16_t{2}));
    EXPECT_EQ(KypOf(d), std::make_pair(310, int16_t{3}));
    EXPECT_EQ(KypOf(e), std::make_pair(310, int16_t{3}));
    EXPECT_EQ(KypOf(c), std::make_pair(0, int16_t{0})) << "not copied: the slug goes";
    EXPECT_FALSE(HasRaster(a));
    EXPECT_FALSE(HasRaster(c));
    EXPECT_EQ(KypOf(overflow), std::make_pair(100, int16_t{2})) << "not a placed item";
}

TEST_F(CompTemplateCommandsHostTest, SaveAsTakesTheSlugsAndMarksOutAndKeepsStrikeMarksUnlessAllAreToGo) {
    // Kind 5 is the strike mark and kind 2 another one, so the two runs below can tell them apart.
    ASSERT_EQ(MarkHost::CreateMark(doc, story, 5, 0, 5, MarkHost::Record({1})), 0);
    ASSERT_EQ(MarkHost::CreateMark(doc, story, 2, 6, 6, MarkHost::Record({2})), 0);
    EXPECT_EQ(Run(new CmdSaveAsPrepVgb), 0);
    EXPECT_TRUE(Placed().empty());
    EXPECT_FALSE(HasRaster(a));
    EXPECT_TRUE(MarkHost::Marks(doc, story, 2).empty());
    EXPECT_EQ(MarkHost::Marks(doc, story, 5).size(), 1u) << "the strike mark stays";

    // The second run meets a document whose slugs are already gone and still has to return 0, now
    // removing the strike mark as well.
    auto *all = new CmdSaveAsPrepVgb;
    all->SetRemoveAll(1);
    EXPECT_EQ(Run(all), 0);
    EXPECT_TRUE(MarkHost::Marks(doc, story, 5).empty());
}

} // namespace comp_template_commands_host_test
