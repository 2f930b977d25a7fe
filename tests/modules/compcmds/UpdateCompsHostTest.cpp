// The component update on a host document with the components module behind it, its removal
// command missing: a placement that cannot be taken out stays the only one.
#include "app/core/AppErrHand.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/DocVarFile.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "host/values/records/KomSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace update_comps_host_test {

using placedcomponenthost::kComponent;
using placedcomponenthost::kFile;
using placedcomponenthost::kNorth;

CompCommandMakers WithoutRemoval() {
    CompCommandMakers makers = ComponentCommandMakers();
    makers.deleteCompFromDoc = nullptr;
    return makers;
}

class UpdateCompsHostTest : public placedcomponenthost::PlacedComponentHost {
protected:
    int32_t HeldByFile() {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)))
            ->HasComponentMark(komKeyObj(kComponent, kNorth));
    }
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, WithoutRemoval};
};

// The placed component has a new layout: the update must take the old placement out before it
// places the new one. The removal cannot be made, the question is answered "go on": that
// clears the error, and the old placement stands alone, still recorded as placed.
TEST_F(UpdateCompsHostTest, AnUpdateThatCannotTakeTheOldPlacementOutLeavesItAloneAndGoesOn) {
    const IxUIDRef placed = Place(0);
    ASSERT_FALSE(placed.IsNull());
    ASSERT_EQ(cover->SetComponentPlaced(North().GetKey(), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    North().SetTransientValue(1);

    CmdUpdateComps update(app.get());
    update.SetDocument(cover.get());
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kComponent, kNorth)), 0);
    ASSERT_EQ(update.SetComponents(keys), 0);
    // Every listed component counts as changed and is placed whatever the variant.
    update.SetForce(1);
    update.SetAnyVariant(1);
    update.SetTarget(Target());
    EXPECT_EQ(update.Do(), 0);

    DocComponent found;
    ASSERT_EQ(components.FindDocComponent(Target(), komKeyObj(kComponent, kNorth), found, 0), 1);
    ASSERT_EQ(found.PageItems.GetCount(), 1) << "no second placement beside the old one";
    EXPECT_TRUE(*found.PageItems.GetAt(0) == placed);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetPlacementState(), 1);
}

// With its removal command the same update takes the old placement out (this host lays out no
// stored layout again, so nothing takes its place).
TEST_F(UpdateCompsHostTest, WithTheRemovalCommandTheUpdateTakesTheOldPlacementOut) {
    testsupport::ScopedSlot<CompCommandMakers> all{CompCommandMakersSlot, ComponentCommandMakers};
    const IxUIDRef placed = Place(0);
    ASSERT_FALSE(placed.IsNull());
    ASSERT_EQ(cover->SetComponentPlaced(North().GetKey(), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    North().SetTransientValue(1);

    CmdUpdateComps update(app.get());
    update.SetDocument(cover.get());
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kComponent, kNorth)), 0);
    ASSERT_EQ(update.SetComponents(keys), 0);
    update.SetForce(1);
    update.SetAnyVariant(1);
    update.SetTarget(Target());
    ZTDiscard(update.Do(), "the placing that follows fails in this host; the removal is what is looked at");

    DocComponent found;
    EXPECT_EQ(components.FindDocComponent(Target(), komKeyObj(kComponent, kNorth), found, 0), 0);
}

// The application with the component-placement trace on; the lines written are kept.
class TracingErrors : public AppErrHand {
public:
    TracingErrors() : AppErrHand(nullptr) {}
    int32_t WriteLogA(const ZTString &text) override {
        lines.emplace_back(text.GetText());
        return 0;
    }
    std::vector<std::string> lines;
};
class TracingApp : public placedcomponenthost::PlacedApp {
public:
    using PlacedApp::PlacedApp;
    AppErrHand *GetErrorHandler() override { return &errors; }
    int32_t GetComponentPlacementTrace() override { return 1; }
    TracingErrors errors;
};

