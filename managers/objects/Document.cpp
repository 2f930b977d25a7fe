/*
 * Presents a layout file or a single element as one document and answers questions about it by
 * following keys. From a layout file the path leads to its document variant and, with the file's
 * catalogue variant, to the catalogue document; an element document starts at the element. The
 * document holds keys, not the objects, and looks these up again on each call, so a broken link
 * shows as a null, a zero key or a not-found code. The pagination is the exception that needs
 * care: its use is counted and must be given back.
 */
#include "managers/objects/Document.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvaData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/DocVarFileSelector.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/DocumentPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/PaginaMgr.h"
#include "managers/objects/Pagination.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"

namespace {

// Stores of the object model.
constexpr int32_t kVariantFileStore = 4640;
// These numbers name the caches that ObjectMgr opens, and the key passed to Find must be of the
// type stored there. A wrong number shows up only as objects that are not found.
constexpr int32_t kVariantStore = 4641;
constexpr int32_t kPageStore = 4637;
constexpr int32_t kCatalogDocumentStore = 4642;

// The catalogue documents of one document number.
class CatalogDocumentsOf : public ZTSelector2 {
public:
    explicit CatalogDocumentsOf(int32_t dokkeyi) : m_dokkeyi(dokkeyi) {}
    // Compares the document number alone and ignores the catalogue variant, so document 50 in
    // variants 3 and 4 gives both (50,3) and (50,4).
    int32_t Match(const ZTObject *object) const override {
        const auto *document = dynamic_cast<const CatalogDocument *>(object);
        return document && document->GetData().dokkeyi == m_dokkeyi;
    }
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        // The casts are unchecked, so only catalogue documents may be compared; Match lets nothing
        // else through.
        const auto *x = static_cast<const CatalogDocument *>(a);
        const auto *y = static_cast<const CatalogDocument *>(b);
        return x->GetKey().CompareKeys(y->GetKey());
    }

private:
    int32_t m_dokkeyi;
};

} // namespace

Document::Document(ZTUnknown *factory, const dvfKeyObj &variantFile, const kavKeyObj &workingVariant,
                   const kavKeyObj &secondVariant)
    : m_factory(factory), m_variantFile(variantFile.dvfkeyi), m_workingVariant(workingVariant.kavkeyi),
      m_secondVariant(secondVariant.kavkeyi) {}

// An element document has no layout file from which a template could be derived, so the template
// is given here. Both the working and the second variant start as the element's own.
Document::Document(ZTUnknown *factory, const vgbKeyObj &templateKey, const proKeyObj &element)
    : m_factory(factory), m_workingVariant(element.prokavkeyi), m_secondVariant(element.prokavkeyi),
      m_element(element.prokeyi, element.prokavkeyi), m_template(templateKey.vgbkeyi) {}

// Gives back the use taken in SetPaginationKey. The factory is still needed for this, so it must
// outlive the document.
Document::~Document() {
    if (m_pagination.pavkeyi) {
        PaginaMgr paginations(m_factory);
        paginations.ReleasePagination(m_pagination.pavkeyi);
    }
}

void *Document::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void Document::operator delete(void *block) noexcept {
    psys::Free(block);
}

// The element key steps in when there is no layout file key, so that element documents don't all
// hash to 0.
int32_t Document::HashValue() const {
    return m_variantFile.dvfkeyi ? m_variantFile.dvfkeyi : m_element.prokeyi;
}

// --- keys -----------------------------------------------------------------------------------

dvfKeyObj Document::GetDvfKey() const {
    return dvfKeyObj(IsVariantFileDocument() ? m_variantFile.dvfkeyi : 0);
}

dvaKeyObj Document::GetDvaKey() const {
    return dvaKeyObj(GetDvaKeyValue());
}

// GetVariant gives null for anything but a layout file document, so an element document yields 0
// here without a check of its own.
int32_t Document::GetDvaKeyValue() const {
    const DocumentVariant *variant = GetVariant();
    return variant ? variant->GetData().dvakeyi : 0;
}

