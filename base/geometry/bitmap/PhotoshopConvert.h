// Image conversion by the converter plug-in inside Photoshop, reached over DDE (service
// "VeskImageConverterPlugin"). Photoshop is found through the registry and started for every
// conversion; the call waits for the plug-in's status.
#pragma once

#include <cstdint>

class ZTString;
class ZTWPath;

// Conversion kinds, each with its DDE topic.
constexpr int32_t PHOTOSHOP_KIND_CONVERT = 1;   // "Convert": source and target
constexpr int32_t PHOTOSHOP_KIND_PROCESS = 2;   // "Process": source, target and request text
constexpr int32_t PHOTOSHOP_KIND_CREATEFPO = 3; // "CreateFPO": source, target and request text

// Converts source into target; 0 or a PHOTOSHOP_* code. A path whose 8-bit text does not fit
// its field, or an unknown kind, is refused with PHOTOSHOP_PARAM_ERROR before anything starts.
int32_t PhotoshopConvert(const ZTWPath &source, const ZTWPath &target, const ZTString &request, int32_t kind,
                         int32_t timeoutMinutes);
// As PhotoshopConvert; result is cleared first and becomes the target on success.
int32_t PhotoshopConvertTo(const ZTWPath &source, const ZTWPath &target, ZTWPath &result, const ZTString &request,
                           int32_t kind, int32_t timeoutMinutes);
// Kind 1 without a request text.
int32_t PhotoshopConvertFile(const ZTWPath &source, const ZTWPath &target, int32_t timeoutMinutes);
