/*
 * Keeps a document's four margin widths and a flag on the object at the database's root, and lets
 * a command change them. The command's data object holds the request until the command runs; the
 * command then hands it to the static setter, which looks up the stored preferences and overwrites
 * all five values together. The setter can also be called directly, without a command. Reading and
 * writing a document go through one shared routine.
 */
#include "platform/hostsim/model/documents/DocumentMarginPrefs.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace document_margin_prefs {

// As a new page's own margins.
constexpr double kDefaultMargin = 36.0;

// The stored preferences; an object that has never been set or read answers with the default width
// on all four sides and flag 0.
class MarginPrefs final : public CPMUnknown<IMarginPreferenceValues> {
public:
    using CPMUnknown::CPMUnknown;
    void GetMargins(double &left, double &top, double &right, double &bottom) const override {
        left = fWidths[0];
        top = fWidths[1];
        right = fWidths[2];
        bottom = fWidths[3];
    }
    int16_t GetMarginFlag() const override { return fFlag; }
    void Set(double left, double top, double right, double bottom, int16_t flag) {
        // Marks the object dirty before the first value changes, so this has to stay ahead of the
        // assignments.
        PreDirty();
        fWidths[0] = left;
        fWidths[1] = top;
        fWidths[2] = right;
        fWidths[3] = bottom;
        fFlag = flag;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // Both directions use this one sequence, four widths as left, top, right, bottom and then
        // the flag, so a reordering would make already saved data read back into the wrong fields.
        for (double &width : fWidths)
            s.XferReal(width);
        // The flag travels as 32 bits through a local copy, and only reading copies it back into
        // the 16-bit field.
        int32_t flag = fFlag;
        s.XferInt32(flag);
        if (s.IsReading())
            fFlag = static_cast<int16_t>(flag);
    }

private:
    double fWidths[4] = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    int16_t fFlag = 0;
};

class MarginPrefsData final : public CPMUnknown<IMarginPreferenceCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // The trailing pointer argument is ignored, and the flag arrives separately through SetFlag,
    // staying 0 if that is not called.
    void Set(IDataBase *db, double left, double top, double right, double bottom, const int32_t *) override {
        fDB = db;
        fWidths[0] = left;
        fWidths[1] = top;
        fWidths[2] = right;
        fWidths[3] = bottom;
    }
    void SetFlag(int16_t flag) override { fFlag = flag; }
    // Null until Set is called; the command then sets no target of its own and fails when run.
    IDataBase *fDB = nullptr;
    double fWidths[4] = {};
    int16_t fFlag = 0;
};

class MarginPrefsCommand final : public Command {
public:
    explicit MarginPrefsCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        InterfacePtr<IMarginPreferenceCmdData> face(GetBoss(), IMarginPreferenceCmdData::kDefaultIID);
        // The cast relies on Register pairing this interface with MarginPrefsData. The target is
        // set before the base class does its own set-up.
        if (auto *data = static_cast<MarginPrefsData *>(face.get()); data && data->fDB)
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<IMarginPreferenceCmdData> face(GetBoss(), IMarginPreferenceCmdData::kDefaultIID);
        auto *data = static_cast<MarginPrefsData *>(face.get());
        // A null database needs no check here, since the setter returns false for it and so ends
        // in the same error.
        if (!data || !DocumentMarginPrefs::Set(data->fDB, data->fWidths[0], data->fWidths[1], data->fWidths[2],
                                               data->fWidths[3], data->fFlag)) {
            PMString message("the margin preferences need a document that has them");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
        }
    }
};

} // namespace document_margin_prefs

bool DocumentMarginPrefs::Set(IDataBase *db, double left, double top, double right, double bottom, int16_t flag) {
    // The preferences sit on the root object, so the database alone is enough to find them; a null
    // database gives a null face and the call returns false.
    InterfacePtr<IMarginPreferenceValues> face(db ? static_cast<IMarginPreferenceValues *>(db->Instantiate(
                                                        db->GetRootUID(), IMarginPreferenceValues::kDefaultIID))
                                                  : nullptr);
    if (!face)
        return false;
    static_cast<document_margin_prefs::MarginPrefs *>(face.get())->Set(left, top, right, bottom, flag);
    return true;
}

void DocumentMarginPrefs::Register(ImplementationTable &table) {
    using namespace document_margin_prefs;
    table.Add(MakeFactoryRecord<MarginPrefs, IMarginPreferenceValues>(hostid::kImpl_7F3000, "MarginPrefs"), 0);
    table.Add(MakeFactoryRecord<MarginPrefsData, IMarginPreferenceCmdData>(hostid::kImpl_7F3001, "MarginPrefsData"), 0);
    table.Add(MakeFactoryRecord<MarginPrefsCommand, ICommand>(hostid::kImpl_7F3002, "MarginPrefsCommand"), 0);
}

} // namespace hostsim
