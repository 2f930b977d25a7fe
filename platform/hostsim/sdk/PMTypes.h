// The host's plain value types and constants.
#pragma once

#include <cstdint>

using PMIID = uint32_t;
using ClassID = uint32_t;
using ImplementationID = uint32_t;
using PluginID = uint32_t;
using UID = uint32_t;
using ErrorCode = int32_t;
using bool16 = int16_t;
using WidgetID = int32_t;
using RsrcID = int32_t;
using ActionID = uint32_t;

inline constexpr UID kInvalidUID = 0;
inline constexpr PMIID kInvalidInterfaceID = 0;
inline constexpr ClassID kInvalidClass = 0;
inline constexpr ImplementationID kInvalidImpl = 0;
inline constexpr WidgetID kInvalidWidgetID = 0;
inline constexpr PluginID kInvalidPlugin = 0;
inline constexpr ActionID kInvalidActionID = 0;
// The size kind of page bounds that define the pages' size themselves.
inline constexpr int32_t kPMPageSizeDefine = 1;

inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFailure = 1;
// The answer of a command or sequence that the user cancelled.
inline constexpr ErrorCode kCancel = 2;
