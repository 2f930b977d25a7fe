// Opening a database document: the Document object of a variant file in the document store, its
// catalogue and read-only template, every row of the document turned into business objects, and
// then the loaded objects brought up to date (originals, inheritance, changes, pagination,
// placeholder texts, the edit lock, raster fields, article order, split elements). The load is
// one transaction: what the collection writes and the lock it takes stay only when the whole
// load succeeds.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/oriInfData.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/ProgressLevel.h"
#include "managers/domain/documents/DocumentRowCollector.h"
#include "managers/domain/documents/PlaceholderEvaluator.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientOriInfMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace document_load {

// The progress texts of a load (block 5), by stage; the percentage is counter * 100 / 15.
constexpr int32_t kStageTexts[] = {0x500FA, 0x500FC, 0x5010E, 0x50100, 0x50101, 0x50102, 0x50103,
                                   0x50104, 0x50105, 0x50106, 0x50125, 0x50138, 0x50107, 0x500FB};
constexpr int32_t kStageCount = static_cast<int32_t>(sizeof(kStageTexts) / sizeof(kStageTexts[0]));
constexpr int32_t kStageDivisor = 15;
// The stages a load of an already loaded file skips (catalogue, template, model).
constexpr int32_t kSkippedWhenLoaded = 3;
// Catalogue flag: its documents open read-only.
constexpr int32_t kReadOnlyCatalog = 8;

// The load's stages, begun for the whole load and ended on every way out; no call at all
// without a notifier. The host's bar starts with its value cleared.
class Progress {
public:
    explicit Progress(ZTNotify *notifier) : m_level(notifier) {
        if (notifier)
            notifier->SetHostBarFlag(0);
    }

    // Shows the text of the current stage and moves on.
    void Advance() {
        if (m_stage >= kStageCount)
            return;
        const int32_t text = kStageTexts[m_stage];
        ++m_stage;
        m_level.Show(text, m_stage * 100 / kStageDivisor);
    }
    void Skip(int32_t stages) { m_stage += stages; }

private:
    ProgressLevel m_level;
    int32_t m_stage = 0;
};

// A yes/no key of the central configuration's "VESK" section; the result is the read's.
int32_t ReadSwitch(ZTUnknown *context, const char *group, const char *key, int32_t &value) {
    value = 0;
    ZTWConfig *config = nullptr;
    const int32_t rc = ClientCentralConfigMgr(context).GetSection("VESK", config, 0);
    if (rc)
        return rc;
    if (!config)
        return VESKNGERR_CNF_EMPTY;
    config->SetSectionA(group, 0);
    config->GetBool(key, value, 0);
    return 0;
}

// Components copied from an original that changed since are marked. Failures only skip the
// marking: the document opens all the same.
void MarkChangedOriginals(ZTUnknown *context, const ZTObjArr &elements) {
    ZTObjArr rows;
    if (ClientOriInfMgr(context).LoadOriginalInfo(elements, rows) != 0)
        return;
    ClientComponentMgr components(context);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const oriInfData *>(rows.GetAt(i));
        if (!row)
            continue;
        LComponent *component = components.FindComponent(komKeyObj(row->komkeyi, row->komkavkeyi), 1);
        if (component && component->GetData().komkcki != row->orichecksum)
            component->SetOriginalChanged(1, row->orikomkavkey);
    }
}

// Inheritance of the catalogue variant's elements in the page range, then of each element that
// inherits from no master.
int32_t LoadInheritance(ZTUnknown *context, const kavKeyObj &variant, int32_t first, int32_t last,
                        const ZTObjArr &elements) {
    ClientCompInheritanceMgr inheritance(context);
    int32_t rc = inheritance.InheritPageRange(variant, first, last, 1);
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        const auto &element = static_cast<const proKeyObj &>(*elements.GetAt(i));
        proKeyObj master;
        rc = inheritance.FindMasterElement(element, master);
        if (rc == 0 && master.prokeyi == 0)
            rc = inheritance.InheritElementComponents(element, 1);
    }
    return rc;
}

// An element whose raster field belongs to another template than the document's loses it.
void ClearForeignRasterFields(ZTUnknown *context, const ZTObjArr &elements, int32_t templateKey) {
    ClientElementMgr cachedElements(context);
    RasterMgr rasters(context);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        Element *element = cachedElements.FindElement(static_cast<const proKeyObj &>(*elements.GetAt(i)), 0);
        if (!element || element->GetData().prorafkeyi == 0)
            continue;
        const RasterElement *field = rasters.GetRasterElement(rafKeyObj(element->GetData().prorafkeyi), 0);
        if (field && field->GetData().rafvgbkeyi != templateKey)
            ZTDiscard(element->SetRasterField(0), "clearing a held element's field only drops a pointer");
    }
}

} // namespace document_load

