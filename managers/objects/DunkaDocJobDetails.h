#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ListFont.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>

// What a document job knows of its document, catalogue and pages.
struct DunkaDocJobDetails {
    int32_t documentKey = 0;    // wobobjkeyi
    int32_t variantKey = 0;     // wobvarkeyi
    int32_t versionKey = 0;     // dokdvakeyi
    int32_t catalogNumber1 = 0; // katlf1i
    int32_t catalogKey = 0;     // katkeyi
    int32_t catalogNumber2 = 0; // katlf2i
    ZTWString catalogName;      // katbezc
    ZTWString variantName;      // kavbezc
    int32_t firstPage = 0;      // doksnei
    int32_t lastPage = 0;       // doksnli
    int32_t folioFirstPage = 0; // from the catalogue's pagination
    int32_t folioLastPage = 0;
    ZTKeyArr assetKeys;
    int16_t workflowStatus = 0; // wobstakeys
    int32_t workflowKey = 0;    // wobabpkeyi
    ZTWString documentText1;    // dokvf1c
    ZTWString fileEditor;       // dvfbenc
    ZTWString fileChangedBy;    // dvfnlbc
    ZTDatum fileDate;           // dvfdlad
    int32_t templateKey = 0;    // dvavgbkeyi
    int16_t fileVersion = 0;    // dvfvnrs
    ZTWString assetStatusText;  // how many of the placed assets are available
    ListFont font;              // kvtwfnc and kvtctrs of the catalogue's variant type

    DunkaDocJobDetails() = default;
    DunkaDocJobDetails(const DunkaDocJobDetails &other) { *this = other; }
    DunkaDocJobDetails &operator=(const DunkaDocJobDetails &other);
    void Reset() { *this = DunkaDocJobDetails(); }
    // The document's first page as the lists show it: the pagination's page when there is one.
    int32_t GetListFirstPage() const { return folioFirstPage != 0 ? folioFirstPage : firstPage; }
};
