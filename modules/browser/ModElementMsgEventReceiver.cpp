/*
 * Turns application messages into refreshes of the element browser and the assigned thumbnails.
 * SubscribeAll registers the ids, after which OnMessage reaches the module through a link that may
 * be empty, picks the palettes by message id and returns 0 whatever happened.
 */
#include "modules/browser/ModElementMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "base/core/misc/ZTDiscard.h"
#include "modules/browser/ModElement.h"

ModElementMsgEventReceiver::ModElementMsgEventReceiver(ModElement &module)
    : IxMsgEventReceiver(kPriority), m_module(module.GetLinks()) {}

int32_t ModElementMsgEventReceiver::SubscribeAll() {
    // Stops at the first id that fails and returns its code; the ids subscribed before it are not
    // undone here.
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModElementMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    // The module's palettes are looked up for each message; what is not there is skipped.
    ModElement *module = m_module.Get();
    if (!module)
        return 0;
    ElementBrowserView *browser = module->GetBrowser();
    AssignedThumbsView *thumbnails = module->GetThumbnails();
    switch (id) {
    case MessageIds::kFrontDocumentChanged:
    case MessageIds::kLayoutSelectionChanged:
    case MessageIds::kDbDocumentOpened:
        if (browser)
            browser->UpdateButtonStates();
        if (thumbnails)
            thumbnails->UpdateButtons();
        break;
    case MessageIds::kCurrentElements:
    case MessageIds::kElementLinkCreated:
    case MessageIds::kElementLinkDeleted:
        if (browser) {
            ZTDiscard(browser->RefreshComponentDetails(1), "the browser shows its own load errors");
            // The link button follows the current element and its links.
            browser->UpdateButtonStates();
        }
        // This case serves three ids, but a deleted link refreshes the browser alone and leaves
        // the thumbnails' buttons as they are.
        if (thumbnails && id != MessageIds::kElementLinkDeleted)
            thumbnails->UpdateButtons();
        break;
    case MessageIds::kSettingsChanged:
        module->RefreshPalettes();
        break;
    default:
        break;
    }
    return 0;
}
