// The components module's rules of the document check, its component events and its answer to a
// recovered document, on the headless host with a session on a copy of the demo database: the
// weekly flyer's fruit stand gets a grid rectangle and components of its own, page items carry
// their slugs, and what the check files in the log (kind, page item, keys, texts) is looked at.
#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocumentMgr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/crmData.h"
#include "datamodel/komData.h"
#include "db/LongKeyObj.h"
#include "db/cnfData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "tests/managers/domain/TemplateCachesSupport.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LogMgr.h"
#include "app/core/AppTxtHand.h"
#include "modules/components/ComponentCheckEntry.h"
#include "modules/components/ModComp.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace mod_comp_check_host_test {

using storagetest::StorageHost;

// Runs the components module against a headless page document and compares what it files in the
// log with exact expected findings. The fixture inserts six component rows for one element, loads
// the element's document and the flyer from them, and fills the host slots, so that a test only
// has to make frames, write slugs on them and call the module. Rows, frames and slugs are separate
// inputs: the module meets the database side through the flyer held in a global and the page side
// through the current page document. Findings come back as log keys, which the fixture looks up
// and flattens into comparable values. Two tests replace the component manager by a scripted one,
// whose cache they have to fill again themselves.
constexpr int32_t kVariant = 18900200, kFruitStand = 18901000;
// The fruit stand's components made for these tests.
constexpr int32_t kHeadline = 18907001, kCrate = 18907002, kTag = 18907003, kSign = 18907004, kWeb = 18907005,
                  kCopyBox = 18907006;

// The database document that the module is given for whatever page document it asks about. SetUp
// sets it, a test may point it elsewhere, and TearDown clears it because it outlives the fixture.
Document *g_flyer = nullptr;
// Both arguments are ignored, so a test can switch to a new page document and still be answered
// with the same flyer.
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
FrontDocumentRoutines Routines() {
    // Value-initialised, so every routine but the one set below stays empty. A test that leads the
    // module to another routine of this seam has to fill it here.
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheFlyer;
    return routines;
}

// Cuts each UTF-16 unit down to one char, which keeps ASCII text intact. Expected texts with other
// characters would not compare properly.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetAt(i)));
    return out;
}

// What a filed entry says; page items by their uid (0: none).
struct Finding {
    // The plain number stored in the entry; the expectations below use it as it is.
    int32_t kind;
    UID item;
    std::string category, object, message;
    // Both are 0 when the entry carries no such key, even if its object text names the component
    // or the element.
    int32_t component, element;
    // Compares every field, so comparing two vectors of findings also checks how many there are
    // and in which order they were filed.
    bool operator==(const Finding &) const = default;
};

// GoogleTest prints a failed comparison through this operator; it is found because it stands in
// the namespace of the type.
std::ostream &operator<<(std::ostream &out, const Finding &f) {
    return out << "{" << f.kind << ", item " << f.item << ", '" << f.category << "', '" << f.object << "', '"
               << f.message << "', " << f.component << ", " << f.element << "}";
}

// Selects the whole log, in the order of the hash values. The tests use it only to count the
// entries before and after a call.
class EveryEntry : public ZTSelector2 {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override { return a->HashValue() - b->HashValue(); }
    int32_t Match(const ZTObject *) const override { return 1; }
};

// 16.16 fixed point of a point value.
int64_t Fixed(double points) {
    // 300.5 gives 19693568 and -250.5 gives -16416768. Whole and half points are exact in binary,
    // so the cast cuts nothing off for the values used here.
    return static_cast<int64_t>(points * 65536.0);
}

// Builds the insert statement for one component of the fruit stand. The order number is the key
// modulo 100, so 18907003 gets 3. The name is pasted between single quotes as it is and must not
// contain one itself. The version defaults to 2, the version that the slugs carry by default too.
std::string Row(int32_t key, const char *name, int type, double x, double y, double w, double h, int page,
                int notForPrint = 0, int version = 2) {
    return "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
           "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
           std::to_string(key) + ", " + std::to_string(kVariant) + ", " + std::to_string(kFruitStand) +
           ", 18900400, '" + name + "', " + std::to_string(version) + ", " + std::to_string(type) + ", 0, " +
           std::to_string(key % 100) + ", " + std::to_string(Fixed(x)) + ", " + std::to_string(Fixed(y)) + ", " +
           std::to_string(Fixed(w)) + ", " + std::to_string(Fixed(h)) + ", " + std::to_string(page) + ", " +
           std::to_string(notForPrint) + ", 0);";
}

