/*
 * Keeps the list of open host documents and answers questions about them and their database
 * records. A host document is recognised by the slug it carries: the searches read it from each
 * listed document and compare its keys, or use them to find the loaded Document. ReadConfiguration
 * fetches the master name pattern and the switches for opening, so it has to run before a master
 * search can use the pattern. Methods that need the data model factory answer 0 when there is
 * none.
 */
#include "modules/documents/ModDoku.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/documents/DokuResults.h"

#include <new>

using namespace doku;

namespace mod_doku {

// The base library's default 8-bit code page.
constexpr int32_t kCodePage = 0;
// The document slug of a host document; false without one.
bool ReadSlug(const IxUIDRef &document, DokSlug &slug) {
    // Only the answer 1 counts as a slug, so the searches below pass over a document without one
    // instead of failing.
    return IxSlugUtils::GetSlugUnchecked(document, slug) == 1;
}

} // namespace mod_doku

using namespace mod_doku;

DataModelFactory *ModDoku::GetFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModDoku::IsAutomation() const {
    IModuleApp *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

int32_t ModDoku::Alert(int32_t textId, int16_t buttons, int16_t icon, int16_t defaultButton,
                       const ZTWString *name) const {
    ZTWString text;
    if (IModuleApp *app = GetApp())
        ZTDiscard(app->GetText(textId, text), "a missing text leaves the alert empty");
    // The placeholder is replaced only when a name is passed. A text that contains it therefore
    // needs one, or the user sees the raw marker.
    if (name)
        text.Replace(ZTWString(u"<NAME>"), *name, 1);
    return IxModalAlert(text, buttons, icon, defaultButton);
}

int32_t ModDoku::ReadConfiguration() {
    // The defaults are set before the first possible return, so a missing factory, an unreadable
    // configuration or an absent section leaves both switches with defined values: single variant
    // off, concurrent opening on.
    m_singleVariantOpen = 0;
    m_allowConcurrentOpen = 1;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    // These notes are modal and would hold up an automated run, where nobody can close them.
    if (!IsAutomation()) {
        ComponentRightsMgr components(factory);
        ElementRightsMgr elements(factory);
        // A user limited to component content gets the limited note unless element layout is
        // permitted. Other users get the no-layout note only if they have neither layout right.
        // The outer braces matter: without them the else would belong to the inner if.
        if (components.MayUserModifyCompContentOnly()) {
            if (!elements.MayApplyEleLayout())
                ZTDiscard(Alert(kTextLimitedLayout, IxAlertOk, kKindNote, IxAlertOk), "a note");
        } else if (!components.MayModifyCompLayout() && !elements.MayApplyEleLayout()) {
            ZTDiscard(Alert(kTextNoLayout, IxAlertOk, kKindNote, IxAlertOk), "a note");
        }
    }
    ZTWConfig *central = nullptr;
    const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc != 0) {
        // The error is shown here and not passed on, so the caller carries on with the defaults.
        IxErrorAlert(rc);
        return 0;
    }
    if (!central || central->SetSectionA("Document", kCodePage) != 0)
        return 0;
    ZTDiscard(central->GetString("MasterPattern", m_masterPattern, u""), "absent: no pattern");
    ZTDiscard(central->GetBool("SingleVariantOpen", m_singleVariantOpen, 0), "absent: the default");
    ZTDiscard(central->GetBool("AllowConcurrentOpenGlobalPerm", m_allowConcurrentOpen, 1), "absent: the default");
    return 0;
}

int32_t ModDoku::AddOpenDocument(const IxUIDRef &document) {
    // A document is listed once at most through this method; adding it again is a success that
    // changes nothing.
    if (m_openDocuments.Find(document) >= 0)
        return 0;
    return m_openDocuments.Add(document);
}

void ModDoku::RemoveOpenDocument(const IxUIDRef &document) {
    // Searches afresh after each removal, because the later entries move down, and ends when the
    // document is no longer found. A document that was not listed is no error.
    for (int32_t i = m_openDocuments.Find(document); i >= 0; i = m_openDocuments.Find(document))
        m_openDocuments.RemoveAt(i);
}

int32_t ModDoku::IsDocumentOpen(const dokKeyObj &document) const {
    for (int32_t i = 0; i < m_openDocuments.GetCount(); ++i) {
        DokSlug slug;
        // Compares the document key, so an open document counts whichever of its variants it
        // shows. IsDocumentVariantOpen compares the variant key instead and is the narrower
        // question.
        if (ReadSlug(*m_openDocuments.GetAt(i), slug) && slug.dokkey == document.dokkeyi)
            return 1;
    }
    return 0;
}

int32_t ModDoku::IsDocumentVariantOpen(const dvaKeyObj &variant) const {
    for (int32_t i = 0; i < m_openDocuments.GetCount(); ++i) {
        DokSlug slug;
        if (ReadSlug(*m_openDocuments.GetAt(i), slug) && slug.dvakey == variant.dvakeyi)
            return 1;
    }
    return 0;
}

