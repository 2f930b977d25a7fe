#include "modules/browser/EleCompButtonRules.h"

#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace {

constexpr int16_t kSelectionTool = 1;
constexpr int16_t kTextTool = 2;
constexpr int16_t kCopyTextBox = 4;

void TakeRow(const komData &row, EleCompButtonFacts::Component &component) {
    component.unlinkedText = row.komtyps == 1 && row.komlf1i == 0;
    component.rawText = row.komtyps == 1 && row.komlf2i != 0;
    component.asset = row.komtyps == 3;
    component.global = row.komkavkeyi == 0;
    component.print = row.kompfls == 0;
    component.internetOnly = row.komifls != 0 && row.kompfls != 0;
    component.documentKey = row.komdokkeyi;
}

// One page item selected with the selection or the text tool, no text on a path, and no
// component in it but a copy-text box.
int32_t HasTextTarget() {
    if ((IxLayoutUtils::GetActiveToolKinds() & (kSelectionTool | kTextTool)) == 0)
        return 0;
    IxUIDRefList selection;
    // The selection call answers 1 when it read a selection.
    if (IxLayoutUtils::GetSelection(&selection, 0) != 1 || selection.GetCount() != 1)
        return 0;
    const IxUIDRef &item = *selection.GetAt(0);
    if (!item.IsValid() || IxLayObjUtils::IsPathText(item))
        return 0;
    KomSlug slug;
    return IxSlugUtils::GetSlugUnchecked(item, slug) != 1 || slug.komtype == kCopyTextBox ? 1 : 0;
}

} // namespace

EleCompButtonFacts EleCompButtonRules::Gather(const ZTObjArr &selected) const {
    EleCompButtonFacts facts;
    const int32_t count = selected.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        EleCompButtonFacts::Component component;
        component.variantKey = static_cast<const komKeyObj *>(selected.GetAt(i))->komkavkeyi;
        facts.components.push_back(component);
    }
    DataModelFactory *factory = m_app.GetDataModelFactory();
    IxUIDRef front;
    DokSlug documentSlug;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || IxSlugUtils::GetSlugUnchecked(front, documentSlug) != 1)
        return facts;
    facts.databaseDocument = 1;
    facts.frontValid = front.IsValid() ? 1 : 0;
    Document *document = nullptr;
    if (facts.frontValid && count > 0) {
        TempDocSlug tempSlug;
        facts.temporaryDocument = IxSlugUtils::GetSlugUnchecked(front, tempSlug) == 1 ? 1 : 0;
        if (!facts.temporaryDocument && count == 1) {
            komData row;
            if (ClientKomMgr(factory).LoadByKey(*static_cast<const komKeyObj *>(selected.GetAt(0)), row, 0) == 0) {
                facts.singleRead = 1;
                facts.singleAsset = row.komtyps == 3;
            }
        }
        document = GetFrontDocDbContext(factory);
    }
    if (document) {
        facts.hasDocument = 1;
        facts.documentKey = document->GetDokKeyValue();
        facts.documentVariantKey = document->GetKavKeyValue();
        ComponentRightsMgr rights(factory);
        facts.mayPlaceVariant = rights.MayPlaceComponents(document->GetDokKey(), &facts.mayPlaceGlobal);
        facts.mayModifyTextLayout = rights.MayModifyTextCompLayout(document->GetDokKey(), nullptr);
        facts.mayCreate = rights.MayCreateComponent(document->GetDokKey(), nullptr);
        facts.textTarget = HasTextTarget();
        const kavKeyObj variant = document->GetKavKey();
        for (int32_t i = 0; i < count; ++i) {
            const auto &key = *static_cast<const komKeyObj *>(selected.GetAt(i));
            EleCompButtonFacts::Component &component = facts.components[static_cast<size_t>(i)];
            if (const LComponent *object = ClientComponentMgr(factory).FindComponent(key, 0)) {
                component.heldByDocument = document->FindInVariantFiles(key, &variant) ? 1 : 0;
                TakeRow(object->GetData(), component);
                continue;
            }
            komData row;
            component.source = ClientKomMgr(factory).LoadByKey(key, row, 0) == 0 ? EleCompButtonFacts::Source::Row
                                                                                   : EleCompButtonFacts::Source::Unread;
            TakeRow(row, component);
        }
    }
    facts.hasVariantFile = documentSlug.dvfkey != 0 ? 1 : 0;
    ModContextPtr context;
    facts.hasContext = context ? 1 : 0;
    if (context) {
        proKeyObj element;
        context->GetSingleProduct(element);
        facts.hasCurrentElement = element.prokeyi != 0 ? 1 : 0;
    }
    return facts;
}

void EleCompButtonRules::Decide(const EleCompButtonFacts &facts, int32_t &create, int32_t &place, int32_t &preview,
                                int32_t &edit) {
    const int32_t count = static_cast<int32_t>(facts.components.size());
    if (!facts.databaseDocument) {
        create = place = preview = edit = 0;
        if (count > 0)
            preview = count <= kPreviewLimit ? 1 : 0;
        return;
    }
    int32_t temporary = 0;
    bool withDocument = false;
    if (facts.frontValid && count > 0) {
        temporary = facts.temporaryDocument;
        if (!temporary && count == 1 && facts.singleRead)
            edit = facts.singleAsset ? 0 : 1;
        preview = count <= kPreviewLimit ? 1 : 0;
        if (facts.hasDocument) {
            withDocument = true;
            int32_t intoFrame = 0, ownFrames = 0;
            for (const EleCompButtonFacts::Component &c : facts.components) {
                if (c.source == EleCompButtonFacts::Source::Unread) {
                    intoFrame = ownFrames = create = place = preview = edit = 0;
                    break;
                }
                if (c.source == EleCompButtonFacts::Source::Row) {
                    if (!c.unlinkedText)
                        ++ownFrames;
                    else if (facts.textTarget)
                        ++intoFrame;
                    if (c.internetOnly) {
                        intoFrame = ownFrames = create = place = preview = edit = 0;
                        break;
                    }
                    continue;
                }
                if (c.heldByDocument)
                    continue;
                // 1 into the selected frame, 2 in a frame of its own, 0 nowhere.
                int32_t way = 2;
                if (c.unlinkedText)
                    way = facts.textTarget ? 1 : c.rawText ? 2 : 0;
                const bool allowed = (c.global ? facts.mayPlaceGlobal : facts.mayPlaceVariant) &&
                                     facts.mayModifyTextLayout && (c.print || temporary) &&
                                     (c.documentKey == 0 || c.documentKey == facts.documentKey);
                if (way == 1 && allowed)
                    ++intoFrame;
                else if (way == 2 && allowed)
                    ++ownFrames;
            }
            place = intoFrame == count || ownFrames == count ? 1 : 0;
        }
    }
    if (temporary) {
        if (!facts.hasCurrentElement)
            place = create = 0;
        else if (withDocument && !facts.mayCreate)
            create = 0;
    } else if (facts.hasVariantFile && facts.hasContext) {
        if (!facts.hasCurrentElement) {
            place = create = 0;
        } else if (withDocument) {
            const bool sameVariant = count == 0 || facts.components.front().variantKey == facts.documentVariantKey;
            if (!facts.mayCreate || !sameVariant)
                create = 0;
        }
    }
}

int32_t EleCompButtonRules::Evaluate(const ZTObjArr &selected, int32_t &create, int32_t &place, int32_t &preview,
                                     int32_t &edit) const {
    Decide(Gather(selected), create, place, preview, edit);
    return 0;
}
