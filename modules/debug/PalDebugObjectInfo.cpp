// The debug palette's "Object information": the rows of the loaded business objects written to a
// data-model XML file with a binary copy beside it, and such a file read back into the loaded
// objects through the object-update manager (nothing is written to the database).
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugPrototypes.h"

#include <climits>

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/io/file/ZTWFileWriter.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/bloData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "db/ZTDataSet2GenericArrStruct.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTObjectFactory.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/BlobSelector.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Correction.h"
#include "managers/objects/CorrectionSelector.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/selectors/ArticleSelector.h"
#include "managers/selectors/CatalogDocumentSelector.h"

namespace pal_debug_object_info {

constexpr const char *kRoot = "DataModel";
// The option of each kind; "<None>" takes them all.
enum : int32_t {
    kInfoArticles = 50,
    kInfoAssignments = 51,
    kInfoBlobs = 52,
    kInfoComponents = 53,
    kInfoCorrections = 54,
    kInfoVariantFiles = 55,
    kInfoDocuments = 56,
    kInfoElements = 57,
};
// The row lists of the binary copy.
constexpr int32_t kCopyLists[] = {4, 5, 6};

// For each key the selection gave, the row of the object found for it (none: skipped).
template <class Find> int32_t CollectRows(const ZTObjArr &keys, ZTObjArr &rows, Find find) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const ZTObject *row = find(*keys.GetAt(i)))
            if (const int32_t rc = rows.Add(*row))
                return rc;
    return 0;
}

int32_t CollectKind(DataModelFactory *factory, int32_t kind, ZTObjArr &rows) {
    ZTObjArr keys;
    switch (kind) {
    case kInfoArticles: {
        ClientArticleMgr articles(factory);
        if (const int32_t rc = articles.SelectArticleKeys(ArticleSelector(), keys, 0))
            return rc;
        return CollectRows(keys, rows, [&articles](const ZTObject &key) -> const ZTObject * {
            const Article *article = articles.FindArticle(static_cast<const artKeyObj &>(key), 0);
            return article ? &article->GetData() : nullptr;
        });
    }
    case kInfoAssignments:
    case kInfoElements: {
        ClientElementMgr elements(factory);
        if (const int32_t rc = elements.SelectElements(ElementSelector(0, 0, 0, 0, 0), keys, 0))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0);
            if (!element)
                continue;
            if (kind == kInfoElements) {
                if (const int32_t rc = rows.Add(element->GetData()))
                    return rc;
                continue;
            }
            ZTObjArr articles;
            if (const int32_t rc = element->CollectArticleKeys(articles, 0))
                return rc;
            const int32_t rc = CollectRows(articles, rows, [element](const ZTObject &key) -> const ZTObject * {
                const ArticleAssignment *assignment =
                    element->FindArticleAssignment(static_cast<const artKeyObj &>(key).artkeyi);
                return assignment ? &assignment->GetData() : nullptr;
            });
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    case kInfoBlobs: {
        // The editing set first, then the reading set: a blob loaded in both is written twice.
        ClientBlobMgr blobs(factory);
        for (const int32_t edit : {1, 0}) {
            keys.Reset(0);
            if (const int32_t rc = blobs.SelectBlobs(BlobSelector(0), edit, keys, 0))
                return rc;
            const int32_t rc = CollectRows(keys, rows, [&blobs, edit](const ZTObject &key) -> const ZTObject * {
                const LBlob *blob = blobs.GetBlobObject(static_cast<const bloKeyObj &>(key), edit);
                return blob ? &blob->GetData() : nullptr;
            });
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    case kInfoComponents: {
        ClientComponentMgr components(factory);
        if (const int32_t rc = components.SelectComponents(ComponentSelector(factory, ZTObjArr()), keys, 0, 0))
            return rc;
        return CollectRows(keys, rows, [&components](const ZTObject &key) -> const ZTObject * {
            const LComponent *component = components.FindComponent(static_cast<const komKeyObj &>(key), 0);
            return component ? &component->GetData() : nullptr;
        });
    }
    case kInfoCorrections: {
        CorrectionMgr corrections(factory);
        if (const int32_t rc = corrections.SelectCorrections(CorrectionSelector(dvaKeyObj(), kavKeyObj()), keys, 0))
            return rc;
        return CollectRows(keys, rows, [&corrections](const ZTObject &key) -> const ZTObject * {
            const Correction *correction = corrections.GetCorrection(static_cast<const korKeyObj &>(key));
            return correction ? &correction->GetData() : nullptr;
        });
    }
    case kInfoVariantFiles: {
        DocumentMgr documents(factory);
        if (const int32_t rc = documents.GetAllLoadedDocuments(keys))
            return rc;
        return CollectRows(keys, rows, [&documents](const ZTObject &key) -> const ZTObject * {
            const DocVarFile *file = documents.FindVariantFile(static_cast<const dvfKeyObj &>(key));
            return file ? &file->GetData() : nullptr;
        });
    }
    case kInfoDocuments: {
        DocumentMgr documents(factory);
        if (const int32_t rc = documents.SelectCatalogDocuments(CatalogDocumentSelector(), keys, 0))
            return rc;
        return CollectRows(keys, rows, [&documents](const ZTObject &key) -> const ZTObject * {
            const CatalogDocument *document = documents.FindCatalogDocument(static_cast<const dokKeyObj &>(key));
            return document ? &document->GetData() : nullptr;
        });
    }
    default:
        return 0;
    }
}

} // namespace pal_debug_object_info

namespace info = pal_debug_object_info;

int32_t PalDebug::CollectObjectInformation(DataModelFactory *factory, int32_t option, ZTObjArr &rows) {
    static constexpr int32_t kOrder[] = {info::kInfoArticles,   info::kInfoAssignments, info::kInfoBlobs,
                                         info::kInfoComponents, info::kInfoCorrections, info::kInfoVariantFiles,
                                         info::kInfoDocuments,  info::kInfoElements};
    for (const int32_t kind : kOrder)
        if (option == 0 || option == kind)
            if (const int32_t rc = info::CollectKind(factory, kind, rows))
                return rc;
    return 0;
}

int32_t PalDebug::ExportObjectInformation() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    int32_t rc = 0;
    ZTObjArr rows;
    if (factory)
        rc = CollectObjectInformation(factory, m_option, rows);
    int32_t confirmed = 0;
    if (factory && rc == 0)
        rc = AskFileName(confirmed);
    if (factory && rc == 0 && confirmed) {
        rc = WriteDataSetFile(m_fileName, info::kRoot, rows);
        ZTBinary bytes;
        if (rc == 0) {
            ZTDataSet2GenericArrStruct copy;
            for (const int32_t list : info::kCopyLists)
                if (rc == 0)
                    rc = copy.SetRows(list, rows);
            if (rc == 0)
                rc = WriteObjectToBlob(copy, bytes);
        }
        if (rc == 0)
            WriteBinaryCopy(ZTWPath(m_fileName, ZTWPath::PLATFORM_PATH_TYPE), bytes);
        if (rc == 0) {
            // The copy must read back with the data model's rows.
            VeskNGDataSet2Factory classes;
            ZTDataSet2GenericArrStruct back(&classes);
            rc = ReadObjectFromBlob(bytes, back);
        }
    }
    SetOutput(ZTWString());
    return rc;
}

