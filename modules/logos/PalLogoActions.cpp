// The logo palette's picture buttons: finding, creating, renaming and deleting logos, their links,
// editing and deleting variants, and putting a variant into the document or reading one from it.
// Most hand the change to the logos module and only ask the questions and refresh the tree.
#include "modules/logos/PalLogo.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModContext.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModuleApp.h"

#include "app/ui/DlgEditText.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LLogo.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/TextCriterion.h"
#include "modules/logos/DlgLogoLogoLink.h"
#include "modules/logos/DlgSearchLogo.h"
#include "modules/logos/DunkaLogoTreeCtrlData.h"
#include "modules/logos/LogoImageListData.h"
#include "modules/logos/LogoTreeCtrlData.h"
#include "modules/logos/ModLogo.h"

namespace pal_logo_actions {

constexpr int32_t kNothingFoundText = 0x60369, kNewLogoText = 0x602C1, kEditLogoText = 0x603E5,
                  kDeleteLogoText = 0x602C7, kOnlyHereText = 0x602C8, kEverywhereText = 0x602C9,
                  kDeleteEverywhereText = 0x602E6, kDeleteLastText = 0x602E7, kDeleteVariantsText = 0x602E8,
                  kReplaceOrNewText = 0x602FE;
// AskName passes this to the name dialog, so it limits the names of new and of renamed logos
// alike.
constexpr int32_t kMaxNameLength = 80;
// The kind of a component made from a logo variant.
constexpr int16_t kLogoComponent = 5;
constexpr const char *kSearchSection = "LogoSearch";

bool Ask(int32_t textId) {
    // Any answer other than Yes reads as a refusal, so a closed alert never lets a deletion
    // through.
    return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes;
}

// The names of the list for the name dialog, one entry of the own name left out.
void AddNamesBut(const LBArray2 &names, const ZTWString &own, LBArray2 &out) {
    // Only the first match is dropped; a second entry of the same name belongs to another logo and
    // stays refused. With the names A, B, A and the own name A, the list gets B and A.
    bool skipped = false;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        if (!skipped && *names.GetTextAt(i) == own) {
            skipped = true;
            continue;
        }
        ZTDiscard(out.Add(*names.GetTextAt(i), names.GetKeyAt(i)), "a short list refuses fewer names");
    }
}

// The one-line name dialog: 1 on OK with the name, 0 on Cancel, minus the code of a failed run.
int32_t AskName(int32_t titleTextId, ZTWString &name, const LBArray2 &refused) {
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = titleTextId;
    dialog.text = name;
    dialog.maxLength = kMaxNameLength;
    for (int32_t i = 0; i < refused.GetCount(); ++i)
        ZTDiscard(dialog.forbidden.Add(*refused.GetTextAt(i), refused.GetKeyAt(i)), "as above");
    // The callers return -ok for every ok of 0 or below: a failure 7 travels as -7 and leaves them
    // as 7, while Cancel stays 0. This relies on positive error codes, since 1 stands for OK.
    if (const int32_t rc = dialog.DoModal())
        return -rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // The caller's name is written on OK alone; after Cancel or a failure it still holds what it
    // was called with.
    name = dialog.text;
    return 1;
}

} // namespace pal_logo_actions

using namespace pal_logo_actions;

ZTObjArr PalLogo::LogoList(const lgoKeyObj &logo) {
    ZTObjArr list;
    // A list of exactly one logo also makes RefreshTreeLogos reload the thumbnails, which it does
    // not do for longer lists.
    ZTDiscard(list.Add(logo), "out of memory nothing is refreshed");
    return list;
}

bool PalLogo::ContextVariant(lvaKeyObj &variant) const {
    // Several selected variants count like none here, so an action for a single variant never
    // picks one of them by chance. The output is left untouched on false.
    if (m_context.m_variantKeys.GetCount() != 1)
        return false;
    variant = *static_cast<const lvaKeyObj *>(m_context.m_variantKeys.GetAt(0));
    return true;
}

