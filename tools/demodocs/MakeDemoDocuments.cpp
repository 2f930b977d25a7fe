// Makes the demo's stored documents: each description <data>/documents/*.txt
// (DemoDocumentDescription) built in the headless host, run in this process with the plug-in's
// classes but without loading the plug-in, and saved in the host's format into the stand-in's
// store, where the file server serves it as the file of its type, key and version.
//
//   vesk_make_demodocs <store folder> <descriptions folder> <stamp file>
//   vesk_make_demodocs --marks <document file>
//   vesk_make_demodocs --looks <document file>
//
// The stamp is written last, so that a run stopped half way runs again. The second form opens a
// stored document in the same host and prints its marks, one a line, for a check from outside
// (the main job's stored-back version): each placeholder as "<kind><field> <text>", then each
// component as "component <kom> <pro> <kav> <version> <text>", texts with line ends as "|", then
// each image slug as "image <bld> <image type> <version> <placed>", placed 1 when its frame holds
// the image, else 0. The third prints how each placeholder's text is set, one placeholder a line:
// "<kind><field>" and, for each stretch set alike, " <family>:<size>:<characters>", blanks of the
// family as "_" and "-" for the host's default family. Exit code 0 on success; a message on
// stderr otherwise.
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/ui/HostUI.h"
#include "tools/demodocs/DemoDocumentBuilder.h"
#include "tools/demodocs/DemoDocumentDescription.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool MakeOne(const std::filesystem::path &file, const std::string &store) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    DemoDocumentDescription description;
    std::string error;
    if (!in || !description.Read(text.str(), error)) {
        std::fprintf(stderr, "demo documents: %s: %s\n", file.c_str(), in ? error.c_str() : "cannot read");
        return false;
    }
    DemoDocumentBuilder::PutImageFilesInStore(description, store);
    IDataBase *document = DemoDocumentBuilder::Build(description, error);
    const std::string target = DemoDocumentBuilder::StorePath(store, description);
    const bool saved = document && DemoDocumentBuilder::Save(document, target, error);
    if (document)
        hostsim::HostDocuments::Get().Close(document);
    if (!saved)
        std::fprintf(stderr, "demo documents: %s: %s\n", file.c_str(), error.c_str());
    return saved;
}

// In the host as the demo documents are made in: the plug-in's classes, the plug-in not loaded.
int PrintMarks(const std::string &path, bool looks) {
    hostsim::UseHostUI();
    hostsim::HostRuntime::Reset();
    bool faulted = false;
    hostsim::SetFaultHandler([&faulted](const std::string &text) {
        std::fprintf(stderr, "demo documents: host fault: %s\n", text.c_str());
        faulted = true;
    });
    std::string error;
    IDataBase *document = DemoDocumentBuilder::PrepareHost(error) ? hostsim::DocumentLife::Open(path, error) : nullptr;
    if (!document) {
        std::fprintf(stderr, "demo documents: %s: %s\n", path.c_str(), error.c_str());
        hostsim::HostRuntime::Reset();
        return 1;
    }
    auto line = [](std::string text) {
        for (char &c : text)
            if (c == '\r' || c == '\n')
                c = '|';
        return text;
    };
    for (const DemoDocumentBuilder::Placeholder &p : DemoDocumentBuilder::Placeholders(document)) {
        if (!looks) {
            std::printf("%c%c %s\n", p.kind, p.field, line(p.text).c_str());
            continue;
        }
        std::printf("%c%c", p.kind, p.field);
        for (const DemoDocumentBuilder::Look &look : p.looks) {
            std::string family = look.family.empty() ? "-" : look.family;
            std::replace(family.begin(), family.end(), ' ', '_');
            std::printf(" %s:%g:%d", family.c_str(), look.size, look.count);
        }
        std::printf("\n");
    }
    if (!looks) {
        for (const DemoDocumentBuilder::Component &c : DemoDocumentBuilder::ComponentMarks(document))
            std::printf("component %d %d %d %d %s\n", c.keys.kom, c.keys.pro, c.keys.kav, c.keys.version,
                        line(c.text).c_str());
        for (const DemoDocumentBuilder::Image &i : DemoDocumentBuilder::Images(document))
            std::printf("image %d %d %d %d\n", i.slug.bld, i.slug.type, i.slug.version, i.placed ? 1 : 0);
    }
    hostsim::HostDocuments::Get().Close(document);
    hostsim::HostRuntime::Reset();
    return faulted ? 1 : 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && (std::string(argv[1]) == "--marks" || std::string(argv[1]) == "--looks"))
        return PrintMarks(argv[2], std::string(argv[1]) == "--looks");
    if (argc != 4) {
        std::fprintf(stderr, "usage: vesk_make_demodocs <store folder> <descriptions folder> <stamp file>\n"
                             "       vesk_make_demodocs --marks <document file>\n"
                             "       vesk_make_demodocs --looks <document file>\n");
        return 2;
    }
    const std::string store = argv[1];
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(argv[2], ec))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    if (ec) {
        std::fprintf(stderr, "demo documents: %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::filesystem::remove(argv[3], ec);

    hostsim::UseHostUI();
    hostsim::HostRuntime::Reset();
    bool faulted = false;
    hostsim::SetFaultHandler([&faulted](const std::string &text) {
        std::fprintf(stderr, "demo documents: host fault: %s\n", text.c_str());
        faulted = true;
    });
    std::string error;
    bool ok = DemoDocumentBuilder::PrepareHost(error);
    if (!ok)
        std::fprintf(stderr, "demo documents: %s\n", error.c_str());
    for (const auto &file : files)
        ok = ok && MakeOne(file, store);
    hostsim::HostRuntime::Reset();
    if (!ok || faulted)
        return 1;
    std::ofstream stamp(argv[3], std::ios::trunc);
    stamp << files.size() << " documents\n";
    return stamp.flush() ? 0 : 1;
}
