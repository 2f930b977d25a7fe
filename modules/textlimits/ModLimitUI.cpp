/*
 * Connects the host to the text limits in two ways. Limit questions from the host are mostly
 * passed on to the limits module, which is looked up again for each one and may be absent, so the
 * answers have a default for that case. Frame edits are the exception: they are worked out here
 * from the component, the user's rights and, at the end, the module. Messages about documents and
 * selections go to the palette, which exists only outside automation and may have gone away, so it
 * is fetched through GetPalette each time.
 */
#include "modules/textlimits/ModLimitUI.h"

#include "app/contracts/IModLimit.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModLimitPtr.h"
#include "app/core/TextRangeMessage.h"
#include "app/core/UIDListMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxLimitEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/textlimits/PalLimitText.h"

#include <new>

// --- the module ------------------------------------------------------------------------------

ModLimitUI::ModLimitUI() : ModVeskLayoutBase(kModuleId) {}

ModLimitUI::~ModLimitUI() = default;

int32_t ModLimitUI::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

// Makes the palette at most once; a further call returns 0 while m_palette is set. In automation
// mode there is none, and the other methods cope with a null palette.
int32_t ModLimitUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalLimitText(*app);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // Without an implementation object the palette is held by m_ownPalette. Otherwise the window
    // manager's list tells whether it still exists, which is what GetPalette relies on.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

// m_palette can outlast the window it points to, so a palette not held by this module is handed
// out only while the window manager lists it.
PalLimitText *ModLimitUI::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

// Relies on the limits module having read its own configuration before, since GetUseLimitText is
// still 0 until then and the palette would not be loaded. A palette error is shown to the user but
// does not fail the configuration.
int32_t ModLimitUI::ReadConfiguration() {
    ModLimitPtr limits;
    PalLimitText *palette = GetPalette();
    if (palette && limits && limits->GetUseLimitText())
        if (const int32_t rc = palette->LoadLimitSettings(GetApp()))
            IxErrorAlert(rc);
    return 0;
}

// Has to run before the limits module's own Logout, which sets useLimitText to 0; after that the
// test below fails and the palette keeps its settings.
void ModLimitUI::Logout() {
    ModLimitPtr limits;
    PalLimitText *palette = GetPalette();
    if (palette && limits && limits->GetUseLimitText())
        if (const int32_t rc = palette->ClearLimitSettings())
            IxErrorAlert(rc);
}

ModVeskLayoutBase *MakeModLimitUI() {
    return new (std::nothrow) ModLimitUI();
}

// --- the text-limit questions ------------------------------------------------------------------

IModLimit *ModLimitUILimitEventReceiver::Module() const {
    // Null when there is no limits module; the callers below choose their own answer for that.
    return ModLimitPtr().Get();
}

DataModelFactory *ModLimitUILimitEventReceiver::Factory() const {
    return m_app ? m_app->GetDataModelFactory() : nullptr;
}

Document *ModLimitUILimitEventReceiver::DatabaseDocument(const IxUIDRef &doc) const {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DataModelFactory *factory = Factory();
    return factory && routines.getDocDbContext && !doc.IsNull() ? routines.getDocDbContext(factory, doc) : nullptr;
}

// With an item the limits module alone decides. A null item asks about the document as a whole: 1
// for a user who is not restricted, or who holds the right to change text limits.
int32_t ModLimitUILimitEventReceiver::MayEditItem(const IxUIDRef &doc, const IxUIDRef &item) {
    IModLimit *module = Module();
    if (!item.IsNull())
        return module ? module->MayEditItems(doc, item) : 0;
    int32_t answer = module && module->IsUserRestricted(doc) == 0 ? 1 : 0;
    if (answer == 0)
        answer = HasFreeEditRight(doc);
    return answer;
}

int32_t ModLimitUILimitEventReceiver::MayEditTextFrame(int32_t, const IxUIDRef &object) {
    return MayEditFrame(object, 1);
}

int32_t ModLimitUILimitEventReceiver::MayEditGraphicFrame(int32_t, const IxUIDRef &object) {
    return MayEditFrame(object, 0);
}