int32_t ModDoku::FindDocumentWithElement(const proKeyObj &element, IxUIDRef *found) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    for (int32_t i = 0; i < m_openDocuments.GetCount(); ++i) {
        DokSlug slug;
        if (!ReadSlug(*m_openDocuments.GetAt(i), slug))
            continue;
        Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(slug.dvfkey));
        ZTObjArr elements;
        // A document that is not loaded or whose elements cannot be read is skipped. The answer 0
        // therefore means that no match was found among the readable documents, and found is then
        // left as it was.
        if (!loaded || loaded->LoadElements(elements) != 0)
            continue;
        for (int32_t k = 0; k < elements.GetCount(); ++k) {
            const auto *key = static_cast<const proKeyObj *>(elements.GetAt(k));
            if (key && key->IsEqual(element)) {
                if (found)
                    *found = *m_openDocuments.GetAt(i);
                return 1;
            }
        }
    }
    return 0;
}

int32_t ModDoku::AnyVariantFileLocked(const ZTObjArr &documents, int32_t *error) {
    // Cleared at once, so a caller that passes it can tell 0 for "no file locked" from 0 after a
    // failed read.
    if (error)
        *error = 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    for (int32_t d = 0; d < documents.GetCount(); ++d) {
        const auto *document = static_cast<const dokKeyObj *>(documents.GetAt(d));
        dvaData pattern;
        pattern.Clear();
        // The search is narrowed to the catalogue variant named in the document key; files of the
        // document's other variants are not looked at.
        pattern.dvadokkeyi = document->dokkeyi;
        pattern.dvakavkeyi = document->dokkavkeyi;
        ZTObjArr variants;
        int32_t rc = ClientDvaMgr(factory).LoadMatching(pattern, variants);
        for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
            const auto *variant = static_cast<const dvaData *>(variants.GetAt(v));
            ZTObjArr files;
            rc = ClientDvfMgr(factory).LoadByDocVariant(dvaKeyObj(variant->dvakeyi), 0, files);
            // A file whose dvfbenc is not empty counts as locked. The first one settles the
            // answer, so nothing further is read.
            for (int32_t f = 0; rc == 0 && f < files.GetCount(); ++f)
                if (static_cast<const dvfData *>(files.GetAt(f))->dvfbenc.GetLength() > 0)
                    return 1;
        }
        if (rc != 0) {
            if (error)
                *error = rc;
            return 0;
        }
    }
    return 0;
}

int32_t ModDoku::CompressDocuments(const ZTObjArr &documents) {
    DataModelFactory *factory = GetFactory();
    // One locked file holds back the whole batch, not just its own document, and the answer is
    // still 0.
    if (!factory || documents.GetCount() == 0 || AnyVariantFileLocked(documents, nullptr))
        return 0;
    return DocumentMgr(factory).CompressDocuments(documents);
}

int32_t ModDoku::SearchMasterSpread(const IxUIDRef &document, IxUIDRef &master, bool withDefault) {
    // Cleared before the first step that can fail, so the caller does not go on with a master from
    // an earlier search.
    master = IxUIDRef();
    IxUIDRefList masters;
    if (const int32_t rc = IxUIDRefUtils::GetMasterSpreads(document, masters); rc != 0)
        return rc;
    // The first master is only a preset that a pattern match below replaces. With masters "A-Base"
    // and "B-List", pattern "B-" finds "B-List" either way; pattern "X-" gives "A-Base" with the
    // default and a null reference without it.
    if (masters.GetCount() > 0 && withDefault)
        master = *masters.GetAt(0);
    const int32_t length = m_masterPattern.GetLength();
    // An empty pattern is a prefix of each name and would match the first master even when no
    // default is wanted.
    if (length == 0)
        return 0;
    for (int32_t i = 0; i < masters.GetCount(); ++i) {
        ZTWString name;
        if (const int32_t rc = IxUIDRefUtils::GetObjectName(*masters.GetAt(i), name); rc != 0)
            return rc;
        // The pattern has to stand at the start of the name, and the first match in the host's
        // order wins. The length test rules out names shorter than the pattern.
        if (name.GetLength() >= length && name.Mid(0, length).EqualsText(m_masterPattern.GetText())) {
            master = *masters.GetAt(i);
            return 0;
        }
    }
    return 0;
}

int32_t ModDoku::FindMasterSpread(const IxUIDRef &document, IxUIDRef &master) {
    return SearchMasterSpread(document, master, true);
}

int32_t ModDoku::FindMasterSpreadByPattern(const IxUIDRef &document, IxUIDRef &master) {
    return SearchMasterSpread(document, master, false);
}

int32_t ModDoku::SetPageRangeFromComponents(const IxUIDRef &document, Document *loaded, int16_t threshold) {
    (void)document;
    DataModelFactory *factory = GetFactory();
    if (!loaded || !factory)
        return 0;
    // Values from 1 to 100 are taken as given; 0, negative values and 101 or more become 25.
    if (threshold <= 0 || threshold > 100)
        threshold = 25;
    // A missing permission or a missing template leaves the pages as they are and is not reported
    // as an error.
    if (!DocumentRightsMgr(factory).HasStatusPermission13(loaded->GetDvfKey(), loaded->GetStatusKey()))
        return 0;
    const DocTemplate *docTemplate = loaded->GetTemplate();
    if (!docTemplate)
        return 0;
    // The page size comes from the template and not from the open host document, which is why the
    // document parameter is not needed.
    return ClientElementMgr(factory).RecalculateElementPages(loaded->GetDokKey(), docTemplate->GetPageWidth(),
                                                             docTemplate->GetPageHeight(), threshold);
}

ModVeskLayoutBase *MakeModDoku() {
    // Null when memory runs out, so the caller must check before use; the new module belongs to
    // the caller.
    return new (std::nothrow) ModDoku;
}
