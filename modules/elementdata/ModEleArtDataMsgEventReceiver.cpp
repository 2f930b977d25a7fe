/*
 * Turns the messages the module subscribes to into calls on the palettes and on the module itself.
 * SubscribeAll registers the ids, and OnMessage then picks the branch for each delivery, reading a
 * payload from the reader only where the branch needs one. Current keys and data changes go to the
 * element list palette, the info palettes or both; a dropped element and changed settings go to
 * the module, and cursor or document changes to the property palette. Palettes and module are
 * looked up anew for each message, so either may be absent.
 */
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"

#include "app/contracts/IPalElementList.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyPointMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/core/PalElementListSeam.h"
#include "app/core/PaletteHandles.h"
#include "modules/elementdata/PalPropertyEdit.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "datamodel/proData.h"

namespace mod_ele_art_data_receiver {

// The maker slot may hold no function, in which case the message is dropped. Null keys mean that
// the message brings no selection, only the news that something changed.
void TellInfoPalettes(int32_t message, const ZTObjArr *keys) {
    const PalElementListMakers &makers = PalElementListMakersSlot.Get();
    if (makers.tellInfoPalettes)
        makers.tellInfoPalettes(message, keys);
}

} // namespace mod_ele_art_data_receiver

using mod_ele_art_data_receiver::TellInfoPalettes;

// Stops at the first id that is refused and returns its error; the ids before it are not
// unsubscribed here.
int32_t ModEleArtDataMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModEleArtDataMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    switch (id) {
    case MessageIds::kCurrentElements: {
        // The palettes beside the element list follow the current elements without it too.
        DataSetArrMessage message(MessageIds::kCurrentElements);
        // The payload must be read before anyone is told: on failure the error is shown and the
        // palettes keep the selection they had.
        if (const int32_t rc = reader.Read(message); rc != 0) {
            IxErrorAlert(rc);
            return 0;
        }
        if (IPalElementList *palette = FindPalElementList())
            palette->SelectElements(message.m_keys, 0);
        TellInfoPalettes(id, &message.m_keys);
        return 0;
    }
    case MessageIds::kCurrentArticles: {
        DataSetArrMessage message(MessageIds::kCurrentArticles);
        if (const int32_t rc = reader.Read(message); rc != 0) {
            IxErrorAlert(rc);
            return 0;
        }
        TellInfoPalettes(id, &message.m_keys);
        return 0;
    }
    case MessageIds::kCurrentAttributes:
    case MessageIds::kCurrentPrices: {
        // Two ids share this branch, so the message object is built with the id that arrived, not
        // with a fixed one.
        DataSetArrMessage message(id);
        if (const int32_t rc = reader.Read(message); rc != 0) {
            IxErrorAlert(rc);
            return 0;
        }
        TellInfoPalettes(id, &message.m_keys);
        return 0;
    }
    case MessageIds::kElementsChanged:
    case MessageIds::kArticleDataChanged:
    case MessageIds::kArticleOrderChanged:
    case MessageIds::kAttributeDataChanged:
    case MessageIds::kPriceDataChanged:
        // The element list shows the changed data; the article-side lists come with their palettes.
        if (IPalElementList *palette = FindPalElementList())
            palette->RefreshPalette(1, 0);
        if (id == MessageIds::kElementsChanged || id == MessageIds::kArticleDataChanged ||
            id == MessageIds::kArticleOrderChanged || id == MessageIds::kAttributeDataChanged ||
            id == MessageIds::kPriceDataChanged)
            TellInfoPalettes(id, nullptr);
        return 0;
    case MessageIds::kElementDropped: {
        // A payload that cannot be read names no element: nothing is copied then.
        KeyPointMessage message(MessageIds::kElementDropped);
        if (const int32_t rc = reader.Read(message); rc != 0) {
            IxErrorAlert(rc);
            return 0;
        }
        IxUIDRef front;
        ModEleArtDataPtr module;
        // The order of the tests matters: GetFrontDocument fills front, and only then does IsNull
        // say something about it. A key of 0 or an absent module ends the drop before the front
        // document is asked for.
        if (message.m_key == 0 || !module || !IxDocUtils::GetFrontDocument(front) || front.IsNull())
            return 0;
        if (const int32_t rc = module->CopyElementIntoDocument(front, proKeyObj(message.m_key, message.m_secondKey),
                                                                message.m_x, message.m_y))
            IxErrorAlert(rc);
        return 0;
    }
    // No payload is read for these two; the info palettes get the id with null keys.
    case MessageIds::kCurrentIndexEntries:
    case MessageIds::kIndexAssignmentsChanged:
        TellInfoPalettes(id, nullptr);
        return 0;
    case MessageIds::kSettingsChanged: {
        ModEleArtDataPtr module;
        if (module)
            ZTDiscard(module->ApplyDisplaySettings(), "always 0");
        return 0;
    }
    case MessageIds::kLayoutSelectionChanged:
    case MessageIds::kTextSelectionChanged:
    case MessageIds::kCurrentDocumentFile:
    case MessageIds::kCurrentCatalogVariant:
        // The placeholder at the text cursor, while the placeholder palette shows.
        if (PalPropertyEditPtr handle; handle && handle->IsShown())
            if (auto *palette = dynamic_cast<PalPropertyEdit *>(handle.Get()))
                palette->ShowSelection();
        return 0;
    case MessageIds::kCurrentTemplateDocument:
        // Unlike the branch above, this one also reaches a palette that is not shown. It is given
        // a new PlhPropertyInfo built from the app of the one it holds, and nothing else of the
        // old one is carried over.
        if (PalPropertyEditPtr handle; handle)
            if (auto *palette = dynamic_cast<PalPropertyEdit *>(handle.Get()))
                palette->ShowPlaceholder(PlhPropertyInfo(palette->GetShown().app));
        return 0;
    default:
        // The other palettes' messages: a palette that is not there is skipped.
        return 0;
    }
}
