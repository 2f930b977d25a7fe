// Printing in the headless host: a print job asks the print-setup handlers of the classes that
// provide service 0xA01 (made once, kept until the host stops), in class order, as the catalogue's
// interface 0x7F11CD lists it: print start, setup begins, setup check, pass-through, before printing,
// then the output, then print end and print finished. A no at print start drops the job. The output
// goes through the page renderer: with print-to-file set in the job's print data (class 0xA26) the
// document's pages are written as PostScript into the print data's output file; otherwise the
// headless printer takes the job and writes nothing, or, with a file printer chosen, writes into its
// folder. In the background mode a test can switch on, as a spooling printer driver does, the print
// answers once the pages are drawn and the file takes its name later on the host's clock, or never.
// A user's print shows the print dialog first, answered from a queue a test fills; with a spool
// folder set, the headless printer writes each job it takes there as PDF.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/io/CompleteFile.h"
#include "platform/hostsim/sdk/IDataBase.h"

class IPrintJobSettings;
class IPMUnknown;

namespace hostsim {

class ImplementationTable;

class HostPrint {
public:
    struct Job {
        // The handler calls by name ("start", "begins", "check", "pass", "before", "end",
        // "finished"), once each for all handlers.
        std::vector<std::string> calls;
        bool printed = false;
        bool toFile = false;
        std::string file; // the print data's output path
        std::string jobFile;
        std::string jobName;
        std::string error;
        size_t pages = 0;        // the pages the output was given
        std::string pdfmarks;    // the print data's pdfmark text the output carried (UTF-8)
        bool background = false; // printed to file before the file was there
        std::string spooled;     // the PDF the headless printer wrote into the spool folder, else empty
        // The links checked before the output was written: each frame with a placed graphic and
        // the state its link-state providers gave.
        std::vector<std::pair<UID, int32_t>> links;
    };
    // Prints the document's pages; the print data starts with the output path and print-to-file.
    static Job Print(IDataBase *document, const std::string &outputPath, bool printToFile);
    // Prints the pages with the given print data (the handlers may change it on the way).
    static Job PrintWith(IDataBase *document, IPrintJobSettings *data, const std::vector<UID> &pages);
    // The print dialog's first panel, as interface 0x110 gives it (counted; null: none).
    static void SetFirstPanel(IPMUnknown *panel);
    // The background mode of print to file, for the jobs from here on (the session's).
    static BackgroundOutput &BackgroundMode();
    // The printer the host prints to: a PostScript file printer writing into the folder, as a user
    // picks one in the host (empty: the headless printer, which keeps nothing). A print command
    // whose print data names no output file writes "Untitled.ps" there, unless a handler names the
    // file. Kept until the host stops.
    static void SetFilePrinter(const std::string &folder);
    static std::string FilePrinter();
    // The print dialog of a user's print: each showing takes the next queued answer (true: Print,
    // false: Cancel); with none queued it is cancelled, as a headless host cannot wait for a user.
    static void QueuePrintDialogAnswer(bool print);
    static bool ShowPrintDialog();
    static size_t PrintDialogsShown();
    // The headless printer's spool folder (empty: it keeps nothing): each job it takes is written
    // there as "print-<n>.pdf", n counting the session's spooled jobs from 1.
    static void SetSpoolFolder(const std::string &folder);
    static std::string SpoolFolder();
    static void Reset();
};

void RegisterPrintImplementations(ImplementationTable &table);
// The set-print-data and print commands and the session's print presets (HostPrintCommands.cpp).
void RegisterPrintCommandImplementations(ImplementationTable &table);

} // namespace hostsim
