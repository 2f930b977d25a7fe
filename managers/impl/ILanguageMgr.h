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
};
