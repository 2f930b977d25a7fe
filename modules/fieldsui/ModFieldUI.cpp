/*
 * Builds a placeholder mark from a field definition and its keys and puts it at the user's text
 * selection, and keeps track of the palette the user picks from. PutField looks up the definition,
 * BuildMark turns it into a mark, FindWorkingPageDocument completes the one kind that needs the
 * database, and InsertMark runs a single command on the selection. The frames awaiting an update
 * and their due time are held by the field module; RunDeferredUpdate reads and resets them there.
 * Several entry points return 0 when there is nothing to work on, so 0 does not prove that text
 * was changed.
 */
#include "modules/fieldsui/ModFieldUI.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModFieldPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/CmdPutFieldIntoDoc.h"
#include "app/contracts/IModField.h"
#include "modules/fieldsui/CoreText.h"
#include "modules/fieldsui/PalPlace.h"
#include "app/contracts/IModuleApp.h"
#include "ix/window/IxWindowManager.h"
#include "platform/sys/Clock.h"

#include <new>

namespace mod_field_ui {

constexpr int32_t kDunka = 4;
// Bit 2 of the active tool's kinds: the text tool.
constexpr int16_t kTextToolKind = 2;

} // namespace mod_field_ui

using namespace mod_field_ui;

int32_t ModFieldUI::Init() {
    return CreateListedReceivers();
}

ModFieldUI::~ModFieldUI() {
    // Set only for a palette that got no window; for any other it is null and the delete does
    // nothing, so a palette the window manager holds is not deleted twice.
    delete m_ownPalette;
}

int32_t ModFieldUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // Automation mode and a palette that already exists both count as success, so a repeated call
    // keeps the first palette.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalPlace(*app, *this, m_fields);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // Without an implementation object no window took the palette over, so this module must free
    // it. Both pointers then name the same object, and GetPalette reads the second one as proof of
    // ownership.
    if (!m_palette->GetImpl())
        m_ownPalette = m_palette;
    return 0;
}

PalPlace *ModFieldUI::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    // Compared by address only: a palette the window manager deleted is not touched.
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

int32_t ModFieldUI::ReadConfiguration() {
    if (PalPlace *palette = GetPalette())
        ZTDiscard(palette->Refresh(0), "the palette shows what it could list; the next refresh tries again");
    return 0;
}

void ModFieldUI::Logout() {
    if (PalPlace *palette = GetPalette())
        palette->ResetTree();
}

void ModFieldUI::SetLanguageContext(const LanguageContext &language) {
    if (PalPlace *palette = GetPalette())
        ZTDiscard(palette->SetLanguageContext(language),
                  "the palette lists what it could read; the next refresh tries again");
}

void ModFieldUI::UpdateCoreTextState() {
    NoteCoreTextState();
}

IModField *ModFieldUI::Fields() const {
    // A module given to the constructor wins over the registered one. The local ModFieldPtr is
    // gone when the caller gets the raw pointer, so the result is borrowed and must be tested for
    // null.
    if (m_fields)
        return m_fields;
    ModFieldPtr fields;
    return fields.Get();
}

