// The styles and the images of a template document and the template's stored style and image
// usage rows kept in step.
#include "modules/templates/ModVgb.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/bvwData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/templates/CmdTemplateStyles.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/StyleSelector.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "platform/sys/Memory.h"

#include <new>
#include <vector>

namespace mod_vgb_template_styles {

constexpr int32_t kGeneralTemplateText = 0x500D1; // " <General Template>"

// The document's styles of one kind, owned.
struct HostStyles {
    ZTPtrArr set;
    HostStyles() = default;
    // The set holds raw pointers, so a copied struct would delete every style twice.
    HostStyles(const HostStyles &) = delete;
    HostStyles &operator=(const HostStyles &) = delete;
    // Frees with psys::Delete, the same call LoadTemplateStyles uses for the styles in its list.
    ~HostStyles() {
        for (int32_t i = 0; i < set.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(set.GetAt(i)));
    }
    // Does no range check and may return null; Has and StoreTemplateStyles test the result before
    // using it.
    IxStyle *At(int32_t i) const { return static_cast<IxStyle *>(set.GetAt(i)); }
    bool Has(const ZTWString &name) const {
        for (int32_t i = 0; i < set.GetCount(); ++i)
            if (At(i) && At(i)->GetName().Compare(name) == 0)
                return true;
        return false;
    }
};

// One kind of style: the document's styles, the localisation switch and the variant types new
// rows are made for.
struct StyleKind {
    // 0 or 1, and equal to the struct's index in kinds. It is compared with stlcsts of the stored
    // rows and written into new ones.
    int16_t csts = 0;
    // When set, a row belongs to the variant type in its stlkvtkeyi; when clear, a row matches
    // with 0 there.
    bool localized = false;
    HostStyles document;
    // Holds the single key 0 when the kind is not localised, so CreateStyles and DeleteStyles take
    // the same list in both cases.
    ZTObjArr variantTypes;
};

// The image keys of every page item, the masters' and the text's inline ones too, each once.
class ImageKeyScanner : public IxBoxScaner {
public:
    // Keeps a reference, so the array must outlive the scan.
    explicit ImageKeyScanner(ZTKeyArr &keys) : m_keys(keys) {}
    // An item without the slug, or with image key 0, counts as success and adds nothing; an error
    // from AddUnique is handed back.
    int32_t Visit(const IxUIDRef &item) override {
        IxBldSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) != 1 || slug.GetImageKey() == 0)
            return 0;
        return m_keys.AddUnique(slug.GetImageKey());
    }

private:
    ZTKeyArr &m_keys;
};

// Written into the key of each row that StoreTemplateImageUsages inserts or deletes.
constexpr int16_t kTemplateImageUsage = 3;

} // namespace mod_vgb_template_styles

using namespace mod_vgb_template_styles;

