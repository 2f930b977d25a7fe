/*
 * Answers requests for the command processor, the draw options, the SWF export and a story's
 * frames, and logs much of what was asked so that it can be read back. What objects share sits in
 * one HostOutputState behind OutputNow: the draw options write to it, the export command adds its
 * runs, and HostOutput's static methods read, arm or clear it. An export needs its item list and
 * stream before Do runs. Do hands both to Write, which measures the items with ShownBounds, builds
 * the movie in memory with SwfMovie and then sends it to the stream.
 */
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
    int32_t swfFaults = 0;
};

// Built on the first call and kept until the process ends, so references into it stay good between
// calls.
HostOutputState &OutputNow() {
    static HostOutputState state;
    return state;
}

// Keeps nothing of its own: the calls go to the one CommandProcessor::Get(), so an interceptor
// installed through one face can be removed through another.
class CommandProcessorFace final : public CPMUnknown<ICommandProcessor> {
public:
    using CPMUnknown::CPMUnknown;
    void InstallInterceptor(ICommandInterceptor *interceptor) override {
        CommandProcessor::Get().InstallInterceptor(interceptor);
    }
    void RemoveInterceptor(ICommandInterceptor *interceptor) override {
        CommandProcessor::Get().RemoveInterceptor(interceptor);
    }
    void ClearHistory(IDataBase *db) override { CommandProcessor::Get().ClearHistory(db); }
};

