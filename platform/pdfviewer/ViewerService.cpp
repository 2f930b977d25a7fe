/*
 * Carries out document commands that arrive as text over a DDE conversation, using qpdf for the
 * PDF work. Execute turns a block into a list of commands through Parse and hands them one by one
 * to Run, which matches each against a name and argument pattern and calls Open, InsertPages or
 * Save. These share a map of open documents, so a document must be opened before pages can be
 * inserted or saved, and inserted pages reach the disk only with a save. Two flags, for activity
 * and quitting, are left for the main loop to poll.
 */
#include "platform/pdfviewer/ViewerService.h"

#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

namespace pdfviewer {
namespace {

std::u16string WideText(const std::string &text) {
    return psys::Cp1252ToUtf16(text);
}

bool LocalPath(const std::string &windowsText, std::string &local) {
    return !windowsText.empty() && psys::MapToLocalPath(WideText(windowsText), local) == 0;
}

// Windows paths name the same file in any case.
std::string Key(const std::string &windowsText) {
    // Each UTF-16 unit becomes two bytes, low byte first, so "A" gives 'a' and 0. Keeping both
    // bytes stops characters that differ only in the high byte from sharing a key.
    std::u16string wide = WideText(windowsText);
    std::string key;
    for (char16_t c : wide) {
        char16_t lower = (c < 0x80) ? char16_t(std::tolower(static_cast<int>(c))) : c;
        key += static_cast<char>(lower & 0xFF);
        key += static_cast<char>(lower >> 8);
    }
    return key;
}

std::shared_ptr<QPDF> Load(const std::string &local) {
    auto pdf = std::make_shared<QPDF>();
    pdf->setSuppressWarnings(true);
    // Throws when the file can't be read as a PDF; Run catches it and the command fails.
    pdf->processFile(local.c_str());
    return pdf;
}

class Parser {
public:
    explicit Parser(const std::string &text) : m_text(text) {}

