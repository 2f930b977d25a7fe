/*
 * Connects the logo palette with the data managers, the shared context and the layout document.
 * Reading the configuration fills the palette and context with the catalog and variant types;
 * choosing another catalog type repeats part of that. Edits and deletions go to the manager first,
 * and the context is corrected and a message posted once it has succeeded. Logos are put into or
 * read from a document by commands that carry an instance number taken from the front document's
 * template. A return of 0 also covers calls with nothing to do, such as without a factory or an
 * open document.
 */
#include "modules/logos/ModLogo.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/contracts/LogoContext.h"
#include "app/contracts/IModVgb.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModVgbPtr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LLogoVariant.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ClientLvaMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/CmdPutLogoIntoDoc.h"
#include "modules/logos/CmdReadLogoFromDoc.h"
#include "modules/logos/DlgEditLogoVariant.h"
#include "modules/logos/LogoVariantLists.h"
#include "modules/logos/ModLogoDocDragReceiver.h"
#include "modules/logos/PalLogo.h"
#include "app/core/PaletteHandles.h"
#include "modules/logos/ModLogoMsgEventReceiver.h"

#include <new>

namespace mod_logo {

void Post(int32_t id, IxStorageData &payload) {
    ZTDiscard(IxMsgUtils::PostDataMessage(id, payload, ZTWString()), "the change is made whether or not it is heard");
}

// What second means depends on the message: the variant type for a changed variant, the parent
// logo for a deleted occurrence, 0 for a deleted logo.
void PostKeys(int32_t id, int32_t key, int32_t second) {
    KeyMessage payload(id, key, second);
    Post(id, payload);
}

} // namespace mod_logo

using namespace mod_logo;

ModLogo::ModLogo() : ModVeskLayoutBase(kModuleId) {}

ModLogo::~ModLogo() {
    m_variantTypeSuffixCache.Clear();
}

// Null without an application. Methods that check for this treat it as nothing to do and return 0
// or an empty text, not an error.
DataModelFactory *ModLogo::GetFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModLogo::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

// Returns 0 on every path; errors are shown here instead of being passed on. The steps are chained
// through rc, so after the first failure the later ones are skipped and the settings are not
// applied.
int32_t ModLogo::ReadConfiguration() {
    DataModelFactory *factory = GetFactory();
    ModContextPtr context;
    if (!factory || !context)
        return 0;
    m_dunka = CentralConfig(factory).IsCustomer(kDunkaEdition) != 0;

    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    LanguageContext language;
    context->GetLanguage(language);

    m_catalogTypes.Clear();
    ZTObjArr types;
    int32_t rc = ClientKtyMgr(factory).LoadAllKeyNames(language.m_contentLanguage, types);
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i) {
        const auto *type = static_cast<const KeyNameData *>(types.GetAt(i));
        rc = m_catalogTypes.Add(type->_aName, type->_nKey);
    }
    if (rc == 0)
        rc = m_catalogTypes.SortByText(1);
    ktyKeyObj catalogType;
    kvtKeyObj variantType;
    LBArray2 variantTypes;
    if (rc == 0 && types.GetCount() > 0) {
        // The manager's first row, not the first name after sorting.
        catalogType = ktyKeyObj(static_cast<const KeyNameData *>(types.GetAt(0))->_nKey);
        rc = LoadVariantTypeList(catalogType, variantTypes);
        if (rc == 0) {
            variantType = kvtKeyObj(variantTypes.GetKeyAt(0));
            context->SetCatalogType(catalogType);
            context->SetCatalogVariantType(variantType);
        }
    }
    PalLogo *palette = GetPalette();
    // Logos are loaded here only for a palette that is on screen; a hidden one still gets its
    // lists and context below.
    if (palette && rc == 0 && palette->IsShown())
        rc = MakeLogosAvailable(catalogType);
    if (palette && rc == 0) {
        palette->SetEditionMode(m_dunka ? 1 : 0);
        palette->SetCatalogTypeList(m_catalogTypes);
        // The cluster stays -1 when there is no variant type or its row names no cluster.
        cltKeyObj cluster(-1);
        if (variantType.kvtkeyi != 0) {
            kvtData row;
            rc = ClientKvtMgr(factory).LoadByKey(variantType, row);
            if (rc == 0 && row.kvtcltkeyi != 0)
                cluster = cltKeyObj(row.kvtcltkeyi);
        }
        if (rc == 0)
            rc = palette->SetContext(catalogType, cluster, variantTypes, variantType, 1);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    if (rc = ApplySettings(); rc != 0)
        IxErrorAlert(rc);
    return 0;
}

