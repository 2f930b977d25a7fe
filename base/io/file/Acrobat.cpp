#include "base/io/file/Acrobat.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Registry.h"
#include "platform/sys/Settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

const char kAppPathKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Acrobat.exe";
const char kService[] = "acroview";
const char kTopic[] = "control";
constexpr std::size_t kProgramBuffer = 255;
constexpr int kConnectAttemptMs = 1000;
constexpr int kExecuteTimeoutMs = 1000;

ZTWString g_viewerProgram;
ZTWString g_currentDocument;
ZTWString g_currentDocumentName;

// The program of a command line text: the text itself, or the part between leading quotes.
std::string ProgramOf(const std::string &commandLine) {
    if (!commandLine.empty() && commandLine[0] == '"') {
        std::size_t end = commandLine.find('"', 1);
        return commandLine.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return commandLine;
}

bool StartViewer(const std::string &commandLine) {
    ZTWString text = ZTWStringFromUTF8(ZTString(ProgramOf(commandLine).c_str()));
    if (text.IsEmpty())
        return false;
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), text.GetLength()), local) != 0)
        return false;
    return psys::StartDdePartner(local, {}) == 0;
}

// The 8-bit text of a path for a command. A quote would end the path's string inside the
// command and a control character has no place in it: such a path is refused.
bool CommandPath(const ZTWString &path, ZTString &out) {
    out = ZTWideToString(path, ZTCodePageMerged);
    if (out.GetLength() != static_cast<uint32_t>(path.GetLength()))
        return false;
    for (uint16_t i = 0; i < out.GetLength(); ++i) {
        uint8_t c = out.GetAt(i);
        if (c == '"' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

void AppendQuoted(ZTString &command, const ZTString &path) {
    command.AppendChar('"');
    command.Append(path);
    command.AppendChar('"');
}

} // namespace

int32_t AcrobatStart() {
    if (!g_viewerProgram.IsEmpty())
        return 0;
    if (!psys::RegistryKeyExists(kAppPathKey))
        return 0;
    auto value = psys::RegistryGetValue(kAppPathKey, "");
    // A text that does not fit the read buffer starts nothing.
    if (value && !value->isDword && value->text.size() < kProgramBuffer && StartViewer(value->text)) {
        g_viewerProgram = ZTWStringFromUTF8(ZTString(value->text.c_str()));
        return 0;
    }
    g_viewerProgram.Empty();
    return ZTErr::ACROBAT_STARTERR;
}

int32_t AcrobatExecute(const ZTString &command) {
    psys::DdeClient client;
    if (client.LastError() != psys::ddeerr::kNone)
        return static_cast<int32_t>(client.LastError());
    // Waits of 200, 400, ... 3200 ms give a viewer that is still starting 17 chances.
    int step = std::max(1, std::atoi(psys::GetSetting("ACROBAT_CONNECT_STEP_MS", "200").c_str()));
    int waited = 0;
    bool connected = client.Connect(kService, kTopic, kConnectAttemptMs);
    while (!connected && waited <= 15 * step) {
        waited += step;
        std::this_thread::sleep_for(std::chrono::milliseconds(waited));
        connected = client.Connect(kService, kTopic, kConnectAttemptMs);
    }
    if (!connected)
        return ZTErr::ACROBAT_CONNECTERR;
    // A command the viewer refuses is a failure too, so that a merge with missing pages is
    // not taken for a success.
    bool done = client.Execute(command.GetText(), command.GetLength(), psys::kDdeFormatText, kExecuteTimeoutMs);
    client.Disconnect();
    return done ? 0 : ZTErr::ACROBAT_CONNECTERR;
}

int32_t AcrobatDocOpen(const ZTWPath &document) {
    if (!document.Exists())
        return ZTErr::FILE_NOTFOUND;
    if (int32_t rc = AcrobatStart())
        return rc;
    ZTWString text = document.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    ZTString path;
    if (!CommandPath(text, path)) {
        g_currentDocument.Empty();
        g_currentDocumentName.Empty();
        return ZTErr::FILE_INVALID;
    }
    g_currentDocument = text;
    g_currentDocumentName = document.GetName();
    ZTString command("[DocOpen(");
    AppendQuoted(command, path);
    command.Append(")]");
    return AcrobatExecute(command);
}

int32_t AcrobatDocInsertPages(const ZTWPath &source, int32_t page) {
    if (g_viewerProgram.IsEmpty())
        return 0;
    if (!source.Exists() || g_currentDocument.IsEmpty())
        return ZTErr::FILE_NOTFOUND;
    ZTString document, sourcePath;
    if (!CommandPath(g_currentDocument, document) ||
        !CommandPath(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), sourcePath))
        return ZTErr::FILE_INVALID;
    int32_t position = page >= 0 ? page - 1 : page;
    char number[16];
    std::snprintf(number, sizeof(number), "%d", static_cast<int>(position));
    ZTString command("[DocInsertPages(");
    AppendQuoted(command, document);
    command.Append(", ");
    command.Append(number);
    command.Append(", ");
    AppendQuoted(command, sourcePath);
    command.Append(")]");
    return AcrobatExecute(command);
}

int32_t AcrobatDocSave() {
    if (g_viewerProgram.IsEmpty())
        return 0;
    if (g_currentDocument.IsEmpty())
        return ZTErr::FILE_NOTFOUND;
    ZTString document;
    if (!CommandPath(g_currentDocument, document))
        return ZTErr::FILE_INVALID;
    ZTString command("[DocSave(");
    AppendQuoted(command, document);
    command.Append(")]");
    return AcrobatExecute(command);
}

int32_t AcrobatCloseAllDocs() {
    g_currentDocument.Empty();
    g_currentDocumentName.Empty();
    if (g_viewerProgram.IsEmpty())
        return 0;
    return AcrobatExecute(ZTString("[CloseAllDocs()]"));
}

ZTWString AcrobatViewerProgram() {
    return g_viewerProgram;
}

ZTWString AcrobatCurrentDocument() {
    return g_currentDocument;
}

void AcrobatReset() {
    g_viewerProgram.Empty();
    g_currentDocument.Empty();
    g_currentDocumentName.Empty();
}
