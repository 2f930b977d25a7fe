/*
 * Answers the host's questions on whether an edit may go ahead, and after an edit puts text marks
 * and placement records back in step with the document. The asking methods return 1 to allow and 0
 * to refuse, while the ones named On return nothing. What a document is comes from the routines in
 * FrontDocumentRoutinesSlot, and a routine that is not set counts as "not ours", which mostly
 * means the edit is allowed. Rights managers are built afresh from the application's factory when
 * a question needs them, so no answer about rights is kept between calls. The change handlers
 * write their records first and then post one message for the whole batch.
 */
#include "app/core/AppLayoutEventReceiver.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModField.h"
#include "app/contracts/IModLimit.h"
#include "app/contracts/IModPict.h"
#include "app/core/DocumentPageLimit.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModLimitPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/PlacedComponentKeys.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"

#include <array>

namespace app_layout_event_receiver {

constexpr int16_t kWarningIcon = 3;
// The assignment type of the components placed in a component's text.
constexpr int16_t kComponentTextAssignment = 180;

// The mark of the kind that covers the position: its range and record.
bool LayoutMarkAt(const IxUIDRef &story, int32_t position, int32_t kind, int32_t &start, int32_t &end,
                  IxStorageData &mark) {
    // Setting the kind first tells GetMarkAt what to look for and also drops whatever a record
    // reused by the caller still held, as happens in the loop of OnPutText.
    mark = IxStorageData(kind);
    return IxMarkTextUtils::GetMarkAt(story, position, start, end, mark) != 0;
}

// 1 when the position lies strictly inside a placeholder mark.
bool InsidePlaceholder(const IxUIDRef &story, int32_t position) {
    // Both ends are outside: for a placeholder over 5 to 9 the positions 6 to 8 give true, while 5
    // and 9 give false, so typing directly before or after it is not held up.
    int32_t start = 0, end = 0;
    IxStorageData mark;
    return LayoutMarkAt(story, position, IxMarkType::PlhMark, start, end, mark) && start < position && position < end;
}

// Empty text gives true, so a caller that may have failed to read its text must compare the length
// before relying on the answer, as MayDeleteText does.
bool OnlyBreakChars(const IxUIDRef &story, const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (!IxTextUtils::IsBreakChar(story, text.GetAt(i)))
            return false;
    return true;
}

// Takes a mark away by writing a fresh record of the same kind over the range. The result is an
// error code, so callers treat nonzero as failure.
int32_t ClearLayoutMark(const IxUIDRef &story, int32_t kind, int32_t start, int32_t length) {
    IxStorageData empty(kind);
    return IxMarkTextUtils::CreateMark(story, start, length, empty);
}

// The component of the text at the position: the component mark there, else the frame's own
// component slug.
bool ComponentAtText(const IxUIDRef &frame, const IxUIDRef &story, int32_t position, komKeyObj &key) {
    int32_t start = 0, end = 0;
    KomMark mark;
    // A mark with komkey 0 names no component and falls through to the frame. The mark goes first
    // because a frame of component 7 can hold text marked for component 9, and then 9 is the
    // answer at that position.
    if (!story.IsNull() && IxMarkTextUtils::GetMarkAt(story, position, start, end, mark) && mark.komkey != 0) {
        key = komKeyObj(mark.komkey, mark.kavkey);
        return true;
    }
    return !frame.IsNull() && PlacedComponentKeys::ReadItemComponent(frame, key);
}

// The item's component slug, when it carries one.
bool ReadComponentSlug(const IxUIDRef &item, KomSlug &slug) {
    // A slug that can be read but still holds its default values counts as absent.
    return IxSlugUtils::GetSlugUnchecked(item, slug) && !slug.IsDefault();
}

// The items with every group opened into its members; groups themselves are left out.
void SingleItems(const IxUIDRefList &items, IxUIDRefList &out) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        IxUIDRefList members;
        // A group whose members cannot be read takes the else branch and is listed itself, so the
        // selection does not silently shrink. A group of a and a nested group of b and c, followed
        // by d, comes out as a, b, c, d.
        if (IxLayObjUtils::IsGroup(item) && IxLayObjUtils::GetHierarchyChildItems(item, members) == 0)
            SingleItems(members, out);
        else
            ZTDiscard(out.Add(item), "an item the list cannot take is not looked at");
    }
}

