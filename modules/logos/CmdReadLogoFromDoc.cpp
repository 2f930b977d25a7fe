/*
 * Stores the page items given by SetPageItems as a logo variant. Do reads two settings from the
 * central configuration and then picks one of four bodies, by edition and by whether a variant key
 * is set. Each body runs the import check and the dialog, has ReadItems build layout, preview and
 * image ids, saves them through a logo manager and lets MarkItems mark the page. The bodies report
 * through m_results: when it is empty and the code is 0, the user backed out or nothing was made,
 * and Do posts no message. The setters and SetPageItems have to run before Do.
 */
#include "modules/logos/CmdReadLogoFromDoc.h"

#include "app/core/DataSetArrMessage.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModPictUIPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/cltData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/objects/LLogo.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/DlgEditLogoVariant.h"
#include "modules/logos/LogoVariantLists.h"
#include "modules/logos/ModLogo.h"

#include <algorithm>

namespace cmd_read_logo_from_doc {

// Title of the dialog when a variant is replaced. It equals neither kNewMode nor kEditMode, so the
// dialog's UpdateControls keeps the identical-for-all and do-not-use boxes disabled and the user
// can change neither variant type nor lock here.
constexpr int32_t kReadFromDocText = 0x603DF;

void PostChange(int32_t id, IxStorageData &payload) {
    ZTDiscard(IxMsgUtils::PostDataMessage(id, payload, ZTWString()), "the variant is stored whether or not it is heard");
}

// The preview rendered for the store: the manager keeps its own copy.
struct Preview {
    ZTBitMapRef bitmap;
    Preview() = default;
    // Copying is barred because the destructor releases the bitmap: two Previews holding one
    // bitmap would both release it. The bodies rely on that destructor on their early returns.
    Preview(const Preview &) = delete;
    Preview &operator=(const Preview &) = delete;
    ~Preview() {
        bitmap.Release();
        bitmap.Detach();
    }
};

} // namespace cmd_read_logo_from_doc

using namespace cmd_read_logo_from_doc;

CmdReadLogoFromDoc::CmdReadLogoFromDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kName), kKind), m_factory(factory) {}

// Empties the list first, so a second call replaces the items of the first instead of adding to
// them. The returned code is that of Append.
int32_t CmdReadLogoFromDoc::SetPageItems(const IxUIDRefList &items) {
    m_items.SetSize(0);
    return m_items.Append(items);
}

// Folds the outcomes into one number. An error code from DoModal comes back negated, so 7 gives -7
// and the callers' "return -ok" makes it 7 again. Leaving the dialog other than by OK gives 0,
// which the callers treat as a quiet end without a save.
int32_t CmdReadLogoFromDoc::RunDialog(DlgEditLogoVariant &dialog) {
    if (const int32_t rc = dialog.DoModal())
        return -rc;
    return dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
}

// Fills the three outputs from m_items. Slugs are cleared on the layout object alone; the page
// items get theirs later, in MarkItems. The first failing step returns its code, and the callers
// then save nothing.
int32_t CmdReadLogoFromDoc::ReadItems(int32_t withStyles, int32_t clear, IxLayObj &layout, ZTBitMapRef &preview,
                                      ZTKeyArr &images) const {
    // Checked before anything else because the callers dereference GetData() when they save.
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(m_items, layout, 1, withStyles, nullptr, nullptr))
        return rc;
    // What the library keeps is no template's, no component's and, new, of no layout instance.
    KypSlug noTemplate;
    KomSlug noComponent;
    InstSlug noInstance;
    // The flags combine as bits: 3 clears template, component and instance slugs, 1 leaves the
    // instance slugs, 0 keeps them all. Both create bodies pass 3, ReplaceVariant passes 1 and
    // ReplaceDunkaVariant 0.
    if (clear & kClearTemplates) {
        if (const int32_t rc = layout.SetSlugOnAll(noTemplate))
            return rc;
        if (const int32_t rc = layout.SetSlugOnAll(noComponent))
            return rc;
    }
    if (clear & kClearInstances)
        if (const int32_t rc = layout.SetSlugOnAll(noInstance))
            return rc;
    // The preview is taken from the page items, not from the layout object, with the resolution
    // flag that Do read from the configuration.
    if (const int32_t rc = IxSnapShotUtils::SnapshotItems(m_items, preview, m_highResolution))
        return rc;
    ZTKeyArr collected;
    if (const int32_t rc = layout.CollectSlugIds(collected))
        return rc;
    // Zero ids are skipped and a repeated id is stored once: collected ids 4, 0, 4, 9 give 4 and
    // 9.
    for (int32_t i = 0; i < collected.GetCount(); ++i)
        if (collected.GetAt(i) != 0)
            if (const int32_t rc = images.AddUnique(collected.GetAt(i)))
                return rc;
    return 0;
}