// The two kinds report a missing document differently: a layout file document gives (0,0), an
// element document gives -1 with its variant kept. A caller that tests only for 0 would take -1
// for a real key.
dokKeyObj Document::GetDokKey() const {
    if (IsVariantFileDocument())
        return GetVariantFileDokKey(m_variantFile);
    if (!IsElementDocument())
        return dokKeyObj(0, 0);
    // The element's own document, else the first document it lies in, else none (-1).
    const Element *element = GetElement();
    int32_t dokkeyi = element ? element->GetData().promaskeyi : 0;
    if (!dokkeyi && element) {
        ZTObjArr documents;
        // The list is sought only when the element names no document itself. A failed search is
        // treated like an empty one and ends in -1.
        if (element->GetDocuments(documents) == 0 && documents.GetCount() > 0)
            dokkeyi = SqlFirstKey(documents.GetAt(0));
    }
    return dokKeyObj(dokkeyi ? dokkeyi : -1, m_element.prokavkeyi);
}

// Unlike GetDokKey this gives 0 for an element document, even when the element lies in a document.
// The pagination methods below use this value.
int32_t Document::GetDokKeyValue() const {
    if (!IsVariantFileDocument())
        return 0;
    const DocumentVariant *variant = GetVariant();
    return variant ? variant->GetData().dvadokkeyi : 0;
}

katKeyObj Document::GetKatKey() const {
    return katKeyObj(GetKatKeyValue());
}

// The catalogue comes from the catalogue document or from the element, depending on the kind.
// GetCatalog and everything built on it rest on this key.
int32_t Document::GetKatKeyValue() const {
    if (IsVariantFileDocument()) {
        const CatalogDocument *document = GetCatalogDocument();
        return document ? document->GetData().dokkatkeyi : 0;
    }
    const Element *element = GetElement();
    return element ? element->GetData().prokatkeyi : 0;
}

kavKeyObj Document::GetVariantKavKey() const {
    return kavKeyObj(GetVariantKavKeyValue());
}

int32_t Document::GetVariantKavKeyValue() const {
    if (IsVariantFileDocument())
        return GetVariantFileKavKeyValue(m_variantFile);
    return IsElementDocument() ? m_element.prokavkeyi : 0;
}

vgbKeyObj Document::GetVgbKey() const {
    if (IsVariantFileDocument()) {
        const DocumentVariant *variant = GetVariant();
        return vgbKeyObj(variant ? variant->GetData().dvavgbkeyi : 0);
    }
    return vgbKeyObj(IsElementDocument() ? m_template.vgbkeyi : 0);
}

// Compares the template of the document variant with that of its catalogue document. A missing
// variant or catalogue document counts as no match.
int32_t Document::VariantMatchesTemplate() const {
    const DocumentVariant *variant = IsVariantFileDocument() ? GetVariant() : nullptr;
    const CatalogDocument *document = variant ? GetCatalogDocument() : nullptr;
    return document && variant->GetData().dvavgbkeyi == document->GetData().dokvgbkeyi ? 1 : 0;
}

// The variant that the catalogue document names as its own, which need not be the one this
// document shows; IsMainVariant compares the two.
dvaKeyObj Document::GetCatalogDocumentDvaKey() const {
    const CatalogDocument *document = IsVariantFileDocument() ? GetCatalogDocument() : nullptr;
    return dvaKeyObj(document ? document->GetData().dokdvakeyi : 0);
}

staKeyObj Document::GetStatusKey() const {
    const CatalogDocument *document = IsVariantFileDocument() ? GetCatalogDocument() : nullptr;
    return document ? document->GetStatusKey() : staKeyObj();
}

int16_t Document::GetStatus() const {
    const CatalogDocument *document = IsVariantFileDocument() ? GetCatalogDocument() : nullptr;
    return document ? document->GetStatus() : int16_t(0);
}

// Without a catalogue document the status is dropped silently, so a caller that must know has to
// read it back with GetStatus.
void Document::SetStatus(int16_t status) {
    if (CatalogDocument *document = IsVariantFileDocument() ? GetCatalogDocument() : nullptr)
        document->SetStatus(status);
}

int32_t Document::GetWorkflowValue() const {
    const CatalogDocument *document = IsVariantFileDocument() ? GetCatalogDocument() : nullptr;
    return document ? document->GetWorkflowValue() : 0;
}

proKeyObj Document::GetOwnElementKey() const {
    if (IsElementDocument())
        return m_element;
    return IsVariantFileDocument() ? GetVariantFileElementKey(m_variantFile) : proKeyObj(0, 0);
}

proKeyObj Document::GetElementKey() const {
    if (IsVariantFileDocument())
        return GetVariantFileElementKey(m_variantFile);
    return IsElementDocument() ? m_element : proKeyObj(0, 0);
}