bool PalLogo::ButtonEnabled(int32_t widgetId) const {
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (m_buttons[i] && m_buttons[i]->GetWidgetId() == widgetId)
            return m_buttons[i]->IsEnabled() != 0;
    // An id that belongs to no button, or to one not created yet, reads as disabled.
    return false;
}

int32_t PalLogo::RunButton(int32_t widgetId) {
    // The button's enabled state is checked again here, so an action arriving by id alone is held
    // to the same condition as a click.
    if (!ButtonEnabled(widgetId) || !m_treeData)
        return 0;
    lgoKeyObj parent, logo;
    lvaKeyObj variant;
    switch (widgetId) {
    case view_pal_logo::kImagebutton:
        return SearchLogos();
    case view_pal_logo::kEdit:
        if (m_dunka)
            return 0;
        // A selected logo is tried first, then a variant. The parent matters because the logo may
        // hang at several places: a sublogo's rename refreshes the branch of the parent it was
        // selected under, while key 0 marks the top level.
        if (m_treeData->GetSelectedLogo(parent, logo)) {
            const int32_t rc = EditLogo(logo);
            // A top-level logo's tree is rebuilt by the rename already.
            return rc == 0 && parent.lgokeyi != 0 ? RefreshTreeLogos(LogoList(parent)) : rc;
        }
        if (m_treeData->GetSelectedLogoOrVariant(logo, variant) && variant.lvakeyi != 0) {
            const int32_t rc = EditVariant(logo, variant);
            return rc == 0 ? RefreshTreeLogos(LogoList(logo)) : rc;
        }
        return 0;
    case view_pal_logo::kNewLogo:
        return NewLogo();
    case view_pal_logo::kLinks:
        return EditLogoLinks();
    case view_pal_logo::kCloseAll:
        if (m_dunka)
            m_dunkaTreeData->CollapseAll();
        else
            m_treeData->CollapseAll();
        return 0;
    case view_pal_logo::kShowTree:
        return ShowLogoTree();
    case view_pal_logo::kLogosOfElement:
        return ShowLogosOfElement();
    case view_pal_logo::kCreateComponent:
        return PutVariantIntoDoc(0);
    case view_pal_logo::kPutIntoDoc:
        return PutVariantIntoDoc(1);
    case view_pal_logo::kDunkaPlaceholders:
        return InsertDunkaPlaceholders();
    case view_pal_logo::kAssignToComponent:
        return ContextVariant(variant) ? AssignVariantToComponent(variant) : 0;
    case view_pal_logo::kReadFromDoc: {
        // With one variant in the context the user may replace it; otherwise the layout can only
        // become a new variant. A cancelled question also returns 0, so the refresh runs then too.
        const int32_t rc = ContextVariant(variant) ? ReadVariantFromDoc(variant) : ReadNewVariantFromDoc();
        return rc == 0 ? Refresh(1) : rc;
    }
    case view_pal_logo::kDelete: {
        if (m_dunka)
            return 0;
        int32_t rc = 0;
        if (m_treeData->GetSelectedLogo(parent, logo)) {
            // A result of 0 does not prove that the logo is gone: the user may have cancelled, or
            // removed just one of several places. Hence the lookup afterwards, and the logo is
            // forgotten only when it is no longer found.
            rc = DeleteLogo(parent, logo);
            // A logo that went is neither the chosen one nor a found one any more: the
            // refresh would look for it and report it missing.
            if (rc == 0 && !ClientLogoMgr(GetApp().GetDataModelFactory()).GetLogo(logo))
                rc = ForgetDeletedLogo(logo);
        } else {
            ZTObjArr variants;
            ZTDiscard(m_treeData->GetSelectedVariants(variants), "nothing selected deletes nothing");
            rc = DeleteVariants(variants);
        }
        // Reload 1 rebuilds the views from the changed data; a failed deletion returns its code
        // instead and skips the refresh.
        return rc == 0 ? Refresh(1) : rc;
    }
    default:
        return 0;
    }
}

