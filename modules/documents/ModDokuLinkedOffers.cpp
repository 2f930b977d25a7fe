// The save's last step: the documents linked with the saved one through the same articles are
// synchronised by the document service, and the user learns which ones followed. A fault of the
// service that names locked document variants is shown with the service's text and counts as
// handled; any other error is left for the save to show.
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/documents/ModDoku.h"

namespace mod_doku_linked_offers {

constexpr int32_t kTextNoneSynchronized = 0x60789;
constexpr int32_t kTextSynchronized = 0x6078A;
// The details of a service fault are looked at up to this many characters.
constexpr int32_t kMaxDetails = 1000;
// What the document service's fault text says before the locked variants' description.
constexpr const char16_t *kLockedMarker = u"LOCKED_DOCUMENT_VARIANTS\", faultstring: \"";
constexpr int16_t kIconWarning = 0, kIconInformation = 3;

// The message box with details: through the system's alert hook, or the plain alert without one.
void ShowWithDetails(const ZTWString &message, const ZTWString &details, int16_t icon) {
    if (IxAlertHook hook = IxAlert::GetHook()) {
        ZTDiscard(hook(message, details, IxAlertOk, icon, IxAlertOk), "OK alone");
        return;
    }
    ZTDiscard(IxModalAlert(message, IxAlertOk, icon, IxAlertOk), "OK alone");
}

// The name of the document row's catalogue variant in the context's language, its catalogue
// loaded for the look-up when nobody holds it; empty when it is not known.
ZTWString VariantName(DataModelFactory *factory, const dokData &row, int32_t language) {
    ClientCatalogMgr catalogs(factory);
    if (const CatalogVariant *variant = catalogs.FindCatalogVariant(kavKeyObj(row.dokkavkeyi)))
        return variant->GetTranslatedName(language);
    Catalog *catalog = nullptr;
    if (catalogs.LoadCatalog(katKeyObj(row.dokkatkeyi), &catalog) != 0)
        return ZTWString();
    const CatalogVariant *variant = catalogs.FindCatalogVariant(kavKeyObj(row.dokkavkeyi));
    ZTWString name = variant ? variant->GetTranslatedName(language) : ZTWString();
    ZTDiscard(catalogs.ReleaseCatalog(katKeyObj(row.dokkatkeyi)), "the catalogue goes when nobody holds it");
    return name;
}

} // namespace mod_doku_linked_offers

using namespace mod_doku_linked_offers;

int32_t ModDoku::SyncLinkedOffers(Document &loaded) {
    if (!loaded.IsLinkedOfferSyncPending())
        return 0;
    DataModelFactory *factory = GetFactory();
    const ZTWString noneText = GetTextById(kTextNoneSynchronized);
    const ZTWString doneText = GetTextById(kTextSynchronized);
    ZTKeyArr synchronized;
    int32_t rc = factory ? ClientElementMgr(factory).SyncLinkedOffers(loaded.GetDokKey(), synchronized) : 0;
    if (rc != 0) {
        SubErrHand *errors = SubErrHand::GetInstance();
        ZTString details;
        if (errors)
            ZTDiscard(errors->GetErrorText(rc, details), "without details the error stays as it is");
        ZTWString wide = ZTStringToWide(details, ZTCodePageMerged);
        if (wide.GetLength() > kMaxDetails)
            wide = wide.Mid(0, kMaxDetails);
        const int32_t at = wide.Find(kLockedMarker);
        if (at > 0) {
            const ZTWString rest = wide.Mid(at + ZTWString(kLockedMarker).GetLength());
            ShowWithDetails(noneText, rest.Mid(0, rest.GetLength() > 0 ? rest.GetLength() - 1 : 0), kIconWarning);
            if (errors)
                errors->ClearDetails();
            rc = 0;
        }
    } else if (synchronized.GetCount() == 0) {
        ZTDiscard(IxModalAlert(noneText, IxAlertOk, kIconInformation, 0), "OK alone");
    } else {
        // A document key names the document's rows of all its catalogue variants.
        ZTObjArr rows;
        for (int32_t i = 0; rc == 0 && i < synchronized.GetCount(); ++i) {
            ZTObjArr found;
            rc = ClientDokMgr(factory).LoadByDocumentKey(synchronized.GetAt(i), found);
            for (int32_t k = 0; rc == 0 && k < found.GetCount(); ++k)
                rc = rows.Add(*found.GetAt(k));
        }
        int32_t language = 0;
        ModContextPtr context;
        if (context) {
            LanguageContext current;
            context->GetLanguage(current);
            language = current.m_languageCode;
        }
        ZTWString lines;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const dokData *>(rows.GetAt(i));
            const ZTWString name = VariantName(factory, *row, language);
            ZTWString line;
            line.Format(i == 0 ? u"%lsWP %d-%d %ls" : u"%ls\nWP %d-%d %ls", lines.GetText(), row->doksnei, row->doksnli,
                        name.GetText());
            lines = line;
        }
        if (rc == 0)
            ShowWithDetails(doneText, lines, kIconInformation);
    }
    loaded.SetLinkedOfferSyncPending(0);
    return rc;
}