    // Succeeds only when the whole text parses and holds at least one command. On failure the list
    // may already hold the commands before the bad one, so callers must not use it then.
    bool Commands(std::vector<ViewerService::Command> &out) {
        SkipBlanks();
        if (AtEnd())
            return false;
        while (!AtEnd()) {
            ViewerService::Command command;
            if (!Take('[') || !Name(command.name) || !Take('(') || !Arguments(command.args) || !Take(']'))
                return false;
            out.push_back(std::move(command));
            SkipBlanks();
        }
        return true;
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    void SkipBlanks() {
        while (!AtEnd() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
            ++m_pos;
    }
    // Moves on only when the character matches, so after a failed try the caller can test for
    // another one, as Arguments does with ')' and then ','.
    bool Take(char c) {
        SkipBlanks();
        if (AtEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    bool Name(std::string &name) {
        SkipBlanks();
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(m_text[m_pos])))
            name += m_text[m_pos++];
        return !name.empty();
    }
    // Starts just after '(' and also consumes the closing ')'. A comma must be followed by another
    // argument: "(1,)" fails because no digits are found.
    bool Arguments(std::vector<ViewerService::Argument> &args) {
        if (Take(')'))
            return true;
        for (;;) {
            ViewerService::Argument arg;
            SkipBlanks();
            if (AtEnd())
                return false;
            if (m_text[m_pos] == '"') {
                std::size_t end = m_text.find('"', m_pos + 1);
                if (end == std::string::npos)
                    return false;
                arg.isText = true;
                // For "ab" with its opening quote at 0, end is 3: two characters are taken from 1
                // and reading goes on at 4. Backslashes are ordinary characters.
                arg.text = m_text.substr(m_pos + 1, end - m_pos - 1);
                m_pos = end + 1;
            } else {
                std::size_t start = m_pos;
                if (m_text[m_pos] == '-')
                    ++m_pos;
                while (!AtEnd() && std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
                    ++m_pos;
                std::string digits = m_text.substr(start, m_pos - start);
                // Nine characters, minus sign included, keep the value between -99999999 and
                // 999999999, so stol can't overflow even a 32-bit long.
                if (digits.empty() || digits == "-" || digits.size() > 9)
                    return false;
                arg.number = std::stol(digits);
            }
            args.push_back(std::move(arg));
            if (Take(')'))
                return true;
            if (!Take(','))
                return false;
        }
    }

    const std::string &m_text;
    std::size_t m_pos = 0;
};

// One letter in kinds stands for each argument: 's' for text, anything else for a number. The
// count is compared first, which keeps kinds[i] within the string.
bool Signature(const ViewerService::Command &command, const char *name, const char *kinds) {
    if (command.name != name || command.args.size() != std::char_traits<char>::length(kinds))
        return false;
    for (std::size_t i = 0; i < command.args.size(); ++i)
        if (command.args[i].isText != (kinds[i] == 's'))
            return false;
    return true;
}

} // namespace

ViewerService::ViewerService() = default;
ViewerService::~ViewerService() = default;

bool ViewerService::Parse(const std::string &block, std::vector<Command> &out) {
    out.clear();
    return Parser(block).Commands(out);
}

bool ViewerService::AcceptTopic(uint64_t, const std::string &topic) {
    m_activity = true;
    return topic == "control";
}

bool ViewerService::Execute(uint64_t, const std::string &, const std::vector<uint8_t> &data, uint32_t) {
    m_activity = true;
    std::string text(data.begin(), data.end());
    // The block may carry its terminating zero.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    std::vector<Command> commands;
    // The whole block is parsed before the first command runs.
    if (text.find('\0') != std::string::npos || !Parse(text, commands))
        return false;
    // Commands run in order and the first failure ends the block; what earlier ones did is not
    // undone.
    for (const Command &command : commands)
        if (!Run(command))
            return false;
    return true;
}

std::optional<std::vector<uint8_t>> ViewerService::Request(uint64_t, const std::string &, const std::string &,
                                                           uint32_t) {
    m_activity = true;
    return std::nullopt;
}

// Reading clears the flag, so each call reports only what happened since the last one.
bool ViewerService::TakeActivity() {
    bool was = m_activity;
    m_activity = false;
    return was;
}

bool ViewerService::Run(const Command &command) {
    try {
        if (Signature(command, "DocOpen", "s"))
            return Open(command.args[0].text);
        if (Signature(command, "DocInsertPages", "sns"))
            return InsertPages(command.args[0].text, command.args[1].number, command.args[2].text);
        if (Signature(command, "DocSave", "s"))
            return Save(command.args[0].text);
        if (Signature(command, "CloseAllDocs", "")) {
            m_documents.clear();
            return true;
        }
        if (Signature(command, "AppExit", "")) {
            // Only sets the flag: later commands in the same block still run, and the main loop
            // ends when it next checks.
            m_quit = true;
            return true;
        }
    } catch (const std::exception &) {
        // Unreadable or damaged files and failed writes: the command fails.
    }
    return false;
}

ViewerService::Document *ViewerService::Find(const std::string &path) {
    auto it = m_documents.find(Key(path));
    return it == m_documents.end() ? nullptr : &it->second;
}

bool ViewerService::Open(const std::string &path) {
    // Opening a document again succeeds without reloading it, so unsaved insertions are kept.
    if (Find(path))
        return true;
    Document document;
    if (!LocalPath(path, document.local))
        return false;
    // Loaded before the map is touched, so a load that throws leaves no entry behind.
    document.pdf = Load(document.local);
    m_documents[Key(path)] = std::move(document);
    return true;
}

bool ViewerService::InsertPages(const std::string &path, long position, const std::string &source) {
    Document *document = Find(path);
    std::string local;
    if (!document || !LocalPath(source, local))
        return false;
    // Read afresh from disk, so unsaved insertions into a source that is also open are not
    // included.
    auto from = Load(local);
    QPDFPageDocumentHelper target(*document->pdf);
    std::vector<QPDFPageObjectHelper> pages = target.getAllPages();
    std::vector<QPDFPageObjectHelper> added = QPDFPageDocumentHelper(*from).getAllPages();
    long count = static_cast<long>(pages.size());
    // With three pages, -2 to 2 are accepted. An empty document accepts only -2.
    if (position < -2 || position >= count || (position == -1 && count == 0))
        return false;
    if (position == -2 || position == count - 1) {
        for (auto &page : added)
            target.addPage(page, false);
    } else {
        // Each goes right in front of or after the same page, so they are added last first.
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            // With pages A B, inserting X Y after position 0 first gives A Y B, then A X Y B.
            if (position == -1)
                target.addPage(*it, true);
            else
                target.addPageAt(*it, false, pages[static_cast<std::size_t>(position)]);
        }
    }
    document->sources.push_back(from);
    return true;
}

bool ViewerService::Save(const std::string &path) {
    Document *document = Find(path);
    if (!document)
        return false;
    struct stat st {};
    mode_t mode = ::stat(document->local.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0644;
    // Written beside the file and put in its place whole: the open document still reads from
    // the old file while it is written.
    std::string temp = document->local + ".XXXXXX";
    // Replaces the X's in temp with the name actually created. Being in the same directory, the
    // file can be renamed over the old one.
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, mode);
    ::close(fd);
    try {
        QPDFWriter writer(*document->pdf, temp.c_str());
        writer.write();
    } catch (...) {
        ::unlink(temp.c_str());
        // Passed on to Run, which reports the failure once the partial file is gone.
        throw;
    }
    if (::rename(temp.c_str(), document->local.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace pdfviewer
