// The ids of the dialog tests' plug-in: its dialog, widgets, pages, view resources and texts.
#pragma once

#include <cstdint>

namespace controlsids {

// These constants tie the dialog tests' view resources, controls and texts together by number. The
// view text in ControlsPlugIn.cc repeats the view and widget ids as literals, so an id changed
// here must be changed there too.
constexpr uint32_t kPlugInId = 0xAD200;
constexpr int32_t kDialogId = 0xAD7A0;
constexpr int32_t kDialogView = 20101;
constexpr int32_t kPageOneView = 20102;
constexpr int32_t kPageTwoView = 20103;

constexpr int32_t kApply = 0xAD7A1;
constexpr int32_t kCheck = 0xAD7A2;
constexpr int32_t kNumber = 0xAD7A3;
constexpr int32_t kPassword = 0xAD7A4;
constexpr int32_t kLabel = 0xAD7A5;
constexpr int32_t kGroup = 0xAD7A6;
constexpr int32_t kGroupTitle = 0xAD7A7;
constexpr int32_t kRadioA = 0xAD7A8;
constexpr int32_t kRadioB = 0xAD7A9;
constexpr int32_t kPopup = 0xAD7AA;
constexpr int32_t kPicture = 0xAD7AB;
constexpr int32_t kSplit = 0xAD7AC;
constexpr int32_t kRider = 0xAD7AD;
constexpr int32_t kPageOne = 0xAD7B1;
constexpr int32_t kPageTwo = 0xAD7B2;

// ControlsPlugin::GetText answers these ids. Controls created with -1 instead of a text id, such
// as kRadioB, have none here.
constexpr int32_t kTextOk = 0x20004;
constexpr int32_t kTextCancel = 0x20005;
constexpr int32_t kTextCheck = 0x7E0001;
constexpr int32_t kTextGroupTitle = 0x7E0002;
constexpr int32_t kTextRadioA = 0x7E0003;
constexpr int32_t kTextTip = 0x7E0004;
constexpr int32_t kTextPageOne = 0x7E0005;

} // namespace controlsids