void PostPlacedComponentsChanged() {
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the record is written; the modules re-read it with the next message");
}

} // namespace app_layout_event_receiver

using namespace app_layout_event_receiver;

// Without a limit object from the caller, m_pageLimits points at this object's own
// m_documentLimits. A limit object that is passed in is kept as a bare pointer and has to outlive
// the receiver.
AppLayoutEventReceiver::AppLayoutEventReceiver(VeskLayoutAppImpl *application, DocumentPageLimit *pageLimits)
    : m_application(application), m_documentLimits(application),
      m_pageLimits(pageLimits ? pageLimits : &m_documentLimits) {}

// Looks first for the two slugs on the object itself and then asks the front document routines;
// the first hit settles it. Template documents count as well as database documents.
int32_t AppLayoutEventReceiver::HasSystemSlug(const IxUIDRef &object) {
    for (const int32_t type : {IxStorageType::DokSlug, IxStorageType::VgbSlug}) {
        IxStorageData slug(type);
        if (IxSlugUtils::GetSlugUnchecked(object, slug) && !slug.IsDefault())
            return 1;
    }
    // Where the host keeps a document's own records the common user interface knows.
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    dokKeyObj document;
    if (routines.readDocKeyFromDokSlug && routines.readDocKeyFromDokSlug(object, document))
        return 1;
    vgbKeyObj templateKey;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    return routines.getDocVgbKey && routines.getDocVgbKey(factory, object, templateKey) ? 1 : 0;
}

int32_t AppLayoutEventReceiver::IsPlainDocument(const IxUIDRef &doc) {
    return HasSystemSlug(doc) ? 0 : 1;
}

// Busy work refuses without a word. Otherwise the first open document with a system slug brings up
// the alert and ends the search, so the user sees one alert however many such documents are open.
int32_t AppLayoutEventReceiver::MayQuit() {
    if (m_application && m_application->IsBusy())
        return 0;
    IxUIDRefList documents;
    IxDocUtils::GetOpenDocuments(documents);
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        if (!HasSystemSlug(*documents.GetAt(i)))
            continue;
        ZTWString text;
        GetTextById(text, AppTextCloseDocumentsBeforeQuit);
        ZTDiscard(IxModalAlert(text, IxAlertOk, kWarningIcon, IxAlertOk), "OK is the only answer");
        return 0;
    }
    return 1;
}

int32_t AppLayoutEventReceiver::CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                              int32_t position, const ZTWString &text, int32_t kind1, int32_t kind2,
                                              const ZTKeyArr &markKinds) {
    // These kinds are refused before the document is looked at, so the refusal holds for plain
    // documents too.
    for (const int32_t kind : {kind1, kind2})
        if (kind == 1 || kind == 3 || kind == 4)
            return 0;
    dokKeyObj document;
    if (IsDatabaseDocument(doc, document)) {
        // The first frame stands for the whole text. With no frame a null reference goes on, and
        // ComponentAtText then has nothing but the mark in the story to go by.
        const IxUIDRef frame = frames.GetCount() > 0 ? *frames.GetAt(0) : IxUIDRef();
        if (!MayChangeTextContent(document, frame, story, position))
            return 0;
    }
    // This rule holds for plain documents as well. Text may go inside a placeholder when markKinds
    // lists the placeholder kind itself, or when the text is nothing but breaks.
    if (markKinds.Find(IxMarkType::PlhMark) < 0 && InsidePlaceholder(story, position) && !OnlyBreakChars(story, text))
        return 0;
    return 1;
}

