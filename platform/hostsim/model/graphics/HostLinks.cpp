/*
 * Finds the providers of the link-state service among the registered classes, asks them for the
 * state of a frame's link and passes reloads on to them. The provider list is gathered anew in
 * each call, so the methods share no state. CheckDocument starts at the document's root object,
 * takes the resources its link sources report, steps from each to its parent frame and gets that
 * frame's state through GetFrameState.
 */
#include "platform/hostsim/model/graphics/HostLinks.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/LinkResourceQuery.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

namespace {

// The handlers of the link-state service, in class order; made for each ask, as they keep nothing.
std::vector<InterfacePtr<ILinkStateProvider>> Providers() {
    std::vector<InterfacePtr<ILinkStateProvider>> providers;
    HostRuntime &rt = HostRuntime::Get();
    for (ClassID cls : rt.Classes().InOrder()) {
        // Both interfaces are needed: one tells which service the class provides, the other
        // answers for the link.
        if (!GetObjectModelInstance()->ClassHasInterface(cls, ILinkStateProvider::kDefaultIID) ||
            !GetObjectModelInstance()->ClassHasInterface(cls, IK2ServiceProvider::kDefaultIID))
            continue;
        InterfacePtr<IK2ServiceProvider> provider(rt.QuerySharedServiceProvider(cls));
        if (!provider || provider->GetServiceID() != hostid::kLinkStateService)
            continue;
        providers.emplace_back(provider.get(), ILinkStateProvider::kDefaultIID);
    }
    return providers;
}

} // namespace

int32_t HostLinks::GetFrameState(IDataBase *db, UID frame) {
    if (!db || frame == kInvalidUID)
        return 0;
    for (const auto &provider : Providers()) {
        if (!provider)
            continue;
        // Class order decides between providers: with answers 0, 2 and 1 the result is 2, and the
        // third is not asked.
        if (const int32_t state = provider->GetLinkState(UIDRef(db, frame)))
            return state;
    }
    return 0;
}

void HostLinks::Reload(IDataBase *db, UID frame, bool update) {
    if (!db || frame == kInvalidUID)
        return;
    int32_t flag = update ? 1 : 0;
    // No provider ends this loop, unlike the one in GetFrameState: a reload goes to all of them.
    for (const auto &provider : Providers()) {
        if (provider)
            provider->ReloadLink(UIDRef(db, frame), &flag);
    }
}

std::vector<std::pair<UID, int32_t>> HostLinks::CheckDocument(IDataBase *db) {
    std::vector<std::pair<UID, int32_t>> states;
    if (!db)
        return states;
    InterfacePtr<IDocLinkSources> links(
        static_cast<IDocLinkSources *>(db->Instantiate(db->GetRootUID(), IDocLinkSources::kDefaultIID)));
    if (!links)
        return states;
    UIDList resources(db);
    const int32_t count = links->QueryResources(LinkResourceQuery(), 0x0101, resources);
    for (int32_t i = 0; i < count; ++i) {
        // A graphic without a parent is free-standing and has no frame to ask about, so it is left
        // out.
        const UID frame = HostLayout::GetParent(db, resources[i]);
        if (frame != kInvalidUID)
            states.emplace_back(frame, GetFrameState(db, frame));
    }
    return states;
}

} // namespace hostsim
