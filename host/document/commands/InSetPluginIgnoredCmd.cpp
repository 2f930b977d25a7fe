/*
 * Tells the document's plug-in dependency data that this plug-in may be missing, and adds one
 * implementation id to the same data.
 */
#include "host/document/commands/InSetPluginIgnoredCmd.h"

#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

void InSetPluginIgnoredCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    // At(0) needs a non-empty list and Instantiate needs a database, so lacking either ends the
    // command without a change.
    if (!db || items.IsEmpty())
        return;
    InterfacePtr<IDocPlugInDependencies> plugins(
        static_cast<IDocPlugInDependencies *>(db->Instantiate(items.At(0), IDocPlugInDependencies::kDefaultIID)));
    if (!plugins)
        return;
    plugins->SetIgnoredWhenMissing(IxPlugin::PluginId);
    plugins->AddImplementation(hostid::kImpl_AD068, 0xE01);
}

PMString InSetPluginIgnoredCmd::CreateName() {
    return PMString("0xAD000SetPluginIgnored", PMString::kNoTranslate);
}