int32_t AppLayoutEventReceiver::MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                              int32_t start, int32_t length) {
    dokKeyObj document;
    if (IsDatabaseDocument(doc, document)) {
        const IxUIDRef frame = frames.GetCount() > 0 ? *frames.GetAt(0) : IxUIDRef();
        if (!MayChangeTextContent(document, frame, story, start))
            return 0;
    }
    // The stop is exclusive, so the two edges examined are the first and the last deleted
    // character: start 10 and length 5 give 10 and 14. With length 0 the start serves as both.
    const int32_t stop = start + length;
    // A placeholder cut by the range keeps its text unless only breaks go.
    for (const int32_t edge : {start, stop > start ? stop - 1 : start}) {
        int32_t from = 0, to = 0;
        IxStorageData mark;
        // When 10 to 15 is deleted, a placeholder over 11 to 14 goes as a whole and is passed
        // over, but one over 8 to 12 would lose its tail and leads on to the check of the text.
        if (!LayoutMarkAt(story, edge, IxMarkType::PlhMark, from, to, mark) || (from >= start && to <= stop))
            continue;
        ZTWString text;
        ZTDiscard(IxTextUtils::GetStoryText(story, start, length, text), "what was read is measured below");
        // Text that cannot be read whole is not known to be breaks only.
        if (text.GetLength() < length || !OnlyBreakChars(story, text))
            return 0;
        // The text of the whole range has been tested, so the other edge could not change the
        // result.
        break;
    }
    // Every whole component text in the range is confirmed.
    int32_t position = start;
    int32_t from = 0, to = 0;
    IxStorageData mark(IxMarkType::KomMark);
    // The search goes on from the end of the last mark, and the test that the end lies beyond the
    // position stops the loop if a search makes no headway. A mark that is merely cut by the range
    // brings no question; one Cancel refuses the whole deletion.
    while (IxMarkTextUtils::GetNextMark(story, position, from, to, mark) && from < stop && to > position) {
        if (from >= start && to <= stop) {
            ZTWString question;
            GetTextById(question, AppTextAskRemoveComponentText);
            if (IxModalAlert(question, IxAlertOk | IxAlertCancel, kWarningIcon, IxAlertOk) != IxAlertOk)
                return 0;
        }
        position = to;
    }
    return 1;
}

int32_t AppLayoutEventReceiver::CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &first, const IxUIDRef &story,
                                                 int32_t position, int32_t) {
    dokKeyObj document;
    const int32_t database = IsDatabaseDocument(doc, document);
    // Templates skip the check of rights further down but still keep to the rules on placeholders
    // and component text.
    if (!database && !IsTemplateDocument(doc))
        return 1;
    if (InsidePlaceholder(story, position))
        return 0;
    if (database && !MayChangeTextContent(document, first, story, position))
        return 0;
    // A story that starts with component text is edited only while all of it is component text.
    int32_t from = 0, to = 0;
    KomMark mark;
    if (!IxMarkTextUtils::GetMarkAt(story, 0, from, to, mark) || from != 0)
        return 1;
    IxUIDRef frameStory;
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(first, frameStory, start, end, length),
              "a frame without text is judged by the story asked about");
    // The story of the frame is preferred, and the story passed in serves when the frame has none
    // or an empty one.
    const IxUIDRef &text = frameStory.IsNull() || length <= 0 ? story : frameStory;
    return CheckTextOutsideMarks(text) ? 0 : 1;
}

void AppLayoutEventReceiver::OnPutText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &story, int32_t start,
                                       int32_t length) {
    if (length <= 0)
        return;
    // The text is already in the story here, so the new characters run from start up to, but not
    // including, this position.
    const int32_t stop = start + length;
    static constexpr std::array<int32_t, 5> kKinds = {IxMarkType::PlhMark, IxMarkType::StrikeMark,
                                                      IxMarkType::InternetMark, IxMarkType::TableMark,
                                                      IxMarkType::KomMark};
    for (const int32_t kind : kKinds) {
        int32_t from = 0, to = 0;
        IxStorageData mark;
        // The mark grew over the new text at its end: it goes back to its old range.
        if (start > 0 && LayoutMarkAt(story, start - 1, kind, from, to, mark) && from < start && to == stop) {
            // With a mark over 5 to 10 and three characters put in at 10, the mark now reads 5 to
            // 13. It is cleared over that full range and then set over 5 to 10; setting the
            // shorter mark alone would not take it off the new text. The record in mark survives
            // the clearing because ClearLayoutMark writes a separate empty one. A failure ends the
            // work for the remaining kinds too.
            if (ClearLayoutMark(story, kind, from, to - from) ||
                IxMarkTextUtils::CreateMark(story, from, start - from, mark))
                return;
        }
        if (kind == IxMarkType::TableMark || kind == IxMarkType::KomMark) {
            // Marks that came with the new text are not the document's.
            int32_t position = start;
            IxStorageData next(kind);
            while (IxMarkTextUtils::GetNextMark(story, position, from, to, next) && from < stop && to > position) {
                // A mark has to lie wholly within the new text to be cleared. One that began
                // before the start belongs to the document and stays.
                if (from >= start && to <= stop && ClearLayoutMark(story, kind, from, to - from))
                    return;
                position = to;
            }
        }
        if (kind == IxMarkType::KomMark && start == 0 && LayoutMarkAt(story, stop, kind, from, to, mark) &&
            from == stop) {
            // Four characters put in front of a component mark over 0 to 10 push it to 4 to 14,
            // and it is set again over 0 to 14. Without this the story would no longer begin with
            // component text, and CanEditTextRange would stop applying its component rule to it.
            if (ClearLayoutMark(story, kind, from, to - from) || IxMarkTextUtils::CreateMark(story, 0, to, mark))
                return;
        }
    }
}

