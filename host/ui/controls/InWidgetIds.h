// The host's protocol (interface) and message ids that the control implementations listen to
// and answer.
#pragma once

#include <cstdint>
#include "platform/hostsim/sdk/HostIds.h"

// Protocols.
constexpr int32_t kInTabProtocol = 0x604;
constexpr int32_t kInTriStateProtocol = 0x62B;
constexpr int32_t kInTextSelectionProtocol = 0x62F;
constexpr int32_t kInStringListProtocol = 0x637;

// Messages.
constexpr int32_t kInChangeFalse = 0x767;
constexpr int32_t kInTextChanged = 0x774;
constexpr int32_t kInPopupChanged = 0x775;
constexpr int32_t kInTextEdited = 0x78B;