using namespace document_load;

void DocumentMgrImpl::GiveBackFailedLoad(Document &document, const katKeyObj *catalog, const vgbKeyObj *docTemplate,
                                         int32_t objectsCreated) {
    // Only what the failed load took: objects of the same document variant that another open
    // file holds keep their references, and the lock went with the rollback.
    const dvfKeyObj file = document.GetDvfKey();
    if (document.DecrementCount(1)) {
        if (objectsCreated)
            ZTDiscard(ReleaseDocumentObjects(document), "clean-up of a failed load: the load's own result stands");
        ObjectMgr(Registry(), kDocumentStore).Remove(file);
    }
    if (catalog)
        ClientCatalogMgr(Registry()).ReleaseCatalog(*catalog);
    if (docTemplate)
        DocTemplateMgr(Registry()).ReleaseTemplate(*docTemplate, 0);
}

int32_t DocumentMgrImpl::LoadDocument(const dvfKeyObj &file, const kavKeyObj &catalogVariant,
                                      const kavKeyObj &secondVariant, const pavKeyObj &pagination, ZTNotify *notifier,
                                      Document **loaded, int32_t edit, int32_t lock) {
    Document *document = FindDocument(file);
    int32_t kavKey = catalogVariant.kavkeyi;
    int32_t restrict = 1;
    int32_t readOnly = 0;
    const bool newDocument = document == nullptr;
    int32_t collectionVariant = 0;
    int32_t editing = edit ? 1 : 0;
    bool registered = false;
    bool catalogTaken = false, templateTaken = false, objectsCreated = false;
    katKeyObj catalog;
    vgbKeyObj docTemplate;

    document_load::Progress progress(notifier);
    progress.Advance();

    int32_t rc = ClientWebServiceConnectMgr(Registry()).KeepAlive();
    if (rc)
        return rc;

    // Everything the load writes (pages, a first status entry, page elements, the lock) is one
    // unit with it: a caller's transaction is joined, else one is begun here.
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    if ((rc = guard->Begin()) != 0)
        return rc;

    if (!newDocument) {
        // Each load holds one reference; a failing one gives back its own only.
        document->AddRef();
        registered = true;
        readOnly = 1;
        collectionVariant = document->GetKavKeyValue();
        progress.Skip(kSkippedWhenLoaded);
        catalog = document->GetKatKey();
        docTemplate = document->GetVgbKey();
    } else {
        dvfData row;
        rc = ClientDvfMgr(Registry()).LoadByKey(file, row, 0);
        if (rc == 0 && kavKey == 0)
            kavKey = row.dvfkavkeyi;
        if (rc == 0 && !editing) {
            // A read-only view follows the loaded documents of the same document variant.
            ZTObjArr others;
            readOnly = 1;
            if (GetLoadedDocumentsOfVariant(dvaKeyObj(row.dvfdvakeyi), others) == 0)
                for (int32_t i = 0; i < others.GetCount(); ++i)
                    if (const Document *other = FindDocument(static_cast<const dvfKeyObj &>(*others.GetAt(i)))) {
                        readOnly = other->IsReadOnly();
                        restrict = other->IsOwnVariantOnly();
                        break;
                    }
        }
        if (rc == 0) {
            document = new Document(Registry(), file, kavKeyObj(kavKey), secondVariant);
            if (!document)
                rc = ZTErr::ALLOCERR;
        }
        if (rc == 0) {
            rc = ObjectMgr(Registry(), kDocumentStore).Add(file, document);
            if (rc) {
                delete document;
                document = nullptr;
            } else {
                document->AddRef();
                registered = true;
            }
        }
        if (rc == 0)
            rc = ClientDvfMgr(Registry()).ProjectAndTemplate(file, catalog, docTemplate);
        Catalog *catalogObject = nullptr;
        if (rc == 0) {
            progress.Advance();
            rc = ClientCatalogMgr(Registry()).LoadCatalog(catalog, &catalogObject);
            catalogTaken = rc == 0;
        }
        if (rc == 0) {
            if (editing && catalogObject && (catalogObject->GetFlags() & document_load::kReadOnlyCatalog) != 0) {
                editing = 0;
                readOnly = 1;
            }
            if (editing) {
                restrict = readOnly;
                if (restrict == 0)
                    restrict = IsProjectVariantLoadRestricted(catalog);
            }
            if (restrict)
                collectionVariant = kavKey;
            document->SetOwnVariantOnly(restrict);
            document->SetReadOnly(readOnly);
            progress.Advance();
            DocTemplate *loadedTemplate = nullptr;
            rc = DocTemplateMgr(Registry()).LoadTemplate(docTemplate, 0, notifier, &loadedTemplate);
            templateTaken = rc == 0;
            // The stored layout of the template must be readable; the bytes are not kept.
            if (rc == 0 && loadedTemplate) {
                ZTBinary bytes;
                rc = loadedTemplate->ReadBlobBinary(bytes);
            }
        }
        if (rc == 0)
            progress.Advance();
    }

    if (rc == 0) {
        ZTObjArr rows;
        rc = DocumentRowCollector(Registry())
                 .CollectDocumentVariantRows(file.dvfkeyi, collectionVariant, pagination.pavkeyi, rows, readOnly);
        if (rc == 0)
            rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateDocument).CreateObjects(rows, newDocument ? 0 : 1);
        objectsCreated = rc == 0;
        if (rc == 0) {
            progress.Advance();
            progress.Advance();
        }
    }

    ZTObjArr elements;
    int32_t first = 0, last = 0;
    if (rc == 0) {
        const int32_t elementsRc = document->LoadElements(elements);
        document->GetPageRange(first, last);
        int32_t updateFromOriginal = 0;
        if (newDocument && elementsRc == 0 &&
            ReadSwitch(Registry(), "Components", "UpdateFromOriginal", updateFromOriginal) == 0 && updateFromOriginal &&
            elements.GetCount() > 0)
            MarkChangedOriginals(Registry(), elements);

        progress.Advance();
        if (newDocument && CentralConfig(Registry()).GetComponentInheritance())
            rc = LoadInheritance(Registry(), document->GetKavKey(), first, last, elements);
    }
    if (rc == 0) {
        progress.Advance();
        if (CentralConfig(Registry()).GetChangeHistory())
            rc = ClientChangeInfoMgr(Registry()).LoadDocumentChangeInfo(document->GetDokKey());
    }
    if (rc == 0) {
        progress.Advance();
        if (newDocument) {
            document->SetPaginationKey(pagination);
            if (DocTemplate *usedTemplate = DocTemplateMgr(Registry()).FindTemplate(docTemplate, 0))
                usedTemplate->SetVariantType(document->GetKvtKey());
        }
        rc = LoadDocumentPlaceholderTexts(*document);
    }
    if (rc == 0) {
        progress.Advance();
        if (editing) {
            if (lock) {
                // The lock is claimed only where the editor column is empty; a file that another
                // user holds is not opened for editing.
                int32_t changed = 0;
                rc = ClientDvfMgr(Registry()).SetLock(file, 1, changed);
                if (rc == 0 && !changed) {
                    // Not taken: only the login user's own lock lets the load go on. Whoever
                    // holds it otherwise (or a file that could not be claimed) is not edited.
                    ZTWString holder, user;
                    rc = ClientDvfMgr(Registry()).LockHolder(file, holder);
                    DataBaseMgr(Registry()).GetUserName(user);
                    if (rc == 0 && (holder.GetLength() == 0 || holder.Compare(user) != 0))
                        rc = VESKNGERR_DVF_LOCKED;
                }
            }
            if (rc == 0 && !document->GetVariant())
                rc = VESKNGERR_DVA_NOTFOUND;
            DocVarFile *cachedFile = rc == 0 ? FindVariantFile(file) : nullptr;
            if (rc == 0 && !cachedFile)
                rc = VESKNGERR_DVF_NOTFOUND;
            if (rc == 0 && lock) {
                dvfData row = cachedFile->GetData();
                DataBaseMgr(Registry()).GetUserName(row.dvfbenc);
                cachedFile->SetData(row);
                docTemplate = document->GetVgbKey();
            }
        }
    }
    if (rc == 0) {
        progress.Advance();
        ClearForeignRasterFields(Registry(), elements, docTemplate.vgbkeyi);
        progress.Advance();
        if (CentralConfig(Registry()).GetSortArticlesOnDocumentOpen()) {
            ClientElementMgr cachedElements(Registry());
            for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i)
                rc = cachedElements.HarmoniseArticleOrder(static_cast<const proKeyObj &>(*elements.GetAt(i)));
        }
    }
    if (rc == 0) {
        progress.Advance();
        if (newDocument && CentralConfig(Registry()).GetElementSplitEnabled()) {
            ZTObjArr variants;
            rc = document->GetKavKeys(variants);
            if (rc == 0)
                rc = ClientElementMgr(Registry()).MarkSplitElements(catalog, first, last, variants);
        }
    }
    if (rc == 0)
        progress.Advance();

    const int32_t ended = guard->End(rc != 0);
    if (rc == 0)
        rc = ended;
    guard.reset();
    if (rc) {
        // Rows the rollback took back may sit in the row cache.
        DocumentRowCollector::ClearObjectCache();
        if (registered && !newDocument)
            ReleaseDocument(file, editing);
        else if (registered)
            GiveBackFailedLoad(*document, catalogTaken ? &catalog : nullptr, templateTaken ? &docTemplate : nullptr,
                               objectsCreated);
        return rc;
    }
    if (loaded)
        *loaded = document;
    return 0;
}