DataModelFactory *AppLayoutEventReceiver::Factory() const {
    return m_application ? m_application->GetDataModelFactory() : nullptr;
}

// Gives null when the routine is not set or finds no context. This is a separate test from
// IsDatabaseDocument, which reads a key from the slug, so the two need not agree on a document.
Document *AppLayoutEventReceiver::KnownDocument(const IxUIDRef &doc) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    return routines.getDocDbContext ? routines.getDocDbContext(Factory(), doc) : nullptr;
}

// The key is to be used only after an answer of 1. An unset routine gives 0, and the callers then
// treat the document as free of database rules.
int32_t AppLayoutEventReceiver::IsDatabaseDocument(const IxUIDRef &doc, dokKeyObj &key) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    return routines.readDocKeyFromDokSlug && routines.readDocKeyFromDokSlug(doc, key) ? 1 : 0;
}

int32_t AppLayoutEventReceiver::IsTemplateDocument(const IxUIDRef &doc) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    vgbKeyObj key;
    return routines.getDocVgbKey && routines.getDocVgbKey(Factory(), doc, key) ? 1 : 0;
}

int32_t AppLayoutEventReceiver::MayChangeTextContent(const dokKeyObj &document, const IxUIDRef &frame,
                                                     const IxUIDRef &story, int32_t position) {
    int32_t wholeCatalogue = 0;
    if (!ComponentRightsMgr(Factory()).MayModifyTextContent(document, &wholeCatalogue))
        return 0;
    // A right held for the own variant only does not reach a component of the whole catalogue.
    komKeyObj component;
    // With the narrower right, a component whose komkavkeyi is 0 is refused and one with
    // komkavkeyi 12 is allowed. Text that belongs to no component is allowed once the basic right
    // is there.
    return wholeCatalogue == 0 && ComponentAtText(frame, story, position, component) && component.komkavkeyi == 0 ? 0
                                                                                                                  : 1;
}

int32_t AppLayoutEventReceiver::MayChangeLayout(const dokKeyObj &document) {
    ComponentRightsMgr rights(Factory());
    // Both halves are needed: a user may hold the layout right and still be restricted to content,
    // and that restriction wins.
    return rights.MayModifyCompLayout(document, nullptr) && !rights.MayUserModifyCompContentOnly(document, nullptr) ? 1
                                                                                                                    : 0;
}

int32_t AppLayoutEventReceiver::PageAddAllowed(int32_t last, DocumentPageLimit *pageLimits, const dokKeyObj &document,
                                               int32_t &error) {
    error = 0;
    if (!pageLimits)
        return 1;
    // The value -1 stands for no limit, and starting with it means that a successful call that
    // leaves the limit untouched allows the page.
    int32_t limit = -1;
    if (const int32_t code = pageLimits->GetPageLimit(document, limit)) {
        error = code;
        return 0;
    }
    // The last page must still be below the limit: with a limit of 8, a last page of 7 leaves room
    // for one more and a last page of 8 does not.
    return limit == -1 || last < limit ? 1 : 0;
}

