#include "host/document/marks/InMarkTextStartOwnedItem.h"

#include "host/document/marks/InMarkTextOwnedItemParts.h"
#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/GetClass.h"

namespace in_mark_text_start_owned_item {

const InFactory<InMarkTextStartOwnedItem, IOwnedItem> gFactory(hostid::kImpl_AD103, "InMarkTextStartOwnedItem");

} // namespace in_mark_text_start_owned_item

ICommand *InMarkTextStartOwnedItem::CreateDeleteCommand() {
    return in_mark_text_owned_item::CreateDeleteCommandFor(::GetUIDRef(GetBoss()));
}

ITextModelMemento *InMarkTextStartOwnedItem::CreateMemento() {
    return in_mark_text_owned_item::CreateMementoOf(hostid::kClass_AD103, ::GetUIDRef(GetBoss()));
}