int32_t DocumentMgrImpl::LoadDocumentDefaultPagination(const dvfKeyObj &file, const kavKeyObj &catalogVariant,
                                                       const kavKeyObj &secondVariant, ZTNotify *notifier,
                                                       Document **loaded, int32_t edit, int32_t lock) {
    pavKeyObj pagination;
    if (const Document *document = FindDocument(file)) {
        pagination = document->GetPaginationKey();
    } else {
        int32_t kavKey = secondVariant.kavkeyi ? secondVariant.kavkeyi : catalogVariant.kavkeyi;
        int32_t rc = 0;
        if (kavKey == 0) {
            dvfData row;
            if ((rc = ClientDvfMgr(Registry()).LoadByKey(file, row, 0)) != 0)
                return rc;
            kavKey = row.dvfkavkeyi;
        }
        kavData variant;
        if ((rc = ClientKavMgr(Registry()).LoadByKey(kavKeyObj(kavKey), variant)) != 0)
            return rc;
        pagination.pavkeyi = variant.kavpavkeyi;
        if (pagination.pavkeyi == 0) {
            katData catalogRow;
            if ((rc = ClientKatMgr(Registry()).LoadByKey(katKeyObj(variant.kavkatkeyi), catalogRow, 0)) != 0)
                return rc;
            pagination.pavkeyi = catalogRow.katpavkeyi;
        }
    }
    return LoadDocument(file, catalogVariant, secondVariant, pagination, notifier, loaded, edit, lock);
}

