#include "managers/objects/BusinessObject.h"

#include "managers/objects/LanguageMgr.h"

ZTWString TranslatedColumn(ZTUnknown *context, const ZTDataSet2 &row, int32_t column, int32_t language) {
    LanguageMgr languages(context);
    return languages.GetRecordTranslationAlt(row, column, language, 0);
}
