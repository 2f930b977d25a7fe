// The main job's set-up: on a fresh demo database that a stand-in server serves, the job settings
// and queue rows of one unattended run on the main job's winter flyer, and the folders and profiles the host
// program and the plug-in read for it, all inside one output folder:
//
//   <out>/profile/CS/VeskCS.ini         the automaton's settings, its credentials scrambled
//   <out>/profile/vesk-db-config.xml    the demo database through the Oracle stand-in client
//   <out>/host-profile/                 the host's PDF export styles and print presets
//   <out>/pdf, pdf-pages, ps, pdf-unknown-style   the output folders of the export jobs
//   <out>/appdata/{home,local,config,cache}  where the application's own files go
//   <out>/appdata/host-app              the host's installation folder
//
// The automaton logs in as the account named kAutomatUser of the data folder's accounts.tsv.
#pragma once

#include <cstdint>
#include <string>

class MainJobSetup {
public:
    // The account the automaton logs in with.
    static constexpr const char *kAutomatUser = "AUTOMAT";
    // The PDF export style and the print preset the export jobs name.
    static constexpr const char *kPdfStyle = "Demo print";
    static constexpr const char *kPrintPreset = "Demo PostScript";
    // A style name the host does not know: its job fails at once.
    static constexpr const char *kUnknownStyle = "No such style";

    // Writes the rows into `database` and the files below `output`; `server` is the stand-in's
    // address (http://127.0.0.1:PORT), `data` the demo data folder. With benchJobs above 0 the queue
    // holds that many whole-document PDF jobs instead, the benchmark's, and the automaton's settings
    // take them in one read of the queue. False with the reason in error.
    static bool Run(const std::string &output, const std::string &database, const std::string &server,
                    const std::string &data, int32_t benchJobs, std::string &error);
};