// The component manager with the two comparisons of the master data answered as the test says:
// which elements may spoil the stacking order between variants, and what the import made new or
// changed in the master catalogue. Everything else is the real manager's.
class ScriptedComparisons : public ComponentMgrImpl {
public:
    using ComponentMgrImpl::ComponentMgrImpl;
    // Notes the call, empties the list and fills it with the scripted keys. The keys are handed
    // over even when the scripted result is an error, so a caller that ignored the result would
    // show up through its findings.
    int32_t SelectVariantDifferingElements(const dokKeyObj &document, ZTObjArr &elements) override {
        asked.push_back("risks of " + std::to_string(document.dokkeyi));
        elements.Reset(0);
        for (const proKeyObj &key : risky)
            EXPECT_EQ(elements.Add(key), 0);
        return riskResult;
    }
    // The lists run in parallel: entry i of the new elements belongs to entry i of the new
    // masters, and entry i of the changed elements to the same entry of the changed masters and of
    // the concerned components.
    int32_t FindComponentsToSynchronise(const ZTObjArr &elements, const katKeyObj &catalog, ZTObjArr &newElements,
                                        ZTObjArr &newMasters, ZTObjArr &changedElements, ZTObjArr &changedMasters,
                                        ZTObjArr &concerned) override {
        asked.push_back("changes in " + std::to_string(catalog.katkeyi) + " for " +
                        std::to_string(elements.GetCount()) + " elements");
        // All five are emptied first; a leftover entry in one of them would shift its pairs
        // against the others.
        for (ZTObjArr *list : {&newElements, &newMasters, &changedElements, &changedMasters, &concerned})
            list->Reset(0);
        for (const auto &[element, master] : created) {
            EXPECT_EQ(newElements.Add(element), 0);
            EXPECT_EQ(newMasters.Add(master), 0);
        }
        for (const auto &[element, master, own] : changed) {
            EXPECT_EQ(changedElements.Add(element), 0);
            EXPECT_EQ(changedMasters.Add(master), 0);
            EXPECT_EQ(concerned.Add(own), 0);
        }
        return 0;
    }
    // The document's components as the real manager lists them, then these.
    int32_t SelectDocumentComponents(const dvfKeyObj &document, ZTObjArr &keys) override {
        // A failed read is passed on before anything is appended, so the scripted keys never hide
        // an error.
        if (const int32_t rc = ComponentMgrImpl::SelectDocumentComponents(document, keys))
            return rc;
        for (const komKeyObj &key : alsoListed)
            EXPECT_EQ(keys.Add(key), 0);
        return 0;
    }
    std::vector<komKeyObj> alsoListed;
    // The calls of the two comparisons in the order they came. A test clears it between steps to
    // see what one check alone has asked.
    std::vector<std::string> asked;
    std::vector<proKeyObj> risky;
    int32_t riskResult = 0;
    // Element, then its new component in the master catalogue.
    std::vector<std::pair<proKeyObj, komKeyObj>> created;
    // Element, the changed master component, then the document's own component that goes with it.
    std::vector<std::tuple<proKeyObj, komKeyObj, komKeyObj>> changed;
};