// Carries the document's styles over to the stored rows: a matching row takes the new definition,
// and a style without a match gets new rows. Rows whose style has gone are removed only with
// deleteMissing, which ActivateTemplateDocument leaves at 0. Without a factory, a template slug or
// a found template there is nothing to do and the result is 0.
int32_t ModVgb::StoreTemplateStyles(const IxUIDRef &document, int32_t deleteMissing) {
    DataModelFactory *factory = GetFactory();
    VgbSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(slug.vgbkey), 1);
    if (!templ)
        return 0;
    // For a localised kind, only rows with this key are matched or picked for deletion.
    const int32_t own = templ->GetKvtKey().kvtkeyi;
    // The index equals csts, and the deletion part relies on that when it turns stlcsts into k.
    StyleKind kinds[2];
    kinds[0].csts = 0;
    kinds[0].localized = templ->IsFlag0Set();
    kinds[1].csts = 1;
    kinds[1].localized = templ->IsFlag1Set();
    for (StyleKind &kind : kinds) {
        // Both kinds are read in full before a row is written, so a document that cannot be read
        // changes nothing in the store.
        if (int32_t rc = IxStyleUtils::ReadTextStyles(document, kind.csts == 0 ? 1 : 0, kind.document.set))
            return rc;
        int32_t rc =
            kind.localized ? templ->GetVariantTypeKeys(kind.variantTypes) : kind.variantTypes.Add(kvtKeyObj(0));
        if (rc != 0)
            return rc;
    }
    ClientStyleMgr styles(factory);
    // Fetched before new rows are made, so rows created in the loop below are not in this list and
    // cannot be picked for deletion.
    ZTObjArr stored;
    if (int32_t rc = styles.GetTemplateStyleKeys(templ->GetKey(), stored, 1))
        return rc;
    const auto storedStyle = [&](int32_t i) { return styles.GetStyle(*static_cast<stlKeyObj *>(stored.GetAt(i)), 1); };

    for (StyleKind &kind : kinds)
        for (int32_t d = 0; d < kind.document.set.GetCount(); ++d) {
            IxStyle *style = kind.document.At(d);
            ZTStruct *definition = style ? style->GetData() : nullptr;
            if (!definition)
                continue;
            const ZTWString name = style->GetName();
            LStyle *match = nullptr;
            for (int32_t i = 0; i < stored.GetCount() && !match; ++i) {
                LStyle *candidate = storedStyle(i);
                // Kind, name and variant type must all agree. With own = 12, a localised kind
                // accepts only stlkvtkeyi 12 and an unlocalised one only 0. A row left from the
                // other setting is therefore no match, and the style gets new rows.
                if (candidate && candidate->GetData().stlcsts == kind.csts &&
                    candidate->GetData().stlbezc.Compare(name) == 0 &&
                    candidate->GetData().stlkvtkeyi == (kind.localized ? own : 0))
                    match = candidate;
            }
            // An unchanged definition (same checksum) writes nothing.
            if (match) {
                if (int32_t rc = match->SetStyle(*definition))
                    return rc;
                continue;
            }
            // No variant type is set on the row itself; CreateStyles gets the list of them as its
            // second argument.
            stlData row;
            row.stlvgbkeyi = templ->GetKey().vgbkeyi;
            row.stlbezc = name;
            row.stlcsts = kind.csts;
            if (int32_t rc = WriteObjectToBlob(*definition, row.stlstlb))
                return rc;
            ZTObjArr made;
            if (int32_t rc = styles.CreateStyles(row, kind.variantTypes, made))
                return rc;
        }
    if (!deleteMissing)
        return 0;

    // Each kind keeps one stored row per name the document still has; the others go.
    std::vector<ZTWString> kept[2];
    // The keys are gathered here and deleted after the loop, so the walk over the stored rows is
    // finished before the first one goes.
    std::vector<stlKeyObj> doomed[2];
    for (int32_t i = 0; i < stored.GetCount(); ++i) {
        const LStyle *style = storedStyle(i);
        if (!style)
            continue;
        // A stlcsts other than 0 falls under index 1.
        const int k = style->GetData().stlcsts == 0 ? 0 : 1;
        if (kinds[k].localized && style->GetData().stlkvtkeyi != own)
            continue;
        const ZTWString &name = style->GetData().stlbezc;
        // Take rows 1 "Body", 2 "Body" and 3 "Note" of one kind, in a document that has only
        // "Body". Row 1 is kept, row 2 goes as a second row of a kept name, and row 3 goes unless
        // its definition is empty.
        bool already = false;
        for (const ZTWString &seen : kept[k])
            already = already || seen.Compare(name) == 0;
        if (!already && kinds[k].document.Has(name))
            kept[k].push_back(name);
        // A row without a definition rebuilds no style, so the document cannot have shown it: a
        // style copied in from such a row would otherwise be lost at every save.
        else if (!already && style->GetData().stlstlb.IsEmpty())
            kept[k].push_back(name);
        else
            doomed[k].push_back(style->GetKey());
    }
    for (int k = 0; k < 2; ++k)
        for (const stlKeyObj &key : doomed[k])
            if (int32_t rc = styles.DeleteStyles(key, kinds[k].variantTypes))
                return rc;
    return 0;
}

// Replaces the list's content with host styles rebuilt from the stored rows. A kind outside -1 to
// 1, or a template key of 0, gives an empty list and 0. The styles belong to the caller, who must
// also free them after an error, because the list may then be partly filled.
int32_t ModVgb::LoadTemplateStyles(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType, int32_t kind,
                                   ZTPtrArr &styles) {
    // The old entries are deleted before any parameter check, so the list passed in must own its
    // styles and nothing else may still use them.
    for (int32_t i = 0; i < styles.GetCount(); ++i)
        psys::Delete(static_cast<IxStyle *>(styles.GetAt(i)));
    styles.SetSize(0);
    DataModelFactory *factory = GetFactory();
    if (!factory || docTemplate.vgbkeyi == 0 || kind < -1 || kind > 1)
        return 0;
    StyleSelector selector(docTemplate.vgbkeyi, 0, variantType.kvtkeyi);
    selector.SetKindFilter(static_cast<int16_t>(kind));
    ClientStyleMgr stored(factory);
    ZTObjArr keys;
    if (int32_t rc = stored.SelectStyleKeys(selector, keys, 1, 1))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LStyle *found = stored.GetStyle(*static_cast<const stlKeyObj *>(keys.GetAt(i)), 1);
        // A key whose style is not found is skipped, so the list can be shorter than keys.
        if (!found)
            continue;
        auto *style = psys::New<IxStyle>();
        if (!style || !style->GetData()) {
            psys::Delete(style);
            return ZTErr::ALLOCERR;
        }
        int32_t rc = found->GetStyle(*style->GetData());
        if (rc == 0)
            rc = styles.Add(style);
        // The list takes over the style only when Add succeeds; after an error in either call it
        // still belongs to this loop and is deleted here.
        if (rc != 0) {
            psys::Delete(style);
            return rc;
        }
    }
    return 0;
}

