// The placing operations of the interactive components module that make new components first:
// each refuses a locked layer before anything changes and runs its command as one undo step.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModVgb.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/PlaceholderKeySet.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/artData.h"
#include "datamodel/lvaData.h"
#include "datamodel/prsData.h"
#include "datamodel/proData.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compcmds/CmdPutImageIntoDoc.h"
#include "modules/compcmds/CmdPutLogoVariantIntoDoc.h"
#include "modules/compcmds/CmdPutTemplIntoDoc.h"
#include "modules/compui/ModCompUI.h"

#include <new>

// Puts logo variants, templates, images and newly created components into a document. The logo,
// template and image paths follow one pattern: check the layer, allocate a command, fill it
// through setters and hand it to IxCmdUtils::ProcessCommand, whose code becomes the result. Both
// template entry points meet in PutTemplate, which also carries choices and created keys back to
// the caller. CreateAndPlaceComponent stores a component through the component manager first and
// then leaves the placing to PlaceComponent. The dialog setting read here goes into each of the
// three commands, and it counts as 1 when no configuration is available.
int32_t ModCompUI::IsSettingsDialogShown() {
    ModConfigPtr config;
    const ConfigData *data = config ? config->GetConfigData() : nullptr;
    return data ? data->ShowCompSettingDlg : 1;
}

// The result points at the member m_templateContext, which each call clears and refills, so a
// caller has to take what it needs before the next call. It is never null: each early return hands
// out the same member with the fields not reached left at their defaults.
const ModCompUI::TemplateContext *ModCompUI::GetTemplateContext() {
    m_templateContext = TemplateContext();
    ModContextPtr context;
    if (!context)
        return &m_templateContext;
    // The element when the context shows exactly one.
    proKeyObj element;
    context->GetSingleProduct(element);
    // Stored before the article switch is tested, so the element is filled in even when templates
    // do not use the current article selection.
    m_templateContext.element = element.prokeyi;
    ModVgbPtr templates;
    if (!templates || !templates->GetUseCurrentArticleSelection())
        return &m_templateContext;
    artKeyObj article;
    context->GetSinglePickedArticle(article);
    // Without a single picked article the price is not asked for, so a price never appears in the
    // context without its article.
    if (article.artkeyi == 0)
        return &m_templateContext;
    prsKeyObj price;
    context->GetSinglePickedPrice(price);
    m_templateContext.article = article.artkeyi;
    m_templateContext.price = price.prsnums;
    return &m_templateContext;
}

int32_t ModCompUI::PutLogoVariantIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                         const lvaKeyObj &variant, const ZTRealPoint *position, int32_t place) {
    // Tested before the command is allocated, so a refusal has nothing to free.
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    auto *command = new (std::nothrow) CmdPutLogoVariantIntoDoc();
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetLogoVariant(variant);
    command->SetPlace(place);
    // A null position is allowed; the setter is then skipped and the command keeps whatever it was
    // constructed with.
    if (position)
        command->SetPosition(*position);
    command->SetShowDialog(IsSettingsDialogShown());
    // The command is handed over here and not touched or deleted afterwards, so anything needed
    // from it must be arranged before this call.
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

// A non-null story selects the text target and makes position irrelevant; otherwise position is
// used if given. The choices array works both ways: all five entries go into the command, and the
// first two come back with the command's answers.
int32_t ModCompUI::PutTemplate(const IxUIDRef &target, Document &document, const proKeyObj &element,
                               const kypKeyObj &tmpl, const ZTRealPoint *position, const IxUIDRef *story,
                               int32_t textIndex, int32_t (&choices)[kCopyTextChoices], ZTObjArr *created) {
    // Emptied before the lock test, so a refused or failed call cannot leave keys from an earlier
    // placing in the caller's list.
    if (created)
        created->Reset(0);
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    auto *command = new (std::nothrow) CmdPutTemplIntoDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetTemplate(tmpl);
    command->SetShowDialog(static_cast<int16_t>(IsSettingsDialogShown()));
    // The index decides the meaning: 0 is creating in all variants, 1 is placing in all variants,
    // and 2 to 4 are the copy text options in that order. A caller filling the array must keep
    // this order.
    command->SetCreateInAllVariants(choices[0]);
    command->SetPlaceInAllVariants(choices[1]);
    command->SetCopyTextOptions(choices[2], choices[3], choices[4]);
    ZTWConfig *central = nullptr;
    // The centring switch is read only when the section is found. A text target goes on without
    // it, while a placing on the page stops; the command has not been handed over at that point,
    // so it is deleted here.
    if (ClientCentralConfigMgr(document.GetFactory()).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Components", 0);
        int32_t centre = 0;
        central->GetBool("CenterImageWhenScaling", centre, 0);
        command->SetCentreImage(centre);
    } else if (!story) {
        // Page items of a template are not placed without the central configuration's switches.
        delete command;
        return ZTErr::ALLOCERR;
    }
    // Only the article and price are taken from the context, since the element was already set
    // from the parameter. With no article selection in use both keep the context's defaults.
    const TemplateContext *context = GetTemplateContext();
    PlaceholderKeySet selection;
    selection.articleKey = context->article;
    selection.priceNumber = context->price;
    // The command receives the address of a local. It must stay in this scope, because it has to
    // outlive the ProcessCommand call below.
    command->SetPlaceholderSelection(&selection);
    if (story)
        command->SetTextTarget(*story, textIndex);
    else if (position)
        command->SetPosition(*position);
    // The host's command path may release the command: the answers come back through the outcome.
    CmdPutTemplIntoDoc::Outcome outcome;
    command->SetOutcome(&outcome);
    const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1);
    // Copied back whatever rc is, so after a failure the caller sees the outcome's values and not
    // the ones it passed in. Entries 2 to 4 stay as they were.
    choices[0] = outcome.createInAllVariants;
    choices[1] = outcome.placeInAllVariants;
    // The keys are copied even when the command failed, and the command's error wins over a
    // copying error. With rc 0 and copied 7 the result is 7; with rc 5 and copied 7 it is 5.
    if (created)
        if (const int32_t copied = created->CopyFrom(outcome.created))
            return rc != 0 ? rc : copied;
    return rc;
}

