/*
 * Prepares the target document in a fixed sequence: find the template, save the document under its
 * name, drop raster slugs that belong elsewhere, run the updates, refresh. A missing template or a
 * failing update ends Do with an error, while a failed save or slug removal is tolerated. The name
 * comes from MakeDocumentName, which is static and needs only a factory and a template. The slug
 * check asks the managers who owns each key and remembers the answers in Belonging.
 */
#include "modules/templates/CmdOpenPrepVgb.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModPictPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "datamodel/rafData.h"
#include "host/values/records/RkpSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>
#include <unordered_map>

namespace cmd_open_prep_vgb {

constexpr int32_t kGeneralTemplateText = 0x500D1; // " <General Template>"

// Without a context module the language is 0, and the name is still built with it.
int32_t CurrentLanguage() {
    ModContextPtr context;
    if (!context)
        return 0;
    LanguageContext language;
    context->GetLanguage(language);
    return language.m_contentLanguage.lankeyi;
}

// Each key is looked up once per run.
class Belonging {
public:
    // lookup runs only for a key not seen before; a negative answer is remembered too. If ten
    // items carry the same key, the managers are asked once.
    template <class Lookup> bool Of(int32_t key, Lookup lookup) {
        const auto found = m_known.find(key);
        if (found != m_known.end())
            return found->second;
        const bool belongs = lookup();
        m_known.emplace(key, belongs);
        return belongs;
    }

private:
    std::unordered_map<int32_t, bool> m_known;
};

} // namespace cmd_open_prep_vgb

using namespace cmd_open_prep_vgb;

CmdOpenPrepVgb::CmdOpenPrepVgb(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

void CmdOpenPrepVgb::MakeDocumentName(DataModelFactory *factory, const DocTemplate &templ, int32_t language,
                                      ZTWString &base, ZTWString &suffix) {
    const vgbData &row = templ.GetData();
    base = row.vgbbezc;
    // GetGeneralTemplate reports through this key. The test for 0 keeps a type without a General
    // Template from matching a row whose own key is 0.
    vgbKeyObj general;
    ClientCatalogTypeMgr(factory).GetGeneralTemplate(ktyKeyObj(row.vgbktykeyi), general);
    if (general.vgbkeyi != 0 && general.vgbkeyi == row.vgbkeyi)
        base += GetTextById(kGeneralTemplateText);
    // The suffix never stays empty: no variant key, no variant object and an empty translated name
    // all end in "-".
    suffix = ZTWString();
    if (templ.GetKvtKey().kvtkeyi != 0)
        if (const CatalogVariantType *variant = templ.GetVariantType())
            suffix = variant->GetTranslatedName(language);
    if (suffix.IsEmpty())
        suffix = ZTWString(u"-");
}

// A raster slug survives only if both its keys, kypkey and rafkey, lead to objects whose document
// template key is m_template's. An object that cannot be found counts as foreign.
void CmdOpenPrepVgb::RemoveForeignRasterSlugs(const DocTemplate &templ) {
    const IxUIDRef &document = GetTarget();
    IxUIDRefList items;
    ZTDiscard(IxLayObjUtils::GetDocumentItems(document, items, 1), "an empty list has nothing to check");
    ClientCompTemplateMgr templates(m_factory);
    RasterMgr layouts(m_factory);
    // Two caches, because kypkey and rafkey are separate number ranges: a 5 in one says nothing
    // about a 5 in the other. Both live for this call only, so the next run asks the managers
    // afresh.
    Belonging compTemplates;
    Belonging elementLayouts;
    const int32_t key = m_template.vgbkeyi;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        RkpSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) != 1)
            continue;
        // The component template is tried with variant key 0 first, then with this template's own
        // variant. Caching by kypkey alone is enough, since the variant is the same for the whole
        // run.
        const bool templateBelongs = compTemplates.Of(slug.kypkey, [&] {
            const CompTemplate *found = templates.GetCompTemplate(kypKeyObj(slug.kypkey, 0), 1, 0);
            if (!found)
                found = templates.GetCompTemplate(kypKeyObj(slug.kypkey, templ.GetKvtKey().kvtkeyi), 1, 0);
            return found && found->GetData().kypvgbkeyi == key;
        });
        // The && skips the layout lookup when the component template is already foreign, so
        // elementLayouts holds no entry from such an item.
        const bool layoutBelongs = templateBelongs && elementLayouts.Of(slug.rafkey, [&] {
            const RasterElement *found = layouts.GetRasterElement(rafKeyObj(slug.rafkey), 1);
            return found && found->GetData().rafvgbkeyi == key;
        });
        if (!layoutBelongs) {
            RkpSlug none;
            ZTDiscard(IxSlugUtils::SetSlugOnItems(item, none), "a slug that stays is checked again next time");
        }
    }
}

// The images and fields modules are optional, and a missing one just skips its part. The repair
// command runs either way, last, unless an earlier part failed.
int32_t CmdOpenPrepVgb::RunUpdates(DocTemplate &templ) {
    const IxUIDRef &document = GetTarget();
    // The images first: the fields below read the boxes as the database has them now.
    if (ModPictPtr pictures; pictures)
        if (const int32_t rc = pictures->RunUpdateAllImages(document, nullptr, 0, 0, 0))
            return rc;
    if (ModFieldPtr fields; fields) {
        // The scan collects the text frames into this list; without one the fields module is not
        // called.
        IxUIDRefList frames;
        IxTextBoxScan scan(&frames);
        if (const int32_t rc = IxBoxScaner::Scan(scan, document))
            return rc;
        if (frames.GetCount() > 0)
            if (const int32_t rc = fields->StartUpdateFields(document, nullptr, &templ, frames, 0, 0))
                return rc;
    }
    auto *repair = new (std::nothrow) IxRepareObjectsCmd;
    if (!repair)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(document, repair, 1);
}

// The refresh comes last and only after the updates succeeded, so that it shows their result.
int32_t CmdOpenPrepVgb::Do() {
    DocTemplate *templ = DocTemplateMgr(m_factory).FindTemplate(m_template, 1);
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    ZTWString base;
    ZTWString suffix;
    MakeDocumentName(m_factory, *templ, CurrentLanguage(), base, suffix);
    ZTDiscard(IxDocUtils::SaveDocumentAs(GetTarget(), base, suffix), "an unnamed document still works");
    RemoveForeignRasterSlugs(*templ);
    if (const int32_t rc = RunUpdates(*templ))
        return rc;
    IxDocUtils::RefreshDocumentB(GetTarget());
    return 0;
}
