#include "modules/checklog/CmdSelectLogInDoc.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModCorr.h"
#include "app/contracts/IModTableUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModCorrPtr.h"
#include "app/core/ModTableUIPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bloData.h"
#include "datamodel/komData.h"
#include "datamodel/thnData.h"
#include "host/values/layout/LayObjCopyText.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compui/DlgMotherChild.h"
#include "modules/compui/MotherChildRows.h"
#include "modules/elementlists/PalArticleList.h"
#include "modules/pictures/PictFunctions.h"

namespace cmd_select_log_in_doc {

constexpr int16_t kComponentThumbnail = 5;

// The thumbnail read for the new component, given back when the command ends.
struct HeldBitmap {
    HeldBitmap() = default;
    HeldBitmap(const HeldBitmap &) = delete;
    HeldBitmap &operator=(const HeldBitmap &) = delete;
    ~HeldBitmap() {
        if (!ref.IsEmpty())
            ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
};

// The component's stored layout (its blob of type 2), through the component when the session
// holds it, so that a layout written in this session and not yet saved is the one read; a master
// component of another catalogue is not loaded, its layout comes from the blob store.
[[nodiscard]] int32_t ReadLayout(DataModelFactory *factory, const komKeyObj &key, IxLayObj &layout) {
    constexpr int16_t kLayoutBlob = 2;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    if (LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0))
        return component->LoadLayoutBlob(*data);
    return ClientBlobMgr(factory).ReadBlobObject(bloKeyObj(key.komkeyi, kLayoutBlob, key.komkavkeyi), 1, *data);
}

// The component's row, the session's own when it holds the component (the checksum of a layout
// written in this session is there), else the stored one.
[[nodiscard]] int32_t ReadRow(DataModelFactory *factory, const komKeyObj &key, komData &row) {
    if (const LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0))
        return row = component->GetData();
    return ClientKomMgr(factory).LoadByKey(key, row, 0);
}

// The master shown beside the document's side (empty for a new one); 1 when confirmed with OK.
[[nodiscard]] int32_t Confirmed(const IxLayObj &master, const IxLayObj &own, int32_t &ok) {
    ok = 0;
    DlgMotherChild dialog;
    dialog.masterProjectMode = 1;
    dialog.SetContent(ZTWString(u"Master catalog component"), ZTWString(), master, own);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    ok = dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
    return 0;
}

// The database document of the command's target, through the common interface's routines.
Document *DocumentOf(DataModelFactory *factory, const IxUIDRef &target) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    return factory && routines.getDocDbContext ? routines.getDocDbContext(factory, target) : nullptr;
}

void MakeCurrent(const Log &entry) {
    ModContextPtr context;
    if (!context)
        return;
    ZTObjArr element, component;
    if (element.Add(entry.elementKey) != 0 || component.Add(entry.componentKey) != 0)
        return;
    context->SetProducts(element);
    context->SetComponents(component, 0);
}

} // namespace cmd_select_log_in_doc

CmdSelectLogInDoc::CmdSelectLogInDoc(IModuleApp *owner) : IxCommand(GetTextById(kName), kKind), m_owner(owner) {}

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
        // The mark in the document, then its row in the corrections palette.
        if (ModCorrPtr corrections; corrections) {
            if (const int32_t rc = corrections->SelectCorrection(GetTarget(), entry->correctionKey))
                return rc;
            corrections->SelectInPalette(entry->correctionKey);
        }
        return 0;
    case LogKindTableText:
    case LogKindTableError:
        return PlaceInTable(*entry);
    case LogKindComponent:
    case LogKindComponentImage:
        return SelectComponent(*entry);
    case LogKindMasterNew:
        return TakeOverNewMaster(*entry);
    case LogKindMasterModified:
        return TakeOverMasterText(*entry);
    default:
        return 0;
    }
}

