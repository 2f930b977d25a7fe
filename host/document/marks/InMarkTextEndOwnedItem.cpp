/*
 * Both methods take the reference of the boss they belong to and pass it to the shared helpers,
 * which build the result.
 */
#include "host/document/marks/InMarkTextEndOwnedItem.h"

#include "host/document/marks/InMarkTextOwnedItemParts.h"
#include "platform/hostsim/sdk/GetClass.h"

ICommand *InMarkTextEndOwnedItem::CreateDeleteCommand() {
    return in_mark_text_owned_item::CreateDeleteCommandFor(::GetUIDRef(GetBoss()));
}

ITextModelMemento *InMarkTextEndOwnedItem::CreateMemento() {
    return in_mark_text_owned_item::CreateMementoOf(hostid::kClass_AD104, ::GetUIDRef(GetBoss()));
}