// Stops at the first error, so items before the failing one stay marked, and the stored variant is
// not taken back. The callers pass the row they fetched again after the save, so the mark is built
// from the variant as the manager now returns it.
int32_t CmdReadLogoFromDoc::MarkItems(const lvaData &variant, bool clearTemplates) const {
    KypSlug noTemplate;
    LvaSlug logo(variant.lvakeyi, variant.lvalgokeyi, variant.lvavnrs);
    InstSlug instance(m_instance);
    for (int32_t i = 0; i < m_items.GetCount(); ++i) {
        const IxUIDRef &item = *m_items.GetAt(i);
        if (clearTemplates)
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, noTemplate))
                return rc;
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, logo))
            return rc;
        // Number 0 means that no instance was given; the items then keep the InstSlug they may
        // already carry.
        if (m_instance != 0)
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, instance))
                return rc;
    }
    return 0;
}

// Returns 0 without looking at the images when the check is off or there is no pictures UI. A
// cancel arrives as CMDCANC, which the four bodies turn into 0 before anything is added to
// m_results, so Do ends without an error and without a message.
int32_t CmdReadLogoFromDoc::ImportForeignImages() const {
    ModPictUIPtr pictures;
    if (!m_checkImages || !pictures)
        return 0;
    return pictures->ImportNonDatabaseImages(m_items);
}