// A catalog type key of 0 or less gives an empty list and success. The rows are those the manager
// returns for the logged-in user, so two users may see different variant types for the same
// catalog type.
int32_t ModLogo::LoadVariantTypeList(const ktyKeyObj &catalogType, LBArray2 &list) {
    list.Clear();
    DataModelFactory *factory = GetFactory();
    if (!factory || catalogType.ktykeyi <= 0)
        return 0;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    ZTObjArr rows;
    int32_t rc = ClientKvtMgr(factory).LoadByKtyForUser(catalogType, bnuKeyObj(user), rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const kvtData *>(rows.GetAt(i));
        rc = list.Add(row->kvtbezc, row->kvtkeyi);
    }
    if (rc == 0)
        rc = list.SortByText(1);
    return rc;
}

int32_t ModLogo::CreatePalettes() {
    IModuleApp *app = GetApp();
    // In automation mode there is no palette, and a second call finds the first palette and
    // creates none. The rest of the module therefore has to cope with a null palette.
    if (!app || app->GetAutomationMode() || PalLogoPtr())
        return 0;
    // The window manager owns the palette from here.
    return new (std::nothrow) PalLogo(*app, *this) ? 0 : ZTErr::ALLOCERR;
}

// The handle ends with this call and the caller gets a plain pointer it does not own. The methods
// here fetch it anew each time instead of storing it.
PalLogo *ModLogo::GetPalette() const {
    PalLogoPtr palette;
    return palette ? dynamic_cast<PalLogo *>(palette.Get()) : nullptr;
}

int32_t ModLogo::ChooseCatalogType(const ktyKeyObj &catalogType) {
    LBArray2 variantTypes;
    const int32_t rc = LoadVariantTypeList(catalogType, variantTypes);
    // After a failed load or with an empty list the key is 0. It is set in the context before the
    // error is returned, so the context does not keep a variant type of the catalog type shown
    // before.
    const kvtKeyObj variantType(rc == 0 && variantTypes.GetCount() > 0 ? variantTypes.GetKeyAt(0) : 0);
    if (ModContextPtr context; context)
        context->SetCatalogVariantType(variantType);
    if (rc != 0)
        return rc;
    // The logos have to be loaded before the palette is switched to the catalog type. If loading
    // fails, the palette keeps its former context.
    if (const int32_t loaded = MakeLogosAvailable(catalogType))
        return loaded;
    PalLogo *palette = GetPalette();
    return palette ? palette->SetContext(catalogType, cltKeyObj(-1), variantTypes, variantType, 0) : 0;
}

// Loads a catalog type's logos unless the manager already has them, so repeated calls are cheap.
// Keys of 0 or less are ignored.
int32_t ModLogo::MakeLogosAvailable(const ktyKeyObj &catalogType) {
    DataModelFactory *factory = GetFactory();
    if (factory && catalogType.ktykeyi > 0 && !ClientLogoMgr(factory).IsCatalogTypeLoaded(catalogType))
        return ClientLogoMgr(factory).LoadLogos(catalogType);
    return 0;
}

