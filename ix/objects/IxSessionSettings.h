// The session's settings: the switches and limits that the framework and the host libraries read
// and that start-up, the central configuration, batch runs and the user set. There is one per
// session, read and written through IxSettings(); the operations that name a setting
// (IxUtils::SetBatchRun, InMarkTextUtils::SetDrawMarks ...) write it here and keep nothing of
// their own.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxPsExportSettings.h"

#include <atomic>
#include <cstdint>

class AcquireWaitCursor;
class InPlugin;
class IxPlugin;
class ZTBuffer;

// The framework's alert hook (IxAlert.h): (text, detail, button mask, icon kind, default button)
// -> the pressed button.
using IxAlertHook = int32_t (*)(const ZTWString &text, const ZTWString &detail, int16_t buttons, int16_t icon,
                                int16_t defaultButton);

struct IxSessionSettings {
    // The host kind (library type): which layout model a new layout object gets and which
    // catalogue names attributes; 0 (none) until start-up asks the host implementation.
    int32_t hostKind = 0;
    // An image-less page item of undefined content read from stored data counts as an image
    // frame (central configuration "UndefBoxIsImage").
    int32_t undefBoxIsImage = 0;
    // Batch run: no dialogs, no alerts.
    int32_t batchRun = 0;
    // The command log of the framework's commands.
    int32_t commandLog = 0;
    // Printing without the print dialog, and the PostScript file a batch print writes.
    int32_t batchPrinting = 0;
    ZTWPath printFilePath{ZTWPath::PLATFORM_PATH_TYPE};
    // The settings of the last PostScript output asked for; the host's writer reads them back.
    IxPsExportSettings lastPsExport;

    // Host side. Image update mode and mark drawing are read while drawing, so they stay atomic.
    std::atomic<int32_t> imageUpdateMode{1};
    std::atomic<int32_t> drawMarks{1};
    // Marks take the legacy height (two thirds of the point size) whatever the line height.
    int32_t markHeightLegacy = 0;
    // Milliseconds a line graphic waits for its picture.
    int32_t lineGraphicWait = 0;
    // The version a new image item is written with; 0 writes the oldest layout.
    int16_t imageItemVersion = 2;
    // The export component the export action filter last replaced; 0 while none.
    uint32_t replacedExportComponent = 0;
    // The wait cursor InUIUtils::SetWaitCursor holds, or null.
    AcquireWaitCursor *waitCursor = nullptr;

    // Interchange limits for hostile files; 0 for the built-in default.
    int32_t xmlBoxMaxDepth = 0;
    int64_t tableWriteMaxCells = 0;

    // Table data: group selection and the two sort switches.
    int32_t tableGroupSelect = 0;
    int32_t tableSmartSorting = 0;
    int32_t tableFractionSorting = 0;
    // The record keys of every product data source come from this one counter.
    int32_t tableRecordCounter = 0;

    // The session's own state beside its settings.
    // A box copy is scheduled: set by the document observer, cleared by the box-copy message.
    int32_t pendingBoxCopy = 0;
    // The last run end InStoryDocUtils::ClampRunEnd cut to, so that a cut is logged once; -1: none.
    int32_t lastRunCut = -1;
    // The id of the drag payload in the plug-in's buffer; 0 while there is none.
    int64_t dragPayload = 0;
    // The plug-in's tools are registered with the host's tool manager.
    int16_t toolsRegistered = 0;
    // The alert hook the application installs while its user interface runs; null while none.
    IxAlertHook alertHook = nullptr;
    // The session's plug-in as it registered itself, and its id; null and 0 while there is none.
    IxPlugin *plugin = nullptr;
    int32_t pluginId = 0;
    // The host side of that plug-in: its id, its host object and the buffer it shares.
    uint32_t hostPluginId = 0;
    InPlugin *hostPlugIn = nullptr;
    ZTBuffer *sharedBuffer = nullptr;
    // Menu ids: the numbers handed out above the plug-in's id so far, and those given back,
    // oldest first.
    int32_t menuIdCounter = 0;
    ZTKeyArr freeMenuIds;
};

// The session's settings.
IxSessionSettings &IxSettings();
