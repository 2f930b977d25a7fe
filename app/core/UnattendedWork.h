// The same code runs with a user and without one: in automation mode, while the export module
// exports and while a batch print works through its list. Code that would ask or show an error
// first asks NoBatchWorkRunning; the prompts and reports here log instead of asking when no one
// is there to answer.
#pragma once

#include <cstdint>

class DataModelFactory;
class IxLayObjErrHandler;
class IxUIDRef;
class ZTString;
class ZTWString;

// Texts of the prompts (block 6).
enum : int32_t {
    AppTextAskContinue = 0x6002E,
    AppTextAskContinueLayoutIncomplete = 0x60088,
    AppTextAskConvertToStandardDocument = 0x601ED,
    AppTextAskSaveModifiedDocumentStart = 0x601F0,
    AppTextAskSaveModifiedDocumentEnd = 0x601F1,
};

// 1 when no unattended work runs. In automation mode 0, or with `flag` 1 whether the automat is
// busy; 0 while the export module exports; else 0 while the batch printing has jobs. A module
// that is not there counts as idle.
[[nodiscard]] int32_t NoBatchWorkRunning(int32_t flag);

// Whether to go on after the error `code`. Unattended: the error goes to the automation log (or
// the export log) and the answer is the code when `damage` is set, else 0. With a user: the
// code's message (after the text `prefixId` and ": " when that text is not empty) and the
// question, Yes preselected; 0 for Yes, 0x70001 otherwise, and the answer is logged. Without an
// error handler the code.
[[nodiscard]] int32_t AskWantContinue(int32_t code, int32_t prefixId, int32_t damage);

// Shows the error with a user or when `force` is set; otherwise logs it as AskWantContinue does.
void ReportErrorOrLog(int32_t code, int32_t force);

// Appends the text to the export module's log while it exports; nothing otherwise.
void AddToExportLog(const ZTWString &text, int32_t flag);

// The host version of this program's own document files.
[[nodiscard]] int32_t GetCurrentHostVersion();

// Before a database document becomes a standard document: 1 to proceed, 0 to cancel; saveFirst
// is 1 when the user wants the changes saved first. A document without a document slug is no
// database document and proceeds without a question; otherwise the user confirms the
// conversion and, when the document has unsaved changes, answers whether to save them (Cancel
// cancels).
[[nodiscard]] int32_t AskSaveAsStandardDocument(DataModelFactory *factory, const IxUIDRef &document,
                                                int32_t &saveFirst);

// Whether a document file of host version `kind` (1 to 16) may be opened: 0, or the error of the
// kind. An older file is converted after a question (or without one when `silent`); a newer or
// an XPress file is refused at once. The factory is not used.
[[nodiscard]] int32_t CheckDocumentFileVersion(DataModelFactory *factory, int32_t kind, int32_t silent);

// Reads "$(<digits>)$(<digits>)$(<text>)"; 1 on success, 0 otherwise (the outputs then hold 0 and
// an empty text or what was read before the failure). Numbers beyond 32 bits saturate.
[[nodiscard]] int32_t ParseDollarTriple(const ZTString &text, int32_t &number1, int32_t &number2, ZTString &out);

// The document's layout-object error handler, made at the first request; null without the
// plug-in object or for a null handle.
IxLayObjErrHandler *GetLayObjErrHandler(const IxUIDRef &document);

// While unattended work runs nobody answers an alert: the document's layout-object error handler
// (null: nothing to do) writes to the log for the guard's life and gets its own switch back on
// every path out.
class QuietWhileUnattended {
public:
    explicit QuietWhileUnattended(IxLayObjErrHandler *errors);
    ~QuietWhileUnattended();
    QuietWhileUnattended(const QuietWhileUnattended &) = delete;
    QuietWhileUnattended &operator=(const QuietWhileUnattended &) = delete;

private:
    IxLayObjErrHandler *m_errors;
    int32_t m_interactive = 0;
};