int32_t AppLayoutEventReceiver::CanRunDocumentCommand(const IxUIDRef &doc) {
    Document *document = KnownDocument(doc);
    if (!document)
        return 1;
    // The right to create is asked for the document's variant before the page limit is read, so a
    // user without it gets a refusal and no error report from the limit.
    if (!DocumentRightsMgr(Factory()).MayCreateDocument(document->GetVariantKavKey()))
        return 0;
    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    int32_t error = 0;
    const int32_t allowed = PageAddAllowed(last, m_pageLimits, document->GetDokKey(), error);
    if (error)
        ReportErrorOrLog(error, 0);
    return allowed;
}

int32_t AppLayoutEventReceiver::CanModifyDocument(const IxUIDRef &doc) {
    // Rights play no part here: a document with a known context is refused whoever asks.
    return KnownDocument(doc) ? 0 : 1;
}

int32_t AppLayoutEventReceiver::CanModifyItems(const IxUIDRef &doc) {
    dokKeyObj document;
    return IsDatabaseDocument(doc, document) ? MayChangeLayout(document) : 1;
}

int32_t AppLayoutEventReceiver::CanCreateItems(const IxUIDRef &doc) {
    return CanModifyItems(doc);
}

// The last resort of CanSelectFrames when the rights say no. Every single item must carry a
// component whose limit definition lets texters lay out; a missing module, type, slug or
// definition gives 0.
int32_t AppLayoutEventReceiver::TextLimitsLetLayout(const IxUIDRef &doc, const IxUIDRefList &items) {
    ModLimitPtr limits;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    kvtKeyObj type;
    if (!limits || !routines.getDocKvtKey || !routines.getDocKvtKey(Factory(), doc, type))
        return 0;
    IxUIDRefList single;
    SingleItems(items, single);
    // Without this an empty selection would pass the loop below unchecked and be allowed.
    if (single.GetCount() == 0)
        return 0;
    for (int32_t i = 0; i < single.GetCount(); ++i) {
        KomSlug slug;
        if (!ReadComponentSlug(*single.GetAt(i), slug) || slug.kypkey == 0)
            return 0;
        LimitTextDefinition definition;
        if (limits->ReadLimitDefinition(kypKeyObj(slug.kypkey, type.kvtkeyi), type.kvtkeyi, 0, definition, 0) != 0 ||
            definition.IsEmpty() || !definition.textersMayLayout)
            return 0;
    }
    return 1;
}

int32_t AppLayoutEventReceiver::CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRefList &) {
    dokKeyObj document;
    if (!IsDatabaseDocument(doc, document))
        return 1;
    ComponentRightsMgr rights(Factory());
    // Each right is fetched in two forms at once, the plain answer and the one for the whole
    // catalogue, because it is not yet known which of them the selection calls for.
    int32_t layoutWhole = 0, contentOnlyWhole = 0;
    int32_t layout = rights.MayModifyCompLayout(document, &layoutWhole);
    int32_t contentOnly = rights.MayUserModifyCompContentOnly(document, &contentOnlyWhole);
    // A component of the whole catalogue is judged by the rights on the whole catalogue.
    IxUIDRefList single;
    SingleItems(frames, single);
    bool wholeCatalogue = false;
    // One component with komkavkeyi 0 is enough to put the whole selection under the stricter
    // rights, so the search stops there.
    for (int32_t i = 0; i < single.GetCount() && !wholeCatalogue; ++i) {
        komKeyObj component;
        wholeCatalogue =
            PlacedComponentKeys::ReadItemComponent(*single.GetAt(i), component) && component.komkavkeyi == 0;
    }
    if (wholeCatalogue) {
        layout = layoutWhole;
        contentOnly = contentOnlyWhole;
    }
    int32_t answer = 1;
    // Someone with the layout right and no restriction to content keeps the answer 1. Others need
    // the right to modify limits or, failing that, the right to modify text content in the layout.
    if (contentOnly || !layout) {
        DocumentRightsMgr documents(Factory());
        int32_t whole = 0;
        answer = documents.MayModifyLimitsOnly(document, &whole);
        if (wholeCatalogue)
            answer = whole;
        if (!answer) {
            // Cleared so that the value from the first question cannot pass for the answer to the
            // second.
            whole = 0;
            answer = documents.MayModifyTextContentInLayout(document, &whole);
            if (wholeCatalogue)
                answer = whole;
        }
    }
    return answer ? 1 : TextLimitsLetLayout(doc, frames);
}