// Makes one variant, or a set of them for the logo's variant types, and marks the page with the
// first. The logo is looked up and the images are imported before the dialog opens, so a missing
// logo or a cancelled import never asks the user for a name. No variant is stored before OK.
int32_t CmdReadLogoFromDoc::CreateVariant(int32_t withStyles) {
    ClientLogoMgr logos(m_factory);
    LLogo *logo = logos.GetLogo(m_logo);
    if (!logo)
        return VESKNGERR_LGO_NOTFOUND;
    // A copy of the row, because the cluster and catalog type keys are needed again after the
    // dialog; the code below then does not depend on the manager's pointer.
    const lgoData logoRow = logo->GetData();
    if (const int32_t rc = ImportForeignImages())
        return rc == ZTErr::CMDCANC ? 0 : rc;
    m_results.Reset(0);

    DlgEditLogoVariant dialog(m_factory);
    dialog.modeTextId = DlgEditLogoVariant::kNewMode;
    if (const int32_t rc = logovariantlists::NamesInUse(m_factory, m_logo, 0, dialog.existingNames))
        return rc;
    if (const int32_t rc = logovariantlists::LogoCategories(m_factory, m_catalogType, false, dialog.categories))
        return rc;
    // The type set here decides how the dialog's identical box starts, and that box decides which
    // save is used below. In the standard edition type 5 starts with a clear box and comes back as
    // 5; if the user ticks the box, it comes back as 0.
    dialog.editedVariant.lvakvtkeyi = m_variantType.kvtkeyi;
    dialog.currentVariantType = m_variantType;
    // For a logo without a cluster key the dialog may offer the identical box even when there is
    // no current variant type, provided the catalog type has at least one cluster. Otherwise
    // allowAllVariants stays 0.
    if (logoRow.lgocltkeyi == 0) {
        ZTObjArr clusters;
        if (const int32_t rc = ClientCatalogTypeMgr(m_factory).GetClusterKeys(ktyKeyObj(logoRow.lgoktykeyi), clusters))
            return rc;
        dialog.allowAllVariants = clusters.GetCount() > 0 ? 1 : 0;
    }
    const int32_t ok = RunDialog(dialog);
    if (ok < 0)
        return -ok;
    if (ok == 0)
        return 0;
    const lvaData row = dialog.editedVariant;

    IxLayObj layout;
    Preview preview;
    ZTKeyArr images;
    if (const int32_t rc = ReadItems(withStyles, kClearTemplates | kClearInstances, layout, preview.bitmap, images))
        return rc;
    // A nonzero type means the variant is not identical for all, so the content is saved for a
    // list of types: those of the logo's cluster if it has one, else those of its catalog type.
    // Type 0 takes the other branch, whose call gets no type list.
    if (row.lvakvtkeyi != 0) {
        // One row for each variant type the logo can be shown in.
        ZTObjArr types;
        ClientCatalogTypeMgr catalogTypes(m_factory);
        if (const int32_t rc = logoRow.lgocltkeyi != 0
                                   ? catalogTypes.GetVariantTypeKeysOfCluster(cltKeyObj(logoRow.lgocltkeyi), types)
                                   : catalogTypes.GetVariantTypeKeys(ktyKeyObj(logoRow.lgoktykeyi), types))
            return rc;
        if (const int32_t rc = logos.CreateLogoVariantForTypesFromContent(m_logo, types, row, *layout.GetData(),
                                                                          m_results, images, &preview.bitmap))
            return rc;
    } else if (const int32_t rc = logos.CreateLogoVariantFromContent(m_logo, row, *layout.GetData(), m_results, images,
                                                                     &preview.bitmap)) {
        return rc;
    }
    if (m_results.GetCount() == 0)
        return 0;
    // Just the first result is fetched and marked. With three variants made, the page items carry
    // the key of the first, while Do announces all three.
    const auto *first = dynamic_cast<const lvaKeyObj *>(m_results.GetAt(0));
    LLogoVariant *made = first ? logos.GetLogoVariant(*first) : nullptr;
    // A variant that cannot be read back stays unmarked on the page; it is stored all the same.
    if (!made)
        return 0;
    return MarkItems(made->GetData(), true);
}

// Puts a new layout and row into m_variant. The variant is looked up before the import and the
// dialog, so a missing one is reported before the user is asked anything. Its key goes into
// m_results after the update succeeded, which is what lets Do post the replacement. The list is
// not emptied here; Do has done that.
int32_t CmdReadLogoFromDoc::ReplaceVariant(int32_t withStyles) {
    ClientLogoMgr logos(m_factory);
    DlgEditLogoVariant dialog(m_factory);
    dialog.modeTextId = kReadFromDocText;
    if (const int32_t rc = logovariantlists::NamesInUse(m_factory, m_logo, m_variant.lvakeyi, dialog.existingNames))
        return rc;
    if (const int32_t rc = logovariantlists::LogoCategories(m_factory, m_catalogType, false, dialog.categories))
        return rc;
    LLogoVariant *variant = logos.GetLogoVariant(m_variant);
    if (!variant)
        return VESKNGERR_LVA_NOTFOUND;
    if (const int32_t rc = ImportForeignImages())
        return rc == ZTErr::CMDCANC ? 0 : rc;
    dialog.editedVariant = variant->GetData();
    dialog.currentVariantType = m_variantType;
    const int32_t ok = RunDialog(dialog);
    if (ok < 0)
        return -ok;
    if (ok == 0)
        return 0;
    const lvaData row = dialog.editedVariant;

    IxLayObj layout;
    Preview preview;
    ZTKeyArr images;
    // Instance slugs stay in the stored layout, unlike in CreateVariant, and MarkItems below
    // likewise leaves the KypSlug on the page items.
    if (const int32_t rc = ReadItems(withStyles, kClearTemplates, layout, preview.bitmap, images))
        return rc;
    if (const int32_t rc = logos.UpdateLogoVariantFromContent(m_variant, row, *layout.GetData(), images, &preview.bitmap))
        return rc;
    if (const int32_t rc = m_results.Add(m_variant))
        return rc;
    // Fetched again because the update may have changed the row from which MarkItems builds the
    // slug. If it is not found, the page stays as it is and the result is still 0.
    LLogoVariant *saved = logos.GetLogoVariant(m_variant);
    return saved ? MarkItems(saved->GetData(), false) : 0;
}