int32_t CmdSelectLogInDoc::PlaceInTable(const Log &entry) {
    constexpr int16_t kTextTool = 2;
    if (!IxLayoutUtils::IsToolActive(kTextTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "asked again below");
    if (!IxLayoutUtils::IsToolActive(kTextTool))
        return 0;
    int32_t rc = PlaceCaretInTable(entry);
    // A table that could not be built is selected as the generator placed it, wherever the caret went.
    if (rc == 0 && entry.kind == LogKindTableError)
        if (ModTableUIPtr tables; tables)
            ZTDiscard(tables->SelectPlacedTable(GetTarget(), nullptr), "no table at the caret selects nothing");
    return rc;
}

int32_t CmdSelectLogInDoc::PlaceCaretInTable(const Log &entry) {
    if (entry.pageItem.IsNull())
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
    Document *document = cmd_select_log_in_doc::DocumentOf(factory, GetTarget());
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
    // An asset's component placed elsewhere: the boxes of the document that show the asset.
    if (entry.kind == LogKindComponentImage) {
        const int32_t asset = entry.value1;
        IxUIDRefList boxes;
        if (PictGetImageBoxes(GetTarget(), boxes, &asset))
            return IxLayoutUtils::SetSelection(boxes);
        return 0;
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

int32_t CmdSelectLogInDoc::TakeOverNewMaster(const Log &entry) {
    using namespace cmd_select_log_in_doc;
    DataModelFactory *factory = m_owner->GetDataModelFactory();
    Document *document = cmd_select_log_in_doc::DocumentOf(factory, GetTarget());
    if (!document)
        return 0;
    const komKeyObj masterKey(entry.value1, entry.value2);
    IxLayObj master, none;
    if (const int32_t rc = ReadLayout(factory, masterKey, master))
        return rc;
    int32_t ok = 0;
    if (const int32_t rc = Confirmed(master, none, ok); rc != 0 || !ok)
        return rc;
    komData row;
    if (const int32_t rc = ReadRow(factory, masterKey, row))
        return rc;
    DataBaseMgr(factory).GetUserName(row.komnlbc);
    row.komdlad.SetNow();
    row.kompoli = row.komkopi = masterKey.komkeyi;
    row.komkaci = masterKey.komkavkeyi;
    row.komkcki = row.komchki;
    row.komvnrs = 0;
    HeldBitmap thumbnail;
    if (const int32_t rc = ThumbnailMgr(factory).GetThumbnailBitmap(
            thnKeyObj(masterKey.komkeyi, kComponentThumbnail, masterKey.komkavkeyi), 0, thumbnail.ref, 0))
        return rc;
    ModCompUIPtr components;
    if (!components)
        return 0;
    return components->MakeComponentInDocument(GetTarget(), document->GetDvfKey(), entry.elementKey, row, &master,
                                               thumbnail.ref, 0, nullptr);
}

int32_t CmdSelectLogInDoc::TakeOverMasterText(const Log &entry) {
    using namespace cmd_select_log_in_doc;
    DataModelFactory *factory = m_owner->GetDataModelFactory();
    Document *document = cmd_select_log_in_doc::DocumentOf(factory, GetTarget());
    if (!document)
        return 0;
    MakeCurrent(entry);
    const komKeyObj masterKey(entry.value1, entry.value2);
    IxLayObj master, own;
    if (const int32_t rc = ReadLayout(factory, masterKey, master))
        return rc;
    if (const int32_t rc = ReadLayout(factory, entry.componentKey, own))
        return rc;
    int32_t ok = 0;
    if (const int32_t rc = Confirmed(master, own, ok); rc != 0 || !ok)
        return rc;
    komData masterRow;
    if (const int32_t rc = ReadRow(factory, masterKey, masterRow))
        return rc;
    LComponent *component = ClientComponentMgr(factory).FindComponent(entry.componentKey, 0);
    if (!component)
        return 0;
    komData row = component->GetData();

    // The component keeps its own layout and takes the master's text.
    IxStory text;
    int32_t masterHasCopyText = 0, ownHasCopyText = 0;
    if (const int32_t rc = LayObjGetCopyText(master, text, masterHasCopyText))
        return rc;
    if (!masterHasCopyText && master.GetStoryCount() > 0)
        if (const int32_t rc = master.GetStory(0, text))
            return rc;
    IxStory ownText;
    if (const int32_t rc = LayObjGetCopyText(own, ownText, ownHasCopyText))
        return rc;
    if (const int32_t rc = ownHasCopyText ? LayObjPutCopyText(text, own) : own.SetStory(0, text))
        return rc;

    const ComponentLayoutStore store(factory);
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(own, bytes, checksum))
        return rc;
    if (const int32_t rc = component->WriteLayoutBlob(bytes, checksum, 0))
        return rc;
    row.kompoli = row.komkopi = masterKey.komkeyi;
    row.komkaci = masterKey.komkavkeyi;
    row.komchki = checksum;
    row.komkcki = masterRow.komchki;
    if (const int32_t rc = component->SetData(row, 0))
        return rc;

    if (document->FindInVariantFiles(entry.componentKey, nullptr) != 1)
        return 0;
    ModCompPtr module;
    if (!module)
        return 0;
    return motherchild::UpdatePlacements(m_owner, *module.Get(), GetTarget(), *document, *component);
}
