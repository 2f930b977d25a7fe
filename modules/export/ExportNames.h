// The names an export run gives its folders and files, and where its images go on the file
// server: plain functions of the run's values, so that each rule holds without a document.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// The name of a document without a usable pattern: "F <from>[-<to>]" by the folio (the
// pagination's page number; 0 when there is none) when useFolio is set, else or without folio
// "WP <first>[-<last>]" by the document's own pages.
ZTWString ExportPageFileName(int32_t useFolio, int32_t folioPage, int32_t first, int32_t last);

// A catalogue, variant or file name made safe for a folder or file name: portable (control
// characters dropped, accented letters spelt out, at most 255 characters) and without the special
// characters; cut to 20 characters for the customer whose file system asks for it (shorten).
ZTWString ExportCleanName(const ZTWString &text, int32_t shorten, bool fileName = false);

// The folder of the visible-box classes in mode 0: "Complete" with black and coloured boxes,
// "Black" or "Color" with one of them, empty with neither.
ZTWString ExportBoxClassFolder(int32_t visibleBoxes);

// The visible-box classes the run applies to a current document: bit 4 (boxes without component)
// follows the hide flag, unless the classes hold 1, 2 and 4 and the flag is 0.
int32_t GetExportBoxClasses(int32_t visibleBoxes, int32_t hideNonComponents);
// Which box commands the adjusted classes need: hiding component boxes when one of 1, 2, 4 is
// missing, turning boxes white when 16 or 32 is missing.
bool ExportNeedsShowHide(int32_t visibleBoxes);
bool ExportNeedsSetWhite(int32_t visibleBoxes);

// The file-server path of an image copied below the run's folder: its first occurrence of the
// local base replaced by the configured folder without its last character, which is the
// server's separator every backslash turns into (a backslash separator keeps them).
ZTWString ExportServerPath(const ZTWString &localPath, const ZTWString &localBase, const ZTWString &vfsFolder);
