// The component update on the object model of the demo documents: a copy of the demo database
// behind the session, the components module as a double that reports the placed components the
// test says and records every removal, and no host command path, so that every placing fails.
#include "app/core/AppErrHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjHashTable.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace update_comps_model_test {

// The north variant's file 600 of the cover (document 1000); component 3003 is local to it.
constexpr int32_t kFile = 600, kNorth = 101, kComponent = 3003, kDocumentKey = 1000, kUnknown = 990001;

class RecordingErrors : public AppErrHand {
public:
    RecordingErrors() : AppErrHand(nullptr) {}
    int32_t WriteLogA(const ZTString &text) override {
        lines.emplace_back(text.GetText());
        return 0;
    }
    std::vector<std::string> lines;
};

class TracingApp : public VeskLayoutAppImpl {
public:
    explicit TracingApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    AppErrHand *GetErrorHandler() override { return &errors; }
    int32_t GetComponentPlacementTrace() override { return 1; }
    RecordingErrors errors;

private:
    DataModelFactory *m_factory;
};

struct Removal {
    int32_t component, componentVariant, placed, placedVariant, placementFlags, copyTextFlag;
    bool operator==(const Removal &) const = default;
};

// The components module: the placed components the test lists, every removal recorded.
class UpdatingComp : public IxModule, public testsupport::CompModuleDouble {
public:
    UpdatingComp() : IxModule(1004) {}
    int32_t CollectDocComponentsInRange(const IxUIDRef &, int32_t, int32_t, ZTObjHashTable &table) override {
        for (const DocComponent &entry : placed)
            if (const int32_t rc = table.Add(entry.ComponentKey, new DocComponent(entry)))
                return rc;
        return scanResult;
    }
    int32_t RemoveComponentFromDoc(const IxUIDRef &, Document &, const komKeyObj &component, const komKeyObj &at,
                                   int32_t, int32_t flags, int32_t copyText) override {
        removals.push_back({component.komkeyi, component.komkavkeyi, at.komkeyi, at.komkavkeyi, flags, copyText});
        return removeResult;
    }
    // The components whose marked text the document shows.
    int32_t FindDocTextComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out) override {
        for (const komKeyObj &key : marked)
            if (key.komkeyi == component.komkeyi && key.komkavkeyi == component.komkavkeyi) {
                out = DocComponent(IxUIDRef(1, 1), component, 1);
                return 1;
            }
        return 0;
    }
    // The placing reads its new placement back.
    // A failed removal leaves the listed components standing.
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out, int32_t) override {
        if (removeResult != 0)
            for (const DocComponent &entry : placed)
                if (entry.ComponentKey.komkeyi == component.komkeyi &&
                    entry.ComponentKey.komkavkeyi == component.komkavkeyi) {
                    out = entry;
                    return 1;
                }
        readBack.emplace_back(component.komkeyi, component.komkavkeyi);
        return 0;
    }
    // One placed component with its version and the top stacking position of its items on the
    // spread (host item) given.
    void Place(int32_t component, int32_t variant, uint16_t version, int32_t top = 0, int64_t spread = 1) {
        DocComponent entry(IxUIDRef(1, spread), komKeyObj(component, variant), version);
        entry.TopPosition = top;
        placed.push_back(entry);
    }
    std::vector<DocComponent> placed;
    std::vector<komKeyObj> marked;
    std::vector<Removal> removals;
    std::vector<std::pair<int32_t, int32_t>> readBack;
    int32_t scanResult = 0;
    // What the components module answers a removal: without its command makers no command
    // can be made.
    int32_t removeResult = 0;
};

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

struct Options {
    int32_t unplaceOnly = 0;
    // The cover's variant does not match its template: without this nothing is examined.
    int32_t anyVariant = 1;
    int32_t force = 0;
};

class UpdateCompsModelTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        app = std::make_unique<TracingApp>(factory);
        g_modules = &modules;
        g_messages = &messages;
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
    }
    void TearDown() override {
        cover.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        DocumentModel::TearDown();
    }
    LComponent &North() { return *doubles->components->FindComponent(komKeyObj(kComponent, kNorth), 1); }
    void PlaceNorth() { ASSERT_EQ(cover->SetComponentPlaced(North().GetKey(), kavKeyObj(kNorth), 1, 0, 0, -1), 0); }
    int32_t HeldByFile() {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)))
            ->HasComponentMark(komKeyObj(kComponent, kNorth));
    }
    int32_t Update(std::vector<komKeyObj> keys, Options options = {}) {
        CmdUpdateComps update(app.get());
        update.SetDocument(cover.get());
        ZTObjArr given;
        for (const komKeyObj &key : keys)
            EXPECT_EQ(given.Add(key), 0);
        update.SetUnplaceOnly(options.unplaceOnly);
        update.SetAnyVariant(options.anyVariant);
        update.SetForce(options.force);
        return update.UpdateComps(IxUIDRef(1, 1), given);
    }
    bool Traced(const std::string &line) const {
        const auto &lines = app->errors.lines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string Trace() const {
        std::string all;
        for (const std::string &line : app->errors.lines)
            all += line + "\n";
        return all;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    IxMsgEventManager messages;
    std::unique_ptr<TracingApp> app;
    std::unique_ptr<Document> cover;
};

TEST_F(UpdateCompsModelTest, APlacedComponentTheDatabaseNoLongerHasIsTakenOut) {
    UpdatingComp module;
    module.Place(kUnknown, kNorth, 1);
    EXPECT_EQ(Update({}), 0);
    EXPECT_EQ(module.removals, (std::vector<Removal>{{kUnknown, kNorth, kUnknown, kNorth, 0, 0}})) << Trace();
    EXPECT_TRUE(Traced("Unplace component: komkeyi=990001, komkavkeyi=101")) << Trace();
}

TEST_F(UpdateCompsModelTest, AnUnchangedComponentStaysAndIsNotPlacedAgain) {
    PlaceNorth();
    UpdatingComp module;
    module.Place(kComponent, kNorth, static_cast<uint16_t>(North().GetData().komvnrs));
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}), 0) << Trace();
    EXPECT_TRUE(module.removals.empty()) << Trace();
    EXPECT_TRUE(module.readBack.empty()) << "found unchanged: not placed again";
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);
}

TEST_F(UpdateCompsModelTest, AComponentWithANewVersionIsTakenOutForUpdate) {
    PlaceNorth();
    UpdatingComp module;
    module.Place(kComponent, kNorth, static_cast<uint16_t>(North().GetData().komvnrs - 1));
    // The cover's variant does not match its template, so nothing is placed again.
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}), 0) << Trace();
    EXPECT_EQ(module.removals, (std::vector<Removal>{{kComponent, kNorth, kComponent, kNorth, 1, 1}})) << Trace();
    EXPECT_TRUE(Traced("Unplace component for update: komkeyi=3003, komkavkeyi=101")) << Trace();
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey) << "kept for this document, to be placed again";
}

TEST_F(UpdateCompsModelTest, AComponentTheLayoutServiceMovedIsTakenOutForUpdateAtItsOwnVersion) {
    // The layout service answers a moved row without a new version; only its mark tells.
    PlaceNorth();
    UpdatingComp module;
    module.Place(kComponent, kNorth, static_cast<uint16_t>(North().GetData().komvnrs));
    North().SetTransientValue(1);
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}), 0) << Trace();
    EXPECT_EQ(module.removals, (std::vector<Removal>{{kComponent, kNorth, kComponent, kNorth, 1, 1}})) << Trace();
    EXPECT_EQ(HeldByFile(), 0);
}

TEST_F(UpdateCompsModelTest, ForcedEveryListedComponentIsChangedAndAFailedPlacingIsRecordedNotPlaced) {
    PlaceNorth();
    UpdatingComp module;
    module.Place(kComponent, kNorth, static_cast<uint16_t>(North().GetData().komvnrs));
    Options options;
    options.force = 1;
    // Without a host command path the placing fails; the question answers "go on", so the run
    // ends well, with the component recorded as not placed.
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}, options), 0) << Trace();
    EXPECT_EQ(module.removals, (std::vector<Removal>{{kComponent, kNorth, kComponent, kNorth, 1, 1}})) << Trace();
    EXPECT_TRUE(module.readBack.empty()) << "nothing placed to read back";
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
    EXPECT_EQ(North().GetPlacementState(), 2);
}

// A listed component no page item carries is placed, and recorded as not placed when that fails;
// one whose marked text the document shows is placed already and keeps its placement.
TEST_F(UpdateCompsModelTest, AComponentShownAsMarkedTextIsNeitherPlacedAgainNorRecordedNotPlaced) {
    const struct {
        bool marked;
        int32_t held;
        int16_t state;
    } cases[] = {{true, 1, 1}, {false, 0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marked);
        PlaceNorth();
        ASSERT_EQ(North().GetPlacementState(), 1);
        UpdatingComp module;
        if (c.marked)
            module.marked.push_back(komKeyObj(kComponent, kNorth));
        Options options;
        options.force = 1;
        EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}, options), 0) << Trace();
        EXPECT_TRUE(module.removals.empty()) << Trace();
        EXPECT_EQ(HeldByFile(), c.held);
        EXPECT_EQ(North().GetPlacementState(), c.state);
    }
}