int32_t AppLayoutEventReceiver::CanChangeItemsOfKind(const IxUIDRef &, const IxUIDRefList &items, int32_t kind) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        KomSlug slug;
        // Items without a component are not restricted. Since one refusal decides for the whole
        // list, a selection of komtype 1 and komtype 3 is refused for kind 1 because of the 3 and
        // for kind 2 because of the 1.
        if (!ReadComponentSlug(*items.GetAt(i), slug))
            continue;
        bool allowed = false;
        switch (slug.komtype) {
        case 2:
        case 5:
            allowed = kind == 1 || kind == 2;
            break;
        case 3:
            allowed = kind == 2;
            break;
        case 1:
        case 4:
            allowed = kind == 1;
            break;
        default:
            break;
        }
        if (!allowed)
            return 0;
    }
    return 1;
}

int32_t AppLayoutEventReceiver::MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &items) {
    if (!KnownDocument(doc))
        return 1;
    ZTObjArr components;
    bool logo = false;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        komKeyObj component;
        // Holds keeps the list free of repeats, so two frames of the same component count as one.
        // A component that cannot be added refuses the join, since the count below would be too
        // low.
        if (PlacedComponentKeys::ReadItemComponent(item, component) &&
            !PlacedComponentKeys::Holds(components, component) && components.Add(component) != 0)
            return 0;
        IxStorageData logoSlug(IxStorageType::LvaSlug);
        logo = logo || IxSlugUtils::GetSlugUnchecked(item, logoSlug) != 0;
    }
    // One component may join with items that have none, but not with an item carrying the LvaSlug.
    // Such items without a component among them may be joined.
    return components.GetCount() > 1 || (components.GetCount() == 1 && logo) ? 0 : 1;
}

int32_t AppLayoutEventReceiver::MayApplyAttributes(const IxUIDRef &doc, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                                   int32_t) {
    dokKeyObj document;
    if (!IsDatabaseDocument(doc, document))
        return 1;
    // The second argument is null because the extent of the right is not looked at here, unlike in
    // MayChangeTextContent.
    return ComponentRightsMgr(Factory()).MayModifyTextContent(document, nullptr) ? 1 : 0;
}

int32_t AppLayoutEventReceiver::CanSelectContent(const IxUIDRef &doc, const IxUIDRef &) {
    // The empty arguments do no harm because MayApplyAttributes reads nothing but the document.
    // Should it begin to look at frames or positions, this call needs real ones.
    return MayApplyAttributes(doc, IxUIDRefList(), IxUIDRef(), 0, 0);
}

int32_t AppLayoutEventReceiver::CanChangeItem(const IxUIDRef &doc, const IxUIDRef &frame) {
    // The test covers templates too, so an item with a component is locked in them just as in
    // database documents.
    if (IsPlainDocument(doc))
        return 1;
    komKeyObj component;
    return PlacedComponentKeys::ReadItemComponent(frame, component) ? 0 : 1;
}

int32_t AppLayoutEventReceiver::MayChangeImage(const IxUIDRef &doc, const IxUIDRef &item) {
    dokKeyObj document;
    if (!IsDatabaseDocument(doc, document))
        return 1;
    int32_t wholeCatalogue = 0;
    if (!ComponentRightsMgr(Factory()).MayModifyImageContent(document, &wholeCatalogue))
        return 0;
    KomSlug slug;
    // The narrower right fails for a component whose prokey is 0. An item without a component slug
    // passes.
    return wholeCatalogue == 0 && ReadComponentSlug(item, slug) && slug.prokey == 0 ? 0 : 1;
}

int32_t AppLayoutEventReceiver::CanSelectObject(const IxUIDRef &doc, const IxUIDRef &item) {
    return MayChangeImage(doc, item);
}

int32_t AppLayoutEventReceiver::CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) {
    // A null item skips the image rights, and the document alone decides.
    if (!item.IsNull() && !MayChangeImage(doc, item))
        return 0;
    return IsTemplateDocument(doc) ? 0 : 1;
}

