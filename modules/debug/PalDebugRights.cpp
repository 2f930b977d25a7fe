// The debug palette's rights dump: what the rights managers answer the logged-in user for the
// front document, section by section.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugText.h"

#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/CorrectionRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <vector>

namespace pal_debug_rights {

// The filter ids of the option list of "User rights".
enum : int32_t {
    // DumpRights compares these numbers with m_option, so they must stay equal to the ids of the
    // option list. A value that is not listed here selects no section and leaves the dump empty.
    kAllRights = 0,
    kComponents = 44,
    kCorrections = 45,
    kDocuments = 46,
    kElements = 47,
    kJobs = 48,
    kGeneral = 49,
};

// Any nonzero answer reads as Yes, not just 1.
const char16_t *YesNo(int32_t value) {
    return value != 0 ? u"Yes" : u"No";
}

// The cast to long makes the argument match %ld, whatever width long has on the platform.
void Number(ZTWString &out, int32_t value) {
    pal_debug::AppendFormatted(out, "%ld", long(value));
}

// "Interface::Operation() : Perm = Yes", with the global flag when the operation sets one.
void Perm(ZTWString &out, const char16_t *label, int32_t perm, const int32_t *global = nullptr) {
    out += label;
    out += u"() : Perm = ";
    out += YesNo(perm);
    // Without a pointer the GlobalPerm part is left out. A flag that was passed but stayed 0 is
    // still printed, as "GlobalPerm = No".
    if (global) {
        out += u", GlobalPerm = ";
        out += YesNo(*global);
    }
    out += u"\r\n";
}

// "label" key ", second = " key ", Perm = " Yes or No: an operation on one current object.
void ObjectPerm(ZTWString &out, const char16_t *label, int32_t key, const char16_t *second, int32_t secondKey,
                int32_t perm) {
    // Unlike in Perm, the labels bring their own parentheses and equals signs. With the keys 12
    // and 3 a component line ends in "komkeyi = 12, komkavkeyi = 3, Perm = Yes".
    out += label;
    Number(out, key);
    out += second;
    Number(out, secondKey);
    out += u", Perm = ";
    out += YesNo(perm);
    out += u"\r\n";
}

// The caller names the list by a pointer to one of the context's getters, and Key picks the class
// to keep. Keys are appended, so the vector should come in empty; without a context it stays as it
// was.
template <class Key> void CurrentKeys(void (IModContext::*get)(ZTObjArr &) const, std::vector<Key> &keys) {
    ModContextPtr context;
    if (!context)
        return;
    ZTObjArr objects;
    (context.Get()->*get)(objects);
    // The cast gives null for an entry of another class or a null entry, and both are skipped. The
    // rest are copied into the vector, which therefore does not depend on the local array.
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const Key *>(objects.GetAt(i)))
            keys.push_back(*key);
}

