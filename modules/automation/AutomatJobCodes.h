// The result codes and queue-row flags that the steps of an automation job test and produce.
#pragma once

#include <cstdint>

namespace AutomatJobCodes {

// Codes of the automation's own text block.
constexpr int32_t kErrNoDocument = 0x100002;     // the job needs an open document
constexpr int32_t kErrUnknownJobType = 0x100003; // no output step for the type
constexpr int32_t kErrInvalidSetting = 0x100009; // the job settings are gone or invalid
constexpr int32_t kErrInvalidOutputStyle = 0x100051;
constexpr int32_t kErrDocumentLocked = 0x100011;
constexpr int32_t kErrVariantInUse = 0x10003A;
// A PostScript job of the Harnwold edition whose document has no printing-plant record.
constexpr int32_t kErrPrintingPlantDataMissing = 0x10002F;
// An element job's element is not placed and has no element layout.
constexpr int32_t kErrElementNotPlaced = 0x100007;
// A translation job while the offline documents are switched off.
constexpr int32_t kErrTranslationOff = 0x100049;

// Output folders and file names.
constexpr int32_t kErrPdfFolderNotSet = 0x100005;   // the output folder is missing or no folder
constexpr int32_t kErrNoDistillerFolder = 0x100006; // the Distiller's output folder is missing
// jself3i of the job settings: "Variants into one folder", "Projects into one folder".
constexpr int32_t kJseOneFolderFlag = 0x1;
constexpr int32_t kJseProjectsOneFolderFlag = 0x2;
// aquflgi of a save job: move the document to the status in aqulf5i.
constexpr int32_t kMoveStatusFlag = 0x80;

// aquflgi: the job was released for another attempt.
constexpr int32_t kRepeatFlag = 0x8;
// aquflgi: keep the user's lock of the document file.
constexpr int32_t kKeepLockFlag = 0x100;

} // namespace AutomatJobCodes
