// The fixed pieces of aic text that generated tables and field texts are assembled from. Markers
// ("%C", "%B", "%T", "%F", "%R", "%H", "%V", each once per template) are replaced by the caller
// with decimal numbers; an unreplaced marker reads as 0.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/storage/IxStorageData.h"

ZTWString AicStoryBegin();
ZTWString AicStoryEnd();
ZTWString AicTableDocBegin();
ZTWString AicTableDocEnd();
// "aic:table" (left open) with the default table attributes.
ZTWString AicTableBegin();
ZTWString AicTableEnd();
ZTWString AicRowAttrBegin();
ZTWString AicRowAttrEnd();
ZTWString AicColAttrBegin();
ZTWString AicColAttrEnd();
ZTWString AicRowText();
ZTWString AicColText();
ZTWString AicTableRowBegin(int32_t row);
ZTWString AicTableRowEnd();
ZTWString AicCellBegin();
ZTWString AicCellEnd();

// One character of story text: a carriage return becomes U+2029, a line feed U+2028, and the
// result is escaped for XML, so that a configured "&" or "<" leaves the text readable.
ZTWString AicCharText(char16_t character);
// The ends of the paragraph rule above: colour, offset and the rule itself.
ZTWString AicEndRuleAboveText();
// The tab definitions of a field format as one "aic:ptabr"; with cumulative set the positions
// add up. Empty without definitions, or when the element cannot be built.
ZTWString AicTabStopsText(const IxTextTabArr &definitions, int32_t cumulative);
// The "aic:beginmark" and "aic:endmark" of a text mark; empty when the element cannot be built.
ZTWString AicBeginMarkText(const IxStorageData &mark);
ZTWString AicEndMarkText(const IxStorageData &mark);