// A result of 0 doesn't promise an element: when the document has none, the key comes back with
// prokeyi 0 and the caller must test that.
int32_t Document::GetFirstElementKey(proKeyObj &element) const {
    element = GetOwnElementKey();
    if (element.prokeyi != 0)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = LoadElements(keys))
        return rc;
    if (const auto *first = keys.GetCount() > 0 ? dynamic_cast<const proKeyObj *>(keys.GetAt(0)) : nullptr)
        element = *first;
    return 0;
}

proKeyObj Document::GetVariantFileElementKey(const dvfKeyObj &file) const {
    const dokKeyObj document = GetVariantFileDokKey(file);
    // Without a document the selector would take any element.
    if (document.dokkeyi == 0)
        return proKeyObj(0, 0);
    ClientElementMgr elements(m_factory);
    ZTObjArr keys;
    // A failed selection and an empty one look the same to the caller, both give (0,0).
    if (elements.SelectElements(ElementSelector(document), keys, 1) != 0 || keys.GetCount() == 0)
        return proKeyObj(0, 0);
    const auto *first = static_cast<const proKeyObj *>(keys.GetAt(0));
    // Returned as a new key because the list that holds the selected one ends with this method.
    return proKeyObj(first->prokeyi, first->prokavkeyi);
}

kavKeyObj Document::GetVariantFileKavKey(const dvfKeyObj &file) const {
    return kavKeyObj(GetVariantFileKavKeyValue(file));
}

int32_t Document::GetVariantFileKavKeyValue(const dvfKeyObj &file) const {
    const DocVarFile *found = FindVariantFile(file);
    return found ? found->GetData().dvfkavkeyi : 0;
}

// The two halves of the key come from different rows. A file with dvfdvakeyi 7 and dvfkavkeyi 3,
// whose variant 7 has dvadokkeyi 50, gives (50,3). If either row is missing the whole key is zero,
// never half filled.
dokKeyObj Document::GetVariantFileDokKey(const dvfKeyObj &file) const {
    const DocVarFile *found = FindVariantFile(file);
    if (!found)
        return dokKeyObj(0, 0);
    ObjectMgr variants(m_factory, kVariantStore);
    const auto *variant = dynamic_cast<const DocumentVariant *>(variants.Find(dvaKeyObj(found->GetData().dvfdvakeyi)));
    if (!variant)
        return dokKeyObj(0, 0);
    return dokKeyObj(variant->GetData().dvadokkeyi, found->GetData().dvfkavkeyi);
}

// Turns the not-found code of the row search into key 0.
dvfKeyObj Document::FindVariantFileKey(const kavKeyObj &variant) const {
    dvfData row;
    return dvfKeyObj(FindVariantFileRow(variant, row) == 0 ? row.dvfkeyi : 0);
}

// --- navigation -----------------------------------------------------------------------------

DocVarFile *Document::GetVariantFile() const {
    return IsVariantFileDocument() ? FindVariantFile(m_variantFile) : nullptr;
}

DocVarFile *Document::FindVariantFile(const dvfKeyObj &file) const {
    DocumentMgr documents(m_factory);
    return documents.FindVariantFile(file);
}

// Second step of the path from the layout file. It returns null when the file or the variant is
// missing, and the getters above and below rely on that instead of checking each link.
DocumentVariant *Document::GetVariant() const {
    const DocVarFile *file = GetVariantFile();
    if (!file)
        return nullptr;
    ObjectMgr variants(m_factory, kVariantStore);
    return dynamic_cast<DocumentVariant *>(variants.Find(dvaKeyObj(file->GetData().dvfdvakeyi)));
}

CatalogDocument *Document::GetCatalogDocument() const {
    return IsVariantFileDocument() ? FindCatalogDocumentOfVariantFile(m_variantFile) : nullptr;
}

CatalogDocument *Document::FindCatalogDocumentOfVariantFile(const dvfKeyObj &file) const {
    DocumentMgr documents(m_factory);
    return documents.FindCatalogDocumentOfVariantFile(file);
}

CatalogDocument *Document::FindCatalogDocument(const dokKeyObj &key) const {
    DocumentMgr documents(m_factory);
    return documents.FindCatalogDocument(key);
}