void ModLogo::Logout() {
    // The cached suffixes come from the database of the session that ends; they are read again
    // after the next login.
    m_variantTypeSuffixCache.Clear();
    // The palette is emptied while the logos are still loaded, so it does not show nodes whose
    // logos are already gone.
    if (PalLogo *palette = GetPalette())
        palette->Clear();
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return;
    ClientLogoMgr logos(factory);
    // Unloading shortens the list, so the walk runs from the end: with three types it takes 2, 1,
    // 0, and a removal never moves an entry still to come. The first failure ends it and leaves
    // the remaining types loaded.
    for (int32_t i = logos.GetLoadedCatalogTypeCount() - 1; i >= 0; --i) {
        const ktyKeyObj *type = logos.GetLoadedCatalogTypeAt(i);
        if (!type)
            continue;
        // The key is copied: unloading drops the manager's own.
        const ktyKeyObj key(type->ktykeyi);
        if (const int32_t rc = logos.UnloadLogos(key); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
}

int32_t ModLogo::ApplySettings() {
    IModuleApp *app = GetApp();
    if (!app || !app->GetDataModelFactory())
        return 0;
    // Without configuration data the last known size stays and is still handed to the palette
    // below.
    if (ModConfigPtr config; config)
        if (const ConfigData *settings = config->GetConfigData())
            m_thumbSize = settings->ThumbSize;
    PalLogo *palette = GetPalette();
    if (!palette)
        return 0;
    palette->SetThumbSize(m_thumbSize);
    return palette->Refresh(1);
}

// The text starts with a blank so that it can be appended directly to a name: a variant type
// called "Print" gives " (Print)". Type 0 has no suffix.
ZTWString ModLogo::GetVariantTypeSuffix(int32_t variantType) {
    if (variantType == 0)
        return ZTWString();
    if (const int32_t at = m_variantTypeSuffixCache.FindKey(variantType); at >= 0)
        return *m_variantTypeSuffixCache.GetTextAt(at);
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTWString();
    kvtData row;
    // A failed read is shown but not cached, so the next call for this type tries again.
    if (const int32_t rc = ClientKvtMgr(factory).LoadByKey(kvtKeyObj(variantType), row); rc != 0) {
        IxErrorAlert(rc);
        return ZTWString();
    }
    ZTWString suffix(u" (");
    suffix += row.kvtbezc;
    suffix += ZTWString(u")");
    ZTDiscard(m_variantTypeSuffixCache.Add(suffix, variantType), "an uncached suffix is read again next time");
    return suffix;
}

// Hands out the next instance number of the front document's template and stores the one after it:
// if 4 is next, the caller gets 4 and 5 is stored. Without a template the number is 0 and that
// counts as success. A number once taken is not given back, even if the command using it fails.
int32_t ModLogo::TakeLayoutInstance(int32_t &number) {
    number = 0;
    DocTemplate *docTemplate = LoadFrontVgb(GetFactory());
    ModVgbPtr templates;
    if (!docTemplate || !templates)
        return 0;
    const vgbKeyObj key(docTemplate->GetKey());
    number = templates->GetNextInstance(key);
    return templates->SetNextInstance(key, number + 1);
}

int32_t ModLogo::RunPutCommand(const IxUIDRef &document, const lvaKeyObj &variant, const IxLayObjInfo *placement,
                               const ZTRealPoint *position) {
    auto *command = new (std::nothrow) CmdPutLogoIntoDoc(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetVariant(variant);
    // The placement counts only together with a position; with either one missing the command runs
    // without both.
    if (placement && position)
        command->SetPlacement(*placement, *position);
    int32_t instance = 0;
    // Until ProcessCommand gets the command, this method owns it and has to delete it on an early
    // return. Afterwards it must not be touched here.
    if (const int32_t rc = TakeLayoutInstance(instance)) {
        delete command;
        return rc;
    }
    command->SetInstanceNumber(instance);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

int32_t ModLogo::RunReadCommand(const lgoKeyObj &logo, const ktyKeyObj &catalogType, const kvtKeyObj &variantType,
                                int32_t checkImages, const lvaKeyObj *variant) {
    IxUIDRefList selected;
    IxUIDRef front;
    // Without selected page items or an open document there is nothing to read, and the call ends
    // quietly with 0.
    if (!IxLayoutUtils::GetSelection(&selected, 0) || selected.GetCount() == 0 || !IxDocUtils::GetFrontDocument(front))
        return 0;
    auto *command = new (std::nothrow) CmdReadLogoFromDoc(GetFactory());
    if (!command)
        return ZTErr::ALLOCERR;
    int32_t instance = 0;
    // The page items come first: if the command refuses them, no instance number is used up.
    int32_t rc = command->SetPageItems(selected);
    if (rc == 0)
        rc = TakeLayoutInstance(instance);
    if (rc != 0) {
        delete command;
        return rc;
    }
    command->SetLogo(logo);
    command->SetCatalogType(catalogType);
    command->SetVariantType(variantType);
    command->SetCheckImages(checkImages);
    // Without a variant the command is left without one; this is the only difference between the
    // two public read methods.
    if (variant)
        command->SetVariant(*variant);
    command->SetInstanceNumber(instance);
    return IxCmdUtils::ProcessCommand(front, command, 1);
}

int32_t ModLogo::ReadNewVariantFromDoc(const lgoKeyObj &logo, const ktyKeyObj &catalogType,
                                       const kvtKeyObj &variantType, int32_t checkImages) {
    return RunReadCommand(logo, catalogType, variantType, checkImages, nullptr);
}

int32_t ModLogo::ReadVariantFromDoc(const lgoKeyObj &logo, const ktyKeyObj &catalogType, const kvtKeyObj &variantType,
                                    int32_t checkImages, const lvaKeyObj &variant) {
    return RunReadCommand(logo, catalogType, variantType, checkImages, &variant);
}

int32_t ModLogo::PutVariantIntoDoc(const IxUIDRef &document, const lvaKeyObj &variant) {
    IxUIDRef front, spread;
    if (!IxDocUtils::GetFrontDocument(front) || !IxDocUtils::GetCurrentSpread(spread))
        return 0;
    IxLayObjInfo placement;
    placement.SetSpread(spread);
    ZTRealPoint origin;
    // The origin is read before it is known whether it will be needed, so a failure here ends the
    // call in both cases below.
    if (const int32_t rc = IxLayoutUtils::GetSpreadOrigin(spread, origin))
        return rc;
    SectionSlug section;
    // A nonzero result from the document's slug puts the variant at the origin of the current
    // spread. With 0 the command gets no placement.
    if (IxSlugUtils::GetSlugUnchecked(document, section) != 0)
        return RunPutCommand(document, variant, &placement, &origin);
    return RunPutCommand(document, variant, nullptr, nullptr);
}

int32_t ModLogo::PutVariantIntoDocAt(const IxUIDRef &document, const lvaKeyObj &variant, const IxLayObjInfo &placement,
                                     const ZTRealPoint &position) {
    IxUIDRef front;
    // The front document serves only as a check that one is open; the command runs on the document
    // passed in.
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    return RunPutCommand(document, variant, &placement, &position);
}

// Folds two outcomes into one number: 1 for OK, 0 for any other way of closing, and a negated
// error code. An error 8 becomes -8, which EditVariant turns back into 8. This needs error codes
// to be positive.
int32_t ModLogo::RunEditDialog(DlgEditLogoVariant &dialog) {
    if (const int32_t rc = dialog.DoModal())
        return -rc;
    return dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
}

int32_t ModLogo::EditVariant(const ktyKeyObj &catalogType, const lgoKeyObj &logo, const lvaKeyObj &variant) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    DlgEditLogoVariant dialog(factory);
    dialog.modeTextId = DlgEditLogoVariant::kEditMode;
    // Both lists are loaded before the dialog opens, so an error here ends the edit without
    // showing it.
    if (const int32_t rc = logovariantlists::NamesInUse(factory, logo, variant.lvakeyi, dialog.existingNames))
        return rc;
    if (const int32_t rc = logovariantlists::LogoCategories(factory, catalogType, true, dialog.categories))
        return rc;
    ClientLogoMgr logos(factory);
    LLogoVariant *held = logos.GetLogoVariant(variant);
    if (!held)
        return VESKNGERR_LVA_NOTFOUND;
    // A copy, not a reference: it has to keep the old values for the comparison after the update
    // has changed the held variant.
    const lvaData before = held->GetData();
    dialog.editedVariant = before;
    dialog.currentVariantType = kvtKeyObj(before.lvakvtkeyi);
    // A variant without a variant type of its own is edited under the one currently chosen in the
    // context.
    if (before.lvakvtkeyi == 0)
        if (ModContextPtr context; context)
            context->GetCatalogVariantType(dialog.currentVariantType);
    const int32_t ok = RunEditDialog(dialog);
    if (ok <= 0)
        return -ok;
    if (const int32_t rc = logos.UpdateLogoVariant(variant, dialog.editedVariant))
        return rc;
    // At most one message is posted. If the name and lvaspes both changed, only the renaming is
    // announced, so its receivers should refresh the whole variant. Other changes are saved
    // without a message.
    if (dialog.editedVariant.lvabezc.Compare(before.lvabezc) != 0)
        PostKeys(MessageIds::kLogoVariantRenamed, variant.lvakeyi, variant.lvakvtkeyi);
    else if (dialog.editedVariant.lvaspes != before.lvaspes)
        PostKeys(MessageIds::kLogoVariantSpesChanged, variant.lvakeyi, variant.lvakvtkeyi);
    return 0;
}

int32_t ModLogo::InsertDunkaPlaceholders(const IxUIDRef &item, const lvaKeyObj &variant) {
    DataModelFactory *factory = GetFactory();
    // The edition is asked from the configuration here, not taken from m_dunka, and the item has
    // to be a text frame. Anything else is quietly ignored.
    if (!factory || variant.lvakeyi == 0 || !CentralConfig(factory).IsCustomer(kDunkaEdition) ||
        !IxLayObjUtils::IsTextFrame(item))
        return 0;
    ZTWString placeholders;
    if (const int32_t rc = ClientDunkaLogoMgr(factory).GetMsfNames(variant.lvakeyi, placeholders, nullptr))
        return rc;
    if (placeholders.IsEmpty()) {
        ZTDiscard(IxModalAlert(GetTextById(kNoPlaceholdersText), IxAlertOk, 0, IxAlertOk), "the message has only OK");
        return 0;
    }
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    // A null story counts as a failure even when the call itself reports none, since there would
    // be nothing to insert into.
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length); rc != 0 || story.IsNull())
        return rc != 0 ? rc : InErr::UNKNOWN_ERROR;
    if (const int32_t rc = IxTextUtils::InsertText(story, start, placeholders))
        return rc;
    // The insertion at start pushes the old text back by its own length. A range from 10 to 25
    // becomes 16 to 31 after six characters, so the selection covers the same text as before.
    const int32_t moved = placeholders.GetLength();
    if (const int32_t rc = IxTextUtils::SetTextSelection(story, start + moved, end + moved))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(item));
}

