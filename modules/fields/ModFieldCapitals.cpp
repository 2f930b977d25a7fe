// The capital letter of a field put at the start of a sentence.
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxStoryUtils.h"
#include "modules/fields/FieldCapitals.h"
#include "modules/fields/ModField.h"

int32_t ModField::CapitalizeFieldText(const IxUIDRef &document, const IxUIDRef &pageItem, const PlhMark &mark,
                                      IxStory &inserted, const IxUIDRef &story, int32_t position) {
    (void)document;
    if (!m_charUppercase || IsPositionNumberMark(mark))
        return 0;
    IxUIDRef frameStory;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetStoryOfFrame(pageItem, frameStory, start, end, length) != 0 || !frameStory.IsValid())
        return 0;
    ZTWString before;
    if (position > 0) {
        const int32_t from = position >= 2 ? position - 2 : 0;
        IxStory preceding(inserted.GetLibType());
        if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, preceding, from, position - from))
            return rc;
        before = preceding.GetText();
    }
    // The every-word rule lives in the frame's component template, which this module does not
    // reach yet: only the sentence start counts.
    return CapitalizeInserted(mark, position == 0, before, false, inserted);
}

bool ModField::IsPositionNumberMark(const PlhMark &mark) {
    return mark.plhfield == 'A' && (mark.plhtype == '0' || mark.plhtype == '+');
}

int32_t ModField::CapitalizeInserted(const PlhMark &mark, bool storyStart, const ZTWString &before, bool everyWord,
                                     IxStory &inserted) const {
    if (!m_charUppercase || IsPositionNumberMark(mark))
        return 0;
    const bool sentenceStart = FieldCapitals::StartsSentence(storyStart, before);
    for (const int32_t at : FieldCapitals::DuePositions(inserted.GetText(), sentenceStart, everyWord, before)) {
        const char16_t c = inserted.GetChar(at);
        const char16_t upper = FieldCapitals::Upper(c);
        if (upper != c)
            if (const int32_t rc = inserted.SetChar(at, upper))
                return rc;
    }
    return 0;
}
