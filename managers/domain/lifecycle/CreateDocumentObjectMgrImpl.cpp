#include "managers/domain/lifecycle/CreateDocumentObjectMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/lnkData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/pflData.h"
#include "datamodel/pezData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/prorefData.h"
#include "datamodel/prsData.h"
#include "datamodel/rafData.h"
#include "datamodel/rfaData.h"
#include "datamodel/rkpData.h"
#include "datamodel/staData.h"
#include "datamodel/tczData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/LinkMgrImpl.h"
#include "managers/domain/lifecycle/LifecycleStores.h"
#include "managers/impl/UserPerm.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Correction.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/Price.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"

#include <map>

namespace create_document_object_mgr_impl {

using namespace lifecyclestores;

constexpr int16_t kHiddenCorrection = 3;

struct Run {
    ZTUnknown *context;
    int32_t option;
    ElementMgrImpl *elements;
    ComponentMgrImpl *components;
    ArticleMgrImpl *articles;
    LinkMgrImpl *links;
    std::map<int32_t, int32_t> noted; // dvekvekeyi -> dvekavkeyi of the level-0 rows
};

// Finds the key in the store, or makes the object and files it; the object found or made then
// counts `uses` more uses.
template <class Object, class... Args>
int32_t FindOrCreate(ZTUnknown *context, int32_t store, const ZTObject &key, int32_t uses, Args &&...args) {
    return FindOrAddToStore(context, store, key, uses, [&]() -> ZTUnknown * { return new Object(context, args...); });
}

// Files a new object without looking first: a key present already fails with 0x70020.
template <class Object, class... Args>
int32_t AddWithoutFind(ZTUnknown *context, int32_t store, const ZTObject &key, Args &&...args) {
    return AddToStore(context, store, key, new Object(context, std::forward<Args>(args)...), 1);
}

bool ElementCached(Run &run, int32_t prokeyi, int32_t kavkeyi) {
    return run.elements && run.elements->FindElement(proKeyObj(prokeyi, kavkeyi), 1) != nullptr;
}

// How many cached variants a row of an element's variant (0: every variant) stands for.
int32_t VariantUses(Run &run, int32_t prokeyi, int32_t kavkeyi) {
    if (!run.elements)
        return 0;
    if (kavkeyi == 0)
        return run.elements->CountElementVariants(prokeyi);
    return ElementCached(run, prokeyi, kavkeyi) ? 1 : 0;
}

// A document made just now takes the status of its workflow object. All four permission words
// of the status go to it, as a status change after a save hands them on.
int32_t TakeWorkflowStatus(Run &run, CatalogDocument &document) {
    const dokData &row = document.GetData();
    ZTObjArr objects;
    if (const int32_t rc =
            ClientWobMgr(run.context).LoadByObjectType(row.dokkeyi, lifecyclestores::kDocumentWorkflow, objects))
        return rc;
    const wobData *workflow = nullptr;
    for (int32_t i = 0; i < objects.GetCount() && !workflow; ++i) {
        const auto *candidate = dynamic_cast<const wobData *>(objects.GetAt(i));
        if (candidate && candidate->wobvarkeyi == row.dokkavkeyi)
            workflow = candidate;
    }
    if (!workflow || workflow->wobstakeys == 0)
        return 0;
    document.SetLoadedStatus(workflow->wobstakeys);
    staData status;
    status.stakeys = -1;
    if (const int32_t rc = ClientStaMgr(run.context).LoadByKey(staKeyObj(workflow->wobstakeys), status))
        return rc;
    if (status.stakeys != workflow->wobstakeys)
        return VESKNGERR_STA_NOT_IN_DB;
    const UserPerm words(status.stareci, status.starc2i, status.starc3i, status.starc4i);
    document.GetPermissions() = words;
    document.GetSavedPermissions() = words;
    document.GetThirdPermissions() = words;
    return 0;
}

int32_t CacheDocument(Run &run, const dokData &row) {
    const dokKeyObj key(row.dokkeyi, row.dokkavkeyi);
    ObjectMgr documents(run.context, kCatalogDocuments);
    if (auto *found = dynamic_cast<CatalogDocument *>(documents.Find(key))) {
        found->AddRef();
        return 0;
    }
    if (const int32_t rc = AddToStore(run.context, kCatalogDocuments, key, new CatalogDocument(run.context, row), 1))
        return rc;
    auto *made = dynamic_cast<CatalogDocument *>(documents.Find(key));
    return made ? TakeWorkflowStatus(run, *made) : 0;
}

// A stored value of an element that is not deleted: a property of its type takes the text, else
// the element gains it as stored, not new, so that the next save does not insert it again.
int32_t ElementProperty(Run &run, const pflData &row) {
    Element *element =
        run.elements ? run.elements->FindElement(proKeyObj(row.pflobjkeyi, row.pflvarkeyi), 0) : nullptr;
    if (!element)
        return 0;
    const bool held = element->FindProperty(row.pflptykeyi) != nullptr;
    if (const int32_t rc = element->SetProperty(row))
        return rc;
    GenericProperty *property = element->FindProperty(row.pflptykeyi);
    if (!property)
        return 0;
    if (!held)
        property->State().Loaded();
    property->SetChangeDate(row.pfldlad);
    return 0;
}

// The cached article of a variant, deleted ones included.
Article *CachedArticle(Run &run, int32_t artkeyi, int32_t kavkeyi) {
    return run.articles ? run.articles->FindArticle(artKeyObj(artkeyi, kavkeyi), 1) : nullptr;
}

Element *CachedElement(Run &run, int32_t prokeyi, int32_t kavkeyi) {
    return run.elements ? run.elements->FindElement(proKeyObj(prokeyi, kavkeyi), 1) : nullptr;
}

// An assignment of an article to an element, both cached: the element takes it unless it has
// one for the article, and the article learns of the element.
int32_t ArticleReference(Run &run, const aezData &row) {
    Element *element = CachedElement(run, row.aezprokeyi, row.aezkavkeyi);
    Article *article = CachedArticle(run, row.aezartkeyi, row.aezkavkeyi);
    if (!element || !article)
        return 0;
    if (const int32_t rc = element->AddArticleAssignment(row))
        return rc;
    return article->AddElement(row);
}

// The price an element's article assignment shows, when the article holds that price.
int32_t ArticlePriceReference(Run &run, const pezData &row) {
    Element *element = CachedElement(run, row.pezprokeyi, row.pezkavkeyi);
    const Article *article = CachedArticle(run, row.pezartkeyi, row.pezkavkeyi);
    if (!element || !element->FindArticleAssignment(row.pezartkeyi) || !article ||
        !article->HasPrice(row.pezprsnums))
        return 0;
    return element->AddArticlePrice(row);
}

// A stored value of a cached price: a property of its type takes the text, else the price gains
// it as stored; then the property takes the row's change date.
int32_t PriceProperty(Run &run, const pflData &row) {
    Price *price = run.articles ? run.articles->FindPrice(prsKeyObj(row.pflobjkeyi, row.pflvarkeyi,
                                                                    static_cast<int16_t>(row.pflosckeyi)))
                                : nullptr;
    if (!price)
        return 0;
    if (const int32_t rc = price->AddProperty(row))
        return rc;
    if (GenericProperty *property = price->FindProperty(ptyKeyObj(row.pflptykeyi)))
        property->SetChangeDate(row.pfldlad);
    return 0;
}

int32_t FirstPass(Run &run, const ZTObject &object) {
    ZTUnknown *c = run.context;
    if (const auto *row = dynamic_cast<const tczData *>(&object))
        return FindOrCreate<ComponentAssignment>(
            c, lifecyclestores::kComponentAssignments,
            tczKeyObj(row->tczcobkeyi, row->tcztyps, row->tczvarkeyi, row->tcztobkeyi), 1, *row, 1);
    if (const auto *row = dynamic_cast<const prorefData *>(&object)) {
        if (ElementCached(run, row->prokeyi, row->prokavkeyi))
            return run.elements->AddElementKey(proKeyObj(row->prokeyi, row->prokavkeyi), row->refprokeyi);
        return 0;
    }
    if (const auto *row = dynamic_cast<const wfsData *>(&object))
        return FindOrCreate<WorkflowObjectStatus>(c, kStatuses, wfsKeyObj(row->wfswobkeyi, row->wfsstakeys), 1, *row);
    if (const auto *row = dynamic_cast<const wobData *>(&object))
        return FindOrCreate<WorkflowObject>(c, kWorkflowObjects, wobKeyObj(row->wobkeyi), 1, *row);
    if (const auto *row = dynamic_cast<const dokData *>(&object))
        return CacheDocument(run, *row);
    if (const auto *row = dynamic_cast<const dpgData *>(&object))
        return FindOrCreate<DocumentPage>(c, lifecyclestores::kPages,
                                          dpgKeyObj(row->dpgdokkeyi, row->dpgkavkeyi, row->dpgsnrs), 1, *row);
    if (const auto *row = dynamic_cast<const dvaData *>(&object))
        return FindOrCreate<DocumentVariant>(c, kVariants, dvaKeyObj(row->dvakeyi), 1, *row);
    if (const auto *row = dynamic_cast<const dvfData *>(&object))
        return FindOrCreate<DocVarFile>(c, kVariantFiles, dvfKeyObj(row->dvfkeyi), 1, *row);
    if (const auto *row = dynamic_cast<const korData *>(&object)) {
        if (row->korsyms == kHiddenCorrection)
            return 0;
        return FindOrCreate<Correction>(c, kCorrections, korKeyObj(row->korkeyi, row->korsdskeyi), 1, *row);
    }
    if (const auto *row = dynamic_cast<const kypData *>(&object))
        return AddWithoutFind<CompTemplate>(c, lifecyclestores::kTemplates, kypKeyObj(row->kypkeyi, row->kypkvtkeyi),
                                            *row, 0);
    if (const auto *row = dynamic_cast<const proData *>(&object)) {
        if (!run.elements)
            return 0;
        if (Element *cached = run.elements->FindElement(proKeyObj(row->prokeyi, row->prokavkeyi), 1)) {
            if (!(run.option & CreateDocumentObjectMgrImpl::kKeepElementUses))
                cached->AddRef();
            return 0;
        }
        return run.elements->RegisterElement(*row);
    }
    if (const auto *row = dynamic_cast<const rafData *>(&object))
        return AddWithoutFind<RasterElement>(c, lifecyclestores::kRasterElements, rafKeyObj(row->rafkeyi), *row, 0);
    if (const auto *row = dynamic_cast<const artData *>(&object))
        return run.articles ? run.articles->AddArticle(*row) : 0;
    if (const auto *row = dynamic_cast<const lnkData *>(&object))
        return run.links && !run.links->FindLink(row->lnkkeyi) ? run.links->AddLink(*row) : 0;
    return 0;
}

int32_t SecondPass(Run &run, const ZTObject &object) {
    ZTUnknown *c = run.context;
    if (const auto *row = dynamic_cast<const rkpData *>(&object))
        return AddWithoutFind<RasterComponent>(c, lifecyclestores::kRasterComponents, rkpKeyObj(row->rkpkeyi), *row, 0);
    if (const auto *row = dynamic_cast<const bozData *>(&object)) {
        // Only images of objects cached in some variant: elements (type 1) and articles (type 2).
        const bool owner = row->boztyps == 1   ? run.elements && run.elements->IsElementCached(row->bozobjkeyi)
                           : row->boztyps == 2 ? run.articles && run.articles->IsArticleCached(row->bozobjkeyi)
                                               : false;
        if (!owner)
            return 0;
        return FindOrCreate<ImageAssignment>(c, kImageAssignments,
                                             bozKeyObj(row->bozbldkeyi, row->bozobjkeyi, row->boztyps), 1, *row);
    }
    if (const auto *row = dynamic_cast<const rfaData *>(&object)) {
        if (auto *document = dynamic_cast<CatalogDocument *>(
                ObjectMgr(c, kCatalogDocuments).Find(dokKeyObj(row->rfadokkeyi, row->rfakavkeyi))))
            return document->AddRasterFieldAssignment(*row);
        return 0;
    }
    if (const auto *row = dynamic_cast<const ppzData *>(&object)) {
        if (!ElementCached(run, row->ppzprokeyi, row->ppzkavkeyi) ||
            !ElementCached(run, row->ppzsubkeyi, row->ppzkavkeyi))
            return 0;
        return FindOrCreate<ElementAssignment>(
            c, kSubElements, ppzKeyObj(row->ppzprokeyi, row->ppzsubkeyi, row->ppzkavkeyi), 1, *row);
    }
    if (const auto *row = dynamic_cast<const dveData *>(&object)) {
        if (row->dvelvls != 0)
            return 0;
        run.noted[row->dvekvekeyi] = row->dvekavkeyi;
        if (auto *document = dynamic_cast<CatalogDocument *>(
                ObjectMgr(c, kCatalogDocuments).Find(dokKeyObj(row->dvedokkeyi, row->dvekavkeyi))))
            return document->AddEquivalent(*row);
        return 0;
    }
    if (const auto *row = dynamic_cast<const prsData *>(&object)) {
        Article *article = CachedArticle(run, row->prsartkeyi, row->prskavkeyi);
        return article && !article->HasPrice(row->prsnums) ? article->AddPrice(*row) : 0;
    }
    if (const auto *row = dynamic_cast<const pezData *>(&object))
        return ArticlePriceReference(run, *row);
    if (const auto *row = dynamic_cast<const aezData *>(&object))
        return ArticleReference(run, *row);
    if (const auto *row = dynamic_cast<const aflData *>(&object))
        return run.articles ? run.articles->AddArticleValue(*row) : 0;
    // Where a link's destination is shown: after the first pass, so that a placement listed
    // before its link still finds it.
    if (const auto *row = dynamic_cast<const LinkInfoData *>(&object))
        return run.links ? run.links->AddLinkInfo(*row) : 0;
    if (const auto *row = dynamic_cast<const komData *>(&object)) {
        if (!run.components || VariantUses(run, row->komprokeyi, row->komkavkeyi) == 0)
            return 0;
        if (run.components->FindCachedComponent(row->komkeyi, row->komkavkeyi))
            return 0;
        return run.components->RegisterComponent(*row);
    }
    if (const auto *row = dynamic_cast<const lovData *>(&object)) {
        const int32_t uses = VariantUses(run, row->lovprokeyi, row->lovkavkeyi);
        return uses == 0 ? 0 : FindOrCreate<OverlayLink>(c, kOverlayLinks, lovKeyObj(row->lovkeyi), uses, *row);
    }
    if (const auto *row = dynamic_cast<const mlkData *>(&object)) {
        const int32_t uses = VariantUses(run, row->mlkprokeyi, row->mlkkavkeyi);
        return uses == 0 ? 0
                         : FindOrCreate<MultyMediaLink>(
                               c, kMediaLinks, mlkKeyObj(row->mlkprokeyi, row->mlkkavkeyi, row->mlkbldkeyi, row->mlktyps),
                               uses, *row);
    }
    return 0;
}

int32_t ThirdPass(Run &run, const ZTObject &object) {
    ZTUnknown *c = run.context;
    if (const auto *row = dynamic_cast<const bloData *>(&object)) {
        const bloKeyObj key(row->bloobjkeyi, row->blotyps, row->blokavkeyi);
        if (row->blotyps == 2)
            return FindOrCreate<LBlob>(c, lifecyclestores::kBlobs, key, 1, *row, 1);
        if (row->blotyps == 1 || row->blotyps == 8)
            return FindOrCreate<LBlob>(c, kReadBlobs, key, 1, *row, 1);
        return 0;
    }
    if (const auto *row = dynamic_cast<const bvwData *>(&object)) {
        if (!run.components || !run.components->FindCachedComponent(row->bvwobjkeyi, row->bvwkavkeyi))
            return 0;
        return FindOrCreate<LImageUse>(c, lifecyclestores::kImageUses,
                                       bvwKeyObj(row->bvwobjkeyi, row->bvwtyps, row->bvwkavkeyi, row->bvwbldkeyi), 0,
                                       *row);
    }
    if (const auto *row = dynamic_cast<const dveData *>(&object)) {
        if (row->dvelvls != 1)
            return 0;
        const auto noted = run.noted.find(row->dvekavkeyi);
        const int32_t variant = noted == run.noted.end() ? row->dvekavkeyi : noted->second;
        auto *document = dynamic_cast<CatalogDocument *>(
            ObjectMgr(c, kCatalogDocuments).Find(dokKeyObj(row->dvedokkeyi, variant)));
        if (!document)
            return 0;
        ZTKeyArr variants;
        if (const int32_t rc = document->GetEquivalentVariantKeys(variants))
            return rc;
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            if (variants.GetAt(i) == row->dvekavkeyi)
                return document->AddEquivalent(*row);
        return 0;
    }
    if (const auto *row = dynamic_cast<const gkoData *>(&object)) {
        if (!run.components)
            return 0;
        if (!run.components->FindCachedComponent(row->gkokomkeyi, row->gkokavkeyi) &&
            !run.components->FindCachedComponent(row->gkokomkeyi, 0))
            return 0;
        if (run.components->FindComponentZOrder(row->gkokomkeyi, row->gkokavkeyi))
            return 0;
        return run.components->AddComponentZOrder(*row);
    }
    if (const auto *row = dynamic_cast<const kazData *>(&object)) {
        if (!run.components || run.components->CountComponentVariants(row->kazkomkeyi) <= 0)
            return 0;
        return FindOrCreate<CompArtAssignment>(c, kComponentArticles,
                                               kazKeyObj(row->kazkomkeyi, row->kazartkeyi, row->kazkavkeyi), 1, *row);
    }
    if (const auto *row = dynamic_cast<const pflData *>(&object)) {
        if (row->pfltyps == kElementProperty)
            return ElementProperty(run, *row);
        return row->pfltyps == Price::kPropertyObjectType ? PriceProperty(run, *row) : 0;
    }
    return 0;
}

template <class Handle> int32_t Pass(const ZTObjArr &rows, Handle handle) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const ZTObject *row = rows.GetAt(i);
        if (!row)
            continue;
        if (const int32_t rc = handle(*row))
            return rc;
    }
    return 0;
}

} // namespace create_document_object_mgr_impl

