#include "platform/hostsim/model/documents/HostOutput.h"

#include <algorithm>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"

namespace hostsim {

namespace {

struct HostOutputState {
    std::vector<std::string> drawCalls;
    DrawOptionsRecord options{};
    std::vector<HostOutput::SwfRun> swfRuns;
};

HostOutputState &OutputNow() {
    static HostOutputState state;
    return state;
}

class CommandProcessorFace final : public CPMUnknown<ICommandProcessor> {
public:
    using CPMUnknown::CPMUnknown;
    void InstallInterceptor(ICommandInterceptor *interceptor) override {
        CommandProcessor::Get().InstallInterceptor(interceptor);
    }
    void RemoveInterceptor(ICommandInterceptor *interceptor) override {
        CommandProcessor::Get().RemoveInterceptor(interceptor);
    }
};

// The workspace keeps one set of draw options for the session.
class DrawOptionsPrefs final : public CPMUnknown<IWorkspaceDrawOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void SetOptions(const DrawOptionsRecord &options) override {
        OutputNow().options = options;
        OutputNow().drawCalls.push_back("options");
    }
    DrawOptionsRecord GetOptions() const override { return OutputNow().options; }
    void SetFirstValue(int32_t value) override {
        OutputNow().options.first = value;
        OutputNow().drawCalls.push_back("first=" + std::to_string(value));
    }
    void SetSecondFlag(bool16 value) override { OutputNow().drawCalls.push_back("second=" + std::to_string(value)); }
    void SetThirdFlag(bool16 value) override { OutputNow().drawCalls.push_back("third=" + std::to_string(value)); }
};

class SwfExportPrefs final : public CPMUnknown<ISwfOutputOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void SetFirstSetting(int32_t value) override { fFirst = value; }
    void SetSecondSetting(int32_t value) override { fSecond = value; }
    void SetResolution(int32_t value) override { fResolution = value; }
    int32_t GetResolution() const override { return fResolution; }
    void CopyFrom(const ISwfOutputOptions *other) override {
        if (!other)
            return;
        fFirst = other->GetFirstSetting();
        fSecond = other->GetSecondSetting();
        fResolution = other->GetResolution();
    }
    int32_t GetFirstSetting() const override { return fFirst; }
    int32_t GetSecondSetting() const override { return fSecond; }

private:
    int32_t fFirst = 1;
    int32_t fSecond = 1;
    int32_t fResolution = 72;
};

class SwfStreamData final : public CPMUnknown<ISwfOutputStream> {
public:
    using CPMUnknown::CPMUnknown;
    ~SwfStreamData() {
        if (fStream)
            fStream->Release();
    }
    void SetStream(IPMStream *stream) override {
        if (stream)
            stream->AddRef();
        if (fStream)
            fStream->Release();
        fStream = stream;
    }
    void SetSecondSetting(int32_t value) override { fSecond = value; }
    IPMStream *fStream = nullptr;
    int32_t fSecond = 1;
};

// This host has no SWF writer: the command records what it was given, writes nothing and fails.
class SwfExportCmd final : public Command {
public:
    explicit SwfExportCmd(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        SetUndoability(kNotUndoable);
        Command::SetUpTarget();
    }
    void Do() override {
        HostOutput::SwfRun run;
        run.items = GetItemListReference(0);
        InterfacePtr<ISwfOutputOptions> prefs(GetBoss(), ISwfOutputOptions::kDefaultIID);
        run.resolution = prefs ? prefs->GetResolution() : 0;
        InterfacePtr<ISwfOutputStream> stream(GetBoss(), ISwfOutputStream::kDefaultIID);
        run.stream = stream && static_cast<SwfStreamData *>(stream.get())->fStream;
        OutputNow().swfRuns.push_back(run);
        PMString message("unsupported");
        ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
    }
};

// The text frames a story runs through: the text content of each frame its columns are in.
class StoryFrameList final : public CPMUnknown<ITextLinkFrameRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetFrameCount() const override { return static_cast<int32_t>(Frames().size()); }
    UID GetNthFrameUID(int32_t index) const override {
        const auto frames = Frames();
        return index >= 0 && index < static_cast<int32_t>(frames.size()) ? frames[static_cast<size_t>(index)]
                                                                         : kInvalidUID;
    }

private:
    std::vector<UID> Frames() const {
        IDataBase *db = GetDataBase(this);
        std::vector<UID> frames;
        for (const ColumnSpan &span : HostText::GetColumnSpans(db, GetUID(this))) {
            const UID content = HostLayout::GetParent(db, span.column);
            if (content != kInvalidUID && std::find(frames.begin(), frames.end(), content) == frames.end())
                frames.push_back(content);
        }
        return frames;
    }
};

} // namespace

std::vector<std::string> &HostOutput::DrawOptionCalls() {
    return OutputNow().drawCalls;
}

DrawOptionsRecord HostOutput::GetDrawOptions() {
    return OutputNow().options;
}

std::vector<HostOutput::SwfRun> &HostOutput::SwfRuns() {
    return OutputNow().swfRuns;
}

void HostOutput::Reset() {
    OutputNow() = HostOutputState();
}

void RegisterOutputImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<CommandProcessorFace, ICommandProcessor>(hostid::kImpl_7F11C1, "CommandProcessorFace"),
              0);
    table.Add(MakeFactoryRecord<DrawOptionsPrefs, IWorkspaceDrawOptions>(hostid::kImpl_7F11C2, "DrawOptionsPrefs"), 0);
    table.Add(MakeFactoryRecord<SwfExportCmd, ICommand>(hostid::kImpl_7F11C9, "SwfExportCmd"), 0);
    table.Add(MakeFactoryRecord<SwfStreamData, ISwfOutputStream>(hostid::kImpl_7F11CA, "SwfStreamData"), 0);
    table.Add(MakeFactoryRecord<SwfExportPrefs, ISwfOutputOptions>(hostid::kImpl_7F11CB, "SwfExportPrefs"), 0);
    table.Add(MakeFactoryRecord<StoryFrameList, ITextLinkFrameRoster>(hostid::kImpl_7F11D5, "StoryFrameList"), 0);
}

} // namespace hostsim
