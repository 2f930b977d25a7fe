// The documents module's result codes and the texts its questions and notes show.
#pragma once

#include <cstdint>

namespace doku {

// Results.
constexpr int32_t kErrLocked = 0x100011;           // the document is locked
constexpr int32_t kErrOtherVariantOpen = 0x100039; // another catalogue variant is open
constexpr int32_t kErrVariantInUse = 0x10003A;     // another variant file is held by someone else
constexpr int32_t kErrPageBeyondHost = 0x60347;    // first page beyond the host's page numbers

// Alert kinds as the alerts number them.
constexpr int16_t kKindQuestion = 1, kKindError = 2, kKindNote = 3;

// Texts.
constexpr int32_t kTextOwnLock = 0x6036C;
constexpr int32_t kTextOtherLock = 0x6036D;
constexpr int32_t kTextLimitedLayout = 0x6017C;
constexpr int32_t kTextNoLayout = 0x6017E;
constexpr int32_t kTextPagesOverlap = 0x607BE;
constexpr int32_t kTextVariant = 0x60043;
constexpr int32_t kTextUser = 0x60027;
// Which copy of a layout file the host refused at the open.
constexpr int32_t kTextCachedCopyDamaged = 0x10005C;
constexpr int32_t kTextServerFileDamaged = 0x10005D;

// Saving and closing: the automation job that keeps its lock after the upload.
constexpr int16_t kJobUpdateAndSave = 21;

} // namespace doku