int32_t DocumentMgrImpl::LoadDocumentModel(const dvfKeyObj &file) {
    // Loaded already: the model is there, and this call must not take it away again.
    if (FindDocument(file))
        return 0;
    dvfData row;
    int32_t rc = ClientDvfMgr(Registry()).LoadByKey(file, row, 0);
    if (rc)
        return rc;
    auto *document = new Document(Registry(), file, kavKeyObj(row.dvfkavkeyi), kavKeyObj(row.dvfkavkeyi));
    if (!document)
        return ZTErr::ALLOCERR;
    if ((rc = ObjectMgr(Registry(), kDocumentStore).Add(file, document)) != 0) {
        delete document;
        return rc;
    }
    document->AddRef();
    document->SetOwnVariantOnly(1);
    document->SetReadOnly(1);

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    rc = guard ? guard->Begin() : ZTErr::ALLOCERR;
    katKeyObj catalog;
    vgbKeyObj docTemplate;
    if (rc == 0)
        rc = ClientDvfMgr(Registry()).ProjectAndTemplate(file, catalog, docTemplate);
    Catalog *catalogObject = nullptr;
    bool catalogTaken = false, objectsCreated = false;
    if (rc == 0) {
        rc = ClientCatalogMgr(Registry()).LoadCatalog(catalog, &catalogObject);
        catalogTaken = rc == 0;
    }
    katData catalogRow;
    if (rc == 0 && catalogObject)
        catalogObject->GetData(catalogRow);
    if (rc == 0) {
        ZTObjArr rows;
        rc = DocumentRowCollector(Registry())
                 .CollectDocumentVariantRows(file.dvfkeyi, row.dvfkavkeyi, catalogRow.katpavkeyi, rows, 1);
        if (rc == 0)
            rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateDocument).CreateObjects(rows, 0);
        objectsCreated = rc == 0;
    }
    if (guard) {
        const int32_t ended = guard->End(rc != 0);
        if (rc == 0)
            rc = ended;
    }
    if (rc) {
        DocumentRowCollector::ClearObjectCache();
        GiveBackFailedLoad(*document, catalogTaken ? &catalog : nullptr, nullptr, objectsCreated);
    }
    return rc;
}
