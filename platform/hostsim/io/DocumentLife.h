// The life of documents: new, open, save, save as, save a copy, revert and close, each with its
// signals (model/common/HostSignals.h). Saves, revert and close go through the IDocFileHandler of the class
// that the document's 0x16C names (the standard handler 0xE19 at first). The standard handler writes
// the document's file (io/DocumentFile.h); its ask-on-close question is an alert the test answers.
#pragma once

#include <string>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IDFile.h"

namespace hostsim {

class DocumentLife {
public:
    // A new document (one spread of one page, one layer, one window), fronted.
    static IDataBase *New(const std::string &name);
    // Opens a saved document, fronted; null with the reason in error (nothing opened).
    static IDataBase *Open(const std::string &path, std::string &error);
    // Opens a saved document as the host does at its start after a crash, from its recovery data:
    // marked recovered before any responder hears of it, its file where it was (a plug-in's local
    // copy stays in its cache). Null with the reason in error.
    static IDataBase *OpenRecovered(const std::string &path, std::string &error);
    // Through the document's file handler; false when the global error is set afterwards.
    static bool Save(IDataBase *document);
    static bool SaveAs(IDataBase *document, const std::string &path);
    static bool SaveACopy(IDataBase *document, const std::string &path);
    static bool Revert(IDataBase *document);
    // Whether the document's file handler offers its save, as the host asks before it enables Save.
    static bool CanSave(IDataBase *document);
    // The handler's close (command mode 1: the user closes it; 0: a command does); answers whether
    // the document is closed.
    static bool Close(IDataBase *document, bool allowCancel = true, int32_t uiFlags = 1, int32_t commandMode = 1);
    // The file the document was opened from or last saved as (empty when none).
    static std::string GetFile(IDataBase *document);
    // The standard handler's save (used by the handler itself): writes to the document's file.
    static bool WriteTo(IDataBase *document, const std::string &path, std::string &error);
};

} // namespace hostsim
