// The proxy of the language manager (4856); detached, a translation is empty.
#pragma once

#include "managers/impl/ILanguageMgr.h"
#include "managers/objects/ProxyFrame.h"

// Forwards translation requests to the attached language manager. Both methods hand back text in
// two ways, through the text reference and as the return value, and without an implementation both
// are empty.
class LanguageMgr : public ProxyBase<ILanguageMgr, LanguageMgr> {
public:
    using ProxyBase::ProxyBase;

    ZTWString GetRecordTranslationAlt(ZTWString &text, const ZTDataSet2 &record, int32_t column, int32_t language,
                                      int32_t useAlternative) override {
        if (Impl())
            return Impl()->GetRecordTranslationAlt(text, record, column, language, useAlternative);
        // Cleared so that earlier content of the caller's string cannot pass for a translation.
        text = ZTWString();
        return ZTWString();
    }
    ZTWString GetTranslation(ZTWString &text, int32_t objectKey, const ZTWString &fieldName, int32_t language,
                             const ZTWString &defaultText, int32_t useAlternative) override {
        if (Impl())
            return Impl()->GetTranslation(text, objectKey, fieldName, language, defaultText, useAlternative);
        // The default text is not used here: a detached proxy gives an empty string even when one
        // was passed.
        text = ZTWString();
        return ZTWString();
    }
};
