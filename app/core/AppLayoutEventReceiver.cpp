#include "app/core/AppLayoutEventReceiver.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"

#include <array>

namespace app_layout_event_receiver {

constexpr int16_t kWarningIcon = 3;

// The mark of the kind that covers the position: its range and record.
bool LayoutMarkAt(const IxUIDRef &story, int32_t position, int32_t kind, int32_t &start, int32_t &end,
                  IxStorageData &mark) {
    mark = IxStorageData(kind);
    return IxMarkTextUtils::GetMarkAt(story, position, start, end, mark) != 0;
}

// 1 when the position lies strictly inside a placeholder mark.
bool InsidePlaceholder(const IxUIDRef &story, int32_t position) {
    int32_t start = 0, end = 0;
    IxStorageData mark;
    return LayoutMarkAt(story, position, IxMarkType::PlhMark, start, end, mark) && start < position && position < end;
}

bool OnlyBreakChars(const IxUIDRef &story, const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (!IxTextUtils::IsBreakChar(story, text.GetAt(i)))
            return false;
    return true;
}

int32_t ClearLayoutMark(const IxUIDRef &story, int32_t kind, int32_t start, int32_t length) {
    IxStorageData empty(kind);
    return IxMarkTextUtils::CreateMark(story, start, length, empty);
}

} // namespace app_layout_event_receiver

using namespace app_layout_event_receiver;

AppLayoutEventReceiver::AppLayoutEventReceiver(VeskLayoutAppImpl *application) : m_application(application) {}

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

int32_t AppLayoutEventReceiver::CanInsertText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &story,
                                              int32_t position, const ZTWString &text, int32_t kind1, int32_t kind2,
                                              const ZTKeyArr &markKinds) {
    for (const int32_t kind : {kind1, kind2})
        if (kind == 1 || kind == 3 || kind == 4)
            return 0;
    if (markKinds.Find(IxMarkType::PlhMark) < 0 && InsidePlaceholder(story, position) && !OnlyBreakChars(story, text))
        return 0;
    return 1;
}

int32_t AppLayoutEventReceiver::MayDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &story,
                                              int32_t start, int32_t length) {
    const int32_t stop = start + length;
    // A placeholder cut by the range keeps its text unless only breaks go.
    for (const int32_t edge : {start, stop > start ? stop - 1 : start}) {
        int32_t from = 0, to = 0;
        IxStorageData mark;
        if (!LayoutMarkAt(story, edge, IxMarkType::PlhMark, from, to, mark) || (from >= start && to <= stop))
            continue;
        ZTWString text;
        ZTDiscard(IxTextUtils::GetStoryText(story, start, length, text), "what was read is measured below");
        // Text that cannot be read whole is not known to be breaks only.
        if (text.GetLength() < length || !OnlyBreakChars(story, text))
            return 0;
        break;
    }
    // Every whole component text in the range is confirmed.
    int32_t position = start;
    int32_t from = 0, to = 0;
    IxStorageData mark(IxMarkType::KomMark);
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

int32_t AppLayoutEventReceiver::CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &, const IxUIDRef &story,
                                                 int32_t position, int32_t) {
    if (IsPlainDocument(doc))
        return 1;
    return InsidePlaceholder(story, position) ? 0 : 1;
}

void AppLayoutEventReceiver::OnPutText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &story, int32_t start,
                                       int32_t length) {
    if (length <= 0)
        return;
    const int32_t stop = start + length;
    static constexpr std::array<int32_t, 5> kKinds = {IxMarkType::PlhMark, IxMarkType::StrikeMark,
                                                      IxMarkType::InternetMark, IxMarkType::TableMark,
                                                      IxMarkType::KomMark};
    for (const int32_t kind : kKinds) {
        int32_t from = 0, to = 0;
        IxStorageData mark;
        // The mark grew over the new text at its end: it goes back to its old range.
        if (start > 0 && LayoutMarkAt(story, start - 1, kind, from, to, mark) && from < start && to == stop) {
            if (ClearLayoutMark(story, kind, from, to - from) ||
                IxMarkTextUtils::CreateMark(story, from, start - from, mark))
                return;
        }
        if (kind == IxMarkType::TableMark || kind == IxMarkType::KomMark) {
            // Marks that came with the new text are not the document's.
            int32_t position = start;
            IxStorageData next(kind);
            while (IxMarkTextUtils::GetNextMark(story, position, from, to, next) && from < stop && to > position) {
                if (from >= start && to <= stop && ClearLayoutMark(story, kind, from, to - from))
                    return;
                position = to;
            }
        }
        if (kind == IxMarkType::KomMark && start == 0 && LayoutMarkAt(story, stop, kind, from, to, mark) &&
            from == stop) {
            if (ClearLayoutMark(story, kind, from, to - from) || IxMarkTextUtils::CreateMark(story, 0, to, mark))
                return;
        }
    }
}