// Resets the whole logo context, its variant keys included, but only if it points at this logo.
// The deleting methods call it before posting, so a receiver that asks for the current logo no
// longer gets the removed one.
void ModLogo::ForgetLogo(int32_t logo) {
    ModContextPtr context;
    if (!context)
        return;
    LogoContext current;
    context->GetLogoContext(current);
    if (current.GetLogoKey().lgokeyi == logo)
        context->SetLogoContext(LogoContext());
}

int32_t ModLogo::DeleteLogoOccurrence(const lgoKeyObj &parent, const lgoKeyObj &logo) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    if (const int32_t rc = ClientLogoMgr(factory).RemoveLogoFromParent(parent, logo); rc != 0)
        return rc;
    // The context is reset even if the logo still hangs below other parents, because it is
    // compared by logo key alone and not by place.
    ForgetLogo(logo.lgokeyi);
    PostKeys(MessageIds::kLogoOccurrenceDeleted, logo.lgokeyi, parent.lgokeyi);
    return 0;
}

int32_t ModLogo::DeleteLogo(const lgoKeyObj &logo) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    if (const int32_t rc = ClientLogoMgr(factory).DeleteLogo(logo); rc != 0)
        return rc;
    ForgetLogo(logo.lgokeyi);
    PostKeys(MessageIds::kLogoDeleted, logo.lgokeyi, 0);
    return 0;
}

