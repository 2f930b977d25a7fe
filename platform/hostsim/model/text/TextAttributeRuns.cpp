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
    bool present = false;
    for (int32_t n = 0; !present && n < list.CountBosses(); ++n)
        present = list.GetClassN(n) == cls;
    if (!present)
        return std::u16string();
    std::string text = "=";
    if (InterfacePtr<IHost1B06> real(static_cast<IHost1B06 *>(list.QueryByClassID(cls, IHost1B06::kDefaultIID))); real)
        text += std::to_string(real->GetRealValue());
    else if (InterfacePtr<IHost1B09> number(static_cast<IHost1B09 *>(list.QueryByClassID(cls, IHost1B09::kDefaultIID)));
             number)
        text += std::to_string(number->GetLongValue());
    else if (InterfacePtr<IHost1B01> uid(static_cast<IHost1B01 *>(list.QueryByClassID(cls, IHost1B01::kDefaultIID)));
             uid)
        text += std::to_string(uid->GetUIDValue());
    return std::u16string(text.begin(), text.end());
}

std::u16string InStyles(IDataBase *db, UID style, ClassID cls, bool paragraph) {
    std::set<UID> seen;
    while (style != kInvalidUID && seen.insert(style).second) {
        InterfacePtr<IHost218> info(static_cast<IHost218 *>(db->Instantiate(style, IHost218::kDefaultIID)));
        if (!info)
            break;
        if (paragraph && info->GetLinkedStyleUID() != kInvalidUID) {
            InterfacePtr<IHost21B> part(
                static_cast<IHost21B *>(db->Instantiate(info->GetLinkedStyleUID(), IHost21B::kDefaultIID)));
            if (part) {
                std::u16string value = ValueIn(part->GetAttributeList(), cls);
                if (!value.empty())
                    return value;
            }
        }
        InterfacePtr<IHost21B> own(static_cast<IHost21B *>(db->Instantiate(style, IHost21B::kDefaultIID)));
        if (own) {
            std::u16string value = ValueIn(own->GetAttributeList(), cls);
            if (!value.empty())
                return value;
        }
        style = info->GetBasedOnUID();
    }
    return std::u16string();
}

std::u16string ValueAt(IDataBase *db, IHost20A *characters, IHost20A *paragraphs, int32_t p, ClassID cls) {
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
    for (const InDesign::TextRange *range = rangesBegin; range && range != rangesEnd; ++range) {
        IHost202 *model = range->GetTextModel();
        IDataBase *db = model ? ::GetDataBase(model) : nullptr;
        if (!db || range->Length() <= 0)
            continue;
        InterfacePtr<IHost20A> characters(
            static_cast<IHost20A *>(model->QueryStrand(kCharacterStrand, IHost20A::kDefaultIID)));
        InterfacePtr<IHost20A> paragraphs(
            static_cast<IHost20A *>(model->QueryStrand(kParagraphStrand, IHost20A::kDefaultIID)));
        if (!characters)
            continue;
        const int32_t start = range->Start(), end = range->Start() + range->Length();
        std::u16string previous;
        int32_t runStart = start;
        for (int32_t p = start; p < end; ++p) {
            std::u16string signature;
            for (const ClassID *cls = classesBegin; cls && cls != classesEnd; ++cls) {
                signature += ValueAt(db, characters.get(), paragraphs.get(), p, *cls);
                signature += u'|';
            }
            if (p > start && signature != previous) {
                fRuns.emplace_back(runStart, p);
                runStart = p;
            }
            previous = std::move(signature);
        }
        fRuns.emplace_back(runStart, end);
    }
}
