/*
 * Opens one element in a host document of its own, built from a copy of a template file.
 * OpenInTempDoc checks the cache folder, loads the element document and hands over to MakeAndFill,
 * which copies and opens the file, marks it with a slug, lets Prepare empty it and set its pages,
 * and then fills it by mode. The slug carries the mode and the element's two keys, and
 * FindTempDocument recognises an open document by it. A failure after loading gives the element
 * document back, while success leaves it loaded.
 */
#include "modules/sections/tempdoc/ModTempDoc.h"

#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteAllFromDoc.h"
#include "modules/templates/CmdSaveAsPrepVgb.h"
#include "modules/sections/tempdoc/ModTempDocMsgEventReceiver.h"

#include <climits>
#include <new>

namespace mod_temp_doc {

// The file kind of a template's layout file on the file server.
constexpr int32_t kTemplateFile = 1;

} // namespace mod_temp_doc

using namespace mod_temp_doc;

ModTempDoc::ModTempDoc() : ModVeskLayoutBase(kModuleId) {}

ModTempDoc::~ModTempDoc() = default;

int32_t ModTempDoc::Init() {
    return CreateListedReceivers();
}

// Without an application the cache is null, and the static overload answers that with
// FILE_DIRNOTF.
int32_t ModTempDoc::MakeTempDocPath(const proKeyObj &element, ZTWPath &path) {
    IModuleApp *app = GetApp();
    return MakeTempDocPath(app ? app->GetFileCache() : nullptr, element, path);
}

// The name depends only on the two keys, so the same element gets the same file at each opening:
// keys 12 and 3 give ele12_3.dku. The result is built in a local path and assigned only at the
// end.
int32_t ModTempDoc::MakeTempDocPath(ZTWFileCache *cache, const proKeyObj &element, ZTWPath &path) {
    if (!cache)
        return ZTErr::FILE_DIRNOTF;
    ZTWPath root;
    if (cache->GetRoot(root) != 0 || root.GetKind() != ZTWPath::KIND_FOLDER)
        return ZTErr::FILE_DIRNOTF;
    ZTWString name;
    // The library's %ld reads 32 bits, as the keys are.
    name.Format(u"ele%ld_%ld.dku", element.prokeyi, element.prokavkeyi);
    root.InsertPart(name, INT_MAX);
    path = root;
    return 0;
}

// Worked through for an element mode: pages 4 to 7 stay 4 to 7, 0 and 0 give 1 to 1, and 5 with a
// last page of 3 gives 5 to 5, so the range never runs backwards.
void ModTempDoc::ChoosePageRange(int32_t mode, int32_t elementFirst, int32_t elementLast, int32_t &first,
                                 int32_t &last) {
    first = last = 1;
    if (mode != kModeElementLayout && mode != kModeElement)
        return;
    first = elementFirst != 0 ? elementFirst : 1;
    last = elementLast > first ? elementLast : first;
}

int32_t ModTempDoc::FindDocument(const IxUIDRef &document) const {
    return m_documents.Find(document);
}

// A document already listed counts as success, so a caller need not look first; any other result
// comes from the list itself.
int32_t ModTempDoc::AddDocument(const IxUIDRef &document) {
    if (FindDocument(document) >= 0)
        return 0;
    return m_documents.Add(document);
}

void ModTempDoc::RemoveDocumentAt(int32_t index) {
    if (index >= 0 && index < m_documents.GetCount())
        m_documents.RemoveAt(index);
}

int32_t ModTempDoc::FindTempDocument(const proKeyObj &element, IxUIDRef &document) const {
    // The list holds only references, so the element is read from each document's slug. A document
    // whose slug cannot be read is passed over, and the output stays untouched when nothing
    // matches. Both keys must agree, since variants of one element have separate documents.
    for (int32_t i = 0; i < m_documents.GetCount(); ++i) {
        const IxUIDRef &open = *m_documents.GetAt(i);
        TempDocSlug slug;
        if (IxSlugUtils::GetSlug(open, slug) == 1 && slug.prokey == element.prokeyi &&
            slug.kavkey == element.prokavkeyi) {
            document = open;
            return 1;
        }
    }
    return 0;
}

// Calls for the steps in an order that keeps cleaning up simple: until the element document is
// loaded there is nothing to give back, and from then on each failure goes through
// ReleaseElementDocument.
int32_t ModTempDoc::OpenInTempDoc(const proKeyObj &element, const vgbKeyObj &docTemplate, int32_t mode,
                                  IxUIDRef &document, const komKeyObj *component, int32_t target, int32_t flags) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::FILE_DIRNOTF;
    // Nothing is fetched or loaded for a cache root that is no folder.
    ZTWPath path;
    // The path serves only as a check here; MakeAndFill builds it again for the copy.
    if (const int32_t rc = MakeTempDocPath(element, path); rc != 0)
        return rc;
    Document *loaded = nullptr;
    if (const int32_t rc = DocumentMgr(factory).LoadElementDocument(docTemplate, element, component, &loaded, target,
                                                                    flags);
        rc != 0)
        return rc;
    // Success without a document is treated as a failure, because MakeAndFill takes a reference
    // and needs a real object.
    if (!loaded) {
        ReleaseElementDocument(element);
        return ZTErr::ALLOCERR;
    }
    const int32_t rc = MakeAndFill(*loaded, element, docTemplate, mode, document, component);
    if (rc != 0)
        ReleaseElementDocument(element);
    return rc;
}

