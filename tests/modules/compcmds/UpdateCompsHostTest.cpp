// The component update on a host document with the components module behind it, its removal
// command missing: a placement that cannot be taken out stays the only one.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/DocVarFile.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"

#include <gtest/gtest.h>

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
// places the new one. The removal cannot be made, the question is answered "go on", and the
// update answers the failure with the old placement standing alone, still recorded as placed.
TEST_F(UpdateCompsHostTest, AnUpdateThatCannotTakeTheOldPlacementOutLeavesItAloneAndFails) {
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
    EXPECT_EQ(update.Do(), ZTErr::ALLOCERR);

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

} // namespace update_comps_host_test
