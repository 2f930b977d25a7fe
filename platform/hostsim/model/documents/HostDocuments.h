// The open documents of the host. A bare document is a database whose root object is of the host's
// document class: document data 0xE02 (name, root, modified and recovered states, operation 17 the
// reference a command targets), the screen-update switch 0x1012 and a subject 0x119. The front
// document is the one fronted last (a new one is fronted); the host's layout utilities answer it.
// Closing a document drops its undo history; an object of it still referenced is a fault of the holder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace hostsim {

inline constexpr ClassID kDocumentClass = hostid::kClass_7F0003;
inline constexpr ClassID kUtilitiesClass = hostid::kClass_7F0004;
inline constexpr ClassID kLayoutWindowClass = hostid::kClass_7F0006;
// What the application's subject (0x119 on the session) sends when the user quits.
inline constexpr ClassID kQuitChange = hostid::kChangeClass_133;
inline constexpr PMIID kApplicationProtocol = hostid::kProtocol_103;

// From here on every start of the host has the implementations of the model.
void UseHostModel();

class HostDocuments {
public:
    static HostDocuments &Get();
    ~HostDocuments();

    // A new bare document, fronted; null with a fault when the host lacks the document class.
    IDataBase *New(const std::string &name);
    // Takes an opened database as a document, fronted.
    IDataBase *Adopt(std::unique_ptr<HostDataBase> db);
    // Replaces the content of an open document by the database's (revert); its history goes.
    bool Replace(IDataBase *document, std::unique_ptr<HostDataBase> db);
    // Closes the document with its signals (0xE19 before, 0xE1A after, then 0x16302 when another
    // document becomes the front one); false when it is not open.
    bool CloseWithSignals(IDataBase *document);
    // The file a document was opened from or saved as; empty when none.
    void SetFile(IDataBase *document, const std::string &path);
    std::string GetFile(IDataBase *document) const;
    IDataBase *FindByFile(const std::string &path) const;

    // The document's layout windows: objects of class 0x7F0006 whose window data names the document.
    IPMUnknown *AddWindow(IDataBase *document);
    int32_t CountWindows(IDataBase *document) const;
    IPMUnknown *GetWindow(IDataBase *document, int32_t index) const;
    // The document of a layout window; null for another object.
    IDataBase *DocumentOfWindow(const IPMUnknown *window) const;
    // Closes the window; closing the last window of a document closes the document.
    bool CloseWindow(IPMUnknown *window);
    // Closes an open document; false when it is not one.
    bool Close(IDataBase *document);
    bool IsOpen(IDataBase *document) const;
    // The open documents in the order they were opened.
    std::vector<IDataBase *> GetDocuments() const;
    // A test's look at each document that closes with its signals, before the first of them;
    // empty: none.
    std::function<void(IDataBase *document)> &OnClosing() { return fOnClosing; }

    bool SetFront(IDataBase *document);
    IDataBase *GetFront() const;

    // Marks the document as opened recovered (or not); false when it is not open.
    bool SetRecovered(IDataBase *document, bool recovered);
    // Marks the document as one to be saved under a file of its own (or not); false when it is not open.
    bool SetSaveAsNeeded(IDataBase *document, bool needed);
    // Marks the document as converted from another format on its open (or not); false when it is not open.
    bool SetConverted(IDataBase *document, bool converted);
    // The state value that document data 0xE02 answers in operation 8; false when it is not open.
    bool SetDocState(IDataBase *document, int32_t state);
    // The screen-update switch and how often it was turned off.
    bool AreUpdatesOn(IDataBase *document) const;
    int32_t CountUpdatesOff(IDataBase *document) const;

    // The utilities object's interface of that id, counted, or null.
    IPMUnknown *QueryUtils(PMIID utilityIID);

private:
    HostDocuments() = default;
    HostDataBase *Find(IDataBase *document) const;
    // Takes the document out of the open ones (history and refreshes forgotten); null when not open.
    std::unique_ptr<HostDataBase> Detach(IDataBase *document);

    struct Window {
        IDataBase *document;
        HostObject *object;
    };
    std::vector<std::unique_ptr<HostDataBase>> fDocuments;
    std::map<IDataBase *, std::string> fFiles;
    std::vector<Window> fWindows;
    std::vector<HostObject *> fClosedWindows;
    std::vector<IDataBase *> fFronted; // the front document last
    HostObject *fUtilities = nullptr;
    std::function<void(IDataBase *)> fOnClosing;
};

// The user quits: the application's subject tells its observers (change 0x133, protocol 0x103); one of
// them cancels by setting the global error code to 2. Without a cancel every document closes and the
// session ends (the start-up services' Shutdown runs). Answers whether the host quit.
bool QuitApplication();
// The two halves: the observers asked (false: one cancelled), then every document closed and the
// session ended.
bool AskToQuit();
void ShutDownApplication();

} // namespace hostsim
