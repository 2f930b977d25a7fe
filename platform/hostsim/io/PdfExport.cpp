#include "platform/hostsim/io/PdfExport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <set>
#include <sstream>

#include "platform/hostsim/io/CompleteFile.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/common/HostSignals.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace pdf_export {

constexpr ClassID kStyleClass = hostid::kClass_7F11A0;
constexpr ClassID kExportCommandClass = hostid::kClass_2505;

struct ExportState {
    std::vector<PdfExportRun> runs;
    PdfExport::Fault fault;
    BackgroundOutput background;
    std::function<void(const std::string &)> written;
    bool hooked = false;
};

ExportState &TheState() {
    static ExportState state;
    if (!state.hooked) {
        state.hooked = true;
        HostRuntime::Get().OnStop([] { TheState() = ExportState{}; });
    }
    return state;
}

// A background run's file has taken its name, or could not.
void FinishedInBackground(size_t run, const std::string &path, bool published, const std::string &error) {
    ExportState &state = TheState();
    if (run < state.runs.size()) {
        state.runs[run].written = published;
        state.runs[run].error = error;
    }
    if (published && state.written)
        state.written(path);
}

std::string ToUtf8(const std::u16string &text) {
    return PMString(text).GetUTF8String();
}

std::u16string FromUtf8(const std::string &text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra)
            cp = c & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

class ExportPrefs final : public CPMUnknown<IPdfStyleSettings> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetPrefsName() const override { return PMString(Values().name, PMString::kNoTranslate); }
    void SetPrefsName(const PMString &name) override { Own().name = name.GetUTF16(); }
    double GetBleedTop() const override { return Values().bleedTop; }
    double GetBleedBottom() const override { return Values().bleedBottom; }
    double GetBleedLeft() const override { return Values().bleedLeft; }
    double GetBleedRight() const override { return Values().bleedRight; }
    bool16 GetCropMarks() const override { return Values().cropMarks; }
    bool16 GetBleedMarks() const override { return Values().bleedMarks; }
    bool16 GetRegistrationMarks() const override { return Values().registrationMarks; }
    bool16 GetColorBars() const override { return Values().colorBars; }
    bool16 GetPageInformation() const override { return Values().pageInformation; }
    double GetMarkLength() const override { return Values().markLength; }
    double GetMarkOffset() const override { return Values().markOffset; }
    void CopyPrefs(const IPdfStyleSettings *other) override {
        if (other && other != this)
            Own() = static_cast<const ExportPrefs *>(other)->Values();
    }
    void SetBleeds(double top, double bottom, double left, double right) override {
        PdfStyleValues &v = Own();
        v.bleedTop = top;
        v.bleedBottom = bottom;
        v.bleedLeft = left;
        v.bleedRight = right;
    }
    void SetMarks(bool16 crop, bool16 bleed, bool16 registration, bool16 colorBars, bool16 pageInformation) override {
        PdfStyleValues &v = Own();
        v.cropMarks = crop;
        v.bleedMarks = bleed;
        v.registrationMarks = registration;
        v.colorBars = colorBars;
        v.pageInformation = pageInformation;
    }
    void SetMarkValues(double length, double offset) override {
        Own().markLength = length;
        Own().markOffset = offset;
    }

    // A command's preferences start as the session's current settings.
    const PdfStyleValues &Values() const;
    PdfStyleValues &Own() {
        (void)Values();
        return fValues;
    }

private:
    mutable bool fFresh = true;
    mutable PdfStyleValues fValues;
};

ExportPrefs *PrefsOf(const UIDRef &style) {
    IDataBase *db = style.GetDataBase();
    if (!db || !db->IsValidUID(style.GetUID()))
        return nullptr;
    InterfacePtr<IPdfStyleSettings> prefs(
        static_cast<IPdfStyleSettings *>(db->Instantiate(style.GetUID(), IPdfStyleSettings::kDefaultIID)));
    return static_cast<ExportPrefs *>(prefs.get()); // the database keeps the object
}