// A kept component whose two frames on its spread have a foreign frame between them in the
// stacking is named in the trace; with its frames next to each other it is not.
TEST_F(UpdateCompsHostTest, TheTraceNamesAKeptComponentWhoseFramesLieApartInTheStacking) {
    auto tracing = std::make_unique<TracingApp>(factory);
    TracingErrors &errors = tracing->errors;
    app = std::move(tracing);
    const IxUIDRef placed = Place(0);
    ASSERT_FALSE(placed.IsNull());
    ASSERT_EQ(cover->SetComponentPlaced(North().GetKey(), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(placed, slug), 1);
    const UID layer = marks.host.driver.LayerOf(db);
    const auto update = [&] {
        errors.lines.clear();
        CmdUpdateComps command(app.get());
        command.SetDocument(cover.get());
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(komKeyObj(kComponent, kNorth)), 0);
        EXPECT_EQ(command.SetComponents(keys), 0);
        command.SetAnyVariant(1);
        command.SetTarget(Target());
        EXPECT_EQ(command.Do(), 0) << log.All();
    };
    const auto gaps = [&] {
        int count = 0;
        for (const std::string &line : errors.lines)
            count += line == "Component z-Order with gaps: komkeyi=" + std::to_string(kComponent) +
                                 ", komkavkeyi=" + std::to_string(kNorth)
                         ? 1
                         : 0;
        return count;
    };
    // A second frame of the component right above the first.
    const UID second =
        marks.host.driver.Frame(db, layer, PMRect(origin.x + 100, origin.y + 60, origin.x + 130, origin.y + 90));
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(UIDRefToIxUIDRef(UIDRef(db, second)), slug), 0);
    update();
    EXPECT_EQ(gaps(), 0);
    // A foreign frame, then a third frame of the component above it.
    ASSERT_NE(marks.host.driver.Frame(db, layer, PMRect(origin.x + 200, origin.y + 60, origin.x + 230, origin.y + 90)),
              kInvalidUID);
    const UID third =
        marks.host.driver.Frame(db, layer, PMRect(origin.x + 300, origin.y + 60, origin.x + 330, origin.y + 90));
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(UIDRefToIxUIDRef(UIDRef(db, third)), slug), 0);
    update();
    EXPECT_EQ(gaps(), 1) << (errors.lines.empty() ? std::string() : errors.lines.front());
}

// Two kept components on one spread whose stacking goes against their stored order: the one
// in a group of its own hangs under another parent than the other, and is still weighed against
// it, so that the one lying too high is taken out to be placed again.
TEST_F(UpdateCompsHostTest, TheStackingRepairWeighsComponentsOfOneSpreadUnderDifferentParents) {
    testsupport::ScopedSlot<CompCommandMakers> all{CompCommandMakersSlot, ComponentCommandMakers};
    auto tracing = std::make_unique<TracingApp>(factory);
    TracingErrors &errors = tracing->errors;
    app = std::move(tracing);
    // A second component of the element, placed in the document too.
    komData row = North().GetData();
    row.komkeyi = kComponent + 900;
    row.komdokkeyi = cover->GetDokKeyValue();
    row.komplas = 1;
    auto *second = new LComponent(model, row);
    doubles->components->components.emplace(std::make_pair(row.komkeyi, kNorth), second);
    for (const int32_t k : {kComponent, row.komkeyi})
        ASSERT_EQ(cover->SetComponentPlaced(komKeyObj(k, kNorth), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    // The element stands on the cover's pages: its components make the stored order.
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(placedcomponenthost::kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    element->SetPageRange(1, 1);
    // The second goes down first, grouped with a frame of its own; the first on top of it.
    const IxUIDRef bottom = Place(second->GetKey(), 0);
    ASSERT_FALSE(bottom.IsNull());
    const UID foreign = marks.host.driver.Frame(db, marks.host.driver.LayerOf(db),
                                                PMRect(origin.x, origin.y + 200, origin.x + 30, origin.y + 230));
    ASSERT_NE(marks.host.driver.Group(db, {IxUIDRefToUIDRef(bottom).GetUID(), foreign}), kInvalidUID);
    ASSERT_FALSE(Place(100).IsNull());
    // The stored order says the opposite: the first behind the second.
    ASSERT_EQ(North().SetOrder(kNorth, 1), 0);
    ASSERT_EQ(second->SetOrder(kNorth, 2), 0);
    ZTObjArr order;
    ASSERT_EQ(CmdUpdateComps::SelectDatabaseOrder(factory, cover.get(), order), 0);
    ASSERT_EQ(order.GetCount(), 2);
    ASSERT_EQ(static_cast<const komKeyObj *>(order.GetAt(0))->komkeyi, kComponent);

    CmdUpdateComps update(app.get());
    update.SetDocument(cover.get());
    ASSERT_EQ(update.SetComponents(order), 0);
    update.SetAnyVariant(1);
    update.SetTarget(Target());
    ZTDiscard(update.Do(), "the placing that follows fails in this host; the repair is what is looked at");
    std::string trace;
    for (const std::string &line : errors.lines)
        trace += line + "\n";
    EXPECT_NE(trace.find("Unplace for z-order correction: (komkeyi=" + std::to_string(kComponent) + ")"),
              std::string::npos)
        << trace;
    DocComponent found;
    EXPECT_EQ(components.FindDocComponent(Target(), North().GetKey(), found, 0), 0) << trace;
    EXPECT_EQ(components.FindDocComponent(Target(), second->GetKey(), found, 0), 1) << trace;
}

} // namespace update_comps_host_test