class ModCompCheckHostTest : public demosession::EditorSession {
protected:
    // The order matters: the rows must be in the database before the element and the flyer are
    // loaded from it, the flyer must be open before the global points to it, and its components
    // are cached last of all on the database side.
    void SetUp() override {
        EditorSession::SetUp();
        // A failed assertion in the base class only returns from the base SetUp. Without this test
        // the lines below would go on with a session that did not start.
        if (HasFatalFailure())
            return;
        // The fruit stand on page 1 with a grid rectangle of 200 x 200 pt at (100, 100).
        Sql("UPDATE pro SET prorafkeyi = 1, prorfns = 1, propoxi = " + std::to_string(Fixed(100)) +
            ", propoyi = " + std::to_string(Fixed(100)) + ", prowidi = " + std::to_string(Fixed(200)) +
            ", proheii = " + std::to_string(Fixed(200)) + " WHERE prokeyi = " + std::to_string(kFruitStand) +
            " AND prokavkeyi = " + std::to_string(kVariant) + ";");
        // Its right edge exactly 300 pt left of the rectangle; 300.5 pt; on a page after the
        // element's; not for print; a copy text box.
        Sql(Row(kHeadline, "Pear headline", 1, 120, 120, 50, 20, 0));
        // The right edge is at -250 + 50 = -200 and the rectangle begins at 100, a gap of exactly
        // 300 pt, which the distance rule still accepts.
        Sql(Row(kCrate, "Crate picture", 2, -250, 120, 50, 50, 0));
        // Right edge at -200.5, a gap of 300.5 pt: just over the limit.
        Sql(Row(kTag, "Apple tag", 2, -250.5, 120, 50, 50, 0));
        // Inside the rectangle, so only the page number, 1 where the other rows have 0, can bring
        // a finding.
        Sql(Row(kSign, "Price sign", 2, 150, 150, 50, 50, 1));
        Sql(Row(kWeb, "Web teaser", 3, 150, 150, 50, 50, 0, 1));
        Sql(Row(kCopyBox, "Copy box", 4, 150, 150, 50, 50, 0));
        // The fruit stand with its components loaded as the flyer's open loads its elements.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(demosession::WeeklyFlyerKeys::kTemplate),
                                                           proKeyObj(kFruitStand, kVariant), nullptr, &stand, 2, 63),
                  0)
            << log.All();
        // The helper's own assertions return only from the helper; this macro makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_flyer = flyer;
        // The flyer's components cached as its open caches them.
        ZTObjArr loaded;
        ASSERT_EQ(ClientComponentMgr(factory).SelectDocumentComponents(flyer->GetDvfKey(), loaded), 0) << log.All();
        // One for each row inserted above. A row that the listing left out would otherwise show
        // only as a missing finding in some test.
        ASSERT_EQ(loaded.GetCount(), 6);
        doc = host.driver.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        components = std::make_unique<ModComp>(factory);
    }
    // The module and the element document go while the factory they came from still exists; the
    // base class ends the session last.
    void TearDown() override {
        g_flyer = nullptr;
        components.reset();
        // Null when SetUp gave up before the element document was loaded.
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }

    // Refers to the current page document. A handle made after a test has switched documents
    // belongs to the new one.
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // A frame of 50 x 50 pt. Frames are stacked in the order they are made, which the z-order test
    // relies on.
    UID Frame(double left, double top) { return host.driver.Frame(doc, layer, PMRect(left, top, left + 50, top + 50)); }
    // Ties a frame to a component. The defaults match the rows of the crate, the tag and the sign;
    // a text component needs type 1 and a copy text box type 4 to agree with its row. The
    // assertion is possible only because the helper returns void, and it ends the helper, not the
    // test.
    void Slug(UID item, int32_t component, int16_t type = 2, int16_t version = 2, int32_t element = kFruitStand) {
        KomSlug slug(component, element, kVariant, 0, type, version);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    }
    std::vector<Finding> Check(const std::vector<int32_t> &rules) {
        ZTObjArr keys, results;
        for (int32_t rule : rules)
            EXPECT_EQ(keys.Add(crmKeyObj(rule)), 0);
        // The return value must be 0 for every check made through this helper, including the one
        // in which the scripted manager reports a failed read.
        EXPECT_EQ(components->CheckDocument(Doc(), keys, results), 0);
        return Entries(results);
    }
    // Turns log keys into findings, keeping their order, so that tests can compare plain values
    // instead of log objects.
    std::vector<Finding> Entries(const ZTObjArr &keys) {
        std::vector<Finding> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            auto *found = dynamic_cast<ComponentCheckEntry *>(LogMgr(factory).FindLogEntry(*keys.GetAt(i)));
            // A function that returns a value cannot use the ASSERT macros, so a missing entry is
            // recorded as a failure and left out, and the others are still compared.
            EXPECT_NE(found, nullptr) << "entry " << i;
            if (!found)
                continue;
            // Read as the log palette and the automaton's report read every entry.
            const ::Log *entry = found;
            // Checked here for each entry of every test: whatever the module files has to carry
            // the flyer's file key and template key.
            EXPECT_EQ(entry->GetDocumentFileKey().dvfkeyi, demosession::WeeklyFlyerKeys::kDvf);
            EXPECT_EQ(entry->GetTemplateKey().vgbkeyi, demosession::WeeklyFlyerKeys::kTemplate);
            const IxUIDRef item = entry->GetPageItem();
            out.push_back({entry->kind, item.IsNull() ? UID(0) : IxUIDRefToUIDRef(item).GetUID(),
                           Narrow(entry->GetCategory()), Narrow(entry->GetObjectText()), Narrow(entry->GetMessage()),
                           entry->GetComponentKey().komkeyi, entry->GetElementKey().prokeyi});
        }
        return out;
    }
    // Loads settings without going through the database. Each inner list must hold three strings:
    // section, tag and value. An empty outer list loads no row at all, which stands for a missing
    // setting.
    void Central(const std::vector<std::vector<const char16_t *>> &entries) {
        auto *config = static_cast<ICentralConfigMgr *>(factory->GetManager(ICentralConfigMgr::kInterfaceId));
        ASSERT_NE(config, nullptr);
        ZTObjArr rows;
        for (const auto &e : entries) {
            cnfData row;
            row.cnfnamc = ZTWString(u"VESK");
            row.cnfsecc = ZTWString(e[0]);
            row.cnftagc = ZTWString(e[1]);
            row.cnfvalc = ZTWString(e[2]);
            ASSERT_EQ(rows.Add(row), 0);
        }
        EXPECT_EQ(config->LoadFromRows(rows), 0);
        // GetManager hands out a counted reference, which is given back here.
        config->Release();
    }

    StorageHost host;
    // The slots are members, so they are filled when the fixture is constructed, before SetUp
    // opens or makes any document.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    Document *flyer = nullptr;
    Document *stand = nullptr;
    std::unique_ptr<ModComp> components;
    // The page document and its layer belong together. A test that makes a new document must fetch
    // the layer again, or its frames would be put on a layer id of the old one.
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    // The error handler the module writes its log lines to: the last one made.
    testsupport::ErrorRecorder lines;
};

