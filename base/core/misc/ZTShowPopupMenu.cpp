#include "base/core/misc/ZTShowPopupMenu.h"

#include "base/core/misc/ZTHostQuery.h"
#include "platform/sys/PopupMenu.h"

#include <cstddef>
#include <vector>

namespace {

void *OwnerWindowOf(void *control) {
    ZTHostQuery *host = ZTHostQuery::Get();
    if (!host || !control)
        return nullptr;
    void *view = host->QueryHostInterface(control, ZTHostQuery::kControlViewId);
    if (!view)
        return nullptr;
    void *window = host->GetNativeWindow(view);
    host->ReleaseHostInterface(view);
    return window;
}

} // namespace

int32_t ZTShowPopupMenu(void *control, const ZTPopupMenuEntry *entries, int32_t count) {
    void *owner = OwnerWindowOf(control);
    if (!owner)
        return -1;
    std::vector<psys::PopupMenuItem> items;
    for (int32_t i = 0; entries && i < count; ++i) {
        psys::PopupMenuItem item;
        item.text.assign(entries[i].text.GetText(), static_cast<std::size_t>(entries[i].text.GetLength()));
        item.command = static_cast<uint32_t>(i) + 1;
        item.disabled = (entries[i].flags & ZTPopupMenuEntry::FlagDisabled) != 0;
        item.separator = (entries[i].flags & ZTPopupMenuEntry::FlagSeparator) != 0;
        items.push_back(item);
    }
    const uint32_t command = psys::ShowPopupMenu(owner, items);
    return command == 0 ? -1 : static_cast<int32_t>(command - 1);
}