// The session's styles: objects of the session database in list order.
class StyleList final : public CPMUnknown<IPdfStyleRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetNumStyles() const override { return static_cast<int32_t>(Styles().size()); }
    PMString GetNthStyleName(int32_t index) const override {
        const ExportPrefs *prefs = PrefsOf(GetNthStyleRef(index));
        return prefs ? prefs->GetPrefsName() : PMString();
    }
    int32_t GetStyleIndexByName(const PMString &name) const override {
        for (int32_t i = 0; i < GetNumStyles(); ++i)
            if (GetNthStyleName(i).GetUTF16() == name.GetUTF16())
                return i;
        return -1;
    }
    int32_t CreateStyle(const PMString &name) override {
        // The profile keeps a style a line, its fields between tabs.
        if (name.IsEmpty() || GetStyleIndexByName(name) >= 0 ||
            name.GetUTF16().find_first_of(u"\t\r\n") != std::u16string::npos)
            return 1;
        PdfStyleValues values;
        if (const ExportPrefs *current = PrefsOf(CurrentRef()))
            values = current->Values();
        values.name = name.GetUTF16();
        return Add(values) ? 0 : 1;
    }
    int32_t GetStyleState(int32_t index, bool16 stored) const override {
        if (index < 0 || index >= GetNumStyles())
            return 0;
        if (!stored)
            return 1;
        return StoredNames().count(GetNthStyleName(index).GetUTF16()) ? 1 : 0;
    }
    void StoreStyle(int32_t index) override {
        const ExportPrefs *prefs = PrefsOf(GetNthStyleRef(index));
        const std::string file = PdfExport::ProfileFile();
        if (!prefs || file.empty() || GetStyleState(index, 1))
            return;
        const PdfStyleValues &v = prefs->Values();
        std::ofstream out(file, std::ios::app);
        out.imbue(std::locale::classic());
        out.precision(17);
        out << "style\t" << ToUtf8(v.name) << '\t' << v.bleedTop << '\t' << v.bleedBottom << '\t' << v.bleedLeft << '\t'
            << v.bleedRight << '\t' << v.cropMarks << v.bleedMarks << v.registrationMarks << v.colorBars
            << v.pageInformation << '\t' << v.markLength << '\t' << v.markOffset << '\n';
    }
    UIDRef GetNthStyleRef(int32_t index) const override {
        const std::vector<UID> &styles = Styles();
        if (index < 0 || index >= static_cast<int32_t>(styles.size()))
            return UIDRef();
        return UIDRef(HostRuntime::Get().SessionDataBase(), styles[static_cast<size_t>(index)]);
    }

    bool Add(const PdfStyleValues &values) {
        (void)Styles();
        HostDataBase *db = HostRuntime::Get().SessionDataBase();
        const UID uid = db->NewUID(kStyleClass);
        ExportPrefs *prefs = PrefsOf(UIDRef(db, uid));
        if (!prefs)
            return false;
        prefs->Own() = values;
        fStyles.push_back(uid);
        return true;
    }
    UIDRef CurrentRef() const {
        (void)Styles();
        return fCurrent;
    }
    void SetCurrent(const UIDRef &ref) { fCurrent = ref; }

private:
    // The styles, loaded from the profile on first use.
    const std::vector<UID> &Styles() const;
    // The names of the styles the profile holds.
    static std::set<std::u16string> StoredNames() {
        std::set<std::u16string> names;
        std::ifstream in(PdfExport::ProfileFile());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind, name;
            if (std::getline(fields, kind, '\t') && kind == "style" && std::getline(fields, name, '\t'))
                names.insert(FromUtf8(name));
        }
        return names;
    }

    mutable bool fLoaded = false;
    mutable std::vector<UID> fStyles;
    mutable UIDRef fCurrent;
};

StyleList *TheStyleList() {
    InterfacePtr<IPdfStyleRoster> list(HostRuntime::Get().Session(), IPdfStyleRoster::kDefaultIID);
    return static_cast<StyleList *>(list.get()); // the session keeps it
}

