/*
 * Drops the document's recorded dependency on the plug-in once no object of its classes is left.
 * The document object names the UID that holds the plug-in list; that list tells whether the
 * plug-in is recorded and which plug-in a class belongs to. Only a walk through the whole database
 * without a match leads to the drop command.
 */
#include "host/document/documents/common/InDocUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_doc_utils_plugin_data {

// Gives an empty pointer for a null database or an invalid UID, so lookups can be chained and only
// the last result tested.
template <class T> InterfacePtr<T> Face(IDataBase *db, UID uid) {
    return InterfacePtr<T>(db && uid != kInvalidUID ? static_cast<T *>(db->Instantiate(uid, T::kDefaultIID)) : nullptr);
}

} // namespace in_doc_utils_plugin_data

int32_t InDocUtils::CheckPluginData(const IxUIDRef &document) {
    using namespace in_doc_utils_plugin_data;
    const UIDRef doc = IxUIDRefToUIDRef(document);
    IDataBase *db = doc.GetDataBase();
    InterfacePtr<IClassOwnerLookup> owners = Face<IClassOwnerLookup>(db, doc.GetUID());
    // Without an owner lookup the holder stays invalid, the next Face call gives null, and the
    // function ends with ID_TYPE_MISMATCH.
    const UID holder = owners ? owners->GetPlugInListUID() : kInvalidUID;
    InterfacePtr<IDocPlugInDependencies> plugins = Face<IDocPlugInDependencies>(db, holder);
    if (!plugins)
        return IxErr::ID_TYPE_MISMATCH;
    PlugInEntryRecord entry;
    // Ends the check before the costly walk when the plug-in has no entry or the entry's fourth
    // value is 0.
    if (!plugins->GetPlugInEntry(IxPlugin::PluginId, entry) || entry.fourth == 0)
        return 0;
    // The walk starts from kInvalidUID and ends when NextUID gives it back. One object of a
    // plug-in class is enough to keep the dependency.
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
        if (plugins->GetClassPlugIn(db->GetClass(uid)) == IxPlugin::PluginId)
            return 0;
    }
    // Nothing of the plug-in's is left: the document need not ask for it any more.
    HostInterfacePtr<ICommand> drop(CmdUtils::CreateCommand(hostid::kCommand_AD03A));
    if (!drop)
        return 0;
    drop->SetItemList(UIDList(UIDRef(db, holder)));
    drop->SetUndoability(0);
    ZTDiscard(InCmdRunner::Process(drop.Get(), 0),
              "a dependency not dropped only makes the document ask for the plug-in");
    return 0;
}
