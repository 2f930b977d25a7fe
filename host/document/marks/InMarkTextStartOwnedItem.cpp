/*
 * Both overrides take the item's own reference from its boss and hand it to shared helpers, the
 * memento's with class kClass_AD103.
 */
#include "host/document/marks/InMarkTextStartOwnedItem.h"

#include "host/document/marks/InMarkTextOwnedItemParts.h"
#include "platform/hostsim/sdk/GetClass.h"

ICommand *InMarkTextStartOwnedItem::CreateDeleteCommand() {
    return in_mark_text_owned_item::CreateDeleteCommandFor(::GetUIDRef(GetBoss()));
}

ITextModelMemento *InMarkTextStartOwnedItem::CreateMemento() {
    return in_mark_text_owned_item::CreateMementoOf(hostid::kClass_AD103, ::GetUIDRef(GetBoss()));
}