DocumentPage *Document::GetDocumentPage(const dokKeyObj &key, int16_t page) const {
    // The page key could be built without this, but a page is handed out only when its catalogue
    // document can be found too.
    if (!FindCatalogDocument(key))
        return nullptr;
    ObjectMgr pages(m_factory, kPageStore);
    return dynamic_cast<DocumentPage *>(pages.Find(dpgKeyObj(key.dokkeyi, key.dokkavkeyi, page)));
}

DocTemplate *Document::GetTemplate() const {
    DocTemplateMgr templates(m_factory);
    return templates.FindTemplate(GetVgbKey(), 0);
}

// --- rows -----------------------------------------------------------------------------------

void Document::GetVariantRow(dvaData &out) const {
    // Cleared first, so without a variant the caller gets an empty row and not the one it passed
    // in. No code reports the difference.
    out.Clear();
    if (const DocumentVariant *variant = GetVariant())
        out = variant->GetData();
}

int32_t Document::GetVariantFileRow(const dvfKeyObj &file, dvfData &out) const {
    out.Clear();
    const DocVarFile *found = FindVariantFile(file);
    if (!found)
        return VESKNGERR_DVF_NOTFOUND;
    out = found->GetData();
    return 0;
}

// Walks the path link by link and not through the shorter lookups, so that the code tells which
// link is missing: file, variant or catalogue document. The output stays empty in each of these
// cases.
int32_t Document::GetCatalogDocumentRow(const dvfKeyObj &file, dokData &out) const {
    out.Clear();
    const DocVarFile *found = FindVariantFile(file);
    if (!found)
        return VESKNGERR_DVF_NOTFOUND;
    ObjectMgr variants(m_factory, kVariantStore);
    const auto *variant = dynamic_cast<const DocumentVariant *>(variants.Find(dvaKeyObj(found->GetData().dvfdvakeyi)));
    if (!variant)
        return VESKNGERR_DVA_NOTFOUND;
    const CatalogDocument *document =
        FindCatalogDocument(dokKeyObj(variant->GetData().dvadokkeyi, found->GetData().dvfkavkeyi));
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    out = document->GetData();
    return 0;
}

int32_t Document::FindVariantFileRow(const kavKeyObj &variant, dvfData &out) const {
    out.Clear();
    const int32_t own = GetDvaKeyValue();
    // A zero variant key must not reach the selector, which would read it as any document variant
    // and return a file of some other document.
    if (!IsVariantFileDocument() || !own)
        return VESKNGERR_DVF_NOTFOUND;
    ObjectMgr files(m_factory, kVariantFileStore);
    ZTObjArr keys;
    // A zero catalogue variant is passed on and means any, so the first selected file of this
    // document variant is taken whichever catalogue variant it belongs to.
    files.Select(DocVarFileSelector(own, variant.kavkeyi), keys, 0);
    if (keys.GetCount() == 0)
        return VESKNGERR_DVF_NOTFOUND;
    const auto *file = dynamic_cast<const DocVarFile *>(files.Find(*keys.GetAt(0)));
    if (!file)
        return VESKNGERR_DVF_NOTFOUND;
    out = file->GetData();
    return 0;
}

// --- texts and values -----------------------------------------------------------------------

ZTWString Document::GetVariantName() const {
    const DocumentVariant *variant = GetVariant();
    return variant ? variant->GetData().dvabezc : ZTWString();
}

ZTWString Document::GetInfoText() const {
    const CatalogDocument *document = GetCatalogDocument();
    return document ? document->GetInfoText() : ZTWString();
}

int16_t Document::GetDokPods() const {
    const CatalogDocument *document = GetCatalogDocument();
    return document ? document->GetPods() : 0;
}

ZTWString Document::GetDocumentFieldText(const dokKeyObj &key, int32_t index) const {
    const CatalogDocument *document = FindCatalogDocument(key);
    return document ? document->GetUserFieldText(index) : ZTWString();
}

// Follows document, catalogue and catalogue type in turn; 0 when one of them is missing.
int32_t Document::GetCatalogTypeValue(const dokKeyObj &key) const {
    const CatalogDocument *document = FindCatalogDocument(key);
    if (!document)
        return 0;
    ClientCatalogMgr catalogs(m_factory);
    const Catalog *catalog = catalogs.FindCatalog(document->GetCatalogKey());
    const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
    return type ? type->GetData().ktyabpkeyi : 0;
}