void PalLogo::LoadSearchSettings() {
    ConfigW *ini = GetApp().GetConfig();
    // Without a configuration the members keep their current values, so the search still works
    // with the defaults or the last input.
    if (!ini)
        return;
    // The section is state of the configuration object that every following read depends on, so it
    // must be set before the first of them.
    ini->m_section = ZTString(kSearchSection);
    int32_t mode = 1;
    ZTDiscard(ini->GetLong("SearchMode", mode, 1), "missing: contains");
    // The stored number may be anything: 4 stays 4, while 0 or 7 becomes 1.
    m_searchMode = ReadSearchMode(mode);
    ZTString text;
    ZTDiscard(ini->GetString("SearchString", text, ""), "missing: empty");
    // The text is stored in a code page, not as wide text; SaveSearchSettings must convert with
    // the same one, or the search text comes back changed.
    m_searchText = ZTStringToWide(text, ZTCodePageWestern);
    ZTDiscard(ini->GetBool("IgnoreCase", m_ignoreCase, 1), "missing: ignored");
    ZTDiscard(ini->GetBool("ConsiderVariants", m_considerVariants, 1), "missing: considered");
    ZTDiscard(ini->GetBool("ShowOnlyShortestPath", m_shortestPath, 0), "missing: every path");
}

void PalLogo::SaveSearchSettings() {
    ConfigW *ini = GetApp().GetConfig();
    if (!ini)
        return;
    // The section is set again instead of relying on the one left by LoadSearchSettings, because
    // the configuration object is shared and other code may have switched it.
    ini->m_section = ZTString(kSearchSection);
    ZTDiscard(ini->SetLong("SearchMode", m_searchMode), "a setting not kept is asked again");
    const ZTString text = ZTWideToString(m_searchText, ZTCodePageWestern);
    ZTDiscard(ini->SetString("SearchString", text.GetText()), "as above");
    ZTDiscard(ini->SetBool("IgnoreCase", m_ignoreCase), "as above");
    ZTDiscard(ini->SetBool("ConsiderVariants", m_considerVariants), "as above");
    ZTDiscard(ini->SetBool("ShowOnlyShortestPath", m_shortestPath), "as above");
}

int32_t PalLogo::SearchLogos() {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory || !m_treeData)
        return 0;
    // The stored settings are read again for each search and replace the values in memory before
    // the dialog is filled.
    LoadSearchSettings();
    DlgSearchLogo dialog;
    dialog.searchMode = m_searchMode;
    dialog.searchText = m_searchText;
    dialog.ignoreCase = m_ignoreCase;
    dialog.considerVariants = m_considerVariants;
    // The dialog asks the opposite question: m_shortestPath 1 shows as showAllPaths 0. The value
    // is turned round again after OK, and both conversions must stay in step.
    dialog.showAllPaths = m_shortestPath ? 0 : 1;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    m_searchMode = ReadSearchMode(dialog.searchMode);
    m_searchText = dialog.searchText;
    m_ignoreCase = dialog.ignoreCase;
    m_considerVariants = dialog.considerVariants;
    m_shortestPath = dialog.showAllPaths ? 0 : 1;
    // Saved before the search runs, so the input is offered again even when the search fails or
    // finds nothing.
    SaveSearchSettings();

    TextCriterion criterion;
    criterion.mode = m_searchMode;
    criterion.pattern = m_searchText;
    criterion.ignoreCase = m_ignoreCase;
    criterion.extra = m_considerVariants;
    ZTObjArr found;
    // The search covers the current project type and the shown clusters only, and runs through the
    // same manager in both editions; just the display of the results differs.
    if (const int32_t rc = ClientLogoMgr(factory).SearchLogos(m_catalogType, m_shownClusters, criterion, found))
        return rc;
    // An empty result leaves before SetSearchResults, so the tree keeps the results of the
    // previous search.
    if (found.GetCount() == 0) {
        ZTDiscard(IxModalAlert(GetTextById(kNothingFoundText), IxAlertOk, 2, IxAlertOk), "OK alone");
        return 0;
    }
    if (m_dunka) {
        int32_t rc = m_dunkaTreeData->SetSearchResults(found);
        if (rc == 0 && dialog.highlightType != 0)
            rc = m_dunkaTreeData->ExpandSearchResults();
        return rc;
    }
    int32_t rc = m_treeData->SetSearchResults(found, m_shortestPath);
    // A highlightType of 0 sets the results without opening branches. Otherwise 1 is passed on as
    // 1 and every other value as 0; the customer edition's tree takes no such distinction.
    if (rc == 0 && dialog.highlightType != 0)
        rc = m_treeData->ExpandSearchResults(dialog.highlightType == 1 ? 1 : 0);
    return rc;
}

