// The second half of a document: its per-page texts, the catalogue variants it exists in, the
// components placed in it and the elements shown, its corrections, and the key sets that the
// modules and the component manager keep on it.
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/Correction.h"
#include "managers/objects/CorrectionSelector.h"
#include "managers/objects/DocVarFileSelector.h"
#include "managers/objects/Document.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/stringData.h"
#include "datamodel/tczData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

namespace {

constexpr int32_t kFileStore = 4640;
constexpr int32_t kAssignmentStore = 4712;
constexpr int16_t kComponentLinks = 180;
// The name column of a catalogue-variant row.
constexpr int32_t kVariantNameColumn = 7;

} // namespace

// --- per-page texts ---------------------------------------------------------------------------

LBArray2 *Document::PageTexts(int32_t list, int32_t offset) const {
    // Offsets count from the first page of the document: with pages 4 to 7 the offsets 0 to 3 are
    // valid and 4 gives null. Null also means that the configured customer does not have the list,
    // so callers need one test for both cases.
    int32_t first, last;
    GetPageRange(first, last);
    if (offset < 0 || offset > last - first)
        return nullptr;
    CentralConfig config(m_factory);
    // The reading and the writing method share this lookup, so the constness is taken off here.
    // GetPageText only reads through the result, SetPageText writes through it.
    auto *self = const_cast<Document *>(this);
    switch (list) {
    case 1:
        return config.IsCustomer(12) || config.IsCustomer(13) || config.IsCustomer(17) ? &self->m_pageTexts1 : nullptr;
    case 2:
        return config.IsCustomer(17) ? &self->m_pageTexts2 : nullptr;
    // Each number other than 1 and 2 lands in the third list, which does not depend on the
    // customer.
    default:
        return &self->m_pageTexts3;
    }
}

ZTWString Document::GetPageText(int32_t list, int32_t offset) const {
    const LBArray2 *texts = PageTexts(list, offset);
    // Texts are found by their offset and not by their position in the list. A page without an
    // entry and a refused list or offset both read as an empty text.
    const int32_t at = texts ? texts->FindKey(offset) : -1;
    return at >= 0 ? *texts->GetTextAt(at) : ZTWString();
}

void Document::SetPageText(int32_t list, int32_t offset, const ZTWString &text) {
    LBArray2 *texts = PageTexts(list, offset);
    if (!texts)
        return;
    // The offset is the key of the entry, so a second text for the same page replaces the first
    // instead of standing beside it. An empty text is stored like any other and does not remove
    // the entry.
    const int32_t at = texts->FindKey(offset);
    if (at >= 0)
        texts->SetTextAt(at, text);
    else
        texts->Add(text, offset);
}

ZTWString Document::GetPageText1(int32_t offset) const {
    return GetPageText(1, offset);
}
ZTWString Document::GetPageText2(int32_t offset) const {
    return GetPageText(2, offset);
}
ZTWString Document::GetPageText3(int32_t offset) const {
    return GetPageText(3, offset);
}
void Document::SetPageText1(int32_t offset, const ZTWString &text) {
    SetPageText(1, offset, text);
}
void Document::SetPageText2(int32_t offset, const ZTWString &text) {
    SetPageText(2, offset, text);
}
void Document::SetPageText3(int32_t offset, const ZTWString &text) {
    SetPageText(3, offset, text);
}

// --- catalogue variants -----------------------------------------------------------------------

int32_t Document::GetKavKeys(ZTObjArr &out) const {
    // An element document answers with its one variant, other documents with one key for each of
    // their catalogue documents, in the same order. If an Add fails, its code is returned and the
    // keys added before it stay in the list.
    out.Reset(0);
    if (IsElementDocument())
        return out.Add(GetVariantKavKey());
    ZTObjArr documents;
    int32_t rc = GetCatalogDocumentKeys(documents);
    for (int32_t i = 0; rc == 0 && i < documents.GetCount(); ++i)
        rc = out.Add(kavKeyObj(static_cast<const dokKeyObj *>(documents.GetAt(i))->dokkavkeyi));
    return rc;
}

