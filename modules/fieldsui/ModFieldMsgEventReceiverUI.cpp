/*
 * Listens for messages that can change what the placeholder palette shows and passes them to the
 * palette or, for the deferred update, to the field UI module. OnMessage chooses between a full
 * refresh, handing over one new selection or context value, and merely updating the controls.
 * Except for the language, which is read from the message itself, a message serves only as a
 * signal, and the current state is fetched from the selection or the context module. Without a
 * palette only the deferred update has an effect.
 */
#include "modules/fieldsui/ModFieldMsgEventReceiverUI.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/core/IxStorageReader.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/sql/SqlIdioms.h"
#include "modules/fieldsui/ModFieldUI.h"
#include "modules/fieldsui/PalPlace.h"

namespace field_ui_messages {

// Document, selection, context and core-text changes refresh the palette; selection changes
// that need no refilter only its enabling.
constexpr int32_t kRefreshing[] = {MessageIds::kDocumentOpened,          MessageIds::kDocumentAfterClose,
                                   MessageIds::kFrontDocumentChanged,    MessageIds::kCurrentDocumentFile,
                                   MessageIds::kCurrentTemplateDocument, MessageIds::kCurrentInternetTextContext};
// Selection and context changes the palette follows.
constexpr int32_t kReenabling[] = {MessageIds::kLayoutSelectionChanged,
                                   MessageIds::kTextSelectionChanged,
                                   MessageIds::kCurrentElements,
                                   MessageIds::kCurrentArticles,
                                   MessageIds::kCurrentImages,
                                   MessageIds::kTemplateSettingsChanged,
                                   MessageIds::kCurrentCompTemplateContext,
                                   MessageIds::kCurrentLanguage};

// The variant type of the front template, through the context's component-template record.
int32_t TemplateVariantType(IModContext *context) {
    // Without a context module the record keeps its initial values, and the type is taken from
    // those.
    CompTemplateContext templ;
    if (context)
        context->GetCompTemplateContext(templ);
    return templ.kvtKey.kvtkeyi;
}

} // namespace field_ui_messages

// The two tables decide what is subscribed, but OnMessage reads only kRefreshing again; each id in
// kReenabling has its own branch there. An id added to kReenabling without a branch would only
// update the controls. The first failure ends the method and leaves the earlier subscriptions as
// they are.
int32_t ModFieldMsgEventReceiverUI::SubscribeAll() {
    for (int32_t id : field_ui_messages::kRefreshing)
        if (const int32_t rc = Subscribe(id))
            return rc;
    for (int32_t id : field_ui_messages::kReenabling)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return Subscribe(MessageIds::kDeferredPlaceholderUpdate);
}

int32_t ModFieldMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &reader) {
    int32_t rc = 0;
    if (id == MessageIds::kDeferredPlaceholderUpdate) {
        // Tested before the palette is asked for, because waiting placeholders must be updated
        // even when there is no palette.
        rc = m_module.RunDeferredUpdate();
    } else if (PalPlace *palette = m_module.GetPalette()) {
        bool refresh = false;
        for (int32_t refreshing : field_ui_messages::kRefreshing)
            refresh = refresh || refreshing == id;
        // May hold no module. The branches below then pass on the initial values of their local
        // keys instead of skipping the palette, so it does not keep showing an old element or
        // article.
        ModContextPtr context;
        using namespace field_ui_messages;
        if (refresh) {
            rc = palette->Refresh(0);
        } else if (id == MessageIds::kLayoutSelectionChanged) {
            IxUIDRefList items;
            ZTDiscard(IxDocUtils::GetSelectedItems(items), "no selection counts as none");
            IxUIDRef one;
            // Several selected items count like none: the reference stays null unless exactly one
            // is selected.
            if (items.GetCount() == 1 && items.GetAt(0))
                one = *items.GetAt(0);
            rc = palette->OnPageItemSelection(one);
        } else if (id == MessageIds::kTextSelectionChanged) {
            IxUIDRef frame, story;
            int32_t start = 0, end = 0, length = 0;
            // Here 0 means that there is no text selection, not success as with the rc values. The
            // cleared story passes this on to the palette.
            if (IxTextUtils::GetTextSelection(frame, story, start, end, length) == 0)
                story.Clear();
            rc = palette->OnTextSelection(story, start);
        } else if (id == MessageIds::kCurrentElements) {
            proKeyObj element;
            if (context)
                context->GetSingleProduct(element);
            rc = palette->SetElement(element.prokeyi);
        } else if (id == MessageIds::kCurrentArticles) {
            artKeyObj article;
            if (context)
                context->GetSingleArticle(article);
            rc = palette->SetArticle(article.artkeyi);
        } else if (id == MessageIds::kCurrentImages) {
            ZTObjArr images;
            if (context)
                context->GetImages(images);
            // Only a single image gives a key; with none or with two the palette gets 0.
            rc = palette->SetImage(images.GetCount() == 1 ? SqlFirstKey(images.GetAt(0)) : 0);
            palette->SelectVariant(TemplateVariantType(context.Get()));
        } else if (id == MessageIds::kCurrentLanguage) {
            // The names of the popups in the new content language.
            LanguageContext language;
            // If the message can't be read, the palette keeps its language and no alert appears,
            // since the read result does not go into rc.
            if (reader.Read(language) == 0)
                rc = palette->SetLanguageContext(language);
        } else if (id == MessageIds::kTemplateSettingsChanged) {
            palette->SelectVariant(TemplateVariantType(context.Get()));
            palette->UpdateControls();
        } else if (id == MessageIds::kCurrentCompTemplateContext) {
            // In a context of the editable templates the variant type is the palettes' own choice.
            CompTemplateContext templ;
            if (context)
                context->GetCompTemplateContext(templ);
            if (templ.editMode != 1)
                palette->SelectVariant(templ.kvtKey.kvtkeyi);
            // Runs in both cases, because the new context can affect the controls even when the
            // variant is left alone.
            palette->UpdateControls();
        } else {
            palette->UpdateControls();
        }
    }
    // The branches only collect rc, so a message leads to one alert at most from here, and the
    // sender still gets 0.
    if (rc)
        IxErrorAlert(rc);
    return 0;
}