int32_t PalLogo::EditLogo(const lgoKeyObj &logo) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // In the customer edition the row stays null, so nothing is renamed there.
    LLogo *row = factory && !m_dunka ? ClientLogoMgr(factory).GetLogo(logo) : nullptr;
    if (!row || !m_treeData)
        return 0;
    ClientLogoMgr logos(factory);
    // A copy of the present name: it prefills the dialog and is the entry to leave out of each
    // list of siblings.
    const ZTWString name = row->GetData().lgobezc;
    // The siblings at every place of the logo: its new name must differ from theirs.
    LBArray2 inUse;
    const ZTObjArr &parents = row->GetParentKeys();
    // The second condition gives a logo without parents one pass, with parent 0 for the top level.
    // A logo with the parents 5 and 0 takes two passes: the sublogos of 5, then the top logos of
    // the project type.
    for (int32_t i = 0; i < parents.GetCount() || (i == 0 && parents.GetCount() == 0); ++i) {
        const int32_t parent = i < parents.GetCount() ? static_cast<const lgoKeyObj *>(parents.GetAt(i))->lgokeyi : 0;
        LBArray2 names;
        const int32_t rc = parent != 0 ? logos.FillSubLogoNames(lgoKeyObj(parent), names)
                                       : logos.FillTopLogoNames(m_catalogType, names);
        if (rc != 0)
            return rc;
        // Called once per place, so the logo's own name is left out of each list, while a sibling
        // of the same name at another place is still refused.
        AddNamesBut(names, name, inUse);
    }
    ZTWString newName = name;
    const int32_t ok = AskName(kEditLogoText, newName, inUse);
    if (ok <= 0)
        return -ok;
    // A failed rename is reported here and not returned; the tree is rebuilt either way, and the
    // result is that of the rebuild.
    if (const int32_t rc = logos.RenameLogo(logo, newName))
        IxErrorAlert(rc);
    return m_treeData->SetContext(m_catalogType, m_shownClusters, m_variantType, 1);
}

int32_t PalLogo::EditVariant(const lgoKeyObj &logo, const lvaKeyObj &variant) {
    return m_module.EditVariant(m_catalogType, logo, variant);
}

int32_t PalLogo::RefreshTreeLogos(const ZTObjArr &logos) {
    if (!m_treeData)
        return 0;
    int32_t rc = m_treeData->RefreshLogos(logos);
    // The thumbnails show one logo, so they are reloaded only when one logo was refreshed. The
    // context's variants are then selected again; if loading fails, the context instead takes over
    // whatever the thumbnails still have selected.
    if (rc == 0 && logos.GetCount() == 1) {
        rc = m_thumbs->Load(m_variantType, *static_cast<const lgoKeyObj *>(logos.GetAt(0)), 1);
        if (rc == 0)
            m_thumbs->Select(m_context.m_variantKeys);
        else
            ZTDiscard(m_thumbs->GetSelected(m_context.m_variantKeys), "an empty strip selects nothing");
    }
    return rc;
}