int32_t Document::GetSharedKavKeys(ZTObjArr &out) const {
    // On success the document's own variant is in the list, whether or not the mapping names it.
    // It is therefore searched by key first, so that it does not appear twice. A document that is
    // not a variant file, or has no catalogue document, gives its own variant alone.
    out.Reset(0);
    const kavKeyObj own = GetVariantKavKey();
    int32_t rc = 0;
    if (IsVariantFileDocument())
        if (const CatalogDocument *document = GetCatalogDocument())
            rc = document->ListMappedVariants(own, out);
    ZTDataSetKeyComparator byKey;
    if (rc == 0 && out.FindWith(own, &byKey) < 0)
        rc = out.Add(own);
    return rc;
}

int32_t Document::GetSharedKavKeysFor(const kavKeyObj &variant, ZTObjArr &out) const {
    // Here the mapping starts from the variant passed in, and unlike in GetSharedKavKeys that
    // variant is not added when the mapping leaves it out. An element document ignores the
    // argument and answers with its own variant. Where no catalogue document is found the result
    // is 0 with an empty list.
    out.Reset(0);
    if (IsElementDocument())
        return out.Add(GetVariantKavKey());
    if (!IsVariantFileDocument())
        return 0;
    const CatalogDocument *document = FindCatalogDocumentOfVariantFile(FindVariantFileKey(variant));
    return document ? document->ListMappedVariants(variant, out) : 0;
}

int32_t Document::GetCatalogVariantTexts(int32_t language, LBArray2 &out) const {
    out.Clear();
    ZTObjArr variants;
    int32_t rc = GetKavKeys(variants);
    ClientCatalogMgr catalogs(m_factory);
    LanguageMgr languages(m_factory);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const auto &key = static_cast<const kavKeyObj &>(*variants.GetAt(i));
        const CatalogVariant *variant = catalogs.FindCatalogVariant(key);
        // A variant that cannot be found is left out, so positions here need not match those of
        // GetKavKeys. The variant key stored with each text tells which variant it belongs to.
        if (!variant)
            continue;
        rc = out.Add(languages.GetRecordTranslationAlt(variant->GetData(), kVariantNameColumn, language, 0),
                     key.kavkeyi);
    }
    return rc;
}

// --- components and elements ------------------------------------------------------------------

