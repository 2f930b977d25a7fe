/*
 * Works on a document's layers by name: lists them, reads and switches their flags, orders them
 * and creates new ones. Names are resolved through the document's layer roster to a layer's state
 * interface, and ineligible layers are dropped on the way. Reading uses that interface directly,
 * while flag changes and moves go through host commands with the layer as item list. Creation
 * first consults the listing to avoid duplicates, then runs its command and names the result.
 */
#include "host/core/InLayerUtils.h"

#include <vector>

#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_layer_utils {

IDataBase *DataBaseOf(const IxUIDRef &document) {
    return IxUIDRefToUIDRef(document).GetDataBase();
}

InterfacePtr<IDocLayerRoster> QueryLayers(const IxUIDRef &document) {
    return InLayerUtils::QueryLayerList(document);
}

// The eligible layer of that name, counted; null without one.
InterfacePtr<IDocLayerState> QueryLayer(const IxUIDRef &document, const ZTWString &name) {
    InterfacePtr<IDocLayerRoster> layers = QueryLayers(document);
    if (!layers)
        return {};
    const UID uid = layers->FindLayerByName(InTextUtils::ToPMString(name));
    if (uid == kInvalidUID)
        return {};
    // The database needs no test here: a roster is only returned for a document that has one.
    InterfacePtr<IDocLayerState> layer(
        static_cast<IDocLayerState *>(DataBaseOf(document)->Instantiate(uid, IDocLayerState::kDefaultIID)));
    if (!layer || !layer->IsEligible())
        return {};
    return layer;
}

// Both command and layer must be non-null, since neither is tested. The layer's own database goes
// into the item list.
int32_t RunOn(InterfacePtr<ICommand> &command, IDocLayerState *layer) {
    UIDList items(GetDataBase(layer));
    items.Append(GetUID(layer));
    command->SetItemList(items);
    return InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED);
}

// The getter tells which flag the command class switches, so the two must be passed as a matching
// pair. With a mismatch the wrong flag would decide whether the command runs.
int32_t SetFlag(const IxUIDRef &document, const ZTWString &name, int16_t value, ClassID commandClass,
                bool16 (IDocLayerState::*getter)() const) {
    InterfacePtr<IDocLayerState> layer = QueryLayer(document, name);
    // Both sides are reduced to true or false first. A value of 5 on a layer whose flag is 1
    // counts as equal and runs no command, which avoids a needless change to the document.
    if (!layer || ((layer.get()->*getter)() != 0) == (value != 0))
        return 0;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    if (!command)
        return InErr::COMMAND_FAILED;
    if (InterfacePtr<IBooleanValue> data{command.get(), IBooleanValue::kDefaultIID})
        data->Set(value);
    return RunOn(command, layer.get());
}

} // namespace in_layer_utils

int32_t InLayerUtils::GetLayerNames(const IxUIDRef &document, LBArray2 &names) {
    InterfacePtr<IDocLayerRoster> layers = in_layer_utils::QueryLayers(document);
    for (int32_t i = 0; layers && i < layers->GetLayerCount(); ++i) {
        InterfacePtr<IPMUnknown> object(layers->QueryLayer(i));
        InterfacePtr<IDocLayerState> layer(object.get(), IDocLayerState::kDefaultIID);
        // Skipping doesn't renumber. If layers 0 and 2 are eligible and 1 is not, the names are
        // stored with 0 and 2.
        if (!layer || !layer->IsEligible())
            continue;
        // The first failing Add ends the listing; names added before it stay in the array.
        if (const int32_t error = names.Add(InTextUtils::ToWString(layer->GetName()), i))
            return error;
    }
    return 0;
}

int32_t InLayerUtils::IsLayerVisible(const IxUIDRef &document, const ZTWString &name) {
    InterfacePtr<IDocLayerState> layer = in_layer_utils::QueryLayer(document, name);
    // A missing layer also answers 0, so 0 doesn't prove that the layer exists and is hidden.
    return layer && layer->IsShown() ? 1 : 0;
}

int32_t InLayerUtils::IsLayerLocked(const IxUIDRef &document, const ZTWString &name) {
    InterfacePtr<IDocLayerState> layer = in_layer_utils::QueryLayer(document, name);
    return layer && layer->IsLocked() ? 1 : 0;
}

int32_t InLayerUtils::SetLayerVisible(const IxUIDRef &document, const ZTWString &name, int16_t value) {
    return in_layer_utils::SetFlag(document, name, value, hostid::kCommand_308, &IDocLayerState::IsShown);
}

int32_t InLayerUtils::SetLayerLocked(const IxUIDRef &document, const ZTWString &name, int16_t value) {
    return in_layer_utils::SetFlag(document, name, value, hostid::kCommand_307, &IDocLayerState::IsLocked);
}

