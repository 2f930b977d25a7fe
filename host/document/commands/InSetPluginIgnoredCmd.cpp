#include "host/document/commands/InSetPluginIgnoredCmd.h"

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_set_plugin_ignored_cmd {

// The id the plug-in was registered with.
constexpr PluginID kPluginId = 0xAD200;

} // namespace in_set_plugin_ignored_cmd

void InSetPluginIgnoredCmd::Do() {
    using in_set_plugin_ignored_cmd::kPluginId;
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.IsEmpty())
        return;
    InterfacePtr<IDocPlugInDependencies> plugins(
        static_cast<IDocPlugInDependencies *>(db->Instantiate(items.At(0), IDocPlugInDependencies::kDefaultIID)));
    if (!plugins)
        return;
    plugins->SetIgnoredWhenMissing(kPluginId);
    plugins->AddImplementation(hostid::kImpl_AD068, 0xE01);
}

PMString InSetPluginIgnoredCmd::CreateName() {
    return PMString("0xAD000SetPluginIgnored", PMString::kNoTranslate);
}