int32_t Document::SetComponentPlaced(const komKeyObj &component, const kavKeyObj &variant, int32_t add, int32_t keep,
                                     int32_t keepAssignments, int16_t removedState) {
    // A variant-file document records a placement in two places: as a mark in the file of the
    // given variant, and as the document key in the component itself. The mark comes first, and if
    // setting it fails the component is left as it was.
    const int32_t dokkeyi = GetDokKeyValue();
    ZTDataSetKeyComparator byKey;
    // An element document keeps its placements in its own key list and does not use the variant or
    // the keep arguments. Adding a key that is present or removing one that is absent changes
    // nothing and gives 0.
    if (IsElementDocument()) {
        const int32_t at = m_componentKeys.FindWith(component, &byKey);
        if (add && at < 0)
            return m_componentKeys.Add(component);
        if (!add && at >= 0)
            m_componentKeys.DeleteAt(at);
        return 0;
    }
    if (!GetVariantFile())
        return VESKNGERR_DVF_NOTFOUND;
    ObjectMgr files(m_factory, kFileStore);
    ZTObjArr keys;
    // Exactly one file has to match the document and the variant. With none or several there is no
    // definite place for the mark, so the call ends with the error.
    if (files.Select(DocVarFileSelector(GetDvaKeyValue(), variant.kavkeyi), keys, 0) != 0 || keys.GetCount() != 1)
        return VESKNGERR_DVF_NOTFOUND;
    if (DocVarFile *file = FindVariantFile(static_cast<const dvfKeyObj &>(*keys.GetAt(0))))
        if (int32_t rc = file->SetComponentMark(component, add))
            return rc;

    ClientComponentMgr components(m_factory);
    LComponent *placed = components.FindComponent(component, 1);
    if (!placed)
        return 0;
    // A set keep blocks each change to the component's document below. It is forced for a
    // variant-independent component that has no element in this document's variant; the mark set
    // above stays.
    if (!keep && placed->IsVariantIndependent() && !placed->GetElement(GetVariantKavKeyValue()))
        keep = 1;
    // The component's document changes only from the main variant, and then only from 0 to this
    // document or from this document to 0. A component that stores document 7 is thus neither
    // taken over nor released by document 9. From another variant the call changes just the mark.
    const bool main = IsMainVariant() != 0;
    if (!add) {
        if (placed->GetData().komdokkeyi == dokkeyi && main && !keep) {
            ZTDiscard(placed->SetDocument(0, removedState),
                      "the held component only follows the document already stored");
            // This runs only where the component has just been released, so a component that
            // belongs to another document keeps its assignments.
            if (placed->IsKindOneUnlinked() && !keepAssignments)
                RemoveAssignmentsTo(*placed, variant);
        }
    } else if (placed->GetData().komdokkeyi == 0 && main && !keep) {
        ZTDiscard(placed->SetDocument(dokkeyi, -1), "the held component only follows the document already stored");
    }
    return 0;
}

void Document::RemoveAssignmentsTo(const LComponent &component, const kavKeyObj &variant) const {
    ObjectMgr assignments(m_factory, kAssignmentStore);
    ZTObjArr keys;
    if (assignments.Select(ComponentAssignmentSelector(m_factory, 0, 0, kComponentLinks, component.GetKey().komkeyi),
                           keys, 0) != 0)
        return;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const tczKeyObj &>(*keys.GetAt(i));
        // Assignments with variant 0 go together with those of the given variant: for variant 5,
        // rows with 5 and 0 are marked deleted and a row with 6 stays.
        if (key.tczvarkeyi != variant.kavkeyi && key.tczvarkeyi != 0)
            continue;
        if (auto *assignment = dynamic_cast<ComponentAssignment *>(assignments.Find(key)))
            assignment->SetDeleted(1);
    }
}

int32_t Document::HasComponentKey(const komKeyObj &component) const {
    ZTDataSetKeyComparator byKey;
    return m_componentKeys.FindWith(component, &byKey) >= 0 ? 1 : 0;
}

int32_t Document::FindInVariantFiles(const komKeyObj &component, const kavKeyObj *variant) const {
    // An element document is answered from its key list alone, without regard to the variant
    // argument.
    if (IsElementDocument()) {
        ZTDataSetKeyComparator byKey;
        return m_componentKeys.FindWith(component, &byKey) >= 0 ? 1 : 0;
    }
    if (!IsVariantFileDocument())
        return 0;
    ObjectMgr files(m_factory, kFileStore);
    ZTObjArr keys;
    // A null variant passes 0 to the selector. A failed selection answers 0, which a caller cannot
    // tell from a component that is not placed.
    if (files.Select(DocVarFileSelector(GetDvaKeyValue(), variant ? variant->kavkeyi : 0), keys, 0) != 0)
        return 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const DocVarFile *file = FindVariantFile(static_cast<const dvfKeyObj &>(*keys.GetAt(i))))
            if (file->HasComponentMark(component))
                return 1;
    return 0;
}

