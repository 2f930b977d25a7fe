// The current language of the context module (storage type 1109, which is also its message): the
// front document's catalogue type, the content language (a row of table lan) and the interface
// language code (2 German, 3 English, 4 French).
#pragma once

#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"

#include <cstdint>

class LanguageContext {
public:
    ktyKeyObj catalogueType;
    lanKeyObj contentLanguage;
    int32_t languageCode = 0;
};
