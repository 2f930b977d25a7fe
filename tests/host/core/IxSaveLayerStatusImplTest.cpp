// The layer guard on the host: eligible layers opened for its life and put back after, and a
// failing layer command reported to the guarded operation.
#include "host/core/IxSaveLayerStatusImpl.h"

#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxSaveLayerStatus.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace ix_save_layer_status_impl_test {

using hostsim::HostLayers;

struct Flags {
    bool shown, locked, third;
    // Lets whole lists of states be compared in one EXPECT_EQ.
    bool operator==(const Flags &) const = default;
};

// "Layer 1" as made; "B" hidden and locked; "C" locked and not eligible; "D" with its third flag.
class IxSaveLayerStatusImplTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("layers");
        for (const char16_t *name : {u"B", u"C", u"D"})
            ASSERT_NE(HostLayers::AddLayer(doc, name), kInvalidUID);
        ASSERT_TRUE(hostsim::HostViews::SetLayerShown(doc, Layer(u"B"), false));
        ASSERT_TRUE(HostLayers::SetFlag(doc, Layer(u"B"), hostsim::kLayerLocked, true));
        ASSERT_TRUE(HostLayers::SetFlag(doc, Layer(u"C"), hostsim::kLayerLocked, true));
        ASSERT_TRUE(HostLayers::SetFlag(doc, Layer(u"C"), hostsim::kLayerEligible, false));
        ASSERT_TRUE(HostLayers::SetFlag(doc, Layer(u"D"), hostsim::kLayerThirdFlag, true));
        // Taken after all the changes above, because this is the state a guard has to bring back,
        // not the one of a new layer.
        before = States();
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    // Looks the layer up by name at each call, so nothing here depends on the order or the ids of
    // the layers. The name has to exist for the result to be of use.
    UID Layer(const std::u16string &name) {
        InterfacePtr<IDocLayerRoster> list(
            static_cast<IDocLayerRoster *>(doc->Instantiate(doc->GetRootUID(), IDocLayerRoster::kDefaultIID)));
        return list->FindLayerByName(PMString(name));
    }
    // A function that returns a value cannot use ASSERT, so a missing layer is noted as a failure
    // and gives all flags false instead of using a null pointer.
    Flags State(const std::u16string &name) {
        InterfacePtr<IDocLayerState> layer(
            static_cast<IDocLayerState *>(doc->Instantiate(Layer(name), IDocLayerState::kDefaultIID)));
        EXPECT_TRUE(layer) << "no layer";
        return layer ? Flags{layer->IsShown() != 0, layer->IsLocked() != 0, layer->GetThirdFlag() != 0} : Flags{};
    }
    // The order is fixed, "Layer 1", "B", "C", "D", and the tests index by it: before[1] is "B"
    // and before[3] is "D".
    std::vector<Flags> States() {
        std::vector<Flags> out;
        for (const char16_t *name : {u"Layer 1", u"B", u"C", u"D"})
            out.push_back(State(name));
        return out;
    }

    testsupport::HostDriver host;
    testsupport::ScopedSlot<IxSaveLayerStatusHost> slot{IxSaveLayerStatusHostSlot, InSaveLayerStatusRoutines};
    IDataBase *doc = nullptr;
    std::vector<Flags> before;
};

TEST_F(IxSaveLayerStatusImplTest, EligibleLayersAreOpenForTheGuardsLifeAndPutBackAfter) {
    {
        IxSaveLayerStatus guard(Doc());
        EXPECT_EQ(guard.GetResult(), 0);
        // Open means shown, unlocked and with the third flag set. "C" is not eligible and keeps
        // its old state, lock included, between layers that are opened.
        const Flags open{true, false, true};
        EXPECT_EQ(States(), (std::vector<Flags>{open, open, before[2], open}));
    }
    EXPECT_EQ(States(), before);
    // Shows that "B" really began hidden and locked; had it been open from the start, putting it
    // back would prove nothing.
    EXPECT_EQ(before[1], (Flags{false, true, false}));
}

TEST_F(IxSaveLayerStatusImplTest, AFailingLayerCommandIsReportedAndEndsTheOpening) {
    // Only this class of command fails. "Layer 1" can therefore still be opened, and the work
    // stops at the lock of "B".
    host.SetCommandClassResult(hostid::kClass_307, kFailure);
    {
        // The implementation is used directly, because the list of saved changes can be read from
        // it.
        IxSaveLayerStatusImpl impl(Doc());
        EXPECT_NE(impl.GetResult(), 0);
        // "Layer 1" was opened; "B" stays locked and hidden, and nothing after it is touched.
        ASSERT_EQ(impl.GetSaved().GetCount(), 2);
        // The two entries are one from "Layer 1" and one from "B", whose lock is on record
        // although the command for it failed.
        EXPECT_EQ(impl.GetSaved().GetKeyAt(1), IxSaveLayerStatusImpl::kLocked);
        EXPECT_EQ(State(u"Layer 1").third, true);
        EXPECT_EQ(State(u"B"), before[1]);
        EXPECT_EQ(State(u"D"), before[3]);

        IxSaveLayerStatus guard(Doc());
        // The guard in front of the implementation has to hand on the same code, so that the
        // guarded operation learns of the failure.
        EXPECT_EQ(guard.GetResult(), impl.GetResult());
    }
    // Both guards are gone by now, so "Layer 1" was put back while this class of command was still
    // failing.
    host.SetCommandClassResult(hostid::kClass_307, kSuccess);
    EXPECT_EQ(States(), before);

    slot.Clear();
    IxSaveLayerStatus alone(Doc());
    // With the slot empty the guard reports a failure instead of seeming to work, and no layer is
    // touched, neither now nor at its end.
    EXPECT_EQ(alone.GetResult(), 0x70019);
    EXPECT_EQ(States(), before);
}

} // namespace ix_save_layer_status_impl_test
