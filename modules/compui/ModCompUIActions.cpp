// The component actions of the interactive components module: unplacing, selecting, the
// translation status of components and the asset frames sized from an article.
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdAssignLogoVariant.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdSelectComps.h"
#include "modules/components/CompErrors.h"
#include "modules/compui/ModCompUI.h"

#include <charconv>
#include <new>
#include <system_error>

namespace modcompui_actions {

// Every project-variant copy of a component: the cache holds only the variants whose elements
// were loaded, so the stored rows are read as well, each variant once.
int32_t CollectVariantCopies(DataModelFactory *factory, ClientComponentMgr &manager, int32_t komkeyi,
                             ZTObjArr &copies) {
    // Starts with the manager's own list, then adds the variants that only the stored rows know.
    // Given an empty list, the result keeps the manager's keys first. On an error the list may
    // already be partly filled, so callers drop it and return the code.
    if (const int32_t rc = manager.GetComponentVariants(komkeyi, copies); rc != 0)
        return rc;
    ZTObjArr rows;
    if (const int32_t rc = ClientKomMgr(factory).LoadVariantsByKey(komKeyObj(komkeyi, 0), rows); rc != 0)
        return rc;
    for (int32_t r = 0; r < rows.GetCount(); ++r) {
        const auto *row = dynamic_cast<const komData *>(rows.GetAt(r));
        if (!row)
            continue;
        bool known = false;
        // Comparing the variant is enough, since all keys here share komkeyi. The scan also covers
        // keys added by this loop, so a repeated row adds nothing: with 1 and 2 known and rows 1,
        // 2, 3, only 3 is appended.
        for (int32_t c = 0; !known && c < copies.GetCount(); ++c)
            known = static_cast<const komKeyObj *>(copies.GetAt(c))->komkavkeyi == row->komkavkeyi;
        if (!known)
            if (const int32_t rc = copies.Add(komKeyObj(komkeyi, row->komkavkeyi)); rc != 0)
                return rc;
    }
    return 0;
}

} // namespace modcompui_actions

