// The frame-values command 0x51D with its data 0x521: sets the workspace's
// frame values of the document it is given.
#include "platform/hostsim/model/documents/FrameValues.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace frame_values_command {

// Carries the arguments from the caller to the command, which reads the public fields directly.
// The trailing pointer and count of Set are ignored, and the defaults equal those of
// FrameValueData.
class FrameValueCommandData final : public CPMUnknown<IFramePreferenceCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(IDataBase *db, int32_t integer, double real, int16_t flag, const int32_t *, int32_t) override {
        fDB = db;
        fInt = integer;
        fReal = real;
        fFlag = flag;
    }
    IDataBase *fDB = nullptr;
    int32_t fInt = 1;
    double fReal = 0.0;
    int16_t fFlag = 0;
};

class FrameValueCommand final : public Command {
public:
    explicit FrameValueCommand(IPMUnknown *boss) : Command(boss) {}
    // Makes the given database the target before the base class does its own set-up. With no data
    // or no database, only the base step runs.
    void SetUpTarget() override {
        InterfacePtr<IFramePreferenceCmdData> face(GetBoss(), IFramePreferenceCmdData::kDefaultIID);
        if (auto *data = static_cast<FrameValueCommandData *>(face.get()); data && data->fDB)
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }
    // Passes the stored values to FrameValues::Set. Do returns nothing, so a failure is reported
    // through the global error code: kFailure results when the data interface is missing, the
    // database is null or its root has no frame values.
    void Do() override {
        InterfacePtr<IFramePreferenceCmdData> face(GetBoss(), IFramePreferenceCmdData::kDefaultIID);
        auto *data = static_cast<FrameValueCommandData *>(face.get());
        if (!data || !FrameValues::Set(data->fDB, data->fInt, data->fReal, data->fFlag)) {
            PMString message("the frame values need a document that has them");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
        }
    }
};

} // namespace frame_values_command

void RegisterFrameValueCommand(ImplementationTable &table) {
    using namespace frame_values_command;
    // The data and the command are separate records; the command finds its data through the boss
    // both sit on, so a class using the command needs both.
    table.Add(MakeFactoryRecord<FrameValueCommandData, IFramePreferenceCmdData>(hostid::kImpl_7F2D00,
                                                                                "FrameValueCommandData"),
              0);
    table.Add(MakeFactoryRecord<FrameValueCommand, ICommand>(hostid::kImpl_7F2D01, "FrameValueCommand"), 0);
}

} // namespace hostsim
