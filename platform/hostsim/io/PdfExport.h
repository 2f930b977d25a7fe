// PDF export: the export command (class 0x2505) and the session's export styles.
//
// The command writes the spreads or pages of its output (0x16318) to the file of 0xE03, one PDF page
// each, drawn by the host's renderer on a sheet with the preferences' bleeds and room for their
// printer marks around the page (crop marks drawn). Around the writing it sends the export signals 0x16305 and
// 0x16306 with the export data 0x16313 (format "PDF", the document's root). A document with overset
// text gets a warning alert before the file is written. The pdfmark text the responders add to the
// export data before the export (0x16313 operation 5) goes into that file only (PageRenderer::WriteFile).
// A command that cannot write fails with the global error kFailure.
//
// In the background mode a test can switch on, as hosts that export in the background do, the
// command answers as soon as its pages are drawn and the file takes its name later on the host's
// clock (the idle pump's: an idle pass or a sleep that reaches the time), or never.
//
// The export styles are objects of the session database, each with its preferences 0x2507; the
// session's style list (0x2513) holds them in order and the current settings (0x2515) name one.
// At session start the styles come from the profile: the file "pdf-export-styles.tsv" in the folder
// VESK_HOSTSIM_PROFILE names (none without the setting), one line each,
//   style <TAB> name <TAB> bleed top, bottom, left, right <TAB> marks <TAB> mark length <TAB> offset
// (marks: five digits 0 or 1: crop, bleed, registration, colour bars, page information), and
//   current <TAB> name
// for the current settings. Without a profile, or one that lists no style, the three built-in
// styles "[High Quality Print]" (current), "[Press Quality]" and "[Smallest File Size]" are there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/io/CompleteFile.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

class ImplementationTable;

// The values of an export style.
struct PdfStyleValues {
    std::u16string name;
    double bleedTop = 0, bleedBottom = 0, bleedLeft = 0, bleedRight = 0;
    bool cropMarks = false, bleedMarks = false, registrationMarks = false, colorBars = false, pageInformation = false;
    double markLength = 18.0; // points
    double markOffset = 6.0;  // points
};

// What one run of the export command did.
struct PdfExportRun {
    std::string path;
    std::vector<UID> items;
    int16_t spreads = 0;
    std::u16string fileName;
    std::u16string prefsName;
    bool written = false;
    std::string pdfmarks; // the responders' pdfmark text (UTF-8) the file was given
    std::string error;    // why the file was not written
    bool background = false; // answered before its file was there
};

class PdfExport {
public:
    // The profile file the styles load from and are stored to; empty without the setting.
    static std::string ProfileFile();
    // Adds a style to the session's list (a test's fixture); false when the name is taken.
    static bool AddStyle(const PdfStyleValues &values);
    // Every run of the command in this session, in order.
    static std::vector<PdfExportRun> &Runs();
    // Faults for tests: the next runs (as many as runs) fail with the code, after writing the file
    // when written is set (a partial file stays), else before anything is written. 0: no fault.
    struct Fault {
        int32_t code = 0;
        bool written = false;
        int32_t runs = 1;
    };
    static Fault &NextFault();
    // The background mode for the runs from here on.
    static BackgroundOutput &BackgroundMode();
    // A test's look at each file the command has written, once it has its name (as a printer
    // driver or a file share may still take it away or change it); empty: none.
    static std::function<void(const std::string &path)> &OnWritten();
};

// Fills the export command's, the styles' and the signal data's implementations in.
void UseHostOutput();

} // namespace hostsim
