// Component templates made from page items of an open template document, and their stored layout
// read again from page items: the editor, the layout object with its thumbnail, the rows, and the
// slugs that tie the items to the template.
#include "modules/templates/ModVgb.h"

#include "app/contracts/IModBoxName.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/contracts/CompTemplateContext.h"
#include "app/core/ModBoxNamePtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/core/IxNotify.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "datamodel/ktyData.h"
#include "host/values/records/BriefingSlug.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kypData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "datamodel/plfData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgbHooks.h"

#include <cmath>
#include <string>

namespace mod_vgb_comp_template_create {

// Turns page items of an open template document into stored component templates, or reads them
// again as the new layout of stored ones. Both workers run in the same order: import foreign
// graphics, fill an editor job, let the user confirm, read the items into a layout object, write
// the rows, and last tie the items to the template with slugs. The editor job carries the row,
// names, limits and formats both ways, so the row used after the editor is the one the user
// edited. The serialised layout, thumbnail and image keys are made once and shared by the variant
// rows of a template. The slugs need the template key, so for a new template they can be set only
// after its rows exist.
constexpr int16_t kDunkaCustomer = 4;
constexpr int16_t kAssetType = 3;
constexpr int32_t kAllItems = -1;
constexpr int32_t kEditorNew = 1, kEditorReadFromDocument = 4;

// 16.16 fixed point, halves away from zero.
int32_t ToFixed(double value) {
    // The product has to fit 32 bits, so the value must stay below 32768 in size. For example 72.5
    // * 65536 gives 4751360, and 0.5 gives 32768.
    return static_cast<int32_t>(std::lround(value * 65536.0));
}

// Rows written before a later step failed stay: the log says which.
void LogInconsistency(const char *worker, const kypKeyObj &key, int32_t rc) {
    // The line carries the key and the error code, for example "CreateCompTemplate: component
    // template 812 stored, a later step failed with 5".
    const std::string line = std::string(worker) + ": component template " + std::to_string(key.kypkeyi) +
                             " stored, a later step failed with " + std::to_string(rc);
    // Without an error handler the line is dropped; the caller still returns its own error code.
    if (SubErrHand *errors = SubErrHand::GetInstance())
        ZTDiscard(errors->WriteLogA(ZTString(line.c_str())), "a log line");
}

// Read once per worker and handed down. Both members hold zero or non-zero and are turned into 0
// or 1 where they are passed on: the first to the reading of the items, the second to the
// snapshot.
struct CentralSwitches {
    int32_t saveStyles = 0;
    int32_t highResolution = 0;
};

// A central configuration that cannot be read leaves both off.
CentralSwitches ReadSwitches(DataModelFactory *factory) {
    // Both members start at 0, so each early return and each missing entry ends with the switch
    // off instead of with an error.
    CentralSwitches switches;
    ZTWConfig *central = nullptr;
    // The order of the tests matters: central is used for SetSectionA only after GetSection
    // succeeded and left a pointer in it.
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central ||
        central->SetSectionA("Components", 0) != 0)
        return switches;
    ZTDiscard(central->GetBool("SaveStyleDefinitions", switches.saveStyles, 0), "missing: off");
    ZTDiscard(central->GetBool("CreateHighResComponentThumb", switches.highResolution, 0), "missing: off");
    return switches;
}

// The image key of one asset frame (0 without an image slug).
int32_t ImageKeyOf(const IxUIDRef &item) {
    // GetSlug answers 1 when the item carries the slug. Any other answer counts as no image, so a
    // caller cannot tell a failed read from an item without an image.
    IxBldSlug slug;
    return IxSlugUtils::GetSlug(item, slug) == 1 ? slug.GetImageKey() : 0;
}

// What the layout object and its thumbnail give the stored template.
struct ReadLayout {
    // Lives on the worker's stack from the reading until the rows are written, because the writers
    // get its members by reference or pointer. The destructor gives up the bitmap on every way
    // out, also when ReadItems stopped halfway.
    IxLayObj layout;
    ZTBinary content;
    ZTBinary thumbnailBlob;
    ZTBitMapRef thumbnail;
    ZTKeyArr images;
    ZTWString firstStory;
    ~ReadLayout() {
        thumbnail.Release();
        thumbnail.Detach();
    }
};