TEST_F(ModCompCheckHostTest, WithoutAComponentRuleNothingIsFiled) {
    // The frame belongs to no component and would be a finding if rule 201 were asked for. 199 and
    // 213 lie directly beside the range 200 to 212 that the other tests use.
    Frame(0, 0);
    EXPECT_TRUE(Check({400, 500, 213, 199}).empty());
}

TEST_F(ModCompCheckHostTest, ThePlacedAndUnplacedComponentsAreCheckedAgainstTheirElement) {
    // The places of these frames do not matter to the distance rule: the tag's frame at (60, 0) is
    // close to the grid rectangle and is reported all the same, because the position in its row
    // counts.
    const UID crate = Frame(0, 0), tag = Frame(60, 0), sign = Frame(120, 0);
    Slug(crate, kCrate);
    Slug(tag, kTag);
    Slug(sign, kSign);
    const std::string object = " (Element 'Fruit stand' )";
    // The headline has no frame and is filed first, without a page item but with its keys. The
    // findings on placed components carry the page item and leave the keys 0. The web teaser and
    // the copy box have no frame either, yet they are not reported as unplaced.
    const std::vector<Finding> expected = {
        {19, 0, "Component placement.", "Fruit stand",
         "The component (Pear headline)has not been placed (in position) yet.", kHeadline, kFruitStand},
        {1, tag, "Component", "Apple tag" + object,
         "The component lies more than 300.000000 pts outside of the grid rectangle.", 0, 0},
        {1, sign, "Component", "Price sign" + object, "The component lies outside of the page range of the element.", 0,
         0},
    };
    EXPECT_EQ(Check({202, 203, 204, 205, 207, 208}), expected);
    // The original of a placed and of an unplaced component updated since the load.
    LComponent *headline = ClientComponentMgr(factory).FindComponent(komKeyObj(kHeadline, kVariant), 0);
    LComponent *crateRow = ClientComponentMgr(factory).FindComponent(komKeyObj(kCrate, kVariant), 0);
    ASSERT_NE(headline, nullptr);
    ASSERT_NE(crateRow, nullptr);
    // Marks the cached objects themselves, so the check sees the change without any reload. The
    // rules asked for above did not include 206, the one that reads these marks.
    headline->SetOriginalChanged(1, kVariant);
    crateRow->SetOriginalChanged(1, kVariant);
    const std::string updated = "The original of the component has been updated.";
    EXPECT_EQ(Check({206}),
              (std::vector<Finding>{{1, 0, "Updated originals", "Pear headline" + object, updated, 0, 0},
                                    {1, crate, "Updated originals", "Crate picture" + object, updated, 0, 0}}));
    // Only the rules asked for.
    EXPECT_EQ(Check({208}), std::vector<Finding>{expected[2]});
}