int32_t ModLogo::DeleteVariant(const lvaKeyObj &variant) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    ClientLogoMgr logos(factory);
    // The manager deletes an unknown key quietly; the deletion would still be posted.
    if (!logos.GetLogoVariant(variant)) {
        // A variant the manager does not hold may still exist in the database, so its row decides.
        // A missing row is reported with the same code that EditVariant uses for an unknown
        // variant.
        lvaData row;
        if (const int32_t rc = ClientLvaMgr(factory).LoadByKey(variant, row); rc != 0)
            return rc == VESKNGERR_LVA_NOT_IN_DB ? VESKNGERR_LVA_NOTFOUND : rc;
    }
    if (const int32_t rc = logos.DeleteLogoVariant(variant); rc != 0)
        return rc;
    if (ModContextPtr context; context) {
        LogoContext current;
        context->GetLogoContext(current);
        // A key of a variant type stands for every variant-type row of its variant, and the
        // manager deletes them all; none may stay listed.
        bool listed = false;
        // Runs from the end because DeleteAt moves the later entries down.
        for (int32_t i = current.m_variantKeys.GetCount() - 1; i >= 0; --i) {
            const auto *key = dynamic_cast<const lvaKeyObj *>(current.m_variantKeys.GetAt(i));
            const ZTDataSetKeyComparator byKey;
            // Deleting variant 12 with variant type 3 drops every listed key of variant 12,
            // whatever its type. Deleting it with type 0 drops only keys the comparator finds
            // equal.
            const bool same =
                key && (variant.lvakvtkeyi != 0 ? key->lvakeyi == variant.lvakeyi : byKey.Compare(key, &variant) == 0);
            if (same) {
                current.m_variantKeys.DeleteAt(i);
                listed = true;
            }
        }
        // The context is written back only when a key was dropped, so an unrelated deletion does
        // not set it again.
        if (listed)
            context->SetLogoContext(current);
    }
    // The message carries just the key passed in, even when the manager deleted further rows of
    // the variant. Receivers have to apply the same rule for variant types as the loop above.
    ZTObjArr keys;
    ZTDiscard(keys.Add(variant), "an empty list still says a variant went");
    DataSetArrMessage payload(MessageIds::kLogoVariantDeleted, keys);
    Post(MessageIds::kLogoVariantDeleted, payload);
    return 0;
}

// Returns null when memory is short, so the caller has to check the result.
ModVeskLayoutBase *MakeModLogo() {
    return new (std::nothrow) ModLogo();
}
