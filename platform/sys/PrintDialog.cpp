/*
 * Answers a print request without showing a window. ShowPrintDialog hands the request to the hook
 * kept by Hook() when one is set, and otherwise parses a setting's text into an answer. Parsing
 * starts from the request's own values and overwrites them item by item; the caller's answer is
 * written only once the whole text has been read.
 */
#include "platform/sys/PrintDialog.h"

#include "platform/sys/Settings.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace psys {

namespace {

PrintDialogHook &Hook() {
    static PrintDialogHook hook;
    return hook;
}

bool ParseCount(const std::string &text, uint16_t &out) {
    // Five digits at most keep the value within unsigned long, yet they can still exceed 16 bits:
    // 65535 passes, 70000 is refused below. Zero is accepted, and `out` keeps its value on
    // failure.
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
    if (value > 0xFFFF)
        return false;
    out = static_cast<uint16_t>(value);
    return true;
}

// "ok[;from=N][;to=N][;copies=N][;selection][;all]"; anything unreadable counts as cancel.
bool AnswerFromSetting(const PrintDialogRequest &request, PrintDialogAnswer &answer) {
    std::string text = GetSetting("PRINT_DIALOG");
    std::size_t pos = 0;
    bool first = true;
    bool confirmed = false;
    PrintDialogAnswer result;
    result.flags = request.flags;
    result.fromPage = request.fromPage;
    result.toPage = request.toPage;
    result.copies = request.copies;
    // `<=` gives an empty text one round, where the missing "ok" refuses it; a trailing ';'
    // likewise yields an empty item, which no branch accepts.
    while (pos <= text.size()) {
        std::size_t end = text.find(';', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string item = text.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            if (item != "ok")
                return false;
            confirmed = true;
            first = false;
            continue;
        }
        std::size_t eq = item.find('=');
        std::string key = item.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        if (key == "selection" && eq == std::string::npos) {
            result.flags = (result.flags | kPrintSelection) & ~kPrintPageRange;
        } else if (key == "all" && eq == std::string::npos) {
            result.flags &= ~(kPrintSelection | kPrintPageRange);
        } else if (key == "from" && ParseCount(value, result.fromPage)) {
            // A page range and a selection exclude each other, so the later item wins:
            // "ok;selection;from=2" ends as a page range from 2.
            result.flags = (result.flags | kPrintPageRange) & ~kPrintSelection;
        } else if (key == "to" && ParseCount(value, result.toPage)) {
            result.flags = (result.flags | kPrintPageRange) & ~kPrintSelection;
        } else if (key == "copies" && ParseCount(value, result.copies)) {
        } else {
            return false;
        }
    }
    if (!confirmed)
        return false;
    answer = std::move(result);
    return true;
}

} // namespace

bool ShowPrintDialog(const PrintDialogRequest &request, PrintDialogAnswer &answer) {
    if (Hook())
        return Hook()(request, answer);
    return AnswerFromSetting(request, answer);
}

void SetPrintDialogHook(PrintDialogHook hook) {
    Hook() = std::move(hook);
}

} // namespace psys
