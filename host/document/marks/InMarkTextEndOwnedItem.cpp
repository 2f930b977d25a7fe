#include "host/document/marks/InMarkTextEndOwnedItem.h"

#include "host/document/marks/InMarkTextOwnedItemParts.h"
#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/GetClass.h"

namespace in_mark_text_end_owned_item {

const InFactory<InMarkTextEndOwnedItem, IOwnedItem> gFactory(hostid::kImpl_AD104, "InMarkTextEndOwnedItem");

} // namespace in_mark_text_end_owned_item

ICommand *InMarkTextEndOwnedItem::CreateDeleteCommand() {
    return in_mark_text_owned_item::CreateDeleteCommandFor(::GetUIDRef(GetBoss()));
}

ITextModelMemento *InMarkTextEndOwnedItem::CreateMemento() {
    return in_mark_text_owned_item::CreateMementoOf(hostid::kClass_AD104, ::GetUIDRef(GetBoss()));
}