int32_t Document::HasElementComponents(const proKeyObj &element, const dvfKeyObj *file) const {
    ClientElementMgr elements(m_factory);
    const Element *found = elements.FindElement(element, 0);
    if (!found)
        return 0;
    // One marked component is enough for a 1, so the answer does not say that the whole element is
    // placed. With a file given only that file is searched, otherwise those the selector finds for
    // the document.
    ZTObjArr components;
    ZTDiscard(found->LoadComponents(components), "an element without components has none in the document");
    ZTObjArr files;
    if (file) {
        files.Add(*file);
    } else {
        ObjectMgr store(m_factory, kFileStore);
        store.Select(DocVarFileSelector(GetDvaKeyValue(), 0), files, 0);
    }
    for (int32_t i = 0; i < files.GetCount(); ++i) {
        const DocVarFile *holder = FindVariantFile(static_cast<const dvfKeyObj &>(*files.GetAt(i)));
        for (int32_t k = 0; holder && k < components.GetCount(); ++k)
            if (holder->HasComponentMark(static_cast<const komKeyObj &>(*components.GetAt(k))))
                return 1;
    }
    return 0;
}

int32_t Document::LoadElementsOfVariantFile(const dvfKeyObj &file, ZTObjArr &out) const {
    ClientElementMgr elements(m_factory);
    return elements.SelectDocumentElements(file, out);
}

int32_t Document::LoadElements(ZTObjArr &out) const {
    // GetElementNames, GetRasterAreaOnPage and GetArticleAssignmentTexts start from this list, so
    // they work on the document's own variant file and not on those of its other variants.
    return LoadElementsOfVariantFile(GetDvfKey(), out);
}

int32_t Document::GetElementNames(LBArray2 &out) const {
    out.Clear();
    ZTObjArr keys;
    int32_t rc = LoadElements(keys);
    ClientElementMgr elements(m_factory);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0))
            rc = out.Add(element->GetData().probezc, element->GetData().prokeyi);
    // Elements that are not found are skipped, but a failing call empties the list, so a caller
    // does not take a part of the names for all of them.
    if (rc != 0)
        out.Clear();
    return rc;
}

double Document::GetRasterAreaOnPage(int32_t page, double a, double b) const {
    ZTObjArr keys;
    ZTDiscard(LoadElements(keys), "a document without elements has no raster area");
    ClientElementMgr elements(m_factory);
    double sum = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0);
        if (!element)
            continue;
        const proData &row = element->GetData();
        double area = element->GetRasterArea(a, b);
        // A page asks for the share of an element on it; 0 for the whole document.
        if (page != 0) {
            if (page < row.prosnei || page > row.prosnli)
                continue;
            // The area is spread evenly over the pages of the element: one on pages 4 to 7 with
            // area 200 adds 50 to page 5. The range test before it makes sure that the divisor is
            // at least 1.
            area /= row.prosnli - row.prosnei + 1;
        }
        sum += area;
    }
    return sum;
}

int32_t Document::GetArticleAssignmentTexts(const artKeyObj &article, ZTWString &text1, ZTWString &text2) const {
    text1 = ZTWString();
    text2 = ZTWString();
    ZTObjArr keys;
    const int32_t rc = LoadElements(keys);
    ClientElementMgr elements(m_factory);
    bool taken = false;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0);
        // Only elements in the article's own variant that hold the article have a say. One whose
        // texts cannot be read is passed over and does not change the result code, which comes
        // from loading the elements.
        if (!element || element->GetData().prokavkeyi != article.artkavkeyi || !element->HasArticle(article))
            continue;
        ZTWString a, b;
        if (element->GetArticleAssignmentTexts(article, a, b) != 0)
            continue;
        if (!taken) {
            text1 = a;
            text2 = b;
            taken = true;
        } else if (!(a == text1) || !(b == text2)) {
            // Two elements disagree, so there is no common text and both results are emptied.
            // Later elements could not change that, which is why the search ends. Texts A, A give
            // A, while A, A, B give an empty text.
            text1 = ZTWString();
            text2 = ZTWString();
            break;
        }
    }
    return rc;
}

