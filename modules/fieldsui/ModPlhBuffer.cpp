/*
 * Copies a selected run of text with its placeholders into a private story and later inserts it
 * again with the placeholders pointed at the current article or group member. Reading strips the
 * other kinds of marks and remembers which article or member the run belonged to. The insertion
 * check compares that with the current context and notes the new target in members that
 * InsertTablePart then uses, so CanInsertTablePart has to run before it. Both keys at -1 mean an
 * empty buffer, whatever the story still holds.
 */
#include "modules/fieldsui/ModPlhBuffer.h"

#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/text/InStoryMarkUtils.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/TableErrors.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/fields/CmdPutStoryIntoDoc.h"
#include "app/contracts/IModField.h"

#include <new>

namespace mod_plh_buffer {

// Bit 2 of the active tool's kinds: the text tool.
constexpr int16_t kBufferTextTool = 2;
// The no-context flag of the mark utilities: only placeholders that carry their keys count.
constexpr int32_t kArticleMode = 1;

// Every mark of the record's kind cleared, from the start on until none is left.
template <class Mark> int32_t ClearMarksOfKind(IxStory &story) {
    for (;;) {
        Mark found;
        int32_t start = 0, length = 0;
        // The search starts at 0 in each round, because the mark cleared in the round before is
        // expected to be gone.
        if (!story.FindNextMark(0, start, length, found))
            return 0;
        Mark none;
        if (const int32_t rc = story.SetMark(start, length, none))
            return rc;
        // A mark the setter cannot clear would keep the loop going.
        Mark again;
        int32_t againStart = 0, againLength = 0;
        // The first remaining mark having the same start and length as the one just cleared means
        // no progress was made, so the loop ends with an error instead of running forever.
        if (story.FindNextMark(0, againStart, againLength, again) && againStart == start &&
            againLength == length)
            return ZTErr::ALLOCERR;
    }
}

} // namespace mod_plh_buffer

using namespace mod_plh_buffer;

ModPlhBuffer::ModPlhBuffer(IModField *fields, IModContext *context)
    : ModVeskLayoutBase(kModuleId), m_fields(fields), m_context(context) {}

ModPlhBuffer::~ModPlhBuffer() = default;

IModField *ModPlhBuffer::Fields() const {
    if (m_fields)
        return m_fields;
    ModFieldPtr fields;
    return fields.Get();
}

IModContext *ModPlhBuffer::Context() const {
    if (m_context)
        return m_context;
    ModContextPtr context;
    return context.Get();
}

void ModPlhBuffer::Clear() {
    m_bufferedArticle = -1;
    m_bufferedPart = -1;
    if (m_story)
        ZTDiscard(m_story->Clear(), "an emptied story cannot fail to clear");
}

bool ModPlhBuffer::IsCleanEdge(const IxUIDRef &story, int32_t position, int32_t selectionEnd) {
    PlhMark mark;
    int32_t start = 0, end = 0;
    if (!IxMarkTextUtils::GetMarkAt(story, position, start, end, mark))
        return true;
    // For a selection from 10 to 20 and position 10, a mark from 10 to 15 or from 5 to 20 is
    // clean, while one from 5 to 12 is not, since the selection would take only its tail.
    return start == position || end == selectionEnd;
}

bool ModPlhBuffer::GetSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end) const {
    IModField *fields = Fields();
    // A front database document is required, so neither reading nor the insertion check succeeds
    // in a template document.
    if (!fields || !GetFrontDocDbContext(fields->GetSessionFactory()))
        return false;
    if (!IxLayoutUtils::IsToolActive(kBufferTextTool))
        return false;
    int32_t length = 0;
    return IxTextUtils::GetTextSelection(frame, story, start, end, length) != 0 && !story.IsNull();
}

bool ModPlhBuffer::CanReadTablePart() {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    if (!GetSelection(frame, story, start, end) || start >= end)
        return false;
    // Looks at the edges only. Whether the run holds usable article or member keys is found out in
    // ReadInto, so an enabled command can still end in NO_ARTICLES.
    return IsCleanEdge(story, start, end) && IsCleanEdge(story, end, end);
}

int32_t ModPlhBuffer::ReadInto(const IxUIDRef &story, int32_t start, int32_t end) {
    // The keys are dropped first and set again only at the very end, so that any failure in
    // between leaves IsFilled false.
    m_bufferedArticle = -1;
    m_bufferedPart = -1;
    if (!m_story) {
        m_story.reset(new (std::nothrow) IxStory);
        if (!m_story)
            return ZTErr::ALLOCERR;
    } else if (const int32_t rc = m_story->Clear()) {
        return rc;
    }
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, *m_story, start, end - start))
        return rc;
    int32_t article = InStoryMarkUtils::kNoKey, part = InStoryMarkUtils::kNoKey;
    // The keys are read from the private copy; the user's document is not changed by reading a
    // part.
    if (const int32_t rc = InStoryMarkUtils::CollectPlaceholderKeys(*m_story, kArticleMode, &article, &part, nullptr))
        return rc;
    // Text whose placeholders name neither an article nor a member could not be pointed at
    // anything else later, so it is refused.
    if (article == InStoryMarkUtils::kNoKey && part == InStoryMarkUtils::kNoKey)
        return TableErr::NO_ARTICLES;
    if (m_story->GetLength() > 0) {
        // Component, table, correction and internet marks are removed from the copy. Placeholder
        // marks stay, because InsertTablePart retargets them. The chain stops at the first error.
        int32_t rc = ClearMarksOfKind<KomMark>(*m_story);
        if (rc == 0)
            rc = ClearMarksOfKind<TableMark>(*m_story);
        if (rc == 0)
            rc = ClearMarksOfKind<CorrectionMark>(*m_story);
        if (rc == 0)
            rc = ClearMarksOfKind<InternetMark>(*m_story);
        if (rc)
            return rc;
    }
    m_bufferedArticle = article;
    m_bufferedPart = part;
    return 0;
}