int32_t ModFieldUI::BuildMark(const plhData &definition, int32_t key, int32_t secondValue, const ZTWString *tableText,
                              int32_t dunka, PlhMark &mark) {
    mark = PlhMark(definition.GetCategory(), definition.GetSubCharacter());
    const int32_t extraKey = definition.GetNumber();
    // The kind decides which members of the mark the two values land in. With key 500 and
    // secondValue 3, kind '4' gets artkeyi 500 and prsnums 3, kind '9' gets artkeyi 500 and prsgrp
    // 3, and kind 'l' gets artkeyi 500 and ignores the 3.
    switch (mark.plhtype) {
    case 0:
        return VESKNGERR_PLH_STRUCT;
    case '+':
        mark.progrp = static_cast<int16_t>(key);
        break;
    case '3':
    case 'l':
        mark.artkeyi = key;
        break;
    case '4':
        mark.artkeyi = key;
        mark.prsnums = secondValue;
        break;
    case '9':
        mark.artkeyi = key;
        mark.prsgrp = static_cast<int16_t>(secondValue);
        break;
    case '8':
        if (dunka)
            mark.prsnums = secondValue;
        break;
    case 'A':
    case 'a':
    case 'g':
        // These kinds take their number from the definition, and the caller's key is ignored; the
        // group below stores both.
        mark.ftykeyi = extraKey;
        break;
    case 'B':
    case 'b':
    case 'h':
        mark.ftykeyi = extraKey;
        mark.artkeyi = key;
        break;
    case 'T':
        mark.tbfkeyi = key;
        break;
    case 't':
        mark.tbfkeyi = key;
        mark.tblsel = secondValue;
        if (tableText && !tableText->IsEmpty())
            mark.tblpar = *tableText;
        break;
    case 'i':
        mark.ikey = key;
        break;
    // A kind without a case is no error: it needs no key from the caller. Kind '6' also ends here,
    // and PutField fills in its document and page afterwards.
    default:
        break;
    }
    // Runs after the switch and adds to what it set. A kind 'i' extension field with key 7 and
    // definition number 12 ends with ikey 7 and iextkey 12.
    if (mark.plhfield == PlhMark::kExtensionField) {
        if (mark.plhtype == 'I' || mark.plhtype == 'i')
            mark.iextkey = extraKey;
        else
            mark.extkey = extraKey;
    }
    return 0;
}

int32_t ModFieldUI::FindWorkingPageDocument(const IxUIDRef &document, int32_t page, PlhMark &mark) const {
    IModField *fields = Fields();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *documentObject =
        fields && routines.getDocDbContext ? routines.getDocDbContext(fields->GetSessionFactory(), document) : nullptr;
    if (!documentObject)
        return VESKNGERR_DOK_NOTFOUND;
    // The variant is loaded only for its catalogue key, because the search by pages below runs
    // over a catalogue and not over a variant.
    kavData variant;
    if (const int32_t rc =
            ClientKavMgr(fields->GetSessionFactory()).LoadByKey(kavKeyObj(documentObject->GetKavKeyValue()), variant))
        return rc;
    ZTObjArr rows;
    if (const int32_t rc = ClientDokMgr(fields->GetSessionFactory())
                               .LoadByProjectPages(katKeyObj(variant.kavkatkeyi), page, page, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const dokData *>(rows.GetAt(i));
        // The first row whose page range contains the page wins, both ends included. For a row
        // from 17 to 24, page 20 gives offset 3 and page 17 gives 0.
        if (row && row->doksnei <= page && page <= row->doksnli) {
            mark.dokkeyi = row->dokkeyi;
            mark.pagsnrs = static_cast<int16_t>(page - row->doksnei);
            return 0;
        }
    }
    return VESKNGERR_DOK_NOTFOUND;
}

int32_t ModFieldUI::PutField(const IxUIDRef &document, uint64_t identity, int32_t key, int32_t secondValue,
                             int32_t page, const ZTWString *tableText) {
    IModField *fields = Fields();
    if (!fields)
        return 0;
    plhData *definition = nullptr;
    if (const int32_t rc = fields->GetFieldDef(document, identity, definition))
        return rc;
    if (!definition)
        return VESKNGERR_PLH_STRUCT;
    PlhMark mark;
    const int32_t dunka = CentralConfig(fields->GetSessionFactory()).IsCustomer(kDunka) ? 1 : 0;
    if (const int32_t rc = BuildMark(*definition, key, secondValue, tableText, dunka, mark))
        return rc;
    // Looked up after BuildMark, which is static and has no session. A failure returns before
    // InsertMark, so the text is still untouched.
    if (mark.plhtype == '6')
        if (const int32_t rc = FindWorkingPageDocument(document, page, mark))
            return rc;
    return InsertMark(document, mark);
}

int32_t ModFieldUI::InsertMark(const IxUIDRef &document, const PlhMark &mark) {
    IModField *fields = Fields();
    if (!fields || !(IxLayoutUtils::GetActiveToolKinds() & kTextToolKind))
        return 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!IxTextUtils::GetTextSelection(frame, story, start, end, length) || story.IsNull())
        return 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *documentObject =
        routines.getDocDbContext ? routines.getDocDbContext(fields->GetSessionFactory(), document) : nullptr;
    // A database document brings its own template. Otherwise the front file may itself be a
    // template and is loaded as one; both pointers stay null when neither applies.
    DocTemplate *docTemplate = documentObject ? documentObject->GetTemplate() : nullptr;
    if (!documentObject && routines.loadVgbOfObject)
        docTemplate = routines.loadVgbOfObject(fields->GetSessionFactory(), document);
    auto *command = new (std::nothrow) CmdPutFieldIntoDoc(fields, mark);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document, documentObject, docTemplate);
    command->SetSelection(frame, story, start, end);
    command->SetReplaceSelection(1);
    // The command writes the new range through these two addresses, so they must live until
    // ProcessCommand returns. They start as the old range.
    int32_t newStart = start, newEnd = end;
    command->SetRangeOut(&newStart, &newEnd);
    // The command is not deleted here even when it fails, because the command path took it over
    // with this call.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command))
        return rc;
    // Both ends are set to the end of the new text, leaving a caret behind it. A further insertion
    // thus follows this one, which the palette's comma separator relies on.
    ZTDiscard(IxTextUtils::SetTextSelection(story, newEnd, newEnd), "the caret is the user's convenience");
    ZTDiscard(IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame)), "the text stands; the view catches up later");
    return 0;
}

