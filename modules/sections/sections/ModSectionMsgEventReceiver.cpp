/*
 * Keeps the section module's register and the palette in step with the host's documents.
 * SubscribeAll signs up for the listed messages, and OnMessage then sorts them: front-document and
 * register changes refresh the palette, while opening and closing go to the two handlers. Both
 * handlers finish by posting kSectionDocumentsChanged, which this receiver also listens to, so a
 * register change reaches the palette through the same message path.
 */
#include "modules/sections/sections/ModSectionMsgEventReceiver.h"

#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "modules/sections/sections/PalSectionDocument.h"
#include "modules/sections/sections/SectionInstanceScanner.h"

// Only the module's link is kept, so m_module.Get() has to be tested at each use.
ModSectionMsgEventReceiver::ModSectionMsgEventReceiver(ModSectionUI &module, IModuleApp *app)
    : IxMsgEventReceiver(kPriority), m_module(module.GetLinks()), m_app(app) {}

int32_t ModSectionMsgEventReceiver::SubscribeAll() {
    for (int32_t id : kIds)
        if (const int32_t rc = Subscribe(id); rc != 0)
            return rc;
    return 0;
}

int32_t ModSectionMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id == MessageIds::kFrontDocumentChanged || id == MessageIds::kCurrentDocumentFile ||
        id == MessageIds::kCurrentTemplateDocument || id == MessageIds::kSectionDocumentsChanged) {
        // The palette rebuilds its list for a change of the section documents, else only for
        // another front document.
        if (ModSectionUI *ui = m_module.Get())
            if (PalSectionDocument *palette = ui->GetPalette())
                palette->Refresh(id == MessageIds::kSectionDocumentsChanged ? 1 : 0);
        return 0;
    }
    if (id != MessageIds::kDocumentOpened && id != MessageIds::kDocumentAfterClose)
        return 0;
    // Opened and closed messages carry the document's reference; one that cannot be read is
    // dropped without an error, so delivery goes on.
    UIDMessage message(id);
    if (reader.Read(message) != 0)
        return 0;
    if (id == MessageIds::kDocumentOpened)
        OnDocumentOpened(message.m_handle);
    else
        OnDocumentClosed(message.m_handle);
    return 0;
}

void ModSectionMsgEventReceiver::OnDocumentOpened(const IxUIDRef &document) {
    SectionSlug slug;
    if (!IxSlugUtils::GetSlugUnchecked(document, slug))
        return;
    // The scan covers all spreads from 0 up. The scanner is left holding the counter that is
    // registered below.
    ZTObjHashTable instances;
    SectionInstanceScanner scanner(instances, 1);
    int32_t rc = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF);
    if (rc == 0) {
        if (IModSection *sections = FindModSection()) {
            // The counter is stored only once the document is registered; a failure of either step
            // reaches the alert below.
            rc = sections->AddOpenDocument(document);
            if (rc == 0)
                rc = sections->SetInstanceCounter(document, scanner.GetCounter());
        }
    }
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kSectionDocumentsChanged, 1, ZTWString()),
              "the palette refresh is a courtesy");
    if (rc != 0)
        IxErrorAlert(rc);
}

void ModSectionMsgEventReceiver::OnDocumentClosed(const IxUIDRef &document) {
    // No slug is read here, so both removals are asked for every closed document, whether or not
    // it was a section document.
    if (IModSection *sections = FindModSection()) {
        sections->RemoveOpenDocument(document);
        sections->RemoveInstanceCounter(document);
    }
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kSectionDocumentsChanged, 1, ZTWString()),
              "the palette refresh is a courtesy");
}