int32_t AppLayoutEventReceiver::CanChangeTextAt(const IxUIDRef &item, const IxUIDRef &, int32_t, int32_t, int32_t,
                                                int32_t) {
    komKeyObj component;
    // No document is passed in, so the item's component settles the matter whatever kind of
    // document it stands in.
    return PlacedComponentKeys::ReadItemComponent(item, component) ? 0 : 1;
}

void AppLayoutEventReceiver::Reserved27(const IxUIDRef &doc, int32_t value) {
    Document *document = KnownDocument(doc);
    ModFieldPtr fields;
    if (!document || !fields)
        return;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    // The template stays null when the routine that loads it is not set, and the fields are
    // updated with that null.
    DocTemplate *docTemplate = routines.loadVgbOfObject ? routines.loadVgbOfObject(Factory(), doc) : nullptr;
    if (const int32_t code = fields->UpdateAllFields(doc, *document, docTemplate, value, value))
        ReportErrorOrLog(code, 0);
}

void AppLayoutEventReceiver::OnPagesChanged(const IxUIDRef &doc, int32_t, int32_t) {
    ModDokuPtr documents;
    if (!documents)
        return;
    // The page numbers of the event are not used; the module receives the document alone.
    if (const int32_t code = documents->CheckAddedPagesOverlap(doc))
        ReportErrorOrLog(code, 0);
}

void AppLayoutEventReceiver::OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items) {
    Document *document = KnownDocument(doc);
    if (!document)
        return;
    ZTObjArr keys;
    int32_t code = PlacedComponentKeys::CollectOfItems(items, keys);
    int32_t recorded = 0;
    for (int32_t i = 0; i < keys.GetCount() && code == 0; ++i) {
        const auto &component = static_cast<const komKeyObj &>(*keys.GetAt(i));
        // Components that already have a record are left as they are, so placing a second frame of
        // one neither writes again nor causes a message.
        if (document->FindInVariantFiles(component, nullptr))
            continue;
        code = document->SetComponentPlaced(component, document->GetKavKey(), 1, 0, 0, 0);
        if (code == 0)
            ++recorded;
    }
    if (code)
        ReportErrorOrLog(code, 0);
    // Kept apart from the error report: if the third of three new components fails, the first two
    // are recorded and the modules still have to hear of them.
    if (recorded)
        PostPlacedComponentsChanged();
}

void AppLayoutEventReceiver::OnDeleteFromDoc(const IxUIDRef &doc, const IxUIDRefList &items) {
    // Pictures come before the test for a known document, so the picture module hears of removed
    // images in other documents as well. A failed notice is reported and the loop goes on.
    ModPictPtr pictures;
    for (int32_t i = 0; pictures && i < items.GetCount(); ++i) {
        ImageKeySlug image;
        if (IxSlugUtils::GetSlugUnchecked(*items.GetAt(i), image) && !image.IsDefault())
            if (const int32_t code = pictures->NotifyImageRemoved(doc, image.bldkey))
                ReportErrorOrLog(code, 0);
    }
    Document *document = KnownDocument(doc);
    if (!document)
        return;
    // What the deleted items showed, and what the rest of the document still shows.
    ZTObjArr leaving, staying;
    int32_t code = PlacedComponentKeys::CollectOfItems(items, leaving);
    if (code == 0)
        code = PlacedComponentKeys::CollectOfDocument(doc, staying, &items);
    int32_t unrecorded = 0;
    for (int32_t i = 0; i < leaving.GetCount() && code == 0; ++i) {
        const auto &component = static_cast<const komKeyObj &>(*leaving.GetAt(i));
        // A component shown in two frames keeps its record when one of them is deleted, because
        // the other still shows it. One without a record has nothing to take back.
        if (PlacedComponentKeys::Holds(staying, component) || !document->FindInVariantFiles(component, nullptr))
            continue;
        code = document->SetComponentPlaced(component, document->GetKavKey(), 0, 0, 0, 0);
        if (code == 0)
            ++unrecorded;
    }
    if (code)
        ReportErrorOrLog(code, 0);
    if (unrecorded)
        PostPlacedComponentsChanged();
}