int32_t ModPlhBuffer::ReadTablePart() {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    int32_t rc = 0;
    if (!GetSelection(frame, story, start, end) || start >= end)
        rc = TableErr::NO_ARTICLES;
    else
        rc = ReadInto(story, start, end);
    // Also empties the story, so a failed read does not leave half a copy behind.
    if (rc)
        Clear();
    return rc;
}

int32_t ModPlhBuffer::GetCurrentPartIndex() {
    IModContext *context = Context();
    IModField *fields = Fields();
    if (!context || !fields)
        return -1;
    proKeyObj current;
    context->GetSingleProduct(current);
    if (current.prokeyi == 0)
        return -1;
    DataModelFactory *factory = fields->GetSessionFactory();
    if (!GetFrontDocDbContext(factory))
        return -1;
    proKeyObj selected;
    komKeyObj component;
    // Two elements are involved: the one whose component is selected in the text, and the current
    // product of the context. The result is the place of the second within the first, or -1 when
    // the first is no composite group.
    if (!GetFrontSelectionComponent(factory, selected, component) || selected.prokeyi == 0)
        return -1;
    ClientElementMgr elements(factory);
    const Element *group = elements.FindElement(selected, 0);
    if (!group || !group->IsComposite())
        return -1;
    return elements.IndexOfSubElement(selected, 0, current);
}

bool ModPlhBuffer::CanInsertTablePart() {
    if (!IsFilled())
        return false;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    if (!GetSelection(frame, story, start, end))
        return false;
    // Both targets are worked out anew on each check and kept for InsertTablePart, which does not
    // ask the context again.
    m_currentArticle = 0;
    if (IModContext *context = Context()) {
        artKeyObj article;
        context->GetSingleArticle(article);
        m_currentArticle = article.artkeyi;
    }
    m_currentPart = GetCurrentPartIndex();
    bool insertable = false;
    // An article in the buffer takes precedence over a member. Buffered article 12 may go in while
    // article 30 is current but not while 12 is; buffered member 1 may go in while member 3 is
    // current.
    if (m_bufferedArticle < 1)
        insertable = m_bufferedPart >= 0 && m_currentPart >= 0 && m_bufferedPart != m_currentPart;
    else
        insertable = m_currentArticle != 0 && m_currentArticle != m_bufferedArticle;
    if (!insertable || !IsCleanEdge(story, start, end))
        return false;
    // For a bare caret both edges are the same position, so the check above is enough.
    return start == end || IsCleanEdge(story, end, end);
}

int32_t ModPlhBuffer::InsertTablePart(const IxUIDRef &document) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!IxLayoutUtils::IsToolActive(kBufferTextTool) || !m_story ||
        !IxTextUtils::GetTextSelection(frame, story, start, end, length) || story.IsNull())
        return 0;
    // Retargeting works on a copy, so the buffer keeps its own keys and can be inserted again for
    // the next article or member.
    IxStory copy(*m_story);
    // Without a current article kNoKey is passed instead of 0, so 0 is not handed over as if it
    // were an article key.
    const int32_t article = m_currentArticle > 0 ? m_currentArticle : InStoryMarkUtils::kNoKey;
    if (const int32_t rc = InStoryMarkUtils::RetargetPlaceholders(copy, kArticleMode, article, m_currentPart,
                                                                  InStoryMarkUtils::kNoKey))
        return rc;
    IModField *fields = Fields();
    auto *command = new (std::nothrow) CmdPutStoryIntoDoc(ZTWString(u"Insert table part"), fields);
    if (!command)
        return ZTErr::ALLOCERR;
    // Until ProcessCommand is reached the command still belongs to this method, so it is deleted
    // here on failure and not touched after the later call.
    if (const int32_t rc = command->SetTarget(frame, story, start, end, copy)) {
        delete command;
        return rc;
    }
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    command->SetDocumentObject(fields && routines.getDocDbContext
                                   ? routines.getDocDbContext(fields->GetSessionFactory(), document)
                                   : nullptr);
    return IxCmdUtils::ProcessCommand(document, command);
}

ModVeskLayoutBase *MakeModPlhBuffer() {
    return new (std::nothrow) ModPlhBuffer;
}