int32_t Document::IsResequenced() const {
    const DocVarFile *file = GetVariantFile();
    return file ? file->IsResequenced() : 0;
}

// The version in the current row. With tracking on, a new row changes this one but not the version
// GetSavedVersion returns, so the two can differ while the file is edited.
int16_t Document::GetVariantFileVersion() const {
    const DocVarFile *file = GetVariantFile();
    return file ? file->GetData().dvfvnrs : 0;
}

int16_t Document::GetSavedVersion() const {
    const DocVarFile *file = GetVariantFile();
    // The file keeps its loaded version in 32 bits, this interface uses 16.
    return file ? static_cast<int16_t>(file->GetLoadedVersion()) : 0;
}

// Changes only the loaded version held by the file, not the version in its row.
void Document::SetSavedVersion(int16_t version) {
    if (DocVarFile *file = GetVariantFile())
        file->SetLoadedVersion(version);
}

int32_t Document::IsMainVariant() const {
    if (!IsVariantFileDocument())
        return 0;
    const CatalogDocument *document = GetCatalogDocument();
    const DocumentVariant *variant = GetVariant();
    return document && variant && variant->GetData().dvakeyi == document->GetData().dokdvakeyi ? 1 : 0;
}

// --- page range -----------------------------------------------------------------------------

void Document::GetPageRange(int32_t &first, int32_t &last) const {
    // Zeroed before the lookups, so a document whose source can't be found reports 0 to 0 and not
    // the caller's old values.
    first = last = 0;
    if (IsVariantFileDocument()) {
        if (const CatalogDocument *document = GetCatalogDocument()) {
            first = document->GetData().doksnei;
            last = document->GetData().doksnli;
        }
    } else if (const Element *element = GetElement()) {
        first = element->GetData().prosnei;
        last = element->GetData().prosnli;
    }
}

void Document::GetSavedPageRange(int32_t &first, int32_t &last) const {
    first = last = 0;
    if (IsVariantFileDocument()) {
        // Reads the saved row, whereas GetPageRange reads the current one. Comparing both results
        // shows whether the range has changed since.
        if (const CatalogDocument *document = GetCatalogDocument()) {
            first = document->GetSavedData().doksnei;
            last = document->GetSavedData().doksnli;
        }
    } else {
        // An element document has no saved pages of its own.
        GetPageRange(first, last);
    }
}

// Collects the keys of the catalogue documents this document stands for. For an element they are
// the documents it lies in. For a layout file they are those with the same document number in
// whatever catalogue variant, not just the file's own.
int32_t Document::GetCatalogDocumentKeys(ZTObjArr &out) const {
    out.Reset(0);
    if (IsElementDocument()) {
        ClientElementMgr elements(m_factory);
        const Element *element = elements.FindElement(m_element, 0);
        return element ? element->GetDocuments(out) : VESKNGERR_PRO_NOTFOUND;
    }
    const DocumentVariant *variant = GetVariant();
    if (!variant)
        return VESKNGERR_DVA_NOTFOUND;
    ObjectMgr documents(m_factory, kCatalogDocumentStore);
    return documents.Select(CatalogDocumentsOf(variant->GetData().dvadokkeyi), out, 1);
}

// The same range goes to each catalogue document found, so setting it in one catalogue variant
// sets it in the others too. Keys whose document can't be found are skipped.
void Document::SetPageRange(int32_t first, int32_t last) {
    ZTObjArr keys;
    ZTDiscard(GetCatalogDocumentKeys(keys), "a document without catalogue documents has no ranges to set");
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (CatalogDocument *document = FindCatalogDocument(*static_cast<const dokKeyObj *>(keys.GetAt(i))))
            document->SetPageRange(first, last);
}

// --- pagination -----------------------------------------------------------------------------

void Document::SetPaginationKey(const pavKeyObj &key) {
    // Setting the same key again must not go on: the release below comes before the new use is
    // taken and could give up the last one.
    if (key.pavkeyi == m_pagination.pavkeyi)
        return;
    PaginaMgr paginations(m_factory);
    // The old pagination is released while its key is still known; the next assignment overwrites
    // it.
    if (m_pagination.pavkeyi)
        paginations.ReleasePagination(m_pagination.pavkeyi);
    m_pagination.pavkeyi = key.pavkeyi;
    if (!key.pavkeyi)
        return;
    // This document's use, given back when the key changes again or the document goes.
    if (Pagination *pagination = paginations.GetPagination(key.pavkeyi, 1))
        pagination->AddRef();
}