const std::vector<UID> &StyleList::Styles() const {
    if (fLoaded)
        return fStyles;
    fLoaded = true;
    auto *self = const_cast<StyleList *>(this);
    std::u16string current;
    std::ifstream in(PdfExport::ProfileFile());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        std::string kind, name, marks;
        PdfStyleValues v;
        if (!std::getline(fields, kind, '\t') || !std::getline(fields, name, '\t'))
            continue;
        if (kind == "current") {
            current = FromUtf8(name);
            continue;
        }
        if (kind != "style")
            continue;
        v.name = FromUtf8(name);
        fields >> v.bleedTop >> v.bleedBottom >> v.bleedLeft >> v.bleedRight >> marks >> v.markLength >> v.markOffset;
        if (!fields || marks.size() != 5 || marks.find_first_not_of("01") != std::string::npos)
            continue; // a line the host cannot read is left out
        v.cropMarks = marks[0] == '1';
        v.bleedMarks = marks[1] == '1';
        v.registrationMarks = marks[2] == '1';
        v.colorBars = marks[3] == '1';
        v.pageInformation = marks[4] == '1';
        if (self->GetStyleIndexByName(PMString(v.name)) < 0)
            self->Add(v);
    }
    if (fStyles.empty()) {
        PdfStyleValues high;
        high.name = u"[High Quality Print]";
        PdfStyleValues press;
        press.name = u"[Press Quality]";
        press.bleedTop = press.bleedBottom = press.bleedLeft = press.bleedRight = 8.504; // 3 mm
        press.cropMarks = true;
        PdfStyleValues small;
        small.name = u"[Smallest File Size]";
        for (const PdfStyleValues &v : {high, press, small})
            self->Add(v);
    }
    const int32_t at = current.empty() ? -1 : self->GetStyleIndexByName(PMString(current));
    fCurrent = GetNthStyleRef(at < 0 ? 0 : at);
    return fStyles;
}

const PdfStyleValues &ExportPrefs::Values() const {
    if (fFresh) {
        fFresh = false;
        if (GetClass(GetBoss()) == kExportCommandClass)
            if (StyleList *list = TheStyleList())
                if (const ExportPrefs *current = PrefsOf(list->CurrentRef()))
                    fValues = current->Values();
    }
    return fValues;
}

class CurrentSettings final : public CPMUnknown<ICurrentPdfSettings> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetPrefsName() const override {
        StyleList *list = TheStyleList();
        const ExportPrefs *prefs = list ? PrefsOf(list->CurrentRef()) : nullptr;
        return prefs ? prefs->GetPrefsName() : PMString();
    }
    UIDRef GetPrefsRef() const override {
        StyleList *list = TheStyleList();
        return list ? list->CurrentRef() : UIDRef();
    }
    void SetPrefsRef(const UIDRef &style) override {
        if (StyleList *list = TheStyleList(); list && PrefsOf(style))
            list->SetCurrent(style);
    }
};

class ExportFile final : public CPMUnknown<ISysFileValue> {
public:
    using CPMUnknown::CPMUnknown;
    void SetSysFile(const IDFile &file) override { fFile = file; }
    IDFile GetSysFile() const override { return fFile; }
    IDFile fFile;
};

class ExportInteraction final : public CPMUnknown<IExportInteractionFlag> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t value) override { fValue = value; }
    int32_t Get() const override { return fValue; }
    int32_t fValue = 1;
};

class ExportOpenFlag final : public CPMUnknown<IExportOpenFlag> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t value) override { fValue = value; }
    int32_t Get() const override { return fValue; }
    int32_t fValue = 1;
};

class ExportOutput final : public CPMUnknown<IExportOutputTargets> {
public:
    using CPMUnknown::CPMUnknown;
    void SetOutputItems(const UIDList &items) override { fItems = items; }
    void SetOutputSpreads(int16_t spreads) override { fSpreads = spreads; }
    void SetOutputFileName(const PMString &name) override { fName = name; }
    UIDList GetOutputItems() const override { return fItems; }
    int16_t GetOutputSpreads() const override { return fSpreads; }
    PMString GetOutputFileName() const override { return fName; }

private:
    UIDList fItems;
    int16_t fSpreads = 0;
    PMString fName;
};

class ExportSignalData final : public CPMUnknown<IExportSignalData> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetFormatName() const override { return fFormat; }
    IPMUnknown *GetExportedObject() const override { return fObject; }
    void AddPdfMarks(const PMString &text) override { fMarks += text.GetUTF16(); }
    PMString GetPdfMarks() const override { return PMString(fMarks, PMString::kNoTranslate); }
    PMString fFormat;
    IPMUnknown *fObject = nullptr;
    std::u16string fMarks;
};