// The workspace keeps one set of draw options for the session.
class DrawOptionsPrefs final : public CPMUnknown<IWorkspaceDrawOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void SetOptions(const DrawOptionsRecord &options) override {
        // The record is replaced whole. The log gets the bare word without the values, which
        // GetOptions shows.
        OutputNow().options = options;
        OutputNow().drawCalls.push_back("options");
    }
    DrawOptionsRecord GetOptions() const override { return OutputNow().options; }
    void SetFirstValue(int32_t value) override {
        // Changes one field and leaves the rest of the record; a value of 3 is logged as
        // "first=3".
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
    // The values are read through the interface, so the source can be another implementation; null
    // leaves the settings as they are.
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

// Holds a counted reference to the stream until another is set or the object goes. The export
// command borrows fStream without counting it.
class SwfStreamData final : public CPMUnknown<ISwfOutputStream> {
public:
    using CPMUnknown::CPMUnknown;
    ~SwfStreamData() {
        if (fStream)
            fStream->Release();
    }
    void SetStream(IPMStream *stream) override {
        // The new stream is counted before the old one is let go: if both are the same object and
        // this held its last reference, releasing first would destroy it.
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

// The SWF file of the export: an uncompressed movie with a white background, one frame for each
// spread or page in the command's list, in its order, on a stage as large as the largest of them
// (twips, 20 to the point), one frame a second. The frames carry no drawing.
constexpr uint8_t kSwfVersion = 9;
// A code takes the upper ten bits of the header PutTag writes, so it must stay below 1024.
constexpr uint16_t kTagEnd = 0, kTagShowFrame = 1, kTagSetBackgroundColor = 9;

// Writes the short tag form: the code in the upper ten bits, the body's length in the lower six,
// low byte first. The background tag, code 9 with 3 bytes, gives 9 * 64 + 3 = 579 = 0x243, written
// as 43 02. A body must stay below 63 bytes, because 63 in the length bits announces the long
// form, which is not written here.
void PutTag(std::vector<uint8_t> &out, uint16_t code, const std::vector<uint8_t> &body) {
    const uint16_t header = static_cast<uint16_t>((code << 6) | body.size());
    out.push_back(static_cast<uint8_t>(header & 0xFF));
    out.push_back(static_cast<uint8_t>(header >> 8));
    out.insert(out.end(), body.begin(), body.end());
}

// The stage rectangle 0..width, 0..height, each value in as many bits as the largest needs.
void PutStage(std::vector<uint8_t> &out, uint32_t width, uint32_t height) {
    // Ends one above the number of significant bits, because the format reads the values as signed
    // and their top bit must be 0. For 12240 by 15840 twips the larger value needs 14 bits, so
    // this becomes 15.
    uint32_t bits = 1;
    while ((std::max(width, height) >> (bits - 1)) != 0)
        ++bits;
    std::vector<bool> stream;
    // The bit count itself goes first, in five bits, so it can be 31 at most.
    for (int32_t i = 4; i >= 0; --i)
        stream.push_back(((bits >> i) & 1) != 0);
    // The format wants left, right, top, bottom, highest bit first.
    for (uint32_t value : {0u, width, 0u, height})
        for (int32_t i = static_cast<int32_t>(bits) - 1; i >= 0; --i)
            stream.push_back(((value >> i) & 1) != 0);
    // The last byte is filled up with zero bits, since what follows starts on a whole byte: 5 + 4
    // * 15 = 65 bits take 9 bytes.
    for (size_t at = 0; at < stream.size(); at += 8) {
        uint8_t byte = 0;
        for (size_t b = 0; b < 8; ++b)
            byte = static_cast<uint8_t>((byte << 1) | (at + b < stream.size() && stream[at + b] ? 1 : 0));
        out.push_back(byte);
    }
}

// The length field, bytes 4 to 7, starts as zeros and is filled in last, when the size is known. A
// stage of 12240 by 15840 with one frame takes 8 + 9 + 2 + 2 + 5 + 2 + 2 = 30 bytes, stored low
// byte first as 1E 00 00 00.
std::vector<uint8_t> SwfMovie(uint32_t width, uint32_t height, uint16_t frames) {
    std::vector<uint8_t> out = {'F', 'W', 'S', kSwfVersion, 0, 0, 0, 0};
    PutStage(out, width, height);
    out.push_back(0); // one frame a second (8.8)
    out.push_back(1);
    out.push_back(static_cast<uint8_t>(frames & 0xFF));
    out.push_back(static_cast<uint8_t>(frames >> 8));
    PutTag(out, kTagSetBackgroundColor, {0xFF, 0xFF, 0xFF});
    for (uint16_t i = 0; i < frames; ++i)
        PutTag(out, kTagShowFrame, {});
    PutTag(out, kTagEnd, {});
    const auto size = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < 4; ++i)
        out[4 + i] = static_cast<uint8_t>((size >> (8 * i)) & 0xFF);
    return out;
}

// A page's bounds, or a spread's as large as its pages side by side; empty for anything else.
PMRect ShownBounds(IDataBase *db, UID uid) {
    if (!db->IsValidUID(uid))
        return PMRect();
    if (db->GetClass(uid) == kPageClass)
        return HostLayout::GetPasteboardBounds(db, uid);
    if (db->GetClass(uid) != kSpreadClass)
        return PMRect();
    PMRect bounds;
    // The first page is taken as it is, so that the default rectangle has no part in the result.
    // Pages from 0 to 612 and from 612 to 1224 give a width of 1224.
    bool first = true;
    for (UID page : HostLayout::GetPages(db, uid)) {
        const PMRect p = HostLayout::GetPasteboardBounds(db, page);
        bounds = first ? p
                       : PMRect(std::min(bounds.Left(), p.Left()), std::min(bounds.Top(), p.Top()),
                                std::max(bounds.Right(), p.Right()), std::max(bounds.Bottom(), p.Bottom()));
        first = false;
    }
    return bounds;
}

// The export command writes the movie to the stream it was given; without a stream, without a
// spread or page to show, or when the stream fails it writes nothing more and fails.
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
        InterfacePtr<ISwfOutputStream> target(GetBoss(), ISwfOutputStream::kDefaultIID);
        // The cast relies on SwfStreamData being the implementation behind ISwfOutputStream on the
        // command's boss.
        IPMStream *stream = target ? static_cast<SwfStreamData *>(target.get())->fStream : nullptr;
        run.stream = stream != nullptr;
        const std::string failure = Write(run, stream);
        // Recorded after Write, which fills in the stage and the written mark, and recorded for
        // failed runs as well.
        OutputNow().swfRuns.push_back(run);
        if (!failure.empty()) {
            PMString message(failure.c_str());
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
        }
    }

private:
    static std::string Write(HostOutput::SwfRun &run, IPMStream *stream) {
        if (!stream || !stream->IsWriting())
            return "no file to write";
        // A fault is used up only by a run with a writing stream: with the count at 2, the next
        // two such runs fail and the third goes on.
        if (int32_t &faults = OutputNow().swfFaults; faults > 0) {
            --faults;
            return "the file could not be written";
        }
        IDataBase *db = run.items.GetDataBase();
        // The movie's frame count is a 16-bit field; 65536 items would be cast to 0 frames.
        if (!db || run.items.Length() == 0 || run.items.Length() > 0xFFFF)
            return "nothing to export";
        // The items are all measured before a byte is written. Width and height are taken
        // separately, so items of 600 by 400 and 300 by 800 give a stage of 600 by 800.
        double width = 0, height = 0;
        for (int32_t i = 0; i < run.items.Length(); ++i) {
            const PMRect bounds = ShownBounds(db, run.items.At(i));
            if (bounds.IsEmpty())
                return "not a spread or page";
            width = std::max(width, bounds.Width());
            height = std::max(height, bounds.Height());
        }
        // Rounded to the nearest twip: 595.276 points make 11905.52, kept as 11906.
        run.stageWidth = static_cast<uint32_t>(width * 20.0 + 0.5);
        run.stageHeight = static_cast<uint32_t>(height * 20.0 + 0.5);
        for (uint8_t byte : SwfMovie(run.stageWidth, run.stageHeight, static_cast<uint16_t>(run.items.Length())))
            stream->XferByte(byte);
        // Flushed before the state is read, so that a failure while buffered bytes go out counts
        // too. The run has its stage by then; the written mark alone tells that the movie is
        // complete.
        stream->Flush();
        if (stream->GetStreamState() != IXferBytes::kStreamStateGood)
            return "the file could not be written";
        run.written = true;
        return {};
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
    // Worked out anew on each call, so an index holds only until the layout changes. A frame with
    // several columns counts once, at its first column: columns in frames A, A, B give a count of
    // 2, with B at index 1 and kInvalidUID at index 2.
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

// A copy, unlike the references the other accessors return.
DrawOptionsRecord HostOutput::GetDrawOptions() {
    return OutputNow().options;
}

std::vector<HostOutput::SwfRun> &HostOutput::SwfRuns() {
    return OutputNow().swfRuns;
}

int32_t &HostOutput::SwfFaults() {
    return OutputNow().swfFaults;
}

// Assigns into the same object, so references from the accessors stay good and then show the
// cleared state, with no faults left to come.
void HostOutput::Reset() {
    OutputNow() = HostOutputState();
}

// The record for ISwfOutputStream has to go on naming SwfStreamData, since SwfExportCmd casts to
// that class.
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