int32_t PalLogo::NewLogo() {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory || !m_treeData || m_dunka)
        return 0;
    ClientLogoMgr logos(factory);
    lgoKeyObj parent, selected;
    // This decides the whole method: with a logo selected the new one becomes its sublogo,
    // otherwise a top logo of the current cluster. The names to refuse and the call that creates
    // the logo must follow the same choice.
    const bool below = m_treeData->GetSelectedLogo(parent, selected) != 0;
    cltKeyObj cluster = m_treeData->GetCurrentCluster();
    // A current cluster of -1 means that the tree has none; the new logo is then created under
    // cluster 0, that is, without a cluster.
    if (cluster.cltkeyi == -1)
        cluster = cltKeyObj(0);
    LBArray2 inUse;
    int32_t rc =
        below ? logos.FillSubLogoNames(selected, inUse) : logos.FillClusterTopLogoNames(m_catalogType, cluster, inUse);
    if (rc != 0)
        return rc;
    ZTWString name;
    const int32_t ok = AskName(kNewLogoText, name, inUse);
    if (ok <= 0)
        return -ok;
    lgoKeyObj created;
    rc = below ? logos.CreateSubLogo(selected, name, created) : logos.CreateLogo(m_catalogType, cluster, name, created);
    if (rc != 0)
        return rc;
    // The rebuild must come before SelectLogo, which needs the new node in the tree. A failure is
    // only reported, because the logo itself has already been created.
    if (const int32_t rebuilt = m_treeData->SetContext(m_catalogType, m_shownClusters, m_variantType, 1))
        IxErrorAlert(rebuilt);
    m_treeData->SelectLogo(created);
    ZTDiscard(m_treeData->GetSelectedLogo(parent, selected), "the new logo is read back when shown");
    // The context follows what the tree really has selected, not the created key. It is cleared
    // first so that variants of the former logo do not stay beside the new one, and the context
    // module is told only on a change.
    if (selected.lgokeyi != m_context.GetLogoKey().lgokeyi) {
        m_context.Clear();
        m_context.m_logoKey = selected;
        if (ModContextPtr context; context)
            context->SetLogoContext(m_context);
    }
    return 0;
}

int32_t PalLogo::DeleteLogo(const lgoKeyObj &parent, const lgoKeyObj &logo) {
    DlgTwoRadioButtons choice(kDeleteLogoText);
    choice.firstTextId = kOnlyHereText;
    choice.secondTextId = kEverywhereText;
    // The dialog starts on the milder choice, the one that removes the logo from this place alone.
    choice.selection = 1;
    if (const int32_t rc = choice.DoModal())
        return rc;
    if (choice.GetResult() != choice.GetOkButtonId())
        return 0;
    if (choice.selection == 1) {
        DataModelFactory *factory = GetApp().GetDataModelFactory();
        const LLogo *row = factory ? ClientLogoMgr(factory).GetLogo(logo) : nullptr;
        // Its last place takes the logo with it: that is asked first.
        if ((!row || row->GetParentKeys().GetCount() <= 1) && !Ask(kDeleteLastText))
            return 0;
        return m_module.DeleteLogoOccurrence(parent, logo);
    }
    // Deleting everywhere asks in each case, however many places there are. A refusal returns 0,
    // like Cancel.
    if (choice.selection == 2 && Ask(kDeleteEverywhereText))
        return m_module.DeleteLogo(logo);
    return 0;
}

int32_t PalLogo::ForgetDeletedLogo(const lgoKeyObj &logo) {
    // Only the palette's own copy of the context is cleared here; the context module is not told
    // by this method.
    if (m_context.GetLogoKey().lgokeyi == logo.lgokeyi)
        m_context.Clear();
    ZTObjArr found, kept;
    m_treeData->GetSearchResults(found);
    if (found.GetCount() == 0)
        return 0;
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (const auto *key = static_cast<const lgoKeyObj *>(found.GetAt(i)); key && key->lgokeyi != logo.lgokeyi)
            if (const int32_t rc = kept.Add(*key))
                return rc;
    // Equal counts mean that the deleted logo was not among the results, so the tree need not be
    // set again. With 3, 7 and 9 found, deleting 7 sets 3 and 9, and deleting 8 changes nothing.
    return kept.GetCount() == found.GetCount() ? 0 : m_treeData->SetSearchResults(kept, m_shortestPath);
}

