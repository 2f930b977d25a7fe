// Rule 700 on section documents of the headless host, with the check log of a login on the demo
// database: the slugged items of a spread that name another file than its first one, and the
// page items that carry no component, section-instance or image slug, each one entry with its
// texts, file key, template key and blocking marker; a spread selection and ordinary documents.
#include "app/core/Log.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/crmData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/proxies/LogMgr.h"
#include "modules/sections/sections/SectionCheck.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace section_check_test {

using storagetest::StorageHost;

constexpr int32_t kTemplate = 4711, kFileA = 31001, kFileB = 31002;

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetAt(i)));
    return out;
}

// What a filed entry says; the page item by its uid.
struct Finding {
    UID item;
    int32_t file;
    int32_t nonBlocking;
    std::string message;
    bool operator==(const Finding &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Finding &f) {
    return out << "{item " << f.item << ", file " << f.file << ", marker " << f.nonBlocking << ", '" << f.message
               << "'}";
}

const std::string kMixed = "Objects on one spread refer to different VESK documents.";
const std::string kForeign =
    "The object is neither a (copy of a) VESK component nor an asset from the VESK asset database.";

class SectionCheckTest : public demosession::SharedEditorSession {
protected:
    void SetUp() override {
        demosession::SharedEditorSession::SetUp();
        if (HasFatalFailure())
            return;
        doc = host.driver.NewDocument("section");
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        spreads = host.driver.Spreads(doc);
        ASSERT_EQ(spreads.size(), 2u);
    }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    UID Frame(int32_t spread, double left) {
        return host.driver.Frame(doc, host.driver.LayerOf(doc, spread), PMRect(left, 0, left + 40, 40));
    }
    void MakeSection() {
        ZTKeyArr files;
        ASSERT_EQ(files.Add(kFileA), 0);
        ASSERT_EQ(files.Add(kFileB), 0);
        SectionSlug slug(0, 1, 2, kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    UID Instance(int32_t spread, double left, int32_t file, int32_t number) {
        const UID item = Frame(spread, left);
        SectionInstSlug slug(file, number);
        EXPECT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
        return item;
    }
    std::vector<Finding> Check(const std::vector<int32_t> &rules, const IxUIDRefList &selection = IxUIDRefList()) {
        ZTObjArr keys, logKeys;
        for (int32_t rule : rules)
            EXPECT_EQ(keys.Add(crmKeyObj(rule)), 0);
        SectionCheck(factory, selection).CheckDocument(Doc(), keys, logKeys);
        std::vector<Finding> out;
        for (int32_t i = 0; i < logKeys.GetCount(); ++i) {
            auto *entry = dynamic_cast<Log *>(LogMgr(factory).FindLogEntry(*logKeys.GetAt(i)));
            EXPECT_NE(entry, nullptr) << "entry " << i;
            if (!entry)
                continue;
            EXPECT_EQ(entry->GetTemplateKey().vgbkeyi, kTemplate);
            EXPECT_EQ(entry->kind, 1);
            EXPECT_EQ(Narrow(entry->GetCategory()), "Section document");
            out.push_back({IxUIDRefToUIDRef(entry->GetPageItem()).GetUID(), entry->GetDocumentFileKey().dvfkeyi,
                           entry->marker, Narrow(entry->GetMessage())});
        }
        return out;
    }

    StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *doc = nullptr;
    std::vector<UID> spreads;
};

TEST_F(SectionCheckTest, ItemsOfAnotherFileThanTheSpreadsFirstBlockAndUnknownItemsDoNot) {
    // Spread 1: A, A, B, B with a component item and an image frame; spread 2: B, A, A and a
    // frame drawn by hand.
    Instance(0, 0, kFileA, 1);
    Instance(0, 50, kFileA, 1);
    const UID b1 = Instance(0, 100, kFileB, 2), b2 = Instance(0, 150, kFileB, 2);
    KomSlug component(5, 6, 7, 0, 2, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(Frame(0, 200)), component), 0);
    IxBldSlug image(812);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(Frame(0, 250)), image), 0);
    Instance(1, 0, kFileB, 3);
    const UID a3 = Instance(1, 50, kFileA, 4), a4 = Instance(1, 100, kFileA, 4);
    const UID drawn = Frame(1, 150);

    // Not a section document yet: nothing.
    EXPECT_TRUE(Check({700}).empty());
    MakeSection();
    EXPECT_TRUE(Check({200, 201, 699}).empty());
    const std::vector<Finding> all = {{b1, kFileB, 0, kMixed},
                                      {b2, kFileB, 0, kMixed},
                                      {a3, kFileA, 0, kMixed},
                                      {a4, kFileA, 0, kMixed},
                                      {drawn, 0, 1, kForeign}};
    EXPECT_EQ(Check({201, 700}), all);

    // Only the selected spread is looked at.
    IxUIDRefList second;
    ASSERT_EQ(second.Add(H(spreads[1])), 0);
    EXPECT_EQ(Check({700}, second), (std::vector<Finding>{all[2], all[3], all[4]}));
}

TEST_F(SectionCheckTest, ASpreadOfOneFileWithItsGroupedMembersSlugged) {
    MakeSection();
    const UID a1 = Instance(0, 0, kFileA, 1), a2 = Instance(0, 50, kFileA, 1);
    ASSERT_NE(host.driver.Group(doc, {a1, a2}), kInvalidUID);
    Instance(0, 100, kFileA, 2);
    // An item of B in a group on the second spread, after one of A.
    Instance(1, 0, kFileA, 3);
    const UID b = Instance(1, 50, kFileB, 4), loose = Frame(1, 100);
    ASSERT_NE(host.driver.Group(doc, {b, loose}), kInvalidUID);
    EXPECT_EQ(Check({700}), (std::vector<Finding>{{b, kFileB, 0, kMixed}, {loose, 0, 1, kForeign}}));
}

} // namespace section_check_test