// The checks run in a fixed order: kind of frame, database document, the overriding right, the
// content rights, then the active limits. The later steps can only take away a permission that the
// content rights gave.
int32_t ModLimitUILimitEventReceiver::MayEditFrame(const IxUIDRef &object, int32_t text) {
    if (text ? !IxLayObjUtils::IsTextFrame(object) : !IxLayObjUtils::IsGraphicFrame(object))
        return 0;
    // The framework asks about the item alone; its document is the one that holds it.
    IxUIDRef doc = object;
    // GetDocOfItem turns the item reference into that of its document in place, hence the copy. An
    // item without a document, like a document without a database object, is not limited.
    if (!IxDocUtils::GetDocOfItem(doc))
        return 1;
    Document *db = DatabaseDocument(doc);
    if (!db)
        return 1;
    DataModelFactory *factory = Factory();
    ClientComponentMgr components(factory);
    const LComponent *component = nullptr;
    int32_t global = 0;
    KomSlug slug;
    if (IxSlugUtils::GetSlug(object, slug) == 1) {
        // A kavkey of 0 marks a global component, for which the global permission counts instead
        // of the document's own.
        global = slug.kavkey == 0 ? 1 : 0;
        component = components.FindComponent(komKeyObj(slug.komkey, slug.kavkey), 0);
    }
    if (text && component && component->GetData().komtyps == kCopyTextBox) {
        // A copy-text box is judged by the component its text shows.
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        KomMark mark;
        int32_t markStart = 0, markEnd = 0;
        if (IxTextUtils::GetStoryOfFrame(object, story, start, end, length) == 0 && !story.IsNull() &&
            IxMarkTextUtils::GetNextMark(story, 0, markStart, markEnd, mark) == 1) {
            // The first mark of the story names the component shown. If a mark with komkey 12 and
            // kavkey 5 finds nothing, 12 with 0 is tried, and a hit there makes the frame count as
            // global.
            const LComponent *shown = components.FindComponent(komKeyObj(mark.komkey, mark.kavkey), 0);
            if (!shown)
                shown = components.FindComponent(komKeyObj(mark.komkey, 0), 0);
            // Replaces the box's component even when nothing was found; the checks that need a
            // component are then skipped, and global keeps the value from the slug.
            component = shown;
            if (shown)
                global = shown->GetKey().komkavkeyi == 0 ? 1 : 0;
        }
    }
    // The right to change text limits outranks all that follows, so it has to be asked before the
    // content rights.
    if (DocumentRightsMgr(factory).MayModifyTextLimits(db->GetDokKey(), nullptr))
        return 1;
    int32_t globalPermission = 0;
    ComponentRightsMgr rights(factory);
    // One call yields both permissions: the return value is the one for the document's own
    // components, the output the one for global components.
    const int32_t own = text ? rights.MayModifyTextContent(db->GetDokKey(), &globalPermission)
                             : rights.MayModifyImageContent(db->GetDokKey(), &globalPermission);
    int32_t answer = (global ? globalPermission : own) ? 1 : 0;
    // A component that is not printed has a content right of its own.
    if (component && component->GetData().komifls != 0 && component->GetData().kompfls != 0) {
        // Reset so that the first call's global permission cannot carry over into this one.
        globalPermission = 0;
        const int32_t flagged = text ? rights.MayModifyFlaggedTextContent(db->GetDokKey(), &globalPermission)
                                     : rights.MayModifyFlaggedImageContent(db->GetDokKey(), &globalPermission);
        // Replaces the earlier answer instead of adding to it: for such a component the normal
        // content right neither helps nor harms.
        answer = (global ? globalPermission : flagged) ? 1 : 0;
    }
    IxUIDRefList selected;
    if (answer == 1 && db->GetDvfKey().dvfkeyi == 0 && IxDocUtils::GetSelectedItems(selected) != 0)
        answer = 0;
    IModLimit *module = Module();
    // Asked only while the answer is still 1, so active limits cannot give back what the rights
    // refused.
    if (answer == 1 && module && module->IsLimitActive(doc)) {
        answer = module->MayEditItems(doc, object);
        // The component's type must also suit the kind of frame: text and table components count
        // only for text frames, assets only for graphic frames, layout and logo components for
        // both. A frame without a component is not tested.
        if (answer == 1 && component) {
            const int16_t type = component->GetData().komtyps;
            answer = text ? (type == kTextComponent || type == kLayoutComponent || type == kCopyTextBox ||
                             type == kLogoComponent || type == kTableComponent)
                          : (type == kLayoutComponent || type == kAssetComponent || type == kLogoComponent);
        }
    }
    return answer;
}

// Without a limits module images are free, whereas most other questions here then get 0.
int32_t ModLimitUILimitEventReceiver::MayModifyImage(const IxUIDRef &doc, const IxUIDRef &item) {
    IModLimit *module = Module();
    return module ? module->MayModifyImageItem(doc, item) : 1;
}

// The module leaves its outputs untouched when no limit is set, so the two scales are cleared
// first. equalScaling is written only along with a result of 1.
int32_t ModLimitUILimitEventReceiver::GetImageScaleLimits(int32_t, const IxUIDRef &item, double &minimum,
                                                          double &maximum, int32_t &equalScaling) {
    minimum = 0.0;
    maximum = 0.0;
    if (!IxLayObjUtils::IsGraphicFrame(item))
        return 0;
    IModLimit *module = Module();
    return module ? module->GetImageScaleLimits(minimum, maximum, equalScaling) : 0;
}

int32_t ModLimitUILimitEventReceiver::IsLimitTextOn() {
    IModLimit *module = Module();
    return module ? module->GetUseLimitText() : 0;
}

int32_t ModLimitUILimitEventReceiver::IsLimitLanguageOn() {
    IModLimit *module = Module();
    return module ? module->GetUseLimitLanguage() : 0;
}

int32_t ModLimitUILimitEventReceiver::IsUserRestricted(const IxUIDRef &doc) {
    IModLimit *module = Module();
    return module ? module->IsUserRestricted(doc) : 0;
}