int32_t PalLogo::DeleteVariants(const ZTObjArr &variants) {
    // An empty selection returns before the question, so the user is never asked about deleting
    // nothing.
    if (variants.GetCount() == 0 || !Ask(kDeleteVariantsText))
        return 0;
    // The first failure ends the loop; variants deleted before it stay deleted.
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const int32_t rc = m_module.DeleteVariant(*static_cast<const lvaKeyObj *>(variants.GetAt(i))))
            return rc;
    return 0;
}

int32_t PalLogo::EditLogoLinks() {
    if (m_dunka || !m_treeData)
        return 0;
    DlgLogoLogoLink dialog(dynamic_cast<IModuleApp *>(&GetApp()));
    dialog.treeProjectType = m_catalogType;
    dialog.cluster = m_cluster;
    dialog.treeVariantType = m_variantType;
    for (int32_t i = 0; i < m_variantTypes.GetCount(); ++i)
        if (const int32_t rc = dialog.variantTypes.Add(kvtKeyObj(m_variantTypes.GetKeyAt(i))))
            return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // The button that closed the dialog is not looked at: the changed logos alone decide whether
    // branches are refreshed.
    return dialog.changedLogos.GetCount() > 0 ? m_treeData->RefreshLogos(dialog.changedLogos) : 0;
}

int32_t PalLogo::ShowLogoTree() {
    if (!m_treeData)
        return 0;
    lgoKeyObj parent, logo;
    if (m_dunka) {
        // The selection is read before the search results are dropped and the branches closed,
        // since either step may lose it. The order below is the same for the other tree.
        ZTDiscard(m_dunkaTreeData->GetSelectedLogo(parent, logo), "nothing selected shows nothing");
        if (const int32_t rc = m_dunkaTreeData->SetSearchResults(ZTObjArr()))
            return rc;
        m_dunkaTreeData->CollapseAll();
        m_dunkaTreeData->ShowLogo(logo, 1);
        return 0;
    }
    cltKeyObj cluster;
    ZTDiscard(m_treeData->GetSelectedLogo(parent, logo, nullptr, &cluster), "nothing selected shows nothing");
    // Taken before the tree is changed, for the same reason as the selected logo.
    const cltKeyObj current = m_treeData->GetCurrentCluster();
    const int32_t rc = m_treeData->SetSearchResults(ZTObjArr(), 0);
    if (rc != 0)
        return rc;
    // Everything is closed first, so that afterwards only the branch of the shown logo stands
    // open.
    m_treeData->CollapseAll();
    // Without a logo the current cluster's branch is shown.
    m_treeData->ShowLogo(logo, current, 1, 1);
    return 0;
}

int32_t PalLogo::ShowLogosOfElement() {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory || !m_treeData || m_dunka)
        return 0;
    proKeyObj product;
    if (ModContextPtr context; context)
        context->GetSingleProduct(product);
    // Key 0 covers both a missing context module and a context without a single product.
    if (product.prokeyi == 0)
        return 0;
    ZTObjArr used;
    int32_t rc = ClientLogoMgr(factory).GetLogosOfElement(product, used);
    // Unlike in SearchLogos, an empty list is set as well: it replaces the earlier results, and no
    // message appears.
    if (rc == 0)
        rc = m_treeData->SetSearchResults(used, m_shortestPath);
    if (rc == 0)
        rc = m_treeData->ExpandSearchResults(1);
    return rc;
}