// Rule 210 files each listed element the database still has; rule 211 runs only for the edition
// that keeps a master catalogue and files the new master components by element and the changed
// ones by the document's component; a failed read of the risky elements ends the check there.
TEST_F(ModCompCheckHostTest, RiskyElementsAndTheMasterCatalogueChangesAreFiledByElement) {
    // From here on this manager answers in place of the one SetUp used, and it starts without
    // cached components. The test keeps the pointer to script it and never deletes it.
    auto *comparisons = new ScriptedComparisons(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentMgr::kInterfaceId, comparisons), 0);
    // The headline cached again, in the manager that now answers.
    templatecaches::TemplateCaches rows(ObjectModel(), DataBaseMgr(factory).GetSessionSQLAccess());
    ZTObjArr parts;
    for (const komData &row : rows.Rows<komData>("komkeyi = " + std::to_string(kHeadline)))
        ASSERT_EQ(parts.Add(row), 0);
    ASSERT_EQ(comparisons->RegisterComponentObjects(parts), 0);
    ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kHeadline, kVariant), 0), nullptr);
    // Here stand is a key and hides the fixture's document of the same name. The second key names
    // an element that cannot be found.
    const proKeyObj stand(kFruitStand, kVariant), gone(18909999, kVariant);
    comparisons->risky = {stand, gone};
    comparisons->created = {{stand, komKeyObj(5001, 7)}, {gone, komKeyObj(5002, 7)}};
    // Four changes are scripted and two findings are expected from them. The new component of the
    // missing element is dropped, and so is the changed one whose own component, 18909998, is not
    // known.
    comparisons->changed = {{stand, komKeyObj(6001, 7), komKeyObj(kHeadline, kVariant)},
                            {stand, komKeyObj(6002, 7), komKeyObj(18909998, kVariant)}};
    const Finding risk{2, 0, "Component", "Fruit stand",
                       "Warning: This element may result in problems with the transfer of the component z-order "
                       "between the different variants.",
                       0, kFruitStand};
    // Another edition: the master catalogue is not asked for.
    EXPECT_EQ(Check({210, 211}), std::vector<Finding>{risk});
    // A single call: rule 211 was in the list but did not reach the master comparison.
    EXPECT_EQ(comparisons->asked, (std::vector<std::string>{"risks of 18900400"}));

    Sql("UPDATE cnf SET cnfvalc = 'Brastow' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    // Makes sure the switch of edition took effect; otherwise rule 211 would find nothing for the
    // same reason as before.
    ASSERT_TRUE(CentralConfig(factory).IsCustomer(5));
    comparisons->asked.clear();
    // The check is called directly instead of through the helper because the result keys are
    // needed again below to look at the entries' two values.
    ZTObjArr keys, results;
    ASSERT_EQ(keys.Add(crmKeyObj(211)), 0);
    EXPECT_EQ(components->CheckDocument(Doc(), keys, results), 0);
    EXPECT_EQ(Entries(results),
              (std::vector<Finding>{
                  {28, 0, "Component", "- (Element 'Fruit stand')",
                   "A new component has been created in the master catalog by the PIM import.", 0, kFruitStand},
                  {29, 0, "Component", "Pear headline (Element 'Fruit stand' )",
                   "The component in the master catalog has been modified by the PIM import.", kHeadline,
                   kFruitStand}}));
    ASSERT_EQ(results.GetCount(), 2);
    // The two values hold the key and the variant of the master component, 5001 and 7 for the
    // first entry. A missing entry gives (0, 0), which matches no expectation.
    const auto master = [&](int32_t i) {
        const auto *entry = dynamic_cast<ComponentCheckEntry *>(LogMgr(factory).FindLogEntry(*results.GetAt(i)));
        return entry ? std::make_pair(entry->value1, entry->value2) : std::make_pair(0, 0);
    };
    EXPECT_EQ(master(0), std::make_pair(5001, 7));
    EXPECT_EQ(master(1), std::make_pair(6001, 7));
    ASSERT_EQ(comparisons->asked.size(), 1u);
    // Only the beginning is compared, as the catalogue key and the number of elements come from
    // the demo data.
    EXPECT_EQ(comparisons->asked[0].rfind("changes in ", 0), 0u) << comparisons->asked[0];

    // The risky elements cannot be read: nothing filed, and the master catalogue is not asked.
    comparisons->asked.clear();
    // The edition still keeps a master catalogue at this point, so it is the failed read, not the
    // edition, that stops rule 211. The scripted manager still fills in its two risky elements,
    // and neither may be filed.
    comparisons->riskResult = 0xE0051;
    EXPECT_TRUE(Check({210, 211}).empty());
    EXPECT_EQ(comparisons->asked, (std::vector<std::string>{"risks of 18900400"}));
}