int32_t InLayerUtils::SetLayerThirdFlag(const IxUIDRef &document, const ZTWString &name, int16_t value) {
    return in_layer_utils::SetFlag(document, name, value, hostid::kCommand_323, &IDocLayerState::GetThirdFlag);
}

// Works from the back of the list to the front, placing each layer directly before the one handled
// last. For A, X, B with no layer X, B becomes the anchor, X is skipped and A is moved unless B's
// index is already A's plus one.
int32_t InLayerUtils::OrderLayers(const IxUIDRef &document, const LBArray2 &names) {
    InterfacePtr<IDocLayerRoster> layers = in_layer_utils::QueryLayers(document);
    if (!layers || names.GetCount() == 0)
        return 0;
    // The last name of an existing layer anchors the order.
    int32_t at = names.GetCount() - 1;
    InterfacePtr<IDocLayerState> anchor;
    // The decrement still runs after the round that finds the anchor, so at ends one below it; the
    // increment after the loop puts it back. With no match at all at goes from -1 to 0 and the
    // empty anchor ends the call.
    for (; at >= 0 && !anchor; --at)
        anchor = in_layer_utils::QueryLayer(document, *names.GetTextAt(at));
    ++at;
    // An anchor at position 0 has no names before it, so there is nothing to order.
    if (!anchor || at == 0)
        return 0;
    for (int32_t i = at - 1; i >= 0; --i) {
        InterfacePtr<IDocLayerState> layer = in_layer_utils::QueryLayer(document, *names.GetTextAt(i));
        if (!layer)
            continue;
        // The indexes are asked for afresh in each round, because an earlier move may have shifted
        // them.
        if (layers->GetLayerIndex(GetUID(anchor.get())) != layers->GetLayerIndex(GetUID(layer.get())) + 1) {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kCommand_305));
            if (!command)
                return InErr::COMMAND_FAILED;
            // The command gets two layers by different ways: the anchor through this data, the
            // layer to move through its item list.
            if (InterfacePtr<ICmdItemRefData> data{command.get(), ICmdItemRefData::kDefaultIID})
                data->Set(UIDRef(GetDataBase(anchor.get()), GetUID(anchor.get())));
            if (const int32_t error = in_layer_utils::RunOn(command, layer.get()))
                return error;
        }
        // A layer already in place becomes the anchor too. Skipped names never get here, so the
        // next layer is tied to the last one that exists.
        anchor = std::move(layer);
    }
    return 0;
}

int32_t InLayerUtils::CreateLayer(const IxUIDRef &document, const ZTWString &name) {
    if (name.IsEmpty())
        return 0;
    LBArray2 names;
    // Kept as the result for later, so an error from the listing is still reported after a layer
    // has been made.
    const int32_t listed = GetLayerNames(document, names);
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        // Compares with eligible layers only, as the listing holds no others.
        if (*names.GetTextAt(i) == name)
            return listed;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kCommand_304));
    if (!command)
        return InErr::COMMAND_FAILED;
    const UIDRef doc = IxUIDRefToUIDRef(document);
    InterfacePtr<IDocumentState> data(doc.GetDataBase() ? static_cast<IDocumentState *>(doc.GetDataBase()->Instantiate(
                                                              doc.GetUID(), IDocumentState::kDefaultIID))
                                                        : nullptr);
    // The data has no place for a name in this call, which is why the name is set on the finished
    // layer below.
    if (InterfacePtr<INewLayerCmdData> values{command.get(), INewLayerCmdData::kDefaultIID})
        values->Set(data.get(), 0, 1, 0, 1, 0, kInvalidUID, 1, 1);
    if (const int32_t error = InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED))
        return error;
    // After the run the command's item list holds what it made, and the first entry is taken as
    // the new layer. An empty list ends the call without naming anything.
    const UIDList &made = command->GetItemListReference(0);
    if (made.IsEmpty())
        return listed;
    InterfacePtr<IDocLayerState> layer(
        static_cast<IDocLayerState *>(made.GetDataBase()->Instantiate(made.At(0), IDocLayerState::kDefaultIID)));
    if (layer)
        layer->SetName(InTextUtils::ToPMString(name));
    return listed;
}

// Returns the name unchanged; document and number have no influence on it.
ZTWString InLayerUtils::CopyLayerName(const IxUIDRef &, const ZTWString &name, int32_t) {
    return name;
}

// Goes from the document's database to its state interface and from there to the roster. A failure
// on the way gives an empty pointer, which the callers in this class treat as a document without
// layers.
InterfacePtr<IDocLayerRoster> InLayerUtils::QueryLayerList(const IxUIDRef &document) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    if (!doc.GetDataBase())
        return {};
    InterfacePtr<IDocumentState> data(
        static_cast<IDocumentState *>(doc.GetDataBase()->Instantiate(doc.GetUID(), IDocumentState::kDefaultIID)));
    if (!data)
        return {};
    return InterfacePtr<IDocLayerRoster>(data.get(), IDocLayerRoster::kDefaultIID);
}
