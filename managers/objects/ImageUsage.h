#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// One place where an image is used, as the image-usage queries read it.
struct ImageUsage {
    int32_t kind = 0; // 0 component, 1 logo variant, 2 component template, 3 document template
    int32_t imageKey = 0;
    ZTWString imageName;
    int32_t catalogKey = 0;
    int16_t catalogSpecial = 0;
    // In "[" "]" for katspes 1, in "(" ")" for 2.
    ZTWString catalogName;
    int32_t catalogVariantKey = 0;
    ZTWString variantName;
    int32_t elementKey = 0;
    // Empty for an element with a master element.
    ZTWString elementName;
    int16_t elementType = 0;
    int16_t elementDeleted = 0;
    int32_t componentKey = 0;
    ZTWString componentName;
    int16_t componentType = -1;
    int32_t documentKey = 0;
    int32_t placed = 0;
    int16_t componentNumber = 0;
    int32_t firstPage = -1;
    int32_t lastPage = -1;
    int16_t pageNumber = 0;
    // Prefix, page and postfix of the pagination; empty without one.
    ZTWString pageLabel;
    int32_t logoKey = 0;
    ZTWString logoName;
    int32_t logoVariantKey = 0;
    ZTWString logoVariantName;
    int32_t templateKey = 0;
    ZTWString templateName;
    int32_t docTemplateKey = 0;
    ZTWString docTemplateName;
};
