// A language manager for the tests of translated names: language 2 has a translation of every
// column ("<text> (de)") and of every field of an object ("<field>@<object>"); other languages
// have none.
#pragma once

#include "managers/impl/ILanguageMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <string>

namespace translationdouble {

class GermanTranslations : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        return language == 2 ? demosession::W((demosession::S(record.GetWText(column)) + " (de)").c_str())
                             : ZTWString();
    }
    ZTWString GetTranslation(int32_t object, const ZTWString &field, int32_t language, ZTWString fallback,
                             int32_t) override {
        return language == 2 ? demosession::W((demosession::S(field) + "@" + std::to_string(object)).c_str())
                             : fallback;
    }
};

} // namespace translationdouble