// The page items read into the layout object without instance ties, its size into the row, the
// first story's text, the images it shows, the thumbnail and both serialised.
int32_t ReadItems(DataModelFactory *factory, const IxUIDRefList &items, const CentralSwitches &switches, kypData &row,
                  ReadLayout &out) {
    // The layout object can come up without its data, and both the reading and the serialising
    // below need it.
    if (!out.layout.GetData())
        return ZTErr::ALLOCERR;
    // Takes the document's own references of the items read; the briefing step below needs their
    // database.
    IxUIDRefList read;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(items, out.layout, 1, switches.saveStyles ? 1 : 0, &read, nullptr))
        return rc;
    ZTRealRect bounds;
    out.layout.GetBounds(bounds);
    // Width and height come from the bounds of the whole layout in 16.16 form: left 10 and right
    // 110 give 100 * 65536 = 6553600. They go straight into the caller's row, so the caller must
    // write that row after this call.
    row.kypwidi = ToFixed(bounds.right - bounds.left);
    row.kypheii = ToFixed(bounds.bottom - bounds.top);
    // A layout without stories, or a first story that cannot be read, leaves the text empty, and
    // that is no error.
    if (out.layout.GetStoryCount() > 0) {
        IxStory story(out.layout.GetLibType());
        if (out.layout.GetStory(0, story) == 0)
            out.firstStory = story.GetText();
    }
    // Default-constructed slugs overwrite what the items brought along from the document. Only the
    // layout object is changed here; the items in the document get their slugs later in MarkItems.
    // This has to come before the layout is serialised, or the stored content would keep the old
    // ties.
    LvaSlug noLogoVariant;
    InstSlug noInstance;
    if (const int32_t rc = out.layout.SetSlugOnAll(noLogoVariant))
        return rc;
    if (const int32_t rc = out.layout.SetSlugOnAll(noInstance))
        return rc;
    IxUIDRefList boxes;
    if (const int32_t rc = out.layout.GetPageItemRefs(boxes, kAllItems))
        return rc;
    // A briefing template's boxes carry the text properties of their page items, which the
    // layout object lists by their ids in the document they were read from.
    if (row.kypbfls != 0 && read.GetCount() > 0) {
        // The boxes of the layout object are addressed in the layout, their text properties in the
        // document. Pairing the document's database with the id of the box gives the reference of
        // the original item: the slug is read there and set on the box.
        const uintptr_t database = read.GetAt(0)->GetDatabase();
        for (int32_t i = 0; i < boxes.GetCount(); ++i) {
            BriefingSlug briefing;
            if (const int32_t rc =
                    SlugMarkInventory::FillBriefingSlugFromFrame(IxUIDRef(database, boxes.GetAt(i)->GetId()), briefing))
                return rc;
            if (const int32_t rc = out.layout.SetSlug(*boxes.GetAt(i), briefing))
                return rc;
        }
    }
    // An image shown by several boxes is listed once: boxes with the keys 5, 9, 5 and 0 give the
    // list 5, 9.
    for (int32_t i = 0; i < boxes.GetCount(); ++i) {
        IxBldSlug image;
        if (out.layout.GetSlug(*boxes.GetAt(i), image) == 1 && image.GetImageKey() != 0)
            if (const int32_t rc = out.images.AddUnique(image.GetImageKey()))
                return rc;
    }
    // The picture is taken from the items in the document and not from the layout object.
    if (const int32_t rc = IxSnapShotUtils::SnapshotItems(items, out.thumbnail, switches.highResolution ? 1 : 0))
        return rc;
    // Runs after all slugs are set on the layout object, since the bytes written here are the
    // content that gets stored.
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*out.layout.GetData(), out.content))
        return rc;
    // Without a bitmap the blob stays empty, which CreateCompTemplate recognises by its size of 0
    // and then passes no blob at all.
    if (const ZTBitMap *bitmap = out.thumbnail.GetBitMap())
        if (const int32_t rc = WriteObjectToBlob(*bitmap, out.thumbnailBlob))
            return rc;
    return 0;
}