void AppLayoutEventReceiver::OnDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &, int32_t,
                                          int32_t) {
    Document *document = KnownDocument(doc);
    ModCompPtr components;
    if (!document || !components)
        return;
    ClientComponentMgr manager(document->GetFactory());
    // The components that may have left with the text, and those the text still shows.
    ZTObjArr candidates, shown;
    int32_t code = 0;
    // When the variant matches the template, the candidates are the components assigned to those
    // of the affected frames, compared with the marks in these frames. Otherwise they come from
    // the document's recorded components, and the marks of the whole document have to be read.
    if (document->VariantMatchesTemplate()) {
        ZTObjArr own;
        code = PlacedComponentKeys::CollectSlugsOfItems(frames, own);
        if (code == 0)
            code = PlacedComponentKeys::CollectMarksOfItems(frames, shown);
        for (int32_t i = 0; i < own.GetCount() && code == 0; ++i) {
            const auto &component = static_cast<const komKeyObj &>(*own.GetAt(i));
            ComponentAssignmentSelector selector(document->GetFactory(), component.komkeyi,
                                                 document->GetVariantKavKeyValue(), kComponentTextAssignment, 0);
            ZTObjArr assigned;
            code = manager.SelectAssignedComponents(selector, assigned);
            // The list of assigned components ends with this round of the loop, so the candidates
            // need copies of their own.
            if (code == 0)
                code = candidates.AddCopies(assigned);
        }
    } else {
        ZTObjArr recorded;
        code = manager.SelectDocumentComponents(document->GetDvfKey(), recorded);
        for (int32_t i = 0; i < recorded.GetCount() && code == 0; ++i) {
            const auto &component = static_cast<const komKeyObj &>(*recorded.GetAt(i));
            // A recorded component may not be found; it is then passed over without an error.
            const LComponent *found = manager.FindComponent(component, 0);
            if (found && found->IsKindOneUnlinked())
                code = candidates.Add(component);
        }
        IxUIDRefList items;
        ZTDiscard(IxLayObjUtils::GetDocumentItems(doc, items, 1), "it only says whether the document has items");
        if (code == 0)
            code = PlacedComponentKeys::CollectMarksOfItems(items, shown);
    }
    ZTObjArr reported;
    for (int32_t i = 0; i < candidates.GetCount() && code == 0; ++i) {
        const auto &component = static_cast<const komKeyObj &>(*candidates.GetAt(i));
        // The list of reported components also filters repeats, since two frames can bring in the
        // same candidate and the module should be told once.
        if (PlacedComponentKeys::Holds(shown, component) || PlacedComponentKeys::Holds(reported, component))
            continue;
        code = components->ComponentLeftDocument(doc, component);
        if (code == 0)
            code = reported.Add(component);
    }
    if (code)
        ReportErrorOrLog(code, 0);
    // Components reported before an error still count, so the message goes out even when the loop
    // ended early.
    if (reported.GetCount() > 0)
        PostPlacedComponentsChanged();
}

void AppLayoutEventReceiver::OnItemsJoined(const IxUIDRef &doc, const IxUIDRefList &items) {
    if (!KnownDocument(doc))
        return;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        KomSlug slug;
        if (!ReadComponentSlug(*items.GetAt(i), slug))
            continue;
        // The first component found is written to all the items. That one can stand for the rest
        // because MayJoinItems refuses items of different components.
        if (const int32_t code = IxSlugUtils::SetSlugOnList(items, slug))
            ReportErrorOrLog(code, 0);
        return;
    }
}

int32_t AppLayoutEventReceiver::CheckTextOutsideMarks(const IxUIDRef &story) {
    // Walks from mark to mark and looks for a gap. In a story of 20 characters, marks over 0 to 8
    // and 8 to 20 give 0, while 0 to 8 and 10 to 20 give 1 at the gap. An empty story gives 0.
    const int32_t length = IxTextUtils::GetStoryLength(IxUIDRef(), story);
    int32_t position = 0, from = 0, to = 0;
    KomMark mark;
    while (position < length && IxMarkTextUtils::GetNextMark(story, position, from, to, mark) && to > position) {
        if (from > position)
            return 1;
        position = to;
    }
    // Text left after the last mark counts as outside, and so does the rest of the story when a
    // search makes no headway.
    return position < length ? 1 : 0;
}
