// The language manager's interface: translated texts of the columns of rows. Only the
// operations that callers use so far are declared; the manager adds the others in its order.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDataSet2;

class ILanguageMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4856;

    // The text of one column of a row in a language, the translation chosen by the row's class.
    virtual ZTWString GetRecordTranslationAlt(ZTWString &text, const ZTDataSet2 &record, int32_t column,
                                              int32_t language, int32_t useAlternative) = 0;
    // The text stored for a field (a column name) of an object in a language, else the default
    // text; a manager that keeps no translations gives the default.
    virtual ZTWString GetTranslation(ZTWString &text, int32_t objectKey, const ZTWString &fieldName, int32_t language,
                                     const ZTWString &defaultText, int32_t useAlternative) {
        (void)objectKey, (void)fieldName, (void)language, (void)useAlternative;
        text = defaultText;
        return text;
    }
};
