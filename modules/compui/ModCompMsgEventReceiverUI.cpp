/*
 * Turns incoming module messages into refresh calls on m_views and keeps no state of its own
 * between messages. SubscribeAll registers the ids, after which OnMessage picks the refreshes by
 * id. Messages about the front document or its selection are answered without reading the payload;
 * those that carry component or element keys are read first, and a read error is returned before a
 * view is touched.
 */
#include "modules/compui/ModCompMsgEventReceiverUI.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "ix/core/IxStorageReader.h"

// Stops at the first id that fails; the ids before it have been subscribed by then.
int32_t ModCompMsgEventReceiverUI::SubscribeAll() {
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModCompMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &reader) {
    switch (id) {
    case MessageIds::kLayoutSelectionChanged:
    case MessageIds::kCurrentArticles:
    case MessageIds::kCurrentInternetTextContext:
        m_views.UpdateElementListFromFrontDocument(0, 0);
        m_views.UpdateSpellcheck();
        return 0;
    case MessageIds::kCurrentDocumentFile:
        // The first flag reports a changed document, the second, used for
        // kPlacedComponentsChanged, changed components; a mere change of selection passes 0 for
        // both.
        m_views.UpdateElementListFromFrontDocument(1, 0);
        m_views.UpdateSpellcheck();
        return 0;
    case MessageIds::kCurrentComponentsFromSelection:
        return OnComponentsWithElement(reader);
    case MessageIds::kCurrentElements: {
        DataSetArrMessage message(id);
        if (const int32_t rc = reader.Read(message); rc != 0)
            return rc;
        m_views.UpdateCompArtAssignments();
        return 0;
    }
    case MessageIds::kCurrentComponents: {
        DataSetArrMessage message(id);
        if (const int32_t rc = reader.Read(message); rc != 0)
            return rc;
        // The variant itself is not used here; the call tests whether the front document has a
        // database context, without which the keys are not passed on.
        int32_t variant = 0;
        if (!m_views.GetFrontVariant(variant))
            return 0;
        m_views.SetComponentKeys(message.m_keys);
        m_views.UpdateCompArtAssignments();
        m_views.UpdateSpellcheck();
        return 0;
    }
    case MessageIds::kPlacedComponentsChanged:
        m_views.UpdateElementListFromFrontDocument(0, 1);
        m_views.UpdateCompArtAssignments();
        m_views.UpdateSpellcheck();
        return 0;
    case MessageIds::kComponentCreated: {
        KeyMessage message(id);
        if (const int32_t rc = reader.Read(message); rc != 0)
            return rc;
        // The views take a list, so the single new key is wrapped in one.
        ZTObjArr keys;
        if (const int32_t rc = keys.Add(komKeyObj(message.m_key, message.m_secondKey)); rc != 0)
            return rc;
        m_views.SetComponentKeys(keys);
        m_views.UpdateCompArtAssignments();
        return 0;
    }
    default:
        return 0;
    }
}

int32_t ModCompMsgEventReceiverUI::OnComponentsWithElement(IxStorageReader &reader) {
    DataSetArrMessage message(MessageIds::kCurrentComponentsFromSelection);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    int32_t variant = 0;
    if (!m_views.GetFrontVariant(variant))
        return 0;
    if (message.m_keys.GetCount() == 0) {
        m_views.UpdateElementListFromFrontDocument(1, 0);
        m_views.UpdateCompArtAssignments();
        return 0;
    }
    // Components that no longer exist name no element.
    ZTKeyArr elements;
    // Collects the distinct elements behind the components. Components of elements 12, 12 and 15
    // leave two entries and select nothing; 12 and 12 leave one, and element 12 is selected.
    for (int32_t i = 0; i < message.m_keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(message.m_keys.GetAt(i)))
            if (const int32_t element = m_views.GetElementOf(*key); element != 0)
                if (const int32_t rc = elements.AddUnique(element); rc != 0)
                    return rc;
    if (elements.GetCount() == 1)
        m_views.SelectElement(elements.GetAt(0), variant);
    // The full key list goes to the views whether or not one common element was found.
    m_views.SetComponentKeys(message.m_keys);
    m_views.UpdateCompArtAssignments();
    return 0;
}