bool PalLogo::CanPlaceVariant(const IxUIDRef &document, const lvaKeyObj &variant) {
    if (variant.lvakeyi == 0)
        return false;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // Without a data model no rule can be checked, and the variant is not held back.
    if (!factory)
        return true;
    ClientLogoMgr logos(factory);
    if (const DocTemplate *templ = LoadVgbOfObject(factory, document)) {
        // A template with a cluster takes any variant, whatever the cluster of its logo.
        if (templ->GetData().vgbcltkeyi != 0)
            return true;
        // A template of no cluster takes only logos of no cluster.
        const LLogoVariant *row = logos.GetLogoVariant(variant);
        const LLogo *logo = row ? logos.GetLogo(lgoKeyObj(row->GetData().lvalgokeyi)) : nullptr;
        // In a template without a cluster, a logo of cluster 3 is refused and one of cluster 0
        // accepted. A variant or logo whose row is not found is accepted too.
        return !logo || logo->GetData().lgocltkeyi == 0;
    }
    dokKeyObj key;
    // A document without a readable key, or with key 0, is no database document and falls through
    // to the permission at the end.
    if (ReadDocKeyFromDokSlug(document, key) && key.dokkeyi != 0) {
        proKeyObj product;
        if (ModContextPtr context; context)
            context->GetSingleProduct(product);
        if (product.prokeyi == 0)
            return false;
        int32_t global = 0;
        // One call answers two questions: the result is the right for this document, and global
        // the right across all variant types. A variant with lvakvtkeyi 0 needs the second, any
        // other the first.
        const int32_t here = ComponentRightsMgr(factory).MayModifyCompLayout(key, &global);
        // A variant of every variant type changes the layout of all of them.
        return variant.lvakvtkeyi == 0 ? global != 0 : here != 0;
    }
    return true;
}

int32_t PalLogo::PutVariantIntoDoc(int32_t place) {
    lvaKeyObj variant;
    IxUIDRef front;
    if (!ContextVariant(variant) || !IxDocUtils::GetFrontDocument(front))
        return 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // The kind of document is decided first: in a database document the components module does the
    // work, in either edition. The asset and layout ways below are only for other documents.
    if (Document *document = factory ? GetDocDbContext(factory, front) : nullptr) {
        ModCompUIPtr components;
        ModContextPtr context;
        if (!components || !context)
            return 0;
        proKeyObj product;
        context->GetSingleProduct(product);
        // The place comes from the button, 0 for creating a component and 1 for putting into the
        // document; the two ways below do not use it.
        return components->PutLogoVariantIntoDoc(front, *document, product, variant, nullptr, place);
    }
    if (m_dunka)
        if (const int32_t asset = AssetKeyOfVariant(variant)) {
            // The variant shows an asset of the pictures module, which places it.
            ModPictUIPtr pictures;
            if (!pictures)
                return 0;
            int32_t placed = 0;
            IxUIDRefList created;
            // Both output values are required by the call only and are dropped afterwards.
            return pictures->PutImageAsNewBox(asset, placed, created, nullptr);
        }
    return m_module.PutVariantIntoDoc(front, variant);
}

int32_t PalLogo::AssetKeyOfVariant(const lvaKeyObj &variant) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!m_dunka || !factory || variant.lvakeyi == 0)
        return 0;
    // Variants that are no rows of lva keep their picture under their own key.
    const DunkaLogoVariant *row = ClientDunkaLogoMgr(factory).FindLogoVariant(variant);
    // The asset key is the variant's key with the reference type appended as last digit: variant
    // 1234 of type 2 gives 12342. Keys stay distinct only while the type has one digit. The 0
    // sends PutVariantIntoDoc on to the layout.
    return row && row->HasOwnThumbnail() ? variant.lvakeyi * 10 + row->GetReferenceType() : 0;
}

bool PalLogo::CurrentLogoComponent(komKeyObj &component) {
    ModContextPtr context;
    IxUIDRef front;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!context || !factory || !IxDocUtils::GetFrontDocument(front))
        return false;
    Document *document = GetDocDbContext(factory, front);
    ZTObjArr current;
    context->GetComponents(current);
    // Several current components count like none, as there would be no single target.
    if (!document || current.GetCount() != 1)
        return false;
    component = *static_cast<const komKeyObj *>(current.GetAt(0));
    // The component is looked up through the document's own factory, not the application's. The
    // output key is already written at this point, so it means something only when the method
    // returns true.
    LComponent *row = ClientComponentMgr(document->GetFactory()).FindComponent(component, 0);
    return row && row->GetData().komtyps == kLogoComponent;
}

int32_t PalLogo::AssignVariantToComponent(const lvaKeyObj &variant) {
    IxUIDRef front;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // The order of the conditions matters: front is filled by GetFrontDocument before
    // GetDocDbContext reads it. A document without a database context gives null and ends the
    // action.
    Document *document = factory && IxDocUtils::GetFrontDocument(front) ? GetDocDbContext(factory, front) : nullptr;
    ModCompUIPtr components;
    komKeyObj component;
    if (!document || !components || !CurrentLogoComponent(component))
        return 0;
    return components->AssignLogoVariant(front, *document, component, variant);
}