void ComponentSection(DataModelFactory *factory, const IxUIDRef &document, ZTWString &out) {
    ComponentRightsMgr rights(factory);
    dokKeyObj key;
    // The table of operations and the delete lines need the document's key. Without it only the
    // two calls at the end, which take no key, are printed.
    if (ReadDocKeyFromDokSlug(document, key)) {
        // The pointer type in the table also picks the overload: MayModifyCompLayout and
        // MayUserModifyCompContentOnly exist with a document key and without arguments, and the
        // table takes the form with the key and the global flag.
        const struct {
            const char16_t *label;
            int32_t (ComponentRightsMgr::*may)(const dokKeyObj &, int32_t *);
        } keyed[] = {
            {u"IComponentRightsMgr::MayModifyTextContent", &ComponentRightsMgr::MayModifyTextContent},
            {u"IComponentRightsMgr::MayModifyImageContent", &ComponentRightsMgr::MayModifyImageContent},
            {u"IComponentRightsMgr::MayModifyAnyContent", &ComponentRightsMgr::MayModifyAnyContent},
            {u"IComponentRightsMgr::MayModifyCompLayout", &ComponentRightsMgr::MayModifyCompLayout},
            {u"IComponentRightsMgr::MayModifyTextCompLayout", &ComponentRightsMgr::MayModifyTextCompLayout},
            {u"IComponentRightsMgr::MaySaveCompLayout", &ComponentRightsMgr::MaySaveCompLayout},
            {u"IComponentRightsMgr::MayUserModifyCompContentOnly", &ComponentRightsMgr::MayUserModifyCompContentOnly},
            {u"IComponentRightsMgr::MayPlaceComponents", &ComponentRightsMgr::MayPlaceComponents},
            {u"IComponentRightsMgr::MayCreateComponent", &ComponentRightsMgr::MayCreateComponent},
        };
        for (const auto &entry : keyed) {
            // The flag starts at 0 for each operation, so one that leaves it alone does not show
            // the answer of the one before.
            int32_t global = 0;
            const int32_t perm = (rights.*entry.may)(key, &global);
            Perm(out, entry.label, perm, &global);
        }
        // Deleting is asked for each component the context currently lists; with none listed, no
        // delete line appears.
        std::vector<komKeyObj> components;
        CurrentKeys(&IModContext::GetComponents, components);
        for (const komKeyObj &component : components)
            ObjectPerm(out, u"IComponentRightsMgr::MayDeleteComponent() : komkeyi = ", component.komkeyi,
                       u", komkavkeyi = ", component.komkavkeyi, rights.MayDeleteComponent(key, component));
    }
    // These two labels can appear a second time in the section. The lines from the overloads
    // without arguments are the ones that have no GlobalPerm part.
    Perm(out, u"IComponentRightsMgr::MayModifyCompLayout", rights.MayModifyCompLayout());
    Perm(out, u"IComponentRightsMgr::MayUserModifyCompContentOnly", rights.MayUserModifyCompContentOnly());
    out += u"\r\n";
}

void ImageSection(DataModelFactory *factory, ZTWString &out) {
    // No image: every flag set, as the dump has always asked.
    ImageRightsMgr rights(factory);
    // The operations that give a reason share this variable. It is not printed, and a later call
    // may overwrite it.
    int32_t reason = 0;
    // The rights are asked while the table is being filled, in the order of the rows; the loop
    // below only prints. A new row therefore needs both its label and its call.
    const struct {
        const char16_t *label;
        int32_t perm;
    } rows[] = {
        {u"ImageRightsMgr::MayAdminImages", rights.MayAdminImages()},
        {u"ImageRightsMgr::MayAddImageVariant", rights.MayAddImageVariant(1, &reason)},
        {u"ImageRightsMgr::MayCheckinImage", rights.MayCheckinImage(1, 1, 1, 1, 1, 1, &reason)},
        {u"ImageRightsMgr::MayCheckoutImage", rights.MayCheckoutImage(1, 1, 1, 1, 1, &reason)},
        {u"ImageRightsMgr::MayCopyImage", rights.MayCopyImage(1, &reason)},
        {u"ImageRightsMgr::MayDeleteImage", rights.MayDeleteImage(1, 1, 1, &reason)},
        {u"ImageRightsMgr::MayEditImage", rights.MayEditImage(1, 1, 1)},
        {u"ImageRightsMgr::MayEditImagePriv", rights.MayEditImagePriv()},
        {u"ImageRightsMgr::MayExportImage", rights.MayExportImage(1, 1, &reason)},
        {u"ImageRightsMgr::MayImportImage", rights.MayImportImage(&reason)},
        {u"ImageRightsMgr::MaySeeAllImages", rights.MaySeeAllImages()},
        {u"ImageRightsMgr::MayUpdateImage", rights.MayUpdateImage(1, 1, 1, &reason)},
        {u"ImageRightsMgr::MayUseProtectedImageType", rights.MayUseProtectedImageType()},
    };
    for (const auto &row : rows)
        Perm(out, row.label, row.perm);
    out += u"\r\n";
}

