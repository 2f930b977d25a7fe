// Client of the PDF viewer, driven over DDE (service "acroview", topic "control"): starts the
// viewer, opens a document, inserts the pages of other PDF files into it, saves it and closes
// all documents. Each operation returns 0 or a block-7 code.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class ZTString;
class ZTWPath;

// Starts the viewer registered under App Paths\Acrobat.exe once per process; 0 also when no
// viewer is registered (it stays unknown), 0x70069 when it cannot be started.
int32_t AcrobatStart();
// 0x7000D for a missing document; else starts the viewer, makes the document the current one
// and sends the open command.
int32_t AcrobatDocOpen(const ZTWPath &document);
// Inserts the source's pages into the current document at the viewer's position page - 1
// (pages counted from 1; -1 before the first page, -2 after the last pass unchanged). 0 without
// effect when the viewer was never started; 0x7000D without a source file or current document.
int32_t AcrobatDocInsertPages(const ZTWPath &source, int32_t page);
// Saves the current document; 0 when the viewer was never started, 0x7000D without a current
// document.
int32_t AcrobatDocSave();
// Forgets the current document and closes every document in the viewer.
int32_t AcrobatCloseAllDocs();
// One conversation that executes the command: 0, 0x7006A when no conversation came about or
// the viewer refused the command, or the DDE error number when the client cannot start.
int32_t AcrobatExecute(const ZTString &command);

// The started viewer's program text (empty while unknown) and the current document.
ZTWString AcrobatViewerProgram();
ZTWString AcrobatCurrentDocument();
// Back to the state at start: viewer unknown, no current document (tests).
void AcrobatReset();
