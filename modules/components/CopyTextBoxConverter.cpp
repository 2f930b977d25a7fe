#include "modules/components/CopyTextBoxConverter.h"

#include "app/contracts/DocComponent.h"
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompScaner.h"

#include <vector>

namespace copy_text_box_converter {

constexpr int32_t kBuckets = 64;
constexpr int16_t kCopyTextBox = 4;
constexpr int16_t kTextComponent = 1;
constexpr int32_t kConvertedText = 0x606E3;

// True when the component's stored layout is one story with text and no component mark.
[[nodiscard]] int32_t HoldsOwnText(LComponent &component, bool &own) {
    own = false;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // A box without a stored layout holds nothing to convert.
    if (const int32_t rc = component.LoadLayoutBlob(*layout.GetData()); rc != 0)
        return rc == VESKNGERR_BLO_NOTFOUND ? 0 : rc;
    if (layout.GetStoryCount() != 1)
        return 0;
    IxStory story;
    if (const int32_t rc = layout.GetStory(0, story); rc != 0)
        return rc;
    if (story.GetLength() <= 0)
        return 0;
    KomMark mark;
    int32_t start = 0, length = 0;
    own = story.FindNextMark(0, start, length, mark) != 1;
    return 0;
}

// Shows the component's first page item selected and tells that it is converted.
[[nodiscard]] int32_t Tell(const IxUIDRef &document, const IxUIDRef &item, const LComponent &component,
                           const Document &db) {
    IxUIDRef page;
    const int32_t index = IxDocUtils::GetPageOfItem(item);
    if (index >= 0) {
        IxUIDRefUtils::GetRelatedOne(page, document, index);
        ZTDiscard(IxDocUtils::ShowPage(page), "an item on no page shown is still selected and named");
    }
    IxUIDRefList selection;
    if (selection.Add(item) != 0)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayoutUtils::SetSelection(selection); rc != 0)
        return rc;
    ZTWString text = GetTextById(kConvertedText);
    ZTWString elementName;
    if (const Element *element = component.GetElement(db.GetVariantKavKeyValue()))
        elementName = element->GetData().probezc;
    text.Replace(u"<COMPNAME>", component.GetName().GetText(), 1);
    text.Replace(u"<ELENAME>", elementName.GetText(), 1);
    ZTDiscard(IxModalAlert(text, IxAlertOk, 0, IxAlertOk), "the message has only OK");
    return 0;
}

} // namespace copy_text_box_converter

DataModelFactory *CopyTextBoxConverter::Factory() const {
    if (m_app)
        if (DataModelFactory *factory = m_app->GetDataModelFactory())
            return factory;
    return m_factory;
}

int32_t CopyTextBoxConverter::Run(const IxUIDRef &document) {
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *db = routines.getDocDbContext && factory ? routines.getDocDbContext(factory, document) : nullptr;
    if (!db)
        return 0;
    ZTObjHashTable table(copy_text_box_converter::kBuckets);
    CompScaner scan(table, 0, 0, 0);
    if (const int32_t rc = IxBoxScaner::Scan(scan, document); rc != 0)
        return rc;
    std::vector<DocComponent> found;
    ZTObject *key = nullptr;
    for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
        if (auto *placed = dynamic_cast<DocComponent *>(entry))
            found.push_back(*placed);
    ClientComponentMgr manager(factory);
    int32_t result = 0;
    bool converted = false;
    for (const DocComponent &placed : found) {
        if (result != 0)
            break;
        if (placed.PageItems.GetCount() == 0)
            continue;
        LComponent *component = manager.FindComponent(placed.ComponentKey, 0);
        if (!component || component->GetData().komtyps != copy_text_box_converter::kCopyTextBox)
            continue;
        bool own = false;
        if ((result = copy_text_box_converter::HoldsOwnText(*component, own)) != 0 || !own)
            continue;
        const IxUIDRef &first = *placed.PageItems.GetAt(0);
        if (NoBatchWorkRunning(0) && (result = copy_text_box_converter::Tell(document, first, *component, *db)) != 0)
            break;
        komData row(component->GetData());
        row.komtyps = copy_text_box_converter::kTextComponent;
        row.komlf1i = 1;
        row.komlf2i = 0;
        if ((result = component->SetData(row, 0)) != 0)
            break;
        converted = true;
        IxDocUtils::SetModified(document, 1);
        KomSlug slug;
        if (IxSlugUtils::GetSlug(first, slug) == 1) {
            slug.komtype = copy_text_box_converter::kTextComponent;
            result = IxSlugUtils::SetSlugOnList(placed.PageItems, slug);
        }
    }
    if (converted)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
                  "the message only asks the palettes to refresh");
    return result;
}