void CorrectionSection(DataModelFactory *factory, const IxUIDRef &document, ZTWString &out) {
    dvfKeyObj file;
    // Without a file key the section adds nothing at all, not even its closing blank line.
    if (!ReadDvfKeyFromDokSlug(document, file))
        return;
    CorrectionRightsMgr rights(factory);
    int32_t global = 0;
    const int32_t perm = rights.MayCreateCorrection(file, &global);
    Perm(out, u"ICorrectionRightsMgr::MayCreateCorrection", perm, &global);
    std::vector<korKeyObj> corrections;
    CurrentKeys(&IModContext::GetCorrections, corrections);
    for (const korKeyObj &correction : corrections) {
        // The operation wants a place for its global flag, but ObjectPerm has no column for it, so
        // the value is dropped.
        int32_t unused = 0;
        ObjectPerm(out, u"ICorrectionRightsMgr::MayModifyCorrection() : korkeyi = ", correction.korkeyi,
                   u", korsdskeyi = ", correction.korsdskeyi, rights.MayModifyCorrection(file, correction, &unused));
    }
    out += u"\r\n";
}

void DocumentSection(DataModelFactory *factory, const IxUIDRef &document, ZTWString &out) {
    DocumentRightsMgr rights(factory);
    kavKeyObj variant;
    // The two blocks of this section stand apart: this one needs the variant key, the next one the
    // document and file keys. Either can be missing from the dump while the other is printed.
    if (GetDocVariantKavKey(factory, document, variant)) {
        int32_t global = 0;
        const int32_t perm = rights.MayAccessAllDocuments(variant, &global);
        Perm(out, u"IDocumentRightsMgr::MayAccessAllDocuments", perm, &global);
        Perm(out, u"IDocumentRightsMgr::MayCreateDocument", rights.MayCreateDocument(variant));
    }
    dokKeyObj key;
    dvfKeyObj file;
    if (ReadDocKeyFromDokSlug(document, key) && ReadDvfKeyFromDokSlug(document, file)) {
        // Runs one operation with a fresh global flag and prints both answers. The lambdas passed
        // in bind the key the operation wants, the document's or the file's, so that only the flag
        // is left as a parameter.
        const auto both = [&out](const char16_t *label, auto &&may) {
            int32_t global = 0;
            const int32_t perm = may(&global);
            Perm(out, label, perm, &global);
        };
        both(u"IDocumentRightsMgr::MayEditDocumentFields", [&](int32_t *g) { return rights.MayEditDocumentFields(file, g); });
        both(u"IDocumentRightsMgr::MayRestrictedUpdatePlaceHolders",
             [&](int32_t *g) { return rights.MayRestrictedUpdatePlaceHolders(key, g); });
        both(u"IDocumentRightsMgr::MayRestrictedUpdatePlaceHolders2",
             [&](int32_t *g) { return rights.MayRestrictedUpdatePlaceHolders2(key, g); });
        both(u"IDocumentRightsMgr::MaySaveLocalDoc", [&](int32_t *g) { return rights.MaySaveLocalDoc(file, g); });
        // This operation takes no global flag, so it goes to Perm directly and its line has no
        // GlobalPerm part.
        Perm(out, u"IDocumentRightsMgr::MaySaveDvaDocToServer", rights.MaySaveDvaDocToServer(file));
        both(u"IDocumentRightsMgr::MayUpdatePlaceHolders", [&](int32_t *g) { return rights.MayUpdatePlaceHolders(key, g); });
    }
    out += u"\r\n";
}

void ElementSection(DataModelFactory *factory, const IxUIDRef &document, ZTWString &out) {
    dvfKeyObj file;
    // Without a file key only the blank line that closes the section is written.
    if (ReadDvfKeyFromDokSlug(document, file)) {
        ElementRightsMgr rights(factory);
        int32_t global = 0;
        int32_t perm = rights.MayCreateElement(file, &global);
        Perm(out, u"IElementRightsMgr::MayCreateElement", perm, &global);
        // The flag is used again for the next operation and has to be cleared first, or the answer
        // for MayCreateElement could show up in this line.
        global = 0;
        perm = rights.MayEditElement(file, 0, &global);
        // The line is put together by hand because Perm has no room for the "Priv = False" part,
        // which stands for the 0 passed as the second argument. Change the two together.
        out += u"IElementRightsMgr::MayEditElement() : Priv = False, Perm = ";
        out += YesNo(perm);
        out += u", GlobalPerm = ";
        out += YesNo(global);
        out += u"\r\n";
        std::vector<proKeyObj> products;
        CurrentKeys(&IModContext::GetProducts, products);
        // One line for each product the context lists. As with the corrections, the global flag is
        // taken but not shown.
        for (const proKeyObj &product : products) {
            int32_t unused = 0;
            ObjectPerm(out, u"IElementRightsMgr::MayDeleteElementLogically() : prokeyi = ", product.prokeyi,
                       u", prokavkeyi = ", product.prokavkeyi, rights.MayDeleteElementLogically(product, &unused));
        }
        global = 0;
        perm = rights.MayApplyEleLayout(file, &global);
        Perm(out, u"IElementRightsMgr::MayApplyEleLayout", perm, &global);
        // The same operation without a file: its line follows the one for the file and has no
        // GlobalPerm part.
        Perm(out, u"IElementRightsMgr::MayApplyEleLayout", rights.MayApplyEleLayout());
    }
    out += u"\r\n";
}