// Brings the rows in line with the images in the document by comparing two key sets. With 4 and 7
// stored and 7 and 9 shown, 9 is inserted, 4 is deleted and 7 is left alone. A document without
// the template slug gives 0 and changes nothing.
int32_t ModVgb::StoreTemplateImageUsages(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    VgbSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    ClientBvwMgr usages(factory);
    ZTObjArr rows;
    if (int32_t rc = usages.LoadByTemplate(vgbKeyObj(slug.vgbkey), rows))
        return rc;
    // Several rows for the same image count as one key in stored.
    ZTKeyArr stored, shown;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (int32_t rc = stored.AddUnique(static_cast<const bvwData *>(rows.GetAt(i))->bvwbldkeyi))
            return rc;
    ImageKeyScanner scanner(shown);
    // The scan must finish before anything is written: with a partial list, the images not yet
    // reached would look unused and lose their rows.
    if (int32_t rc = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF, 1, 1, 1, 1))
        return rc;
    for (int32_t i = 0; i < shown.GetCount(); ++i)
        if (stored.Find(shown.GetAt(i)) < 0)
            if (int32_t rc = usages.Insert(bvwKeyObj(slug.vgbkey, kTemplateImageUsage, 0, shown.GetAt(i))))
                return rc;
    // The deletions are collected and sent in one call after the inserts; if none are needed, no
    // call is made.
    ZTObjArr gone;
    for (int32_t i = 0; i < stored.GetCount(); ++i)
        if (shown.Find(stored.GetAt(i)) < 0)
            if (int32_t rc = gone.Add(bvwKeyObj(slug.vgbkey, kTemplateImageUsage, 0, stored.GetAt(i))))
                return rc;
    return gone.GetCount() > 0 ? usages.DeleteMany(gone) : 0;
}

// Makes the template and variant type current in the module context and then, if the template's
// document is open, renames it, stores its styles and updates them for the variant type. The
// context is changed even when no document is open.
int32_t ModVgb::ActivateTemplateDocument(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType) {
    ModContextPtr context;
    if (!context)
        return 0;
    CompTemplateContext current;
    // Read first and written back whole, so the values not set here keep their content.
    context->GetCompTemplateContext(current);
    current.vgbKey = docTemplate;
    current.kvtKey = variantType;
    current.editMode = 1;
    context->SetCompTemplateContext(current);
    IxUIDRef document;
    DataModelFactory *factory = GetFactory();
    // Any result but 1 ends the work with 0; the context set above stays in force.
    if (!factory || FindOpenTemplateDocument(docTemplate, &document) != 1)
        return 0;
    if (const DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(docTemplate, 1)) {
        LanguageContext language;
        context->GetLanguage(language);
        const vgbData &row = templ->GetData();
        // The General Template goes by its fixed text; the suffix names the variant type being
        // shown, which the template may not hold yet.
        ZTWString base = row.vgbbezc;
        vgbKeyObj general;
        ClientCatalogTypeMgr types(factory);
        types.GetGeneralTemplate(ktyKeyObj(row.vgbktykeyi), general);
        // Key 0 means that no general template was found, and the first test keeps it from
        // matching a row.
        if (general.vgbkeyi != 0 && general.vgbkeyi == row.vgbkeyi)
            base = GetTextById(mod_vgb_template_styles::kGeneralTemplateText);
        // Stays "-" when the variant type is 0, is not found or has no translated name in the
        // content language.
        ZTWString suffix(u"-");
        if (variantType.kvtkeyi != 0)
            if (const CatalogVariantType *variant = types.FindCatalogVariantType(variantType))
                if (ZTWString named = variant->GetTranslatedName(language.m_contentLanguage.lankeyi); !named.IsEmpty())
                    suffix = named;
        ZTDiscard(IxDocUtils::SaveDocumentAs(document, base, suffix), "an unnamed document still works");
    }
    // Has to come before the update command: the document's current styles are written to the rows
    // first, because CmdUpdateStyles then brings the document in line with the rows and would
    // replace edits not yet stored. Passing 0 means that no stored row is deleted here.
    if (const int32_t rc = StoreTemplateStyles(document, 0))
        return rc;
    auto *update = new (std::nothrow) CmdUpdateStyles;
    if (!update)
        return ZTErr::ALLOCERR;
    update->SetFactory(factory);
    update->SetTemplate(docTemplate);
    update->SetVariantType(variantType);
    update->SetEdit(1);
    return IxCmdUtils::ProcessCommand(document, update, 1);
}