int32_t ModFieldUI::ConvertToPlainText(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end) {
    int32_t rc = 0;
    for (int32_t position = start; rc == 0;) {
        PlhMark mark;
        int32_t markStart = 0, markEnd = 0;
        // Stops when no mark is left, when the next one begins at or after end, or when it lies
        // wholly behind position, which would lead the loop backwards.
        if (!IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) || markStart >= end ||
            markEnd <= position)
            break;
        // A record left empty removes the marks of its kind over the range; no character moves.
        PlhMark none;
        // The whole mark is cleared, even the part past end: with end 40, a mark from 35 to 50
        // loses all 15 characters of its range.
        rc = IxMarkTextUtils::CreateMark(story, markStart, markEnd - markStart, none);
        // A mark of zero length would be found again at the same place, so the search moves on by
        // one character.
        position = markEnd > markStart ? markEnd : markStart + 1;
    }
    // Redrawn even after an error, since marks before the failing one have already been cleared.
    IxDocUtils::RefreshDocument(document);
    if (rc)
        IxErrorAlert(rc);
    return rc;
}

int32_t ModFieldUI::RunDeferredUpdate() {
    IModField *fields = Fields();
    IxUIDRef document;
    if (!fields || !IxDocUtils::GetFrontDocument(document))
        return 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DataModelFactory *factory = fields->GetSessionFactory();
    Document *documentObject = routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
    DocTemplate *docTemplate = documentObject ? documentObject->GetTemplate() : nullptr;
    if (!documentObject && routines.loadVgbOfObject)
        docTemplate = routines.loadVgbOfObject(factory, document);
    IxUIDRefList *awaiting = fields->FramesAwaitingUpdate();
    if (!docTemplate || !awaiting || awaiting->GetCount() == 0)
        return 0;
    const int32_t due = fields->GetDueTime();
    // A due time of 0 means no waiting. A due time of 1000 is still posted again at second 1000
    // and is handled from 1001 on.
    if (due != 0 && due >= psys::SecondsSince1970())
        return IxMsgUtils::PostMessage(MessageIds::kDeferredPlaceholderUpdate, 1, ZTWString());
    const int32_t rc = fields->StartUpdateFields(document, documentObject, docTemplate, *awaiting, 0, 0);
    // The list and the due time are reset whatever the update returned, so a failed update is
    // reported once and not repeated for the same frames.
    awaiting->SetSize(0);
    fields->SetDueTime(0);
    return rc;
}

ModVeskLayoutBase *MakeModFieldUI() {
    return new (std::nothrow) ModFieldUI;
}
