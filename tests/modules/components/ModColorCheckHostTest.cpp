// The colour module's rule of the document check on the headless host, with the components
// module filing the findings: a local component of the document's own catalogue variant whose
// page items are not black-only is reported once; black-only components, components of another
// variant and page items of no component are not.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModColor.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/crmData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/values/records/ColorSepSlug.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "modules/components/ComponentCheckEntry.h"
#include "modules/components/ModComp.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mod_color_check_host_test {

using storagetest::StorageHost;
using Flyer = demosession::WeeklyFlyerKeys;

constexpr int32_t kFruitStand = 18901000;
// Two components of the flyer made for this test, and one of another catalogue variant.
constexpr int32_t kBanner = 17107001, kCaption = 17107002, kElsewhere = 17107003;
constexpr int32_t kOtherVariant = 17100001;

Document *g_flyer = nullptr;
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheFlyer;
    return routines;
}
IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

std::string Component(int32_t key, const char *name) {
    return "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
           "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
           std::to_string(key) + ", " + std::to_string(Flyer::kVariant) + ", " + std::to_string(kFruitStand) + ", " +
           std::to_string(Flyer::kDok) + ", '" + name + "', 2, 2, 0, " + std::to_string(key % 100) +
           ", 0, 0, 3276800, 3276800, 0, 0, 0);";
}

class ModColorCheckHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql(Component(kBanner, "Red banner"));
        Sql(Component(kCaption, "Black caption"));
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(
                      vgbKeyObj(Flyer::kTemplate), proKeyObj(kFruitStand, Flyer::kVariant), nullptr, &stand, 2, 63),
                  0)
            << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_flyer = flyer;
        ZTObjArr loaded;
        ASSERT_EQ(ClientComponentMgr(factory).SelectDocumentComponents(flyer->GetDvfKey(), loaded), 0) << log.All();
        ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kBanner, Flyer::kVariant), 0), nullptr);
        doc = host.driver.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        g_modules = &modules;
        // A module registers itself with the session's module manager, which then owns it.
        components = new ModComp(factory);
    }
    void TearDown() override {
        g_flyer = nullptr;
        // Before the session's factory goes; it takes itself off the list.
        delete components;
        components = nullptr;
        g_modules = nullptr;
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, Flyer::kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // A frame of the component (0: none) with its two colour states (0: no colour record).
    UID Item(int32_t component, int32_t variant, int32_t frameState, int32_t contentState) {
        const UID frame = host.driver.Frame(doc, layer, PMRect(next, 0, next + 40, 40));
        next += 50;
        if (component) {
            KomSlug slug(component, kFruitStand, variant, 0, 2, 2);
            EXPECT_EQ(InSlugUtils::WriteSlug(H(frame), slug), 0);
        }
        if (frameState) {
            ColorSepSlug colors(frameState, contentState);
            EXPECT_EQ(InSlugUtils::WriteSlug(H(frame), colors), 0);
        }
        return frame;
    }
    // The components of the filed findings, in filing order.
    std::vector<int32_t> Check(const std::vector<int32_t> &rules, ModColor &colors) {
        ZTObjArr keys, results;
        for (int32_t rule : rules)
            EXPECT_EQ(keys.Add(crmKeyObj(rule)), 0);
        EXPECT_EQ(colors.CheckDocument(Doc(), keys, results), 0) << log.All();
        std::vector<int32_t> out;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            auto *entry = dynamic_cast<ComponentCheckEntry *>(LogMgr(factory).FindLogEntry(*results.GetAt(i)));
            EXPECT_NE(entry, nullptr) << i;
            if (!entry)
                continue;
            EXPECT_EQ(entry->GetKind(), ComponentCheckEntry::kComponent);
            EXPECT_EQ(entry->GetFile(), Flyer::kDvf);
            out.push_back(static_cast<const ::Log *>(entry)->GetComponentKey().komkeyi);
        }
        return out;
    }

    StorageHost host;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    ModComp *components = nullptr;
    Document *flyer = nullptr;
    Document *stand = nullptr;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    double next = 0;
};

TEST_F(ModColorCheckHostTest, AColouredLocalComponentIsReportedOnceAndOnlyForItsOwnVariant) {
    // The banner twice coloured, once in its frame and once in its content; the caption black.
    Item(kBanner, Flyer::kVariant, 2, 1);
    Item(kBanner, Flyer::kVariant, 1, 2);
    Item(kCaption, Flyer::kVariant, 1, 1);
    Item(kElsewhere, kOtherVariant, 2, 2);
    Item(0, 0, 2, 2);
    // A coloured item of the caption without a colour record counts as not checked.
    Item(kCaption, Flyer::kVariant, 0, 0);
    ModColor colors(factory);
    EXPECT_EQ(Check({600}, colors), std::vector<int32_t>{kBanner});
    EXPECT_TRUE(Check({200, 601}, colors).empty()) << "only rule 600";

    // A coloured caption is reported beside the banner, each once.
    Item(kCaption, Flyer::kVariant, 2, 2);
    EXPECT_EQ(Check({599, 600}, colors), (std::vector<int32_t>{kBanner, kCaption}));
}

TEST_F(ModColorCheckHostTest, WithoutTheComponentsModuleOrADatabaseDocumentNothingIsChecked) {
    Item(kBanner, Flyer::kVariant, 2, 2);
    ModColor colors(factory);
    g_flyer = nullptr;
    EXPECT_TRUE(Check({600}, colors).empty()) << "no database document";
    g_flyer = flyer;
    delete components;
    components = nullptr;
    EXPECT_TRUE(Check({600}, colors).empty()) << "no components module";
}

} // namespace mod_color_check_host_test