TEST_F(UpdateCompsModelTest, WhenTheVariantDoesNotMatchItsTemplatePlacedComponentsAreLeftAlone) {
    PlaceNorth();
    UpdatingComp module;
    module.Place(kComponent, kNorth, static_cast<uint16_t>(North().GetData().komvnrs - 1));
    Options options;
    options.anyVariant = 0;
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}, options), 0);
    EXPECT_TRUE(module.removals.empty()) << Trace();
    EXPECT_EQ(HeldByFile(), 1);
}

TEST_F(UpdateCompsModelTest, OnlyUnplacingTakesOutWhatMustGoAndLeavesTheRestAlone) {
    PlaceNorth();
    UpdatingComp module;
    module.Place(kComponent, kNorth, static_cast<uint16_t>(North().GetData().komvnrs - 1));
    module.Place(kUnknown, kNorth, 1);
    Options options;
    options.unplaceOnly = 1;
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}, options), 0);
    EXPECT_EQ(module.removals, (std::vector<Removal>{{kUnknown, kNorth, kUnknown, kNorth, 0, 0}})) << Trace();
    EXPECT_EQ(HeldByFile(), 1);
}

TEST_F(UpdateCompsModelTest, ASecondPlacedCopyIsTakenOutAsDuplicate) {
    PlaceNorth();
    UpdatingComp module;
    const auto version = static_cast<uint16_t>(North().GetData().komvnrs);
    module.Place(kComponent, 0, version);
    module.Place(kComponent, kNorth, version);
    EXPECT_EQ(Update({komKeyObj(kComponent, kNorth)}), 0) << Trace();
    const bool first = Traced("Duplicate component: komkeyi=3003, komkavkeyi=101, unplace");
    const bool second = Traced("Duplicate component: komkeyi=3003, komkavkeyi=0, unplace");
    EXPECT_NE(first, second) << "exactly one of the two copies is the duplicate\n" << Trace();
    ASSERT_EQ(module.removals.size(), 1u) << Trace();
    EXPECT_EQ(module.removals[0].copyTextFlag, 1) << "taken out for update";
}

// A removal that fails, for a component taken out for update or one the database no longer has:
// the question answers "go on", which clears the error, and the walk goes on; the component still
// stands, so it keeps its recorded placement and is not placed a second time beside itself.
TEST_F(UpdateCompsModelTest, AFailedRemovalLeavesTheComponentStandingAloneAndGoOnClearsTheError) {
    const struct {
        const char *name;
        int32_t component;
        int32_t versionBack;
        Removal removal;
    } cases[] = {
        {"changed", kComponent, 1, {kComponent, kNorth, kComponent, kNorth, 1, 1}},
        {"vanished", kUnknown, 0, {kUnknown, kNorth, kUnknown, kNorth, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlaceNorth();
        UpdatingComp module;
        module.removeResult = 0x70019;
        module.Place(c.component, kNorth, static_cast<uint16_t>(North().GetData().komvnrs - c.versionBack));
        // Forced, the placing runs whatever the variant.
        Options options;
        options.force = 1;
        const std::vector<komKeyObj> given =
            c.component == kComponent ? std::vector<komKeyObj>{komKeyObj(kComponent, kNorth)} : std::vector<komKeyObj>{};
        EXPECT_EQ(Update(given, options), 0) << Trace();
        EXPECT_EQ(module.removals, (std::vector<Removal>{c.removal})) << Trace();
        if (c.component == kComponent) {
            EXPECT_EQ(HeldByFile(), 1) << "still placed, not recorded as taken out";
            EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);
            EXPECT_EQ(North().GetPlacementState(), 1) << "not placed again beside the standing copy";
        }
        app->errors.lines.clear();
    }
}

TEST_F(UpdateCompsModelTest, AFailedScanEndsTheRunBeforeAnythingIsChanged) {
    PlaceNorth();
    UpdatingComp module;
    module.Place(kUnknown, kNorth, 1);
    module.scanResult = 0x70019;
    EXPECT_EQ(Update({}), 0x70019);
    EXPECT_TRUE(module.removals.empty());
}

TEST_F(UpdateCompsModelTest, WithoutDocumentNothingIsDone) {
    UpdatingComp module;
    module.Place(kUnknown, kNorth, 1);
    CmdUpdateComps update(app.get());
    EXPECT_EQ(update.UpdateComps(IxUIDRef(1, 1), ZTObjArr()), 0);
    EXPECT_TRUE(module.removals.empty());
}

} // namespace update_comps_model_test
