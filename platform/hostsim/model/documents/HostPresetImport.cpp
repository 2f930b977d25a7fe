#include "platform/hostsim/model/documents/HostPresetImport.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Utf8.h"

namespace hostsim {

namespace host_preset_import {

struct Preset {
    std::string name;
    int printToFile = -1; // -1: not given, the new preset keeps the host's value
    int allPages = -1;
    int pageSelection = -1;
    bool hasOutputPath = false;
    std::string outputPath;
    bool hasPageRange = false;
    std::string pageRange;
};

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool Flag(std::string_view value, int &out) {
    if (value != "0" && value != "1")
        return false;
    out = value == "1" ? 1 : 0;
    return true;
}

// The presets of the file, or false and a message naming the line at fault.
bool Parse(const std::string &text, std::vector<Preset> &presets, std::string &error) {
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string_view item = Trim(raw);
        const auto fail = [&](const char *what) {
            error = "line " + std::to_string(line) + ": " + what;
            return false;
        };
        if (item.empty() || item.front() == ';' || item.front() == '#')
            continue;
        if (item.front() == '[') {
            if (item.back() != ']')
                return fail("a section without its closing bracket");
            const std::string name(Trim(item.substr(1, item.size() - 2)));
            if (name.empty())
                return fail("a preset without a name");
            for (const Preset &p : presets)
                if (p.name == name)
                    return fail("a preset named twice");
            presets.push_back(Preset{});
            presets.back().name = name;
            continue;
        }
        const size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return fail("neither a section nor a setting");
        if (presets.empty())
            return fail("a setting before the first preset");
        const std::string_view key = Trim(item.substr(0, equals));
        const std::string_view value = Trim(item.substr(equals + 1));
        Preset &p = presets.back();
        bool ok = true;
        if (key == "PrintToFile")
            ok = Flag(value, p.printToFile);
        else if (key == "AllPages")
            ok = Flag(value, p.allPages);
        else if (key == "PageSelection")
            ok = Flag(value, p.pageSelection);
        else if (key == "OutputPath") {
            p.hasOutputPath = true;
            p.outputPath = value;
        } else if (key == "PageRange") {
            p.hasPageRange = true;
            p.pageRange = value;
        } else
            return fail("an unknown setting");
        if (!ok)
            return fail("a switch that is neither 0 nor 1");
    }
    if (presets.empty()) {
        error = "no preset in the file";
        return false;
    }
    return true;
}

void Fail(const std::string &text) {
    PMString message(text.c_str());
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

PMString Text(const std::string &utf8) {
    return PMString(psys::Utf8ToUtf16(utf8), PMString::kNoTranslate);
}

int32_t FindPreset(IPrintPresetRoster *list, const std::string &name) {
    const PMString wanted = Text(name);
    for (int32_t i = 0; i < list->GetNumPresets(); ++i) {
        PMString existing;
        if (list->GetNthPresetName(i, existing) == 0 && existing.GetUTF16() == wanted.GetUTF16())
            return i;
    }
    return -1;
}

class ImportPrintPresetsData final : public CPMUnknown<IPresetImportCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetPrefsIID(int32_t iid) override { fIid = iid; }
    void SetSysFile(const IDFile &file) override { fFile = file; }
    int32_t GetPrefsIID() const override { return fIid; }
    IDFile GetSysFile() const override { return fFile; }

private:
    int32_t fIid = 0;
    IDFile fFile;
};

class ImportPrintPresetsCommand final : public Command {
public:
    explicit ImportPrintPresetsCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        SetUndoability(kNotUndoable);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<IPresetImportCmdData> data(GetBoss(), IPresetImportCmdData::kDefaultIID);
        if (!data || data->GetPrefsIID() != static_cast<int32_t>(hostid::kInterface_BD01)) {
            Fail("presets import only into the print-preset list");
            return;
        }
        InterfacePtr<IPrintPresetRoster> list(HostRuntime::Get().Session(), IPrintPresetRoster::kDefaultIID);
        if (!list) {
            Fail("the session has no print-preset list");
            return;
        }
        std::ifstream in(data->GetSysFile().GetPath(), std::ios::binary);
        if (!in) {
            Fail("the preset file cannot be read");
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<Preset> presets;
        std::string error;
        if (!Parse(text.str(), presets, error)) {
            Fail("the preset file is not valid: " + error);
            return;
        }
        for (const Preset &p : presets) {
            const int32_t at = FindPreset(list.get(), p.name);
            if (at >= 0 && !list->IsPresetRemovable(at)) {
                Fail("a fixed preset cannot be replaced: " + p.name);
                return;
            }
        }
        for (const Preset &p : presets) {
            if (!Put(list.get(), p)) {
                Fail("the preset cannot be added: " + p.name);
                return;
            }
        }
    }

private:
    static bool Put(IPrintPresetRoster *list, const Preset &p) {
        const int32_t at = FindPreset(list, p.name);
        if (at >= 0 && list->RemovePreset(at) != 0)
            return false;
        if (list->AddPreset(Text(p.name)) != 0)
            return false;
        const UIDRef ref = list->GetNthPresetRef(list->GetNumPresets() - 1);
        IDataBase *db = ref.GetDataBase();
        InterfacePtr<IPrintJobSettings> settings(
            db ? static_cast<IPrintJobSettings *>(db->Instantiate(ref.GetUID(), IPrintJobSettings::kDefaultIID))
               : nullptr);
        if (!settings)
            return false;
        if (p.printToFile >= 0)
            settings->SetPrintToFile(p.printToFile);
        if (p.hasOutputPath)
            settings->SetOutputPath(Text(p.outputPath));
        if (p.allPages >= 0)
            settings->SetAllPages(p.allPages);
        if (p.pageSelection >= 0)
            settings->SetPageSelection(p.pageSelection);
        if (p.hasPageRange)
            settings->SetPageRangeText(Text(p.pageRange));
        return true;
    }
};

} // namespace host_preset_import

void RegisterPresetImportImplementations(ImplementationTable &table) {
    using namespace host_preset_import;
    table.Add(MakeFactoryRecord<ImportPrintPresetsCommand, ICommand>(hostid::kImpl_7F2400, "ImportPrintPresetsCommand"),
              0);
    table.Add(
        MakeFactoryRecord<ImportPrintPresetsData, IPresetImportCmdData>(hostid::kImpl_7F2401, "ImportPrintPresetsData"),
        0);
}

} // namespace hostsim
