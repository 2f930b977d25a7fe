// What a document-check log entry points at, and so what selecting it in the document does.
#pragma once

#include <cstdint>

enum LogKind : int32_t {
    LogKindNone = 0,
    LogKindPageItem = 1,
    LogKindElement = 2,
    LogKindCorrection = 4,
    LogKindArticle = 5,
    LogKindTableText = 13,
    LogKindTableError = 14,
    LogKindComponent = 19,
    LogKindComponentImage = 27,
    LogKindMasterNew = 28,
    LogKindMasterModified = 29,
};