// The dialog refuses a name found in this list, so a replaced variant's own entry has to go, or
// its unchanged name would be rejected. Removal repeats until the key is gone: keys 7, 9, 7 with
// skip 7 leave 9. Skip 0, passed for a new variant, removes nothing.
int32_t CmdReadLogoFromDoc::DunkaNamesInUse(int32_t skip, LBArray2 &names) const {
    names.Clear();
    if (const int32_t rc = ClientDunkaLogoMgr(m_factory).FillLogoVariantList(DunkaLogoKeyObj(m_logo.lgokeyi), names))
        return rc;
    for (int32_t at = names.FindKey(skip); skip != 0 && at >= 0; at = names.FindKey(skip))
        if (const int32_t rc = LBArrayRemoveAt(names, at))
            return rc;
    return 0;
}

void CmdReadLogoFromDoc::ShowPlaceholderCheck(const lvaKeyObj &variant, const IxLayObj &layout) const {
    if (const int32_t rc = CheckPlaceholderTokens(variant, layout))
        IxErrorAlert(rc);
}

// Unlike CreateVariant it makes a single variant, whose key comes back in made. Marking comes
// before the placeholder check, so a token that is not allowed is shown to the user while the page
// items already carry their slug.
int32_t CmdReadLogoFromDoc::CreateDunkaVariant(int32_t withStyles) {
    ClientDunkaLogoMgr logos(m_factory);
    const DunkaLogoKeyObj logo(m_logo.lgokeyi);
    if (!logos.FindLogo(logo))
        return VESKNGERR_LGO_NOTFOUND;
    if (const int32_t rc = ImportForeignImages())
        return rc == ZTErr::CMDCANC ? 0 : rc;
    m_results.Reset(0);

    DlgEditLogoVariant dialog(m_factory);
    dialog.modeTextId = DlgEditLogoVariant::kNewMode;
    if (const int32_t rc = DunkaNamesInUse(0, dialog.existingNames))
        return rc;
    if (const int32_t rc = logovariantlists::LogoCategories(m_factory, m_catalogType, false, dialog.categories))
        return rc;
    // The edition's variants serve every variant type.
    dialog.editedVariant.lvakvtkeyi = 0;
    const int32_t ok = RunDialog(dialog);
    // Covers failure and cancel together: a negative value gives back the error code, and 0 stays
    // 0.
    if (ok <= 0)
        return -ok;
    const lvaData row = dialog.editedVariant;

    IxLayObj layout;
    Preview preview;
    ZTKeyArr images;
    if (const int32_t rc = ReadItems(withStyles, kClearTemplates | kClearInstances, layout, preview.bitmap, images))
        return rc;
    lvaKeyObj made;
    if (const int32_t rc =
            logos.CreateLogoVariantFromContent(m_catalogType, logo, row, *layout.GetData(), images, preview.bitmap, made))
        return rc;
    // Key 0 without an error means nothing was made; m_results stays empty and Do ends as it does
    // after a cancel.
    if (made.lvakeyi == 0)
        return 0;
    if (const int32_t rc = m_results.Add(made))
        return rc;
    // A variant that cannot be read back stays unmarked on the page; it is stored all the same.
    if (const DunkaLogoVariant *saved = logos.FindLogoVariant(made))
        if (const int32_t rc = MarkItems(saved->GetData(), true))
            return rc;
    ShowPlaceholderCheck(made, layout);
    return 0;
}