int16_t Document::GetPaginationPage() const {
    if (!m_pagination.pavkeyi)
        return 0;
    PaginaMgr paginations(m_factory);
    // Borrowed for this call only. No use is added, so none has to be released.
    const Pagination *pagination = paginations.GetPagination(m_pagination.pavkeyi, 0);
    return pagination ? pagination->GetFirstPage(GetDokKeyValue()) : 0;
}

// Prefix and suffix may each be null. Without a pagination they are emptied, so that texts of an
// earlier page don't stay with a page number of 0.
int16_t Document::GetPaginationPageValue(int32_t offset, ZTWString *prefix, ZTWString *suffix) const {
    const Pagination *pagination = nullptr;
    if (m_pagination.pavkeyi) {
        PaginaMgr paginations(m_factory);
        pagination = paginations.GetPagination(m_pagination.pavkeyi, 0);
    }
    if (!pagination) {
        if (prefix)
            prefix->Empty();
        if (suffix)
            suffix->Empty();
        return 0;
    }
    // The offset is narrowed to 16 bits and must fit them, from -32768 to 32767.
    return pagination->GetPageNumber(GetDokKeyValue(), static_cast<int16_t>(offset), prefix, suffix);
}

// --- catalogue and element ------------------------------------------------------------------

Catalog *Document::GetCatalog() const {
    ClientCatalogMgr catalogs(m_factory);
    return catalogs.FindCatalog(GetKatKey());
}

// Without a catalogue the list is empty and the result is 0, the same as success, so the caller
// can't tell the two apart by the code.
int32_t Document::GetVariantNames(int32_t language, LBArray2 &out) const {
    out.Clear();
    const Catalog *catalog = GetCatalog();
    return catalog ? catalog->GetVariantNames(language, out) : 0;
}

CatalogVariant *Document::GetCatalogVariant(const kavKeyObj &key) const {
    const Catalog *catalog = GetCatalog();
    return catalog ? catalog->GetVariant(key) : nullptr;
}

// Uses the catalogue variant of the layout file or the element, while GetKavCatalogVariant goes by
// GetKavKey. GetKvtKey and GetKavKvtKey differ in the same way, so the right one of each pair
// matters.
CatalogVariant *Document::GetVariantCatalogVariant() const {
    return GetCatalogVariant(GetVariantKavKey());
}

CatalogVariant *Document::GetKavCatalogVariant() const {
    return GetCatalogVariant(GetKavKey());
}

ktyKeyObj Document::GetKtyKey() const {
    const Catalog *catalog = GetCatalog();
    return ktyKeyObj(catalog ? catalog->GetData().katktykeyi : 0);
}

cltKeyObj Document::GetCltKey() const {
    const Catalog *catalog = GetCatalog();
    return cltKeyObj(catalog ? catalog->GetData().katcltkeyi : 0);
}

kvtKeyObj Document::GetKvtKey() const {
    const CatalogVariant *variant = GetVariantCatalogVariant();
    return kvtKeyObj(variant ? variant->GetData().kavkvtkeyi : 0);
}

kvtKeyObj Document::GetKavKvtKey() const {
    const CatalogVariant *variant = GetKavCatalogVariant();
    return kvtKeyObj(variant ? variant->GetData().kavkvtkeyi : 0);
}

// Compares the variant of the file or element with the one its catalogue names in katkavkeyi; 0
// without a catalogue.
int32_t Document::IsDefaultCatalogVariant() const {
    const Catalog *catalog = GetCatalog();
    return catalog && catalog->GetData().katkavkeyi == GetVariantKavKeyValue() ? 1 : 0;
}

// Null for a layout file document even if it has an element; GetElementKey finds that one.
Element *Document::GetElement() const {
    if (!IsElementDocument())
        return nullptr;
    ClientElementMgr elements(m_factory);
    return elements.FindElement(m_element, 0);
}

int32_t Document::GetElementPageIndex(const Element *element, int32_t &index) {
    int32_t first = 0, last = 0;
    GetPageRange(first, last);
    // Counts from 1 at the start of the document's range: with first 10, an element starting on
    // page 14 gets 14 - 10 + 1 = 5. A null element counts as page 0 and would give -9, so a caller
    // should expect values below 1.
    index = (element ? element->GetData().prosnei : 0) - first + 1;
    return index;
}