// Also used while another error is being returned, so its own result is dropped and cannot replace
// that error.
void ModTempDoc::ReleaseElementDocument(const proKeyObj &element) {
    IModuleApp *app = GetApp();
    if (DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr)
        ZTDiscard(DocumentMgr(factory).UnloadElementDocument(element), "an element document not loaded is none");
}

// The caller must have made sure of the application and its factory, as OpenInTempDoc does; both
// are used here without a test.
int32_t ModTempDoc::CopyTemplateFile(const vgbKeyObj &docTemplate, const ZTWPath &path) {
    DataModelFactory *factory = GetApp()->GetDataModelFactory();
    vgbData row;
    // The row supplies the template's key and version number for the file request below.
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(docTemplate, row); rc != 0)
        return rc;
    DocumentFileMgr files(factory);
    ZTWPath cached(ZTWPath::PLATFORM_PATH_TYPE);
    int32_t madeNew = 0;
    int32_t rc = files.Get(row.vgbkeyi, kTemplateFile, cached, madeNew, row.vgbvnrs, 0, 0, 0, nullptr);
    // FILE_EXISTS is no failure here: the cached path is copied just as after a fresh fetch.
    if (rc == ZTErr::FILE_EXISTS)
        rc = 0;
    if (rc != 0)
        return rc;
    // A file of an earlier opening of the element is overwritten.
    return cached.CopyFile(path, 1);
}

// Each step runs only while rc is 0, so the first error skips the rest and is what the caller
// gets. The document reference may be set by then even though an error is returned.
int32_t ModTempDoc::MakeAndFill(Document &loaded, const proKeyObj &element, const vgbKeyObj &docTemplate,
                                int32_t mode, IxUIDRef &document, const komKeyObj *component) {
    ZTWPath path;
    int32_t rc = MakeTempDocPath(element, path);
    if (rc == 0)
        rc = CopyTemplateFile(docTemplate, path);
    if (rc == 0)
        rc = IxDocUtils::OpenDocument(path, document, 1);
    if (rc != 0)
        return rc;
    // A fresh template slug deletes the one the copy brought: the document is no template any more.
    VgbSlug noTemplate;
    // FindTempDocument compares the two keys stored here.
    TempDocSlug slug(mode, element.prokeyi, element.prokavkeyi, 0);
    rc = IxSlugUtils::SetSlug(document, noTemplate);
    if (rc == 0)
        rc = IxSlugUtils::SetSlug(document, slug);
    if (rc == 0)
        rc = IxDocUtils::ActivateLayout(document);
    if (rc == 0)
        rc = Prepare(document, element, docTemplate, mode);
    // The deletion of the template's system objects must not leave the document unmarked.
    if (rc == 0)
        rc = IxSlugUtils::SetSlug(document, slug);
    if (rc != 0)
        return rc;
    double y = 0;
    // The module object outlives a single opening, so the page index left by the previous filling
    // is reset before anything is placed.
    m_fillPage = -1;
    // In the text and component modes y carries the position from the page header to what follows
    // it, so the header must be placed first. Modes 5 and 6 reach the default and leave the
    // document prepared but unfilled; mode 7 without a component gets the header alone.
    switch (mode) {
    case kModeAllTexts:
    case kModeOneText:
        if (const int32_t header = PlacePageHeader(document, docTemplate, y); header != 0)
            return header;
        return PlaceTextComponents(document, loaded, element, component, y);
    case kModeComponent:
        if (const int32_t header = PlacePageHeader(document, docTemplate, y); header != 0)
            return header;
        return component ? PlaceComponent(document, loaded, *component, y) : 0;
    case kModeElementLayout:
    case kModeElement:
        return PlaceElements(document, loaded, element, mode == kModeElementLayout ? 1 : 0);
    default:
        return 0;
    }
}

// Removes the template's objects, sets the page range on the master spread and clears the document
// last, so that MakeAndFill starts filling only after all three.
int32_t ModTempDoc::Prepare(const IxUIDRef &document, const proKeyObj &element, const vgbKeyObj &docTemplate,
                            int32_t mode) {
    // The template's own objects go first, strike marks with them, as when a template is saved
    // under another name.
    auto *prepare = new (std::nothrow) CmdSaveAsPrepVgb;
    if (!prepare)
        return ZTErr::ALLOCERR;
    prepare->SetTemplate(docTemplate);
    prepare->SetRemoveAll(1);
    // The command path owns the command from here, also when it cannot run it.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, prepare, 1); rc != 0)
        return rc;
    // The reference stays empty when the documents module is not available, and the page range is
    // then set with that empty master.
    IxUIDRef master;
    if (ModDokuPtr documents; documents)
        if (const int32_t rc = documents->FindMasterSpread(document, master); rc != 0)
            return rc;
    // The row is loaded for the two element modes only. In the other modes its page numbers go
    // into ChoosePageRange unloaded, which does no harm because that returns 1 to 1 before looking
    // at them.
    proData row;
    if (mode == kModeElementLayout || mode == kModeElement)
        if (const int32_t rc = ClientProMgr(GetApp()->GetDataModelFactory()).LoadByKey(element, row); rc != 0)
            return rc;
    int32_t first = 1, last = 1;
    ChoosePageRange(mode, row.prosnei, row.prosnli, first, last);
    if (const int32_t rc = IxPageUtils::SetPageRange(document, first, last, master); rc != 0)
        return rc;
    auto *clear = new (std::nothrow) CmdDeleteAllFromDoc;
    if (!clear)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here, also when it cannot run it.
    return IxCmdUtils::ProcessCommand(document, clear, 1);
}

// Gives null when memory is short, so the result has to be tested before use.
ModVeskLayoutBase *MakeModTempDoc() {
    return new (std::nothrow) ModTempDoc;
}
