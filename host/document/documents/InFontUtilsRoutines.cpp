/*
 * Fills the framework's table of font functions with plain pointers to the host's functions,
 * returned by value.
 */
#include "host/document/documents/InFontUtilsRoutines.h"

#include "host/core/InFontUtils.h"

IxFontUtilsHost InFontUtilsRoutines() {
    IxFontUtilsHost host;
    host.getFontFamilies = &InFontUtils::GetFontFamilies;
    host.getFontStyles = &InFontUtils::GetFontStyles;
    host.refreshDocumentFonts = &InFontUtils::RefreshDocumentFonts;
    return host;
}