int32_t Document::LoadCorrections(ZTObjArr &out, int32_t mode) const {
    out.Reset(0);
    if (IsVariantFileDocument()) {
        // The catalogue variant key goes first; a value of 0 counts as not set and the document's
        // own variant key takes its place.
        const int32_t kav = GetKavKeyValue() != 0 ? GetKavKeyValue() : GetVariantKavKeyValue();
        ClientKorMgr corrections(m_factory);
        ZTObjArr rows;
        int32_t rc = corrections.LoadByDva(GetDvaKey(), kavKeyObj(kav), rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const korData *>(rows.GetAt(i));
            // The loaded rows are reduced to their keys. If one cannot be added the list is
            // emptied, so on this path a failure does not leave a partial result.
            rc = out.Add(korKeyObj(row->korkeyi, row->korsdskeyi));
        }
        if (rc != 0)
            out.Reset(0);
        return rc;
    }
    if (!IsElementDocument())
        return 0;
    int32_t missing = 0;
    // The mode has an effect only here, for element documents; the variant-file branch does not
    // read it.
    return SelectElementCorrections(m_factory, GetOwnElementKey(), mode, out, missing);
}

// --- roles ------------------------------------------------------------------------------------

int32_t Document::GetRoleAssignments(ZTWStrArr &out) {
    int32_t rc = 0;
    // Roles are fetched once and then answered from m_roles, so a change made elsewhere is not
    // seen here while m_rolesLoaded stays set.
    if (IsVariantFileDocument() && !m_rolesLoaded) {
        m_roles.SetSize(0);
        ClientDokMgr documents(m_factory);
        ZTObjArr roles;
        rc = documents.UserRoles(GetDokKey(), roles);
        for (int32_t i = 0; rc == 0 && i < roles.GetCount(); ++i)
            rc = m_roles.Add(static_cast<const stringData *>(roles.GetAt(i))->value);
        // Set only after the whole list is stored. A failed load is therefore repeated on the next
        // call, starting from an emptied list, while a document without roles counts as loaded.
        if (rc == 0)
            m_rolesLoaded = 1;
    }
    out.SetSize(0);
    for (int32_t i = 0; rc == 0 && i < m_roles.GetCount(); ++i)
        rc = out.Add(m_roles.GetAt(i));
    if (rc != 0)
        out.SetSize(0);
    return rc;
}

// --- marked keys and created components -------------------------------------------------------

int32_t Document::IsMarked(int32_t key) const {
    return m_markedKeys.Find(key) >= 0 ? 1 : 0;
}

void Document::SetMarked(int32_t key, int32_t on) {
    // The list is kept as a set: marking a marked key again adds no second entry, so one removal
    // is enough to unmark it.
    const int32_t at = m_markedKeys.Find(key);
    if (on && at < 0)
        m_markedKeys.Add(key);
    else if (!on && at >= 0)
        m_markedKeys.RemoveAt(at);
}

int32_t Document::AddCreatedComponentKeys(const ZTObjArr &keys) {
    ZTDataSetKeyComparator byKey;
    // The search runs on the growing list, so a key that occurs twice in the argument is also
    // added once. The first failing Add ends the call with its code, and the keys added before it
    // stay.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (m_createdComponents.FindWith(*keys.GetAt(i), &byKey) < 0)
            if (int32_t rc = m_createdComponents.Add(*keys.GetAt(i)))
                return rc;
    return 0;
}

void Document::RemoveCreatedComponentKeys(const ZTObjArr &keys) {
    ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // Keys that were not recorded are passed over, so the same list can be removed twice
        // without harm.
        const int32_t at = m_createdComponents.FindWith(*keys.GetAt(i), &byKey);
        if (at >= 0)
            m_createdComponents.DeleteAt(at);
    }
}

int32_t Document::IsCreatedComponent(const komKeyObj &key) const {
    ZTDataSetKeyComparator byKey;
    return m_createdComponents.FindWith(key, &byKey) >= 0 ? 1 : 0;
}