// The items tied to the template under a new layout instance; copied items lose their element
// layout, logo variant and raster ties.
int32_t MarkItems(const IxUIDRefList &items, const kypKeyObj &key, int16_t type, int32_t instance) {
    // The first two slugs set the new ties; the other five are written with default keys to
    // overwrite ties an item may have brought from where it was copied. The array holds pointers
    // to these locals, so they must outlive the loops.
    KypSlug templateSlug(key.kypkeyi, type);
    InstSlug layoutInstance(instance);
    RfpSlug noPosition;
    LvaSlug noLogoVariant;
    RkpSlug noRasterComponent;
    RafSlug noRasterFrame;
    InstSlug noRasterInstance(31, InstSlug().key);
    IxStorageData *slugs[] = {&templateSlug,      &layoutInstance, &noPosition,      &noLogoVariant,
                              &noRasterComponent, &noRasterFrame,  &noRasterInstance};
    // Goes slug by slug over all items and stops at the first error. Slugs set before that stay on
    // the items, as nothing here takes them back.
    for (IxStorageData *slug : slugs)
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*items.GetAt(i), *slug))
                return rc;
    return 0;
}

// The placeholders of the new or replaced template filled; nothing without the fields module.
int32_t UpdateFields(const IxUIDRef &document, const IxUIDRefList &items, DocTemplate *docTemplate) {
    // The slugs were changed just before this call, so the document is marked as changed first,
    // also when there is no fields module to do the rest.
    IxDocUtils::SetFrontDocDirty(document, 1);
    ModFieldPtr fields;
    if (!fields)
        return 0;
    return fields->StartUpdateFields(document, nullptr, docTemplate, items, 0, 0);
}

// The placeholders of the page items and their formats there, for the editor's format tab;
// nothing to collect without the fields module.
int32_t CollectFormats(const IxUIDRef &document, const IxUIDRefList &items, const vgbKeyObj &docTemplate,
                       int32_t compTemplateKey, CompTemplateEditorJob &job) {
    // The formats are collected under compTemplateKey: a new template passes 0 because it has no
    // key yet, a replaced one passes its own.
    ModFieldPtr fields;
    if (!fields)
        return 0;
    return fields->CollectPlaceholderFormats(document, items, docTemplate.vgbkeyi, compTemplateKey, job.boxFormats,
                                             job.placeholders);
}

// Without the context module the key is that of a default-constructed context.
kvtKeyObj CurrentVariantType() {
    CompTemplateContext context;
    if (ModContextPtr module; module)
        module->GetCompTemplateContext(context);
    return context.kvtKey;
}

// A cancel, also one the editor reports as its result, ends the worker silently.
// The application's progress display around the writing of the variant rows.
class ProgressScope {
public:
    // Begin and End are paired through the object's lifetime, so an early return from the row loop
    // also closes the display. A null notifier is allowed and turns every call into nothing.
    explicit ProgressScope(IxNotify *notifier) : m_notifier(notifier) {
        if (m_notifier)
            m_notifier->Begin(0);
    }
    ~ProgressScope() {
        if (m_notifier)
            m_notifier->End();
    }
    // A copy would call End a second time for one Begin.
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;
    // Texts longer than 1000 characters are cut.
    void Show(ZTWString line, int16_t percent) {
        if (!m_notifier)
            return;
        // The cut is made on the wide text, before the conversion to the code page, so the limit
        // counts wide characters.
        if (line.GetLength() > kMaxProgressText)
            line = line.Mid(0, kMaxProgressText);
        const ZTString shown = ZTWideToString(line, ZTCodePageWestern);
        ZTDiscard(m_notifier->Notify(shown.GetText(), percent), "the rows are written either way");
    }

private:
    static constexpr int32_t kMaxProgressText = 1000;
    IxNotify *m_notifier;
};

// A cancel becomes result 0 with confirmed set to 0. Callers must therefore test the result first
// and confirmed second, before they store anything. The editor is reached through a hook, and a
// hook that was never set is reported as ALLOCERR.
int32_t RunEditor(DataModelFactory *factory, CompTemplateEditorJob &job) {
    const auto run = ModVgbPalettesSlot.Get().runCompTemplateEditor;
    if (!run)
        return ZTErr::ALLOCERR;
    const int32_t rc = run(factory, job);
    if (rc == ZTErr::CMDCANC)
        job.confirmed = 0;
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

} // namespace mod_vgb_comp_template_create

using namespace mod_vgb_comp_template_create;