// The stored variant is first touched by the update, after the dialog was left with OK and
// ReadItems succeeded, so an earlier return leaves it as it was. A marking error returns before
// the placeholder check runs.
int32_t CmdReadLogoFromDoc::ReplaceDunkaVariant(int32_t withStyles) {
    ClientDunkaLogoMgr logos(m_factory);
    DlgEditLogoVariant dialog(m_factory);
    dialog.modeTextId = kReadFromDocText;
    if (const int32_t rc = DunkaNamesInUse(m_variant.lvakeyi, dialog.existingNames))
        return rc;
    if (const int32_t rc = logovariantlists::LogoCategories(m_factory, m_catalogType, false, dialog.categories))
        return rc;
    const DunkaLogoVariant *variant = logos.FindLogoVariant(m_variant);
    if (!variant)
        return VESKNGERR_LVA_NOTFOUND;
    if (const int32_t rc = ImportForeignImages())
        return rc == ZTErr::CMDCANC ? 0 : rc;
    dialog.editedVariant = variant->GetData();
    const int32_t ok = RunDialog(dialog);
    if (ok <= 0)
        return -ok;
    const lvaData row = dialog.editedVariant;

    IxLayObj layout;
    Preview preview;
    ZTKeyArr images;
    // The replaced layout keeps every slug it had.
    if (const int32_t rc = ReadItems(withStyles, 0, layout, preview.bitmap, images))
        return rc;
    if (const int32_t rc = logos.UpdateLogoVariantFromContent(m_variant, row, *layout.GetData(), images, preview.bitmap))
        return rc;
    if (const int32_t rc = m_results.Add(m_variant))
        return rc;
    if (const DunkaLogoVariant *saved = logos.FindLogoVariant(m_variant))
        if (const int32_t rc = MarkItems(saved->GetData(), false))
            return rc;
    ShowPlaceholderCheck(m_variant, layout);
    return 0;
}

// Hashes are paired strictly from the left, and a closing one is not reused as an opener because
// the search goes on behind it. "#A#B#C#" therefore gives A and C, while B, lying between two
// pairs, is plain text.
std::vector<std::u16string> CmdReadLogoFromDoc::PlaceholderTokens(const ZTWString &text) {
    const std::u16string all(text.GetText(), static_cast<size_t>(text.GetLength()));
    std::vector<std::u16string> tokens;
    size_t from = 0;
    for (;;) {
        const size_t open = all.find(u'#', from);
        if (open == std::u16string::npos || open + 1 >= all.size())
            break;
        const size_t close = all.find(u'#', open + 1);
        if (close == std::u16string::npos)
            break;
        const std::u16string token = all.substr(open + 1, close - open - 1);
        if (!token.empty() && std::find(tokens.begin(), tokens.end(), token) == tokens.end())
            tokens.push_back(token);
        from = close + 1;
    }
    return tokens;
}

// Gathers the tokens of all stories first, so the allowed names are fetched once, and not at all
// when no token was found. The comparison is exact: with tokens A and B and allowed names A and C,
// A passes and B returns kPlaceholdersDiffer. If no names are allowed, the first token already
// does.
int32_t CmdReadLogoFromDoc::CheckPlaceholderTokens(const lvaKeyObj &variant, const IxLayObj &layout) const {
    if (variant.lvakeyi == 0 || layout.IsEmpty())
        return 0;
    std::vector<std::u16string> tokens;
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        for (const std::u16string &token : PlaceholderTokens(story.GetText()))
            if (std::find(tokens.begin(), tokens.end(), token) == tokens.end())
                tokens.push_back(token);
    }
    if (tokens.empty())
        return 0;
    ZTWString joined;
    LBArray2 allowed;
    if (const int32_t rc = ClientDunkaLogoMgr(m_factory).GetMsfNames(variant.lvakeyi, joined, &allowed))
        return rc;
    for (const std::u16string &token : tokens) {
        bool known = false;
        for (int32_t i = 0; i < allowed.GetCount() && !known; ++i)
            known = allowed.GetTextAt(i)->Compare(token.c_str()) == 0;
        if (!known)
            return kPlaceholdersDiffer;
    }
    return 0;
}