TEST_F(ModCompCheckHostTest, InterleavedItemsOfAComponentAreReportedOnceAndItemsOfNoComponentEach) {
    // Stacking A, A, B, A: A is intertwined, B is not; the loose frame belongs to no component.
    const UID a1 = Frame(0, 0), a2 = Frame(0, 60), b = Frame(60, 0), a3 = Frame(0, 120), loose = Frame(200, 0);
    Slug(a1, kCrate);
    Slug(a2, kCrate);
    Slug(b, kSign);
    Slug(a3, kCrate);
    // C, a correction, C: C stays one block; the correction alone is no loose item.
    const UID c1 = Frame(260, 0), correction = Frame(260, 60), c2 = Frame(260, 120);
    Slug(c1, kTag);
    Slug(c2, kTag);
    KorSlug proof(1, 55, 0, 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(correction), proof), 0);
    const std::vector<Finding> found = Check({201, 212});
    // The loose frame comes first although it is stacked above the crate's frames. The crate gets
    // one entry for its three frames, filed at the first of them.
    const std::vector<Finding> expected = {
        {1, loose, "All objects are components", "-", "The object is not a component", 0, 0},
        {19, a1, "Component", "Crate picture (Element 'Fruit stand' )",
         "The boxes of the component are intertwined with other boxes, inconsistent z-order.", kCrate, kFruitStand},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(ModCompCheckHostTest, AComponentEventIsLoggedUnlessTheSwitchSaysNo) {
    LComponent *sign = ClientComponentMgr(factory).FindComponent(komKeyObj(kSign, kVariant), 0);
    ASSERT_NE(sign, nullptr);
    struct Case {
        const char16_t *value;
        bool logged;
    };
    // The values beginning with n, N or 0 switch the entry off; the others, and a missing setting,
    // leave it on.
    const Case cases[] = {{u"NEIN", false}, {u"No", false}, {u"0", false}, {u"n", false},
                          {u"ja", true},    {u"yes", true}, {u"s", true},  {nullptr, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? Narrow(ZTWString(c.value)) : std::string("missing"));
        if (c.value)
            Central({{u"DocumentCheck", u"ShowWhenOpenOrSave", c.value}});
        else
            Central({});
        // Starts with a value other than 0, so that a 0 afterwards shows that the call itself has
        // reset the key.
        LongKeyObj key(99);
        ASSERT_EQ(components->LogComponentEvent(Doc(), *sign, 0x10B0019, key), 0);
        if (!c.logged) {
            EXPECT_EQ(key.keyi, 0);
            continue;
        }
        ASSERT_NE(key.keyi, 0);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(key), 0);
        const std::vector<Finding> entries = Entries(keys);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, 19);
        EXPECT_EQ(entries[0].category, "Layout object");
        EXPECT_EQ(entries[0].object, "Price sign (Element 'Fruit stand' )");
        EXPECT_EQ(entries[0].component, kSign);
        EXPECT_EQ(entries[0].element, kFruitStand);
    }
}

TEST_F(ModCompCheckHostTest, AComponentEventIsFiledUnderItsComponentType) {
    // The application's own texts: the entry's message is the component update's text.
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    // The four components have the types 1, 2, 3 and 4 in their rows, one for each category.
    const std::pair<int32_t, const char *> cases[] = {{kHeadline, "Text component"},
                                                      {kCrate, "Layout object"},
                                                      {kWeb, "Asset component"},
                                                      {kCopyBox, "Copy text box"}};
    for (const auto &[key, category] : cases) {
        LComponent *component = ClientComponentMgr(factory).FindComponent(komKeyObj(key, kVariant), 0);
        ASSERT_NE(component, nullptr) << key;
        LongKeyObj added;
        ASSERT_EQ(components->LogComponentEvent(Doc(), *component, 0x10B0018, added), 0);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(added), 0);
        const std::vector<Finding> entries = Entries(keys);
        ASSERT_EQ(entries.size(), 1u) << key;
        EXPECT_EQ(entries[0].category, category);
        EXPECT_EQ(entries[0].message, "The component has been inserted.");
        EXPECT_EQ(entries[0].component, key);
    }
    // The form without a key writes the same entry.
    LComponent *sign = ClientComponentMgr(factory).FindComponent(komKeyObj(kSign, kVariant), 0);
    ASSERT_NE(sign, nullptr);
    // This form hands back no key, so the new entry can be shown only by the size of the log
    // before and after.
    ZTObjArr before;
    ASSERT_EQ(LogMgr(factory).SelectLogEntries(EveryEntry(), before), 0);
    EXPECT_EQ(components->LogComponentEvent(Doc(), *sign, 0x10B001A), 0);
    ZTObjArr after;
    ASSERT_EQ(LogMgr(factory).SelectLogEntries(EveryEntry(), after), 0);
    EXPECT_EQ(after.GetCount(), before.GetCount() + 1);
    // A document without a variant file writes nothing.
    g_flyer = stand;
    LongKeyObj none(5);
    EXPECT_EQ(components->LogComponentEvent(Doc(), *sign, 0x10B001A, none), 0);
    EXPECT_EQ(none.keyi, 0);
    ZTObjArr last;
    ASSERT_EQ(LogMgr(factory).SelectLogEntries(EveryEntry(), last), 0);
    EXPECT_EQ(last.GetCount(), after.GetCount());
}