// The result 0 alone does not say that something was stored: a missing document template, an
// editor left without confirming and a creation that made no rows all return 0 with keys empty. Up
// to the creation of the rows an error returns at once; after it, errors run through to the log at
// the end.
int32_t ModVgb::CreateCompTemplate(const IxUIDRef &document, const IxUIDRefList &items, const vgbKeyObj &docTemplate,
                                   const thiKeyObj &folder, const kypData &prototype, ZTObjArr &keys) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    const CentralSwitches switches = ReadSwitches(factory);
    // Graphics from outside the asset database are offered for import first.
    if (ModPictUIPtr pictures; pictures)
        if (const int32_t rc = pictures->ImportNonDatabaseImages(items))
            return rc;
    // Emptied before the first return that reports 0, so the caller never takes old entries for
    // new templates.
    keys.Reset(0);
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(docTemplate, 1);
    if (!templ)
        return 0;
    ClientCompTemplateMgr templates(factory);
    CompTemplateEditorJob job;
    // The names already used in this document template go to the editor together with their keys.
    if (const int32_t rc = templates.ListDocTemplateTemplateKeys(docTemplate, 1, job.names, 0, 1))
        return rc;
    job.row = prototype;
    // A reference into the job, not a copy: what the editor changes in job.row is what the code
    // below reads and stores.
    kypData &row = job.row;
    // Only a single item can stand for an asset. If the item has no image slug, kyplf2i keeps the
    // value of the prototype.
    if (items.GetCount() == 1 && row.kyptyps == kAssetType) {
        row.kyplf1i = 1;
        if (const int32_t image = ImageKeyOf(*items.GetAt(0)))
            row.kyplf2i = image;
    }
    const vgbData &owner = templ->GetData();
    // Global takes two things: the count for the document template's type is above 0, and the
    // document template itself has vgbcltkeyi 0.
    const bool global = ClientCluMgr(factory).CountByKty(ktyKeyObj(owner.vgbktykeyi)) > 0 && owner.vgbcltkeyi == 0;
    row.kypvgbkeyi = docTemplate.vgbkeyi;
    row.kypthikeyi = folder.thikeyi;
    // With kypkvtkeyi 0 the template is stored without variants; further down this also skips
    // fetching the variant types.
    if (global || CentralConfig(factory).IsCustomer(kDunkaCustomer))
        row.kypkvtkeyi = 0;
    job.mode = kEditorNew;
    job.noLocal = global ? 1 : 0;
    job.catalogType = ktyKeyObj(owner.vgbktykeyi);
    job.variantType = CurrentVariantType();
    if (const int32_t rc = CollectFormats(document, items, docTemplate, 0, job))
        return rc;
    if (const int32_t rc = templates.ListSelectedTemplates(
            CompTemplateSelector(docTemplate.vgbkeyi, 0, 0, job.variantType.kvtkeyi), 1, job.copyTexts))
        return rc;
    // Done before ReadItems, so the layout that gets stored is read from items whose names are
    // already unique.
    if (ModBoxNamePtr names; names)
        if (const int32_t rc = names->MakeUniqueBoxNames(items))
            return rc;
    if (const int32_t rc = RunEditor(factory, job))
        return rc;
    if (!job.confirmed)
        return 0;
    // Checked after the editor because job.row, and with it this flag, may have changed there, and
    // before anything is written, so a refusal leaves no rows behind.
    if (row.kypbfls != 0)
        if (const int32_t rc = CheckBriefingTemplate(items))
            return rc;

    ReadLayout read;
    if (const int32_t rc = ReadItems(factory, items, switches, row, read))
        return rc;
    // Stays empty for a template without variants.
    ZTObjArr variantTypes;
    if (row.kypkvtkeyi != 0)
        if (const int32_t rc = templ->GetVariantTypeKeys(variantTypes))
            return rc;
    ZTObjArr copyTexts;
    if (const int32_t rc = job.chosenCopyTexts.GetKeys(copyTexts))
        return rc;
    ZTObjArr made;
    // The optional parts are passed as null when they are empty: no thumbnail bytes, no chosen
    // copy texts, no text in the first story. The keys of the rows written come back in made.
    if (const int32_t rc = templates.CreateCompTemplate(
            row, variantTypes, read.content, made, read.thumbnail,
            read.thumbnailBlob.GetSize() > 0 ? &read.thumbnailBlob : nullptr,
            copyTexts.GetCount() > 0 ? &copyTexts : nullptr, read.firstStory.IsEmpty() ? nullptr : &read.firstStory))
        return rc;
    if (made.GetCount() == 0)
        return 0;
    // Refers into made, which must not be changed while this is in use. The first key stands for
    // the whole template in the formats, the slugs and the log.
    const auto &first = *static_cast<const kypKeyObj *>(made.GetAt(0));
    // The rows are stored: what fails from here is logged with the keys, the rows stay.
    int32_t rc = 0;
    PlhFormatMgr formats(factory);
    // From here each step runs only while rc is 0, and none returns early, so that the log line at
    // the end is reached. The formats wait until now because the key they are filed under did not
    // exist before. With a new key of 812, a format of another master type than the document
    // template's gets plfmaskeyi 812.
    for (int32_t i = 0; rc == 0 && i < job.formats.GetCount(); ++i) {
        plfData format = *static_cast<const plfData *>(job.formats.GetAt(i));
        // A template document's own format (a frame with a format slug) keeps its master.
        if (format.plfmtys != PlhFormat::kDocTemplateMaster)
            format.plfmaskeyi = first.kypkeyi;
        rc = formats.SetPlhFormat(plfKeyObj(format.plfmtys, format.plfmaskeyi, format.plftyps, format.plfftykeyi),
                                  format);
    }
    CompTemplate *created = rc == 0 ? templates.GetCompTemplate(first, 1, 0) : nullptr;
    if (created) {
        // One instance number covers all items of this call. If it is 7, the items carry 7 and 8
        // is stored as the next one.
        const int32_t instance = GetNextInstance(docTemplate);
        rc = MarkItems(items, first, row.kyptyps, instance);
        // The slugs name only the first key, but image keys and text limits are kept per row, so
        // every variant row gets the same set.
        for (int32_t i = 0; rc == 0 && i < made.GetCount(); ++i)
            if (CompTemplate *variant =
                    templates.GetCompTemplate(*static_cast<const kypKeyObj *>(made.GetAt(i)), 1, 0)) {
                rc = variant->SetImageKeys(read.images);
                if (rc == 0)
                    rc = StoreTextLimits(factory, *variant, job.limits);
            }
        if (rc == 0)
            rc = SetNextInstance(docTemplate, instance + 1);
    }
    // The caller's list is filled only once the steps above succeeded. An error before this leaves
    // keys empty although the rows are stored, and the log line then names the template.
    for (int32_t i = 0; rc == 0 && i < made.GetCount(); ++i)
        rc = keys.Add(*made.GetAt(i));
    if (rc == 0)
        rc = UpdateFields(document, items, templ);
    if (rc != 0)
        LogInconsistency("CreateCompTemplate", first, rc);
    return rc;
}