int32_t CmdReadLogoFromDoc::Do() {
    m_results.Reset(0);
    if (!m_factory)
        return VESKNGERR_LGO_NOTFOUND;
    int32_t withStyles = 0;
    // Both settings start at 0 and stay there when the configuration section cannot be had, so the
    // run goes on without styles and with the usual preview instead of failing.
    m_highResolution = 0;
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Logos", 0);
        int32_t styles = 0;
        ZTDiscard(central->GetLong("SaveStyleInfo", styles, 0), "a missing key reads without styles");
        withStyles = styles != 0 ? 1 : 0;
        // GetLong is given no section of its own, so the section has to be switched before the
        // next key is read.
        central->SetSectionA("Components", 0);
        ZTDiscard(central->GetLong("CreateHighResComponentThumb", m_highResolution, 0),
                  "a missing key makes the usual preview");
    }

    const bool dunka = CentralConfig(m_factory).IsCustomer(ModLogo::kDunkaEdition) != 0;
    if (m_variant.lvakeyi == 0) {
        if (const int32_t rc = dunka ? CreateDunkaVariant(withStyles) : CreateVariant(withStyles))
            return rc;
        if (m_results.GetCount() == 0)
            return 0;
        // The logo's key goes first and the variants follow: a logo with three new variants sends
        // four keys. Receivers depend on this order to tell the logo from its variants.
        ZTObjArr keys;
        if (const int32_t rc = keys.Add(m_logo))
            return rc;
        for (int32_t i = 0; i < m_results.GetCount(); ++i)
            if (const int32_t rc = keys.Add(*m_results.GetAt(i)))
                return rc;
        DataSetArrMessage made(MessageIds::kLogoVariantCreated, keys);
        PostChange(MessageIds::kLogoVariantCreated, made);
        return 0;
    }

    // Name and lock are copied before the replacement because the update can overwrite them, and
    // the comparison below needs the old values. If the variant cannot be fetched, they stay empty
    // and 0.
    ClientLogoMgr logos(m_factory);
    ZTWString name;
    int16_t locked = 0;
    if (LLogoVariant *before = logos.GetLogoVariant(m_variant)) {
        name = before->GetData().lvabezc;
        locked = before->GetData().lvaspes;
    }
    if (const int32_t rc = dunka ? ReplaceDunkaVariant(withStyles) : ReplaceVariant(withStyles))
        return rc;
    if (m_results.GetCount() == 0)
        return 0;
    // At most one of these two messages goes out: a variant with both a new name and a new lock
    // announces the rename alone. The replaced message below follows in either case, and also when
    // neither changed.
    if (LLogoVariant *after = logos.GetLogoVariant(m_variant)) {
        if (after->GetData().lvabezc.Compare(name) != 0) {
            KeyMessage renamed(MessageIds::kLogoVariantRenamed, m_variant.lvakeyi, m_variant.lvakvtkeyi);
            PostChange(MessageIds::kLogoVariantRenamed, renamed);
        } else if (after->GetData().lvaspes != locked) {
            KeyMessage spes(MessageIds::kLogoVariantSpesChanged, m_variant.lvakeyi, m_variant.lvakvtkeyi);
            PostChange(MessageIds::kLogoVariantSpesChanged, spes);
        }
    }
    KeyMessage replaced(MessageIds::kLogoVariantReplaced, m_variant.lvakeyi, m_variant.lvakvtkeyi);
    PostChange(MessageIds::kLogoVariantReplaced, replaced);
    return 0;
}