using namespace create_document_object_mgr_impl;

int32_t CreateDocumentObjectMgrImpl::CreateObjects(const ZTObjArr &rows, int32_t option) {
    MgrRef<IElementMgr> elementRef(Registry());
    MgrRef<IComponentMgr> componentRef(Registry());
    MgrRef<IArticleMgr> articleRef(Registry());
    MgrRef<ILinkMgr> linkRef(Registry());
    create_document_object_mgr_impl::Run run{
        Registry(),
        option,
        elementRef ? dynamic_cast<ElementMgrImpl *>(elementRef.operator->()) : nullptr,
        componentRef ? dynamic_cast<ComponentMgrImpl *>(componentRef.operator->()) : nullptr,
        articleRef ? dynamic_cast<ArticleMgrImpl *>(articleRef.operator->()) : nullptr,
        linkRef ? dynamic_cast<LinkMgrImpl *>(linkRef.operator->()) : nullptr,
        {}};
    int32_t rc = Pass(rows, [&](const ZTObject &row) { return FirstPass(run, row); });
    if (rc == 0)
        rc = Pass(rows, [&](const ZTObject &row) { return SecondPass(run, row); });
    if (rc == 0)
        rc = Pass(rows, [&](const ZTObject &row) { return ThirdPass(run, row); });
    return rc;
}