TEST_F(ModCompCheckHostTest, ThePredecessorInformationIsOnlyForAYesOrAOne) {
    // The default is the reverse of the event switch: there an unknown word counts as yes, here
    // "true" counts as no.
    const std::pair<const char16_t *, int32_t> cases[] = {{u"Yes", 1}, {u"1", 1}, {u"true", 0}, {u"N", 0}};
    for (const auto &[value, on] : cases) {
        Central({{u"Components", u"PredecessorInfo", value}});
        EXPECT_EQ(components->IsPredecessorInfoOn(), on) << Narrow(ZTWString(value));
    }
}

TEST_F(ModCompCheckHostTest, ARecoveredDocumentKeepsItsComponentsOnlyWhenNoneIsOlderThanItsRow) {
    struct Case {
        // The name also serves as the name of the case's page document.
        const char *name;
        // The version written into the slug; -1 writes no slug, so the document has no placed
        // component.
        int16_t version;
        bool preserved;
    };
    // The rows carry version 2.
    const Case cases[] = {{"without placed components", -1, true},
                          {"placed with the row's version", 2, true},
                          {"placed with a newer version", 3, true},
                          {"placed with an older version", 1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that the slug of the case before is not judged again.
        doc = host.driver.NewDocument(c.name);
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        if (c.version >= 0)
            Slug(Frame(0, 0), kCrate, 2, c.version);
        // The flyer and the recorder are shared by all cases. Without these two resets a mark or a
        // line left by an earlier case could pass for the result of this one.
        flyer->SetMarked(8, 0);
        lines.ClearLines();
        EXPECT_EQ(components->HandleRecoveredDocument(Doc(), *flyer), 0);
        EXPECT_EQ(flyer->IsMarked(8), c.preserved ? 1 : 0);
        EXPECT_NE(lines.All().find(c.preserved ? "Recovered document: Preserve components in document"
                                               : "Recovered document: Perform regular component update"),
                  std::string::npos)
            << lines.All();
    }
}

TEST_F(ModCompCheckHostTest, EveryOverflowingFrameIsReportedAtItsTopLevelItem) {
    // 400 characters cannot fit into a frame of 60 x 20 pt, whereas the four letters below have
    // 300 x 220 pt to themselves.
    const std::u16string longText(400, u'x');
    const UID headline = host.driver.TextFrame(doc, layer, PMRect(0, 0, 60, 20));
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, headline), longText));
    Slug(headline, kHeadline, 1);
    const UID first = host.driver.TextFrame(doc, layer, PMRect(100, 0, 160, 20));
    const UID second = host.driver.TextFrame(doc, layer, PMRect(100, 40, 160, 60));
    const UID fitting = host.driver.TextFrame(doc, layer, PMRect(100, 80, 400, 300));
    for (UID frame : {first, second})
        ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), longText));
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, fitting), u"Fits"));
    // All three frames get the group as their top-level item. The two that overflow give two equal
    // findings with the group's uid, and the fitting one adds none.
    const UID group = host.driver.Group(doc, {first, second, fitting});
    const std::string message = "A box with text overflow was detected.";
    const std::vector<Finding> expected = {
        {1, headline, "Text component", "Pear headline (Element 'Fruit stand' )", message, kHeadline, kFruitStand},
        {1, group, "Text", "-", message, 0, 0},
        {1, group, "Text", "-", message, 0, 0},
    };
    EXPECT_EQ(Check({200}), expected);
}

