// The PDF viewer's DDE service "acroview", topic "control". An execute block holds one or more
// commands, each "[Name(arguments)]" with arguments that are quoted strings (no escapes: a quote
// ends the string) or whole numbers, separated by commas:
//   [DocOpen("doc")]                       opens a document (Windows path text, 8-bit Western)
//   [DocInsertPages("doc", pos, "source")] inserts the source's pages after page pos (from 0),
//                                          -1 before the first page, -2 after the last
//   [DocSave("doc")]                       writes the open document back to its file
//   [CloseAllDocs()]                       closes every document without saving
//   [AppExit()]                            ends the program
// A block is acknowledged only when every command in it succeeded; a malformed block does
// nothing and is refused.
#pragma once

#include "platform/sys/DdeServiceHandler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QPDF;

namespace pdfviewer {

class ViewerService : public psys::DdeServiceHandler {
public:
    ViewerService();
    ~ViewerService() override;

    bool AcceptTopic(uint64_t conversation, const std::string &topic) override;
    bool Execute(uint64_t conversation, const std::string &topic, const std::vector<uint8_t> &data,
                 uint32_t format) override;
    std::optional<std::vector<uint8_t>> Request(uint64_t conversation, const std::string &topic,
                                                const std::string &item, uint32_t format) override;

    bool TakeActivity();
    bool QuitRequested() const { return m_quit; }

    struct Argument {
        bool isText = false;
        std::string text;
        long number = 0;
    };
    struct Command {
        std::string name;
        std::vector<Argument> args;
    };
    // The commands of a block; false when it is malformed.
    static bool Parse(const std::string &block, std::vector<Command> &out);

private:
    struct Document {
        std::string local;
        std::shared_ptr<QPDF> pdf;
        // Pages copied from these are read from them until the document is written.
        std::vector<std::shared_ptr<QPDF>> sources;
    };

    bool Run(const Command &command);
    bool Open(const std::string &path);
    bool InsertPages(const std::string &path, long position, const std::string &source);
    bool Save(const std::string &path);
    Document *Find(const std::string &path);

    std::map<std::string, Document> m_documents; // by lower-cased Windows path text
    bool m_quit = false;
    bool m_activity = false;
};

} // namespace pdfviewer