// The command is configured completely before it is processed, because ProcessCommand runs it with
// whatever it holds then. UnplaceComponents calls this for components that are not text, and
// UnplaceTextComponent for the text ones.
int32_t ModCompUI::UnplaceComponent(const IxUIDRef &target, Document &document, const komKeyObj &component) {
    auto *command = new (std::nothrow) CmdDeleteCompFromDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetKeys(component, component);
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModCompUI::UnplaceTextComponent(const IxUIDRef &target, Document &document, const komKeyObj &component) {
    // This command takes the document in its constructor, so only the key remains to be set.
    auto *command = new (std::nothrow) CmdDeleteTextCompFromDoc(&document);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetKey(component);
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModCompUI::SelectComponents(const IxUIDRef &target, Document &document, const ZTObjArr &components) {
    auto *command = new (std::nothrow) CmdSelectComps(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    // Until ProcessCommand is reached the command still belongs to this method, so a failure here
    // must delete it. After the hand-over nothing here touches the pointer again.
    if (const int32_t rc = command->SetComponents(components); rc != 0) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t ModCompUI::AssignLogoVariant(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                     const lvaKeyObj &variant) {
    auto *command = new (std::nothrow) CmdAssignLogoVariant(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetComponent(component);
    command->SetLogoVariant(variant);
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

// Works on the front document and does nothing, with code 0, when there is no session, front
// document or database document. Entries that are not component keys, are unknown to the manager
// or are missing from the front variant's files are skipped without an error.
int32_t ModCompUI::UnplaceComponents(const ZTObjArr &components) {
    DataModelFactory *factory = Factory();
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetFrontDocDbContext(factory);
    if (!document)
        return 0;
    const kavKeyObj variant = document->GetVariantKavKey();
    ClientComponentMgr manager(factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        const LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        if (!component || !document->FindInVariantFiles(*key, &variant))
            continue;
        // Read once for the component, so the same kind of command is used for all its chosen
        // copies.
        const bool text = component->IsKindOneUnlinked();
        ZTObjArr copies;
        if (const int32_t found = modcompui_actions::CollectVariantCopies(factory, manager, key->komkeyi, copies);
            found != 0)
            return found;
        bool all = false;
        // The copies include the given component itself, so a count of 1 means there is nothing
        // further to ask about. Any answer other than Yes leaves just the given key to be
        // unplaced.
        if (copies.GetCount() > 1) {
            ZTWString question = GetTextById(kTextUnplaceInOtherVariants);
            question.Replace(ZTWString(u"%ls"), component->GetName(), 1);
            all = IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes;
        }
        ZTObjArr chosen;
        if (const int32_t added = all ? chosen.AddCopies(copies) : chosen.Add(*key); added != 0)
            return added;
        // Each copy runs as a command of its own. The first failure ends both loops through rc,
        // and the commands before it are not reverted here.
        for (int32_t c = 0; rc == 0 && c < chosen.GetCount(); ++c) {
            const auto &copy = static_cast<const komKeyObj &>(*chosen.GetAt(c));
            rc = text ? UnplaceTextComponent(front, *document, copy) : UnplaceComponent(front, *document, copy);
        }
    }
    return rc;
}

int32_t ModCompUI::SetTranslationStatus(const ZTObjArr &components, int32_t status) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ModCompPtr comp;
    // Without the components module the restriction stays in force, as if the setting were off.
    const int32_t noRestriction = comp ? comp->IsTranslationStatusNoRestriction() : 0;
    ClientComponentMgr manager(factory);
    bool changed = false;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        // The edit is made on a copy of the row and reaches the component through SetData, so a
        // skipped component is left untouched.
        komData row(component->GetData());
        // A variant key of 0 marks a global component, which has no status of its own to set here.
        const bool localTextOrLayout = (row.komtyps == 1 || row.komtyps == 2) && row.komkavkeyi != 0;
        const int32_t current = row.komflgi & 3;
        // Only the two low bits count on both sides. A komflgi of 6 has status 2 and is therefore
        // kept while the restriction applies; a component already at the wanted status does not
        // count as changed.
        if (!localTextOrLayout || current == (status & 3) || (current == 2 && !noRestriction))
            continue;
        // Clears the two status bits before setting them, so the other flags survive: 0x15 with
        // status 2 becomes 0x14, then 0x16.
        row.komflgi = (row.komflgi & ~3) | (status & 3);
        if (const int32_t rc = component->SetData(row, 0); rc != 0)
            return rc;
        changed = true;
    }
    // When all components were skipped, the document is not marked as modified and no message goes
    // out.
    if (!changed)
        return 0;
    IxUIDRef front;
    // The message below is posted even when no front document is there to mark.
    if (IxDocUtils::GetFrontDocument(front))
        IxDocUtils::SetModified(front, 1);
    return IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString());
}

int32_t ModCompUI::ArticleFrameSize(const ZTWString &value, int32_t tolerancePercent, double &size) {
    // Set first, so that a caller gets 0 together with the error code.
    size = 0.0;
    const ZTString narrow = ZTWideToString(value, 1000);
    const char *begin = narrow.GetText();
    double diameter = 0.0;
    // from_chars expects the number at the very first character, takes a point as decimal
    // separator whatever the locale, and ignores what follows: "120 mm" gives 120. Empty text,
    // leading blanks and a diameter of 0 end in the error.
    if (!begin || std::from_chars(begin, begin + narrow.GetLength(), diameter).ec != std::errc() || diameter == 0.0)
        return CompErr::NO_IMAGE_SIZE_VALUE;
    // The tolerance is added twice, once per side, then millimetres become points at 72 per 25.4
    // mm. A diameter of 120 with 5 percent gives 120 + 12 = 132 mm, about 374.17 points.
    size = (diameter + 2 * diameter * tolerancePercent / 100.0) * 72.0 / 25.4;
    return 0;
}

int32_t ModCompUI::FitAssetComponentsToArticleSize(const IxUIDRef &target, const ZTObjArr &components) {
    DataModelFactory *factory = Factory();
    if (components.GetCount() == 0 || !factory || !GetDocDbContext(factory, target))
        return 0;
    ModCompPtr comp;
    ModContextPtr context;
    ZTWString field;
    int32_t tolerance = 0;
    if (!comp || !context || !comp->GetTamsirowDiameterSettings(field, tolerance))
        return 0;
    // The template article is the one article the context's picked list holds.
    artKeyObj articleKey;
    context->GetSinglePickedArticle(articleKey);
    // A key of 0 means that no single article is picked, which is no error; a picked article the
    // manager cannot find is one.
    if (articleKey.artkeyi == 0)
        return 0;
    const Article *article = ClientArticleMgr(factory).FindArticle(articleKey, 0);
    if (!article)
        return VESKNGERR_ART_NOTFOUND;
    const artData &row = article->GetData();
    const ZTString column = ZTWideToString(field, 1000);
    int32_t index = -1;
    // Finds the column by its configured name, and the first match ends the search. A name the
    // article row does not have leaves the index at -1, and nothing is resized.
    for (int32_t i = 0; i < row.ColumnCount() && index < 0; ++i)
        if (row.ColumnName(i) == column)
            index = i;
    if (index < 0)
        return 0;
    double size = 0.0;
    // The size is worked out once, before the loop, as all frames share it. A value without a
    // usable diameter thus returns before any frame is changed.
    if (const int32_t rc = ArticleFrameSize(row.GetWText(index), tolerance, size); rc != 0)
        return rc;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        const LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        DocComponent placed;
        // Passes over components that are missing, of another type than 3, not found in the target
        // document or without page items. The last check also protects the access to item 0 below.
        if (!component || component->GetData().komtyps != 3 || !comp->FindDocComponent(target, *key, placed, 0) ||
            placed.PageItems.GetCount() == 0)
            continue;
        const IxUIDRef &frame = *placed.PageItems.GetAt(0);
        // Width and height get the same value, so the frame becomes a square around the diameter.
        // Only the first page item of a component is sized.
        if (const int32_t rc = IxLayObjUtils::SetSize(frame, size, size); rc != 0)
            return rc;
        // Must follow the resizing, since the image is fitted to the frame's new size.
        if (const int32_t rc = IxLayObjUtils::FitImage(frame, 1); rc != 0)
            return rc;
    }
    return 0;
}