TEST_F(ModCompCheckHostTest, ACopyTextBoxIsReportedForTextNoComponentMarkCovers) {
    struct Case {
        const char *name;
        std::u16string text;
        std::vector<std::pair<int32_t, int32_t>> marks;
        bool reported;
    };
    // The text has 12 characters, 0 to 11. Marks {0, 7} and {7, 5} cover 0 to 6 and 7 to 11, so
    // nothing is left over. With {0, 6} the space at 6 stays uncovered, and with {1, 11} the first
    // letter does; one such character is enough for a report.
    const Case cases[] = {
        {"empty", u"", {}, false},
        {"covered by two adjacent marks", u"Apples Pears", {{0, 7}, {7, 5}}, false},
        {"a character between two marks", u"Apples Pears", {{0, 6}, {7, 5}}, true},
        {"text after the last mark", u"Apples Pears", {{0, 6}}, true},
        {"text before the first mark", u"Apples Pears", {{1, 11}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc = host.driver.NewDocument(c.name);
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        const UID box = host.driver.TextFrame(doc, layer, PMRect(120, 120, 400, 300));
        const UID story = host.driver.StoryOf(doc, box);
        // The text must be in the story before the marks are set, because their start and length
        // refer to its characters.
        ASSERT_TRUE(host.driver.SetStoryText(doc, story, c.text));
        Slug(box, kCopyBox, 4);
        for (const auto &[start, length] : c.marks) {
            // The key depends on the start, so two marks of one case belong to different
            // components, 18907100 and 18907107 in the covered case.
            KomMark mark(18907100 + start, kFruitStand, kVariant, 1);
            ASSERT_EQ(IxMarkTextUtils::CreateMark(H(story), start, length, mark), 0);
        }
        const std::vector<Finding> found = Check({209});
        if (!c.reported) {
            EXPECT_TRUE(found.empty()) << found.size();
            continue;
        }
        const std::vector<Finding> expected = {{1, box, "Component", "Copy box (Element 'Fruit stand' )",
                                                "The copy text box contains text which is not a copy text component.",
                                                0, 0}};
        EXPECT_EQ(found, expected);
    }
}

// A copy text box whose element was deleted in the session is still judged by its text, named by
// its own name; the rules that measure it against its element pass it by.
TEST_F(ModCompCheckHostTest, ACopyTextBoxWithoutItsElementIsReportedByItsNameAlone) {
    constexpr int32_t kLooseBox = 18907007, kGoneElement = 18901001;
    // Outside the grid rectangle and past the element's pages, were the element there.
    Sql(Row(kLooseBox, "Loose box", 4, -250.5, 120, 50, 50, 5));
    // The row helper writes the fruit stand as the element of every component, so the box is moved
    // to the other element afterwards.
    Sql("UPDATE kom SET komprokeyi = " + std::to_string(kGoneElement) +
        " WHERE komkeyi = " + std::to_string(kLooseBox));
    // The apple crate held as the flyer's open holds its elements.
    {
        proData crate;
        ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(kGoneElement, kVariant), crate), 0) << log.All();
        auto *held = factory->GetManager(IElementMgr::kInterfaceId);
        auto *elements = dynamic_cast<ElementMgrImpl *>(held);
        ASSERT_NE(elements, nullptr);
        EXPECT_EQ(elements->RegisterElement(crate), 0);
        held->Release();
    }
    auto *listing = new ScriptedComparisons(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentMgr::kInterfaceId, listing), 0);
    templatecaches::TemplateCaches rows(ObjectModel(), DataBaseMgr(factory).GetSessionSQLAccess());
    ZTObjArr parts;
    for (const komData &row :
         rows.Rows<komData>("komkeyi IN (" + std::to_string(kCopyBox) + ", " + std::to_string(kLooseBox) + ")"))
        ASSERT_EQ(parts.Add(row), 0);
    // Both boxes must have been read, since the replaced manager knows only the components
    // registered with it here.
    ASSERT_EQ(parts.GetCount(), 2);
    ASSERT_EQ(listing->RegisterComponentObjects(parts), 0);
    // The apple crate deleted after its box was cached; the listing still names the box.
    ASSERT_EQ(ClientElementMgr(factory).DeleteElement(proKeyObj(kGoneElement, kVariant), 1), 0);
    ASSERT_EQ(ClientElementMgr(factory).FindElement(proKeyObj(kGoneElement, kVariant), 0), nullptr);
    listing->alsoListed = {komKeyObj(kLooseBox, kVariant)};

    // Places a copy text box with text and no mark, so that all of its text counts as uncovered
    // and rule 209 has to report it.
    const auto box = [&](double left, int32_t component, int32_t element) {
        const UID frame = host.driver.TextFrame(doc, layer, PMRect(left, 120, left + 200, 300));
        EXPECT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), u"Apples Pears"));
        Slug(frame, component, 4, 2, element);
        return frame;
    };
    const UID own = box(120, kCopyBox, kFruitStand), loose = box(340, kLooseBox, kGoneElement);
    const std::string message = "The copy text box contains text which is not a copy text component.";
    // The first box lies inside the rectangle and on the element's page, so only its text is
    // reported. The second would break the distance and the page rule too, but it has no element
    // to be measured against, and its object text lacks the part in brackets.
    EXPECT_EQ(Check({207, 208, 209}),
              (std::vector<Finding>{{1, own, "Component", "Copy box (Element 'Fruit stand' )", message, 0, 0},
                                    {1, loose, "Component", "Loose box", message, 0, 0}}));
}

} // namespace mod_comp_check_host_test