ZTWPath PalDebug::BinaryCopyPath(ZTWPath path) {
    const ZTWString name = path.GetName();
    if (name.FindLastChar(u'.') > 0)
        path.SetExtension(ZTWString(u"bin"));
    else if (!name.IsEmpty())
        path.SetPartText(name + ZTWString(u".bin"), INT_MAX, 1);
    return path;
}

void PalDebug::WriteBinaryCopy(ZTWPath path, ZTBinary &bytes) {
    // A file there is replaced only when the user agrees.
    path = BinaryCopyPath(path);
    if (path.Exists() && !ConfirmReplace(path))
        return;
    ZTWFileWriter file(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 1);
    // A file that cannot be written is passed over.
    if (file.Open() != 0)
        return;
    const uint8_t *data = bytes.GetData();
    for (int32_t done = 0, length = bytes.GetLength(); data && done < length;) {
        const uint16_t chunk = static_cast<uint16_t>(length - done > 0x8000 ? 0x8000 : length - done);
        if (file.Write(data + done, chunk) != 0)
            break;
        done += chunk;
    }
    ZTDiscard(file.Close(), "an unwritable copy is passed over");
}

int32_t PalDebug::ImportObjectInformation() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    // The loaded objects are patched from a file: for a user with the right only.
    if (const int32_t refused = CheckWriteRight())
        return refused;
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileName(confirmed); rc != 0 || !confirmed)
        return rc;
    ZTObjectFactory prototypes;
    int32_t rc = pal_debug::RegisterPrototypes<artData, aezData, bloData, komData, korData, dokData, dvfData, proData>(
        prototypes);
    ZTObjArr rows;
    if (rc == 0)
        rc = ZTDataSetXmlReader(ZTString(info::kRoot)).ReadFile(m_fileName, &prototypes, &rows);
    ZTObjArr changed;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const ZTObject *row = rows.GetAt(i);
        // The loaded blobs take their rows themselves; they are not handed on.
        if (const auto *blo = dynamic_cast<const bloData *>(row))
            TakeIntoLoadedBlobs(factory, *blo);
        else if (row && IsLoadedObjectRow(factory, *row))
            rc = changed.Add(*row);
    }
    if (rc != 0 || changed.GetCount() == 0)
        return rc;
    ZTObjArr added, removed;
    return UpdateObjectMgr(factory, objectlifecycle::kUpdateObjects).SaveObjects(added, changed, removed);
}

bool PalDebug::IsLoadedObjectRow(DataModelFactory *factory, const ZTObject &row) {
    if (const auto *aez = dynamic_cast<const aezData *>(&row)) {
        const Element *element = ClientElementMgr(factory).FindElement(proKeyObj(aez->aezprokeyi, aez->aezkavkeyi), 0);
        return element && element->FindArticleAssignment(aez->aezartkeyi);
    }
    if (const auto *art = dynamic_cast<const artData *>(&row))
        return ClientArticleMgr(factory).FindArticle(artKeyObj(art->artkeyi, art->artkavkeyi), 0) != nullptr;
    if (const auto *dok = dynamic_cast<const dokData *>(&row))
        return DocumentMgr(factory).FindCatalogDocument(dokKeyObj(dok->dokkeyi, dok->dokkavkeyi)) != nullptr;
    if (const auto *dvf = dynamic_cast<const dvfData *>(&row))
        return DocumentMgr(factory).FindVariantFile(dvfKeyObj(dvf->dvfkeyi)) != nullptr;
    if (const auto *kom = dynamic_cast<const komData *>(&row))
        return ClientComponentMgr(factory).FindComponent(komKeyObj(kom->komkeyi, kom->komkavkeyi), 0) != nullptr;
    if (const auto *kor = dynamic_cast<const korData *>(&row))
        return CorrectionMgr(factory).GetCorrection(korKeyObj(kor->korkeyi, kor->korsdskeyi)) != nullptr;
    if (const auto *pro = dynamic_cast<const proData *>(&row))
        return ClientElementMgr(factory).FindElement(proKeyObj(pro->prokeyi, pro->prokavkeyi), 0) != nullptr;
    return false;
}