// Whether any story of the document has text its frames do not show.
bool HasOversetText(IDataBase *document) {
    for (UID story : HostText::GetStories(document)) {
        const auto threads = HostText::GetThreads(document, story);
        if (threads.empty())
            continue;
        int32_t shown = 0;
        for (const ColumnSpan &span : HostText::GetColumnSpans(document, story))
            shown += span.span;
        if (shown < threads.front().second - 1) // the end-of-story character needs no room
            return true;
    }
    return false;
}

// The sheet around each page: the bleeds, and room for the printer marks beyond them (crop marks:
// their offset and 20 points; any other mark: its length, offset and 15 points).
OutputMargins Margins(IPdfStyleSettings *prefs) {
    OutputMargins m;
    if (!prefs)
        return m;
    m.bleedLeft = prefs->GetBleedLeft();
    m.bleedTop = prefs->GetBleedTop();
    m.bleedRight = prefs->GetBleedRight();
    m.bleedBottom = prefs->GetBleedBottom();
    if (prefs->GetCropMarks())
        m.marks = prefs->GetMarkOffset() + 20;
    if (prefs->GetBleedMarks() || prefs->GetRegistrationMarks() || prefs->GetColorBars() || prefs->GetPageInformation())
        m.marks = std::max(m.marks, prefs->GetMarkLength() + prefs->GetMarkOffset() + 15);
    m.cropMarks = prefs->GetCropMarks() != 0;
    m.markOffset = prefs->GetMarkOffset();
    m.markLength = std::min(prefs->GetMarkLength(), 20.0);
    return m;
}

class ExportCommand final : public Command {
public:
    explicit ExportCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ISysFileValue> file(GetBoss(), ISysFileValue::kDefaultIID);
        InterfacePtr<IExportOutputTargets> output(GetBoss(), IExportOutputTargets::kDefaultIID);
        InterfacePtr<IPdfStyleSettings> prefs(GetBoss(), IPdfStyleSettings::kDefaultIID);
        UIDList items = output ? output->GetOutputItems() : UIDList();
        if (items.Length() == 0)
            items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const std::string path = file ? file->GetSysFile().GetPath() : std::string();
        if (!db || path.empty() || items.Length() == 0) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        PdfExportRun run;
        run.path = path;
        for (int32_t i = 0; i < items.Length(); ++i)
            run.items.push_back(items.At(i));
        run.spreads = output ? output->GetOutputSpreads() : 0;
        run.fileName = output ? output->GetOutputFileName().GetUTF16() : std::u16string();
        run.prefsName = prefs ? prefs->GetPrefsName().GetUTF16() : std::u16string();

        const UIDRef document(db, db->GetRootUID());
        InterfacePtr<IPMUnknown> exported(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID));
        // The pdfmark text the responders give before the export goes into this file only.
        std::string pdfmarks;
        auto prepare = [&exported](IPMUnknown *manager) {
            InterfacePtr<IExportSignalData> data(manager, IExportSignalData::kDefaultIID);
            if (auto *d = static_cast<ExportSignalData *>(data.get())) {
                d->fFormat = PMString("PDF", PMString::kNoTranslate);
                d->fObject = exported.get();
                d->fMarks.clear();
            }
        };
        auto collect = [&pdfmarks](IPMUnknown *manager) {
            InterfacePtr<IExportSignalData> data(manager, IExportSignalData::kDefaultIID);
            if (auto *d = static_cast<ExportSignalData *>(data.get()))
                pdfmarks = ToUtf8(d->fMarks);
        };
        HostSignals::Send(hostid::kSignal_16305, document, prepare, collect);
        if (HasOversetText(db))
            CAlert::WarningAlert(PMString("The document contains overset text.", PMString::kNoTranslate));
        ExportState &state = TheState();
        const PdfExport::Fault fault = state.fault;
        if (--state.fault.runs <= 0)
            state.fault = PdfExport::Fault{};
        const BackgroundOutput background = state.background;
        run.background = background.on && fault.code == 0;
        std::string error;
        bool drawn = false;
        // Written under a temporary name, so that the file is whole once it has its name.
        const std::string partial = CompleteFile::TemporaryFor(path);
        if (run.background && background.never) {
            error = "the background export never finished";
        } else if (fault.code == 0 || fault.written) {
            drawn = PageRenderer::WriteFile(OutputKind::kPdf, db, run.items, partial, error, Margins(prefs.get()),
                                            pdfmarks);
            if (drawn && !run.background)
                run.written = CompleteFile::Publish(partial, path, error);
        }
        run.pdfmarks = pdfmarks;
        run.error = error;
        if (run.written && state.written)
            state.written(path);
        HostSignals::Send(hostid::kSignal_16306, document, prepare);
        state.runs.push_back(run);
        if (run.background && drawn) {
            const size_t index = state.runs.size() - 1;
            CompleteFile::PublishLater(partial, path, background.afterMilliseconds,
                                       [index, path](bool published, const std::string &why) {
                                           FinishedInBackground(index, path, published, why);
                                       });
        }
        if (fault.code != 0)
            ErrorUtils::PMSetGlobalErrorCode(fault.code);
        else if (!run.written && !(run.background && (drawn || background.never))) {
            // The host says why, as it does for a damaged image it could not draw.
            const PMString why(FromUtf8(error).c_str(), PMString::kNoTranslate);
            ErrorUtils::PMSetGlobalErrorCode(kFailure, error.empty() ? nullptr : &why);
        }
    }
};

void RegisterOutputImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ExportCommand, ICommand>(hostid::kImpl_7F11A0, "PdfExportCommand"), 0);
    table.Add(MakeFactoryRecord<ExportFile, ISysFileValue>(hostid::kImpl_7F11A1, "ExportFile"), 0);
    table.Add(MakeFactoryRecord<ExportInteraction, IExportInteractionFlag>(hostid::kImpl_7F11A2, "ExportInteraction"),
              0);
    table.Add(MakeFactoryRecord<ExportOpenFlag, IExportOpenFlag>(hostid::kImpl_7F11A3, "ExportOpenFlag"), 0);
    table.Add(MakeFactoryRecord<ExportPrefs, IPdfStyleSettings>(hostid::kImpl_7F11A4, "PdfExportPrefs"), 0);
    table.Add(MakeFactoryRecord<ExportOutput, IExportOutputTargets>(hostid::kImpl_7F11A5, "ExportOutput"), 0);
    table.Add(MakeFactoryRecord<StyleList, IPdfStyleRoster>(hostid::kImpl_7F11A6, "PdfStyleList"), 0);
    table.Add(MakeFactoryRecord<CurrentSettings, ICurrentPdfSettings>(hostid::kImpl_7F11A7, "PdfCurrentSettings"), 0);
    table.Add(MakeFactoryRecord<ExportSignalData, IExportSignalData>(hostid::kImpl_7F11A8, "ExportSignalData"), 0);
}

// The session answers the style list and the current settings, the signal manager the export data.
void AddOutputClasses(ClassTable &classes) {
    ClassEdit session;
    session.addIn = true;
    session.cls = kSessionClass;
    session.interfaces = {{hostid::kInterface_2513, hostid::kImpl_7F11A6},
                          {hostid::kInterface_2515, hostid::kImpl_7F11A7}};
    classes.Apply(session, 0);
    ClassEdit signals;
    signals.addIn = true;
    signals.cls = hostid::kClass_7F0005;
    signals.interfaces = {{hostid::kInterface_16313, hostid::kImpl_7F11A8}};
    classes.Apply(signals, 0);
}

} // namespace pdf_export

std::string PdfExport::ProfileFile() {
    const char *folder = std::getenv("VESK_HOSTSIM_PROFILE");
    return folder && *folder ? std::string(folder) + "/pdf-export-styles.tsv" : std::string();
}

bool PdfExport::AddStyle(const PdfStyleValues &values) {
    pdf_export::StyleList *list = pdf_export::TheStyleList();
    return list && list->GetStyleIndexByName(PMString(values.name)) < 0 && list->Add(values);
}

std::vector<PdfExportRun> &PdfExport::Runs() {
    return pdf_export::TheState().runs;
}

PdfExport::Fault &PdfExport::NextFault() {
    return pdf_export::TheState().fault;
}

BackgroundOutput &PdfExport::BackgroundMode() {
    return pdf_export::TheState().background;
}

std::function<void(const std::string &)> &PdfExport::OnWritten() {
    return pdf_export::TheState().written;
}

void UseHostOutput() {
    HostRuntime::AddLayer(&pdf_export::RegisterOutputImplementations);
    HostRuntime::AddClassLayer(&pdf_export::AddOutputClasses);
}

} // namespace hostsim
