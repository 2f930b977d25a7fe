/*
 * Splits text ranges into runs over which a chosen set of attributes keeps the same effective
 * values. For each position the constructor builds a signature string from the requested classes
 * and starts a new run where it differs from the one before. A value is resolved from local
 * overrides first, then the character style, then the paragraph style, following based-on links in
 * each. Values are compared as text, so two different attribute objects with equal contents do not
 * split a run.
 */
#include <set>
#include <string>

#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextAttributeRunIterator.h"

namespace hostsim::text_attribute_runs {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;

// The attribute's value as text, so that runs compare values and not objects; "" when the list
// lacks the class.
std::u16string ValueIn(const AttributeBossList &list, ClassID cls) {
    // Presence is established first, because a class can be in the list without offering any of
    // the value interfaces below.
    bool present = false;
    for (int32_t n = 0; !present && n < list.CountBosses(); ++n)
        present = list.GetClassN(n) == cls;
    if (!present)
        return std::u16string();
    // The prefix keeps a present attribute from looking absent: one with no readable value gives
    // "=", while a real value of 12 gives "=12.000000". Callers take an empty result as "look
    // further".
    std::string text = "=";
    if (InterfacePtr<IAttrRealValue> real(
            static_cast<IAttrRealValue *>(list.QueryByClassID(cls, IAttrRealValue::kDefaultIID)));
        real)
        text += std::to_string(real->GetRealValue());
    else if (InterfacePtr<IAttrAlignmentValue> number(
                 static_cast<IAttrAlignmentValue *>(list.QueryByClassID(cls, IAttrAlignmentValue::kDefaultIID)));
             number)
        text += std::to_string(number->GetLongValue());
    else if (InterfacePtr<IAttrResourceUIDValue> uid(
                 static_cast<IAttrResourceUIDValue *>(list.QueryByClassID(cls, IAttrResourceUIDValue::kDefaultIID)));
             uid)
        text += std::to_string(uid->GetUIDValue());
    return std::u16string(text.begin(), text.end());
}

// Walks from a style up its based-on chain and returns the first value found, or an empty string
// when no style sets the class.
std::u16string InStyles(IDataBase *db, UID style, ClassID cls, bool paragraph) {
    std::set<UID> seen;
    // The set ends the walk if the chain loops: with A based on B and B on A, the second visit to
    // A fails to insert and stops it.
    while (style != kInvalidUID && seen.insert(style).second) {
        InterfacePtr<ITextStyleDescription> info(
            static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
        if (!info)
            break;
        // For a paragraph style, the attributes of its linked style win over its own at the same
        // level, and both win over those of the style it is based on.
        if (paragraph && info->GetLinkedStyleUID() != kInvalidUID) {
            InterfacePtr<ITextStyleAttributeSet> part(static_cast<ITextStyleAttributeSet *>(
                db->Instantiate(info->GetLinkedStyleUID(), ITextStyleAttributeSet::kDefaultIID)));
            if (part) {
                std::u16string value = ValueIn(part->GetAttributeList(), cls);
                if (!value.empty())
                    return value;
            }
        }
        InterfacePtr<ITextStyleAttributeSet> own(
            static_cast<ITextStyleAttributeSet *>(db->Instantiate(style, ITextStyleAttributeSet::kDefaultIID)));
        if (own) {
            std::u16string value = ValueIn(own->GetAttributeList(), cls);
            if (!value.empty())
                return value;
        }
        style = info->GetBasedOnUID();
    }
    return std::u16string();
}

// The paragraph runs may be null, in which case the search ends with the character style.
std::u16string ValueAt(IDataBase *db, IStoryStyleRuns *characters, IStoryStyleRuns *paragraphs, int32_t p,
                       ClassID cls) {
    // GetOverridesAt and GetStyleAt need somewhere to put a length; it is not used here, since the
    // caller steps position by position.
    int32_t length = 0;
    if (const AttributeBossList *local = characters->GetOverridesAt(p, length)) {
        std::u16string value = ValueIn(*local, cls);
        if (!value.empty())
            return value;
    }
    std::u16string value = InStyles(db, characters->GetStyleAt(p, length), cls, false);
    if (value.empty() && paragraphs)
        value = InStyles(db, paragraphs->GetStyleAt(p, length), cls, true);
    return value;
}

} // namespace hostsim::text_attribute_runs

TextAttributeRunIterator::TextAttributeRunIterator(const InDesign::TextRange *rangesBegin,
                                                   const InDesign::TextRange *rangesEnd, const ClassID *classesBegin,
                                                   const ClassID *classesEnd) {
    using namespace hostsim::text_attribute_runs;
    // Each range is split on its own, so two adjoining ranges with equal values still give two
    // runs. A null start yields no runs at all.
    for (const InDesign::TextRange *range = rangesBegin; range && range != rangesEnd; ++range) {
        IStoryTextStore *model = range->GetTextModel();
        IDataBase *db = model ? ::GetDataBase(model) : nullptr;
        // Ranges without a model, a database or any length add nothing, which keeps empty runs out
        // of fRuns.
        if (!db || range->Length() <= 0)
            continue;
        InterfacePtr<IStoryStyleRuns> characters(
            static_cast<IStoryStyleRuns *>(model->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID)));
        InterfacePtr<IStoryStyleRuns> paragraphs(
            static_cast<IStoryStyleRuns *>(model->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID)));
        // The character strand is required; the paragraph strand is not, as ValueAt copes without
        // it.
        if (!characters)
            continue;
        const int32_t start = range->Start(), end = range->Start() + range->Length();
        std::u16string previous;
        int32_t runStart = start;
        for (int32_t p = start; p < end; ++p) {
            std::u16string signature;
            for (const ClassID *cls = classesBegin; cls && cls != classesEnd; ++cls) {
                signature += ValueAt(db, characters.get(), paragraphs.get(), p, *cls);
                // Closes each class's part, so that a value cannot pass from one class to the
                // next: "=1||" differs from "|=1|". Without any classes the signatures are all
                // empty and the range stays one run.
                signature += u'|';
            }
            // The first position has nothing to compare with. For a range of 10 to 15 whose value
            // changes at 12, this stores (10, 12), and the line after the loop stores (12, 15).
            if (p > start && signature != previous) {
                fRuns.emplace_back(runStart, p);
                runStart = p;
            }
            previous = std::move(signature);
        }
        // The last run has no change after it to close it, so it is added here.
        fRuns.emplace_back(runStart, end);
    }
}