// The keys are the rows of one template, and the first one stands for it: its row fills the editor
// and its key goes into the slugs. Several different failures before the editor are reported alike
// as VESKNGERR_KYP_NOTFOUND, so that code does not prove that the row is missing.
int32_t ModVgb::ReplaceCompTemplateLayout(const IxUIDRef &document, const IxUIDRefList &items,
                                          const vgbKeyObj &docTemplate, const ZTObjArr &keys) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    const CentralSwitches switches = ReadSwitches(factory);
    // Reading a layout back needs every graphic in the asset database: without them the
    // component template it would replace is not found.
    if (ModPictUIPtr pictures; pictures)
        if (pictures->ImportNonDatabaseImages(items) != 0)
            return VESKNGERR_KYP_NOTFOUND;
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(docTemplate, 1);
    // An empty list or a first key of another type gives null here and ends in the not-found
    // return below.
    const auto *firstKey = keys.GetCount() > 0 ? dynamic_cast<const kypKeyObj *>(keys.GetAt(0)) : nullptr;
    ClientCompTemplateMgr templates(factory);
    CompTemplate *firstTemplate = templ && firstKey ? templates.GetCompTemplate(*firstKey, 1, 0) : nullptr;
    if (!firstTemplate)
        return VESKNGERR_KYP_NOTFOUND;
    CompTemplateEditorJob job;
    LBArray2 names;
    if (templates.ListDocTemplateTemplateKeys(docTemplate, 1, names, 0, 1) != 0)
        return VESKNGERR_KYP_NOTFOUND;
    // The template's own name is left out, so the job lists only the names of other templates.
    // With the keys 5, 6 and 7 in the document template and 6 being replaced, the job gets 5 and
    // 7.
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (names.GetKeyAt(i) != firstKey->kypkeyi)
            if (const int32_t rc = job.names.Add(*names.GetTextAt(i), names.GetKeyAt(i)))
                return rc;
    // Starts from the stored row, so fields the editor does not touch keep their values.
    job.row = firstTemplate->GetData();
    kypData &row = job.row;
    if (CentralConfig(factory).IsCustomer(kDunkaCustomer))
        row.kypkvtkeyi = 0;
    if (items.GetCount() == 1 && row.kyptyps == kAssetType) {
        // Unlike at creation, an item without an image clears kyplf2i to 0, since the old key
        // belonged to the layout being replaced; kyplf1i then keeps its stored value.
        const int32_t image = ImageKeyOf(*items.GetAt(0));
        row.kyplf1i = image != 0 ? 1 : row.kyplf1i;
        row.kyplf2i = image;
    }
    job.mode = kEditorReadFromDocument;
    // The stored limits go into the job before the editor runs, because job.limits is written back
    // afterwards and an empty definition would replace them.
    if (ReadTextLimits(*firstTemplate, job.limits) != 0)
        return VESKNGERR_KYP_NOTFOUND;
    job.catalogType = ktyKeyObj(templ->GetData().vgbktykeyi);
    job.variantType = CurrentVariantType();
    if (const int32_t rc = CollectFormats(document, items, docTemplate, firstKey->kypkeyi, job))
        return rc;
    if (ModBoxNamePtr boxNames; boxNames)
        if (const int32_t rc = boxNames->MakeUniqueBoxNames(items))
            return rc;
    if (const int32_t rc = RunEditor(factory, job))
        return rc;
    if (!job.confirmed)
        return 0;

    ReadLayout read;
    if (const int32_t rc = ReadItems(factory, items, switches, row, read))
        return rc;
    // With variants only the shared fields are copied to the rows, since each row has values of
    // its own. Without variants there is a single row, and it takes the edited one whole.
    if (row.kypkvtkeyi != 0) {
        if (const int32_t rc = UpdateCompTemplateVariants(document, row, &job.limits))
            return rc;
    } else {
        firstTemplate->SetData(row);
        if (const int32_t rc = StoreTextLimits(factory, *firstTemplate, job.limits))
            return rc;
    }
    LBArray2 variantNames;
    if (row.kypkvtkeyi != 0)
        ZTDiscard(
            ClientCatalogTypeMgr(factory).GetVariantTypeNames(ktyKeyObj(templ->GetData().vgbktykeyi), variantNames),
            "without names the progress shows none");
    // Lives until the method returns, so the display also stays open while the items are marked
    // and the fields updated.
    ProgressScope progress(GetApp() ? GetApp()->GetProgressNotifier() : nullptr);
    for (int32_t j = 0; j < keys.GetCount(); ++j) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(j));
        CompTemplate *variant = key ? templates.GetCompTemplate(*key, 1, 0) : nullptr;
        if (!variant)
            return VESKNGERR_KYP_NOTFOUND;
        ZTWString line;
        if (row.kypkvtkeyi != 0) {
            // A variant type without a known name gives a negative index and an empty pair of
            // brackets in the text.
            const int32_t at = variantNames.FindKey(key->kypkvtkeyi);
            line.Format(u"Save component template: %ls (%ls) (%d of %d)", row.kypbezc.GetText(),
                        at >= 0 ? variantNames.GetTextAt(at)->GetText() : u"", j + 1, keys.GetCount());
        } else {
            line.Format(u"Save component template %ls: (%d of %d)", row.kypbezc.GetText(), j + 1, keys.GetCount());
        }
        if (line.GetLength() > 1000)
            line = line.Mid(0, 1000);
        // Multiplied before the division, as whole numbers would otherwise give 0 until the last
        // row: three keys show 33, 66 and 100.
        progress.Show(line, static_cast<int16_t>((j + 1) * 100 / keys.GetCount()));
        // The size follows the new layout on every variant row.
        kypData sized = variant->GetData();
        sized.kypwidi = row.kypwidi;
        sized.kypheii = row.kypheii;
        variant->SetData(sized);
        if (const int32_t rc = variant->WriteContentAndThumbnail(read.content, read.thumbnail))
            return rc;
        if (const int32_t rc = variant->SetImageKeys(read.images))
            return rc;
    }
    // Replaced items get a fresh instance number too, in place of the one they carried before.
    const int32_t instance = GetNextInstance(docTemplate);
    int32_t rc = MarkItems(items, *firstKey, row.kyptyps, instance);
    if (rc == 0)
        rc = SetNextInstance(docTemplate, instance + 1);
    if (rc == 0)
        rc = UpdateFields(document, items, templ);
    if (rc != 0)
        LogInconsistency("ReplaceCompTemplateLayout", *firstKey, rc);
    return rc;
}
