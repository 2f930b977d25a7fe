/*
 * Fills the framework's font table with the two InFontUtils listings, which share its function
 * signatures.
 */
#include "host/core/InFontUtilsRoutines.h"

#include "host/core/InFontUtils.h"

IxFontUtilsHost InFontUtilsRoutines() {
    IxFontUtilsHost host;
    host.getFontFamilies = &InFontUtils::GetFontFamilies;
    host.getFontStyles = &InFontUtils::GetFontStyles;
    return host;
}