// Needs a database document: without one there is no document key to ask the rights for, and the
// answer is 0.
int32_t ModLimitUILimitEventReceiver::HasFreeEditRight(const IxUIDRef &doc) {
    const Document *db = DatabaseDocument(doc);
    return db && DocumentRightsMgr(Factory()).MayModifyTextLimits(db->GetDokKey(), nullptr) ? 1 : 0;
}

int32_t ModLimitUILimitEventReceiver::IsDatabaseDocument(const IxUIDRef &doc) {
    return DatabaseDocument(doc) ? 1 : 0;
}

int32_t ModLimitUILimitEventReceiver::IsLimitActive(const IxUIDRef &doc) {
    IModLimit *module = Module();
    return module ? module->IsLimitActive(doc) : 0;
}

// Gives the same answer as IsLimitActive, so a change there shows here too.
int32_t ModLimitUILimitEventReceiver::Reserved13(const IxUIDRef &doc) {
    return IsLimitActive(doc);
}

// The cheap tests come first, so the definition is read only for a text frame whose slug has a
// template key. ReadItemDefinition also gives 1 when nothing was found, hence the test for an
// empty one.
int32_t ModLimitUILimitEventReceiver::HasLimitDefinition(const IxUIDRef &doc, const IxUIDRef &item) {
    IModLimit *module = Module();
    KomSlug slug;
    if (!module || !module->GetUseLimitText() || !IxLayObjUtils::IsTextFrame(item) ||
        IxSlugUtils::GetSlug(item, slug) != 1 || slug.kypkey == 0)
        return 0;
    LimitTextDefinition definition;
    return module->ReadItemDefinition(doc, slug, definition) && !definition.IsEmpty() ? 1 : 0;
}

// Without a module the mask is 0, which forbids nothing.
int32_t ModLimitUILimitEventReceiver::GetForbiddenFaceMask() {
    IModLimit *module = Module();
    return module ? module->GetForbiddenFaceMask() : 0;
}

// A missing module refuses the style, while a module that finds no definition for the item allows
// it.
int32_t ModLimitUILimitEventReceiver::IsParagraphStyleAllowed(const IxUIDRef &doc, const IxUIDRef &item,
                                                              const ZTWString &paragraphStyle) {
    IModLimit *module = Module();
    return module ? module->IsParagraphStyleAllowed(doc, item, paragraphStyle) : 0;
}

int32_t ModLimitUILimitEventReceiver::IsCharacterStyleAllowed(const IxUIDRef &doc, const IxUIDRef &item,
                                                              const ZTWString &characterStyle,
                                                              const ZTWString &paragraphStyle) {
    IModLimit *module = Module();
    return module ? module->IsCharacterStyleAllowed(doc, item, characterStyle, paragraphStyle) : 0;
}

// Without a module the result is 0 and the name is left as the caller passed it; the module itself
// clears the name first.
int32_t ModLimitUILimitEventReceiver::GetDefaultParagraphStyle(const IxUIDRef &doc, const IxUIDRef &item,
                                                               ZTWString &name) {
    IModLimit *module = Module();
    return module ? module->GetDefaultParagraphStyle(doc, item, name) : 0;
}

int32_t ModLimitUILimitEventReceiver::IsSpecialFontAllowed(int16_t hostFontIndex) {
    IModLimit *module = Module();
    return module ? module->IsSpecialFontAllowed(hostFontIndex) : 0;
}

// --- the palette's messages --------------------------------------------------------------------

int32_t ModLimitUIMsgEventReceiver::SubscribeAll() {
    // The ids here must match the branches of OnMessage; an id without a branch there would be
    // received and ignored.
    for (const int32_t id :
         {MessageIds::kFrontDocumentChanged, MessageIds::kLayoutSelectionChanged, MessageIds::kTextSelectionChanged})
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

// The result is 0 in every case, so a palette error is shown to the user but does not disturb the
// delivery. A message that cannot be read, or a missing palette, is passed over silently.
int32_t ModLimitUIMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    PalLimitText *palette = m_module ? m_module->GetPalette() : nullptr;
    int32_t rc = 0;
    if (id == MessageIds::kFrontDocumentChanged || id == MessageIds::kLayoutSelectionChanged) {
        UIDListMessage message(id);
        if (reader.Read(message) != 0 || !palette)
            return 0;
        const IxUIDRefList &handles = message.m_handles;
        // An empty list means that no document is in front, and the palette is told so with a null
        // reference.
        if (id == MessageIds::kFrontDocumentChanged)
            rc = palette->OnDocumentActivated(handles.GetCount() > 0 ? *handles.GetAt(0) : IxUIDRef());
        else
            rc = palette->OnSelectionChanged(handles.GetCount() == 1 ? *handles.GetAt(0) : IxUIDRef());
    } else if (id == MessageIds::kTextSelectionChanged) {
        // Text selections come in a message type of their own, as they carry a frame, a story and
        // a range instead of a list of items.
        TextRangeMessage message(id);
        if (reader.Read(message) != 0 || !palette)
            return 0;
        rc = palette->OnTextSelectionChanged(message.m_frame, message.m_story, message.m_start, message.m_end);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