int32_t ModCompUI::PutTemplateIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                      const kypKeyObj &tmpl, const ZTRealPoint *position,
                                      int32_t (&choices)[kCopyTextChoices], ZTObjArr *created) {
    return PutTemplate(target, document, element, tmpl, position, nullptr, -1, choices, created);
}

int32_t ModCompUI::PutTemplateIntoText(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                       const kypKeyObj &tmpl, const IxUIDRef &story, int32_t textIndex,
                                       int32_t (&choices)[kCopyTextChoices], ZTObjArr *created) {
    // Asked every time a template goes into a text.
    IModuleApp *app = GetApp();
    // A nonzero result ends the call before PutTemplate runs, so created is not emptied in that
    // case. On success the same choices array goes on to PutTemplate.
    if (const int32_t rc = AskCopyTextPlacement(app ? app->GetConfig() : nullptr, 1, choices))
        return rc;
    return PutTemplate(target, document, element, tmpl, nullptr, &story, textIndex, choices, created);
}

int32_t ModCompUI::PutImageIntoDoc(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                   int32_t article, int32_t image, const ZTRealPoint *position) {
    if (IsActiveLayerLocked(target))
        return IxErr::LOCKED_LAYER;
    auto *command = new (std::nothrow) CmdPutImageIntoDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetElement(element);
    command->SetArticle(article);
    command->SetImage(image);
    if (position)
        command->SetPosition(*position);
    command->SetShowDialog(IsSettingsDialogShown());
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

// Works in two stages, storing and then placing, so an error from the second stage can come back
// after the component already exists. A result of 0 does not prove that something was placed: the
// row may not have asked for it.
int32_t ModCompUI::CreateAndPlaceComponent(const IxUIDRef &target, Document &document, const proKeyObj &element,
                                           int32_t article, const komData &row, int32_t, const ZTRealPoint *position) {
    // A copy, because the fields changed below must not show in the caller's row. The element
    // parameter overrides whatever element the row names.
    komData made = row;
    made.komprokeyi = element.prokeyi;
    // The row goes in unplaced; the placing marks it.
    const int32_t placeAfterwards = made.komplas != 0;
    // With komplas 1 in the row, placeAfterwards becomes true and the stored row carries 0 for
    // both komplas and the document key. The wish has to be saved first, or it would be lost here.
    made.komplas = 0;
    made.komdokkeyi = 0;
    ZTObjArr variants;
    if (const int32_t rc = variants.Add(kavKeyObj(made.komkavkeyi)))
        return rc;
    ZTKeyArr articles, images;
    if (article != 0)
        if (const int32_t rc = articles.Add(article))
            return rc;
    // An image key is passed on only for type 3 with a nonzero komlf1i. Otherwise the list stays
    // empty, but its address is still given to CreateComponent.
    if (made.komtyps == 3 && made.komlf1i != 0)
        if (const int32_t rc = images.Add(made.komlf1i))
            return rc;
    ZTObjArr keys;
    if (const int32_t rc = ClientComponentMgr(document.GetFactory())
                               .CreateComponent(made, variants, ZTBinary(), keys, 0, nullptr, &articles, &images))
        return rc;
    // The empty check also protects the GetAt(0) below. Only the first created key is placed.
    if (!placeAfterwards || keys.GetCount() == 0)
        return 0;
    int32_t allVariants = -1;
    return PlaceComponent(target, document, static_cast<const komKeyObj &>(*keys.GetAt(0)), allVariants, position);
}
