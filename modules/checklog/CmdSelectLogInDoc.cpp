#include "modules/checklog/CmdSelectLogInDoc.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModCorr.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModCorrPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/core/VeskLayoutApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementlists/PalArticleList.h"

CmdSelectLogInDoc::CmdSelectLogInDoc(VeskLayoutApp *owner) : IxCommand(GetTextById(kName), kKind), m_owner(owner) {}

int32_t CmdSelectLogInDoc::Do() {
    DataModelFactory *factory = m_owner ? m_owner->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    const auto *entry = dynamic_cast<const Log *>(LogMgr(factory).FindLogEntry(m_entryKey));
    if (!entry)
        return VESKNGERR_LOG_NOT_IN_DB;
    switch (entry->kind) {
    case LogKindPageItem:
        if (!entry->pageItem.IsNull()) {
            IxUIDRefList alone;
            if (const int32_t rc = alone.Add(entry->pageItem))
                return rc;
            return IxLayoutUtils::SetSelection(alone);
        }
        return 0;
    case LogKindElement:
    case LogKindArticle:
        if (ModContextPtr context; context) {
            ZTObjArr current;
            if (const int32_t rc = current.Add(entry->elementKey))
                return rc;
            context->SetProducts(current);
        }
        // An article's finding lists its element in the article palette with the article chosen.
        if (entry->kind == LogKindArticle)
            if (PalArticleListPtr handle; handle)
                if (auto *articles = dynamic_cast<PalArticleList *>(handle.Get())) {
                    articles->ShowElement(entry->elementKey);
                    articles->SelectArticle(entry->articleKey);
                }
        return 0;
    case LogKindCorrection:
        if (ModCorrPtr corrections; corrections)
            return corrections->SelectCorrection(GetTarget(), entry->correctionKey);
        return 0;
    case LogKindTableText:
    case LogKindTableError:
        return PlaceInTable(*entry);
    case LogKindComponent:
    case LogKindComponentImage:
        return SelectComponent(*entry);
    default:
        return 0;
    }
}

int32_t CmdSelectLogInDoc::PlaceInTable(const Log &entry) {
    constexpr int16_t kTextTool = 2;
    if (!IxLayoutUtils::IsToolActive(kTextTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "asked again below");
    if (!IxLayoutUtils::IsToolActive(kTextTool) || entry.pageItem.IsNull())
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(entry.pageItem, story, start, end, length),
              "a frame without a story places nothing");
    if (story.IsNull())
        return 0;
    if (entry.value2 != 0)
        return IxTextUtils::SetTextSelection(story, start, start);
    // Two positions past the finding's one, where the table's text begins.
    int32_t at = entry.value1, rest = 0;
    for (int i = 0; i < 2; ++i)
        if (!IxTextUtils::GetNextPosition(story, at, at, rest))
            return 0;
    return IxTextUtils::SetTextSelection(story, at, at);
}

int32_t CmdSelectLogInDoc::SelectComponent(const Log &entry) {
    DataModelFactory *factory = m_owner->GetDataModelFactory();
    Document *document = GetDocDbContext(factory, GetTarget());
    if (!document)
        return 0;
    const kavKeyObj variant = document->GetVariantKavKey();
    if (document->FindInVariantFiles(entry.componentKey, &variant)) {
        ModCompUIPtr components;
        if (!components)
            return 0;
        ZTObjArr keys;
        if (const int32_t rc = keys.Add(entry.componentKey))
            return rc;
        return components->SelectComponents(GetTarget(), *document, keys);
    }
    // Placed elsewhere: the element and the component become current.
    if (entry.kind == LogKindComponent)
        if (ModContextPtr context; context) {
            ZTObjArr element, component;
            int32_t rc = element.Add(entry.elementKey);
            if (rc == 0)
                rc = component.Add(entry.componentKey);
            if (rc != 0)
                return rc;
            context->SetProducts(element);
            context->SetComponents(component, 0);
        }
    return 0;
}