void JobSection(DataModelFactory *factory, const IxUIDRef &document, ZTWString &out) {
    JobRightsMgr rights(factory);
    Perm(out, u"IJobRightsMgr::MaySeeAllJobs", rights.MaySeeAllJobs());
    Perm(out, u"IRightsMgr::MayEditAllJobs", rights.MayEditAllJobs());
    Perm(out, u"IJobRightsMgr::MayCreateWorkPlan", rights.MayCreateWorkPlan());
    // The status right depends on the document's current workflow value, which is wrapped in a key
    // for the call. When no Document is found for the front document, this line is left out and
    // the three above it remain.
    if (const Document *context = GetDocDbContext(factory, document))
        Perm(out, u"IJobRightsMgr::MayChangeDocStatus",
             rights.MayChangeDocStatus(abpKeyObj(context->GetWorkflowValue())));
    out += u"\r\n";
}

void GeneralSection(DataModelFactory *factory, const IxUIDRef &document, ZTWString &out) {
    ClientRightsMgr rights(factory);
    katKeyObj catalogue;
    // The catalogue and type lines appear only when their keys can be found for the document. The
    // three catalogue rights after them are asked in any case.
    if (GetDocKatKey(factory, document, catalogue))
        Perm(out, u"IRightsMgr::IsKatInWork", rights.IsKatInWork(catalogue));
    ktyKeyObj type;
    if (GetDocKtyKey(factory, document, type))
        Perm(out, u"IRightsMgr::IsKtyInWork", rights.IsKtyInWork(type));
    Perm(out, u"IRightsMgr::MaySeeCatalogsInPlanning", rights.MaySeeCatalogsInPlanning());
    Perm(out, u"IRightsMgr::MaySeeDoneCatalogs", rights.MaySeeDoneCatalogs());
    Perm(out, u"IRightsMgr::MaySeeClosedCatalogs", rights.MaySeeClosedCatalogs());
    out += u"\r\n";
}

} // namespace pal_debug_rights

using namespace pal_debug_rights;

int32_t PalDebug::DumpRights() {
    // The chosen filter decides which sections run, always in the order below. With a front
    // document, 44 gives the component and image sections, 49 the image and general ones, and 45
    // only the corrections.
    const int32_t filter = m_option;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    ZTWString text;
    IxUIDRef document;
    // Every section but the image one reads keys or data from the front document, so without one
    // the dump holds at most the image section.
    const bool front = IxDocUtils::GetFrontDocument(document) && !document.IsNull();
    if (factory) {
        // The component section comes only under its own filter; kAllRights does not include it.
        if (front && filter == kComponents)
            ComponentSection(factory, document, text);
        // Needs no document, so it is the one test here without front.
        if (filter == kAllRights || filter == kComponents || filter == kGeneral)
            ImageSection(factory, text);
        if (front && (filter == kAllRights || filter == kCorrections))
            CorrectionSection(factory, document, text);
        if (front && (filter == kAllRights || filter == kDocuments))
            DocumentSection(factory, document, text);
        if (front && (filter == kAllRights || filter == kElements))
            ElementSection(factory, document, text);
        if (front && (filter == kAllRights || filter == kJobs))
            JobSection(factory, document, text);
        if (front && (filter == kAllRights || filter == kGeneral))
            GeneralSection(factory, document, text);
    }
    // The text is set even when it is empty, as without a factory, so the palette does not go on
    // showing an earlier dump.
    SetOutput(text);
    return 0;
}
