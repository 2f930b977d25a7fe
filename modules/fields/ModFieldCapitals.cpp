// The capital letter of a field put at the start of a sentence.
#include "app/core/PlhContextResolver.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kypData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/FieldCapitals.h"
#include "modules/fields/ModField.h"

namespace mod_field_capitals {

// Component templates whose fields are capitalised word by word.
constexpr int32_t kEveryWordFlag = 0x40;

} // namespace mod_field_capitals

// The template is looked up under the resolver's key and a variant type, first the specific type
// and then type 0. Without a factory, or with a key of 0 or less, nothing is looked up and the
// answer is false.
bool ModField::CapitalizesEveryWord(PlhContextResolver &resolver) const {
    DataModelFactory *factory = Factory();
    const int32_t key = resolver.GetTemplateKey();
    if (!factory || key <= 0)
        return false;
    const Document *documentObject = resolver.GetDocumentObject();
    const DocTemplate *docTemplate = resolver.GetTemplate();
    // A document decides the variant type before the template does; with neither, type 0 is used.
    const int32_t variantType = documentObject ? documentObject->GetKvtKey().kvtkeyi
                                               : (docTemplate ? docTemplate->GetKvtKey().kvtkeyi : 0);
    ClientCompTemplateMgr templates(factory);
    // A template document works on the templates being edited; the stored ones stand behind them.
    const auto find = [&](int32_t type) {
        CompTemplate *found = documentObject ? nullptr : templates.GetCompTemplate(kypKeyObj(key, type), 1, 0);
        return found ? found : templates.GetCompTemplate(kypKeyObj(key, type), 0, 0);
    };
    const CompTemplate *own = find(variantType);
    // Skipped for type 0, since that lookup has just failed.
    if (!own && variantType != 0)
        own = find(0);
    return own && (own->GetData().kypflgi & mod_field_capitals::kEveryWordFlag) != 0;
}

// Changes inserted and leaves the story alone. The characters before position are read from story,
// while the frame's own story serves just to show that the frame has one.
int32_t ModField::CapitalizeFieldText(PlhContextResolver &resolver, const IxUIDRef &pageItem, const PlhMark &mark,
                                      IxStory &inserted, const IxUIDRef &story, int32_t position) {
    if (!m_charUppercase || IsPositionNumberMark(mark))
        return 0;
    IxUIDRef frameStory;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetStoryOfFrame(pageItem, frameStory, start, end, length) != 0 || !frameStory.IsValid())
        return 0;
    ZTWString before;
    if (position > 0) {
        // At most two characters are needed: position 5 reads 2 from offset 3, position 1 reads 1
        // from offset 0.
        const int32_t from = position >= 2 ? position - 2 : 0;
        IxStory preceding(inserted.GetLibType());
        if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, preceding, from, position - from))
            return rc;
        before = preceding.GetText();
    }
    return CapitalizeInserted(mark, position == 0, before, CapitalizesEveryWord(resolver), inserted);
}

bool ModField::IsPositionNumberMark(const PlhMark &mark) {
    return mark.plhfield == 'A' && (mark.plhtype == '0' || mark.plhtype == '+');
}

int32_t ModField::CapitalizeInserted(const PlhMark &mark, bool storyStart, const ZTWString &before, bool everyWord,
                                     IxStory &inserted) const {
    // The test stands here as well, so the rule also holds for a call that does not come through
    // CapitalizeFieldText.
    if (!m_charUppercase || IsPositionNumberMark(mark))
        return 0;
    const bool sentenceStart = FieldCapitals::StartsSentence(storyStart, before);
    // The positions are computed once from the unchanged text. Swapping one character for one
    // keeps the later positions valid; a change of length here would shift them.
    for (const int32_t at : FieldCapitals::DuePositions(inserted.GetText(), sentenceStart, everyWord, before)) {
        const char16_t c = inserted.GetChar(at);
        const char16_t upper = FieldCapitals::Upper(c);
        // A character that Upper returns unchanged is not written.
        if (upper != c)
            if (const int32_t rc = inserted.SetChar(at, upper))
                return rc;
    }
    return 0;
}