int32_t PalLogo::ReadVariantFromDoc(const lvaKeyObj &variant) {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    // The customer edition does not ask: the answer is preset to Yes and the existing variant is
    // replaced.
    int32_t answer = IxAlertYes;
    if (!m_dunka)
        answer = IxModalAlert(GetTextById(kReplaceOrNewText), IxAlertYes | IxAlertNo | IxAlertCancel, 1, IxAlertYes);
    // No means a new variant beside the existing one; Cancel, or any other answer, reads nothing
    // and returns 0.
    if (answer == IxAlertNo)
        return ReadNewVariantFromDoc();
    if (answer != IxAlertYes)
        return 0;
    ktyKeyObj type;
    // The project type comes from the context module, not from the palette's m_catalogType.
    // Without that module the key keeps its initial value and the reading goes on.
    if (ModContextPtr context; context)
        context->GetCatalogType(type);
    return m_module.ReadVariantFromDoc(m_context.GetLogoKey(), type, m_variantType, 1, variant);
}

int32_t PalLogo::ReadNewVariantFromDoc() {
    IxUIDRef front;
    ModContextPtr context;
    // Here the context module is required, unlike when replacing a variant: without it nothing is
    // read.
    if (!context || !IxDocUtils::GetFrontDocument(front))
        return 0;
    ktyKeyObj type;
    context->GetCatalogType(type);
    return m_module.ReadNewVariantFromDoc(m_context.GetLogoKey(), type, m_variantType, 1);
}

int32_t PalLogo::InsertDunkaPlaceholders() {
    IxUIDRefList items;
    IxUIDRef front;
    lvaKeyObj variant;
    // The conditions build on each other: the count must be known to be 1 before the first item is
    // looked at, and the variant is fetched only once a text frame is certain.
    if (!m_dunka || !IxDocUtils::GetFrontDocument(front) || !IxLayoutUtils::GetSelection(&items, 0) ||
        items.GetCount() != 1 || !IxLayObjUtils::IsTextFrame(*items.GetAt(0)) ||
        !m_dunkaTreeData->GetSelectedVariant(variant))
        return 0;
    return m_module.InsertDunkaPlaceholders(*items.GetAt(0), variant);
}

void PalLogo::TreeDoubleClicked() {
    // A double click is the same request as the edit button, so it is ignored whenever that button
    // is disabled.
    if (!ButtonEnabled(view_pal_logo::kEdit) || m_dunka || !m_treeData)
        return;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // With clusters shown, only logos of an editable cluster are changed.
    auto permitted = [&](const lgoKeyObj &logo) {
        // Without shown clusters there is nothing to restrict, so every logo passes.
        if (m_shownClusters.GetCount() == 0)
            return true;
        const LLogo *row = factory && logo.lgokeyi != 0 ? ClientLogoMgr(factory).GetLogo(logo) : nullptr;
        // A logo whose row cannot be found has no known cluster and is refused.
        return row && ClusterEditable(row->GetData().lgocltkeyi);
    };
    lgoKeyObj parent, logo;
    lvaKeyObj variant;
    int32_t rc = 0;
    if (m_treeData->GetSelectedLogo(parent, logo)) {
        if (permitted(parent)) {
            rc = EditLogo(logo);
            // EditLogo returns 0 after Cancel as well, so the palette also reloads when the name
            // was not changed.
            if (rc == 0)
                rc = Refresh(1);
        }
    } else if (m_treeData->GetSelectedLogoOrVariant(logo, variant) && variant.lvakeyi != 0 && permitted(logo)) {
        rc = EditVariant(logo, variant);
        if (rc == 0)
            rc = RefreshTreeLogos(LogoList(logo));
    }
    // There is no caller to hand the code to, so the failure is reported to the user here.
    if (rc != 0)
        IxErrorAlert(rc);
}
