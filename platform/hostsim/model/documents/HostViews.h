// The layout views of the documents, as far as the host utilities ask them: the spread and page a
// document's first layout window shows (its first spread and page at first; the show-page command
// 0x53A brings another into view), the document's active layer (its first), the items a test marks
// as the front view's and those the document utility 0x832 refuses, and what the tests look at of
// the show-page command and the document utility.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

class ImplementationTable;

class HostViews {
public:
    // The view of the document's first layout window; false without one.
    static bool GetShown(IDataBase *document, UID &spread, UID &page);
    static bool Show(IDataBase *document, UID page);
    static void SetActiveLayer(IDataBase *document, UID layer);
    // A master spread of that name with the pages (and a spread layer per document layer), last in
    // the document's master list; kInvalidUID when it cannot be made.
    static UID AddMasterSpread(IDataBase *document, const std::u16string &name, int32_t pages);
    // The object (class 0x1401) that holds the document's master spreads; kInvalidUID before the first.
    static UID MasterSpreadsHolder(IDataBase *document);
    // The master spread a command's apply-master data (0x533) names for the document's pages;
    // kInvalidUID when the command has none or it names another document.
    static UID MasterToApply(IPMUnknown *command, IDataBase *document);
    // The master shown behind a page, a master's page too (kInvalidUID: none); false without one.
    static bool SetPageMaster(IDataBase *document, UID page, UID master);
    // The flag of a document layer the walk of a spread's items reads (shown at first), and the
    // spread layer's own flag (0 at first; non-zero leaves it out).
    static bool SetLayerShown(IDataBase *db, UID layer, bool shown);
    static void SetSpreadLayerFlag(IDataBase *db, UID spreadLayer, int16_t flag);
    static void SetFrontItems(const UIDList &items);
    // The spreads the spread utilities (0x1413) answer as left out of the document's item list.
    static void SetExcludedSpreads(IDataBase *document, const std::vector<UID> &spreads);
    static void SetRefused(IDataBase *db, UID uid, int16_t answer);
    // The pages the show-page command showed, in order, and how often 0x832 slot 26 ran.
    static std::vector<UID> &ShownPages();
    static int32_t &DocumentUtilityCalls();
    // Called with the document at each run of 0x832 slot 26, so that a test sees the document as
    // it stood then; empty: nobody watches.
    static std::function<void(IDataBase *)> &DocumentUtilityWatcher();
    // What each run of the item value command (0x2C21) was given, in order.
    struct ValueRun {
        int32_t value = 0;
        std::vector<UID> items;
    };
    static std::vector<ValueRun> &ValueRuns();
    static void Reset();
};

void RegisterViewImplementations(ImplementationTable &table);

} // namespace hostsim
