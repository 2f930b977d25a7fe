// The plug-in's document file handler (class 0xAD034): the host asks it whenever a document is
// saved, saved under another name, saved as a copy, reverted or closed. Each operation asks the
// framework's document receivers and tells them what is about to happen, keeps the document's
// flags (0xAD010, 0xAD028, 0xAD031) up to date and lets the host's standard handler (class 0xE19)
// do the work. A document a receiver claims as its own is always written in full; every save
// marks the document so that the host ignores the plug-in's data when the plug-in is missing; and
// closing goes through the receivers.
//
// Closing never loops for ever: while a receiver vetoes the save question without cancel, or a
// save keeps failing, the question is repeated at most GetCloseQuestionLimit() times. Then the
// close stops with the failure (or the cancel) in the host's global error code and the document
// left open, so that no unsaved work is lost.
//
// The host's standard handler, its open-file list, the document's layout windows and the close
// utility are reached through the protected operations, one per host call.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IxUIDRef;

class InDocFileHandler : public CPMUnknown<IDocFileHandler> {
public:
    // The answers of ask on close.
    enum CloseAnswer : int32_t { kSaveAndClose = 0, kCloseWithoutSaving = 1, kCancelClose = 2 };
    // The host's global error code of a cancel.
    static constexpr ErrorCode kCancelError = 2;
    static constexpr int32_t kDefaultCloseQuestionLimit = 3;

    explicit InDocFileHandler(IPMUnknown *boss) : CPMUnknown<IDocFileHandler>(boss) {}
    virtual ~InDocFileHandler() = default;

    bool16 CanSave(const UIDRef &doc) override;
    void Save(const UIDRef &doc, int32_t uiFlags) override;
    bool16 CanSaveAs(const UIDRef &doc) override;
    void SaveAs(const UIDRef &doc, const IDFile *destination, int32_t uiFlags, bool16 asStationery,
                uint32_t fileType) override;
    bool16 CanSaveACopy(const UIDRef &doc) override;
    void SaveACopy(const UIDRef &doc, const IDFile *destination, int32_t uiFlags, bool16 asStationery,
                   uint32_t fileType) override;
    bool16 CanRevert(const UIDRef &doc) override;
    void Revert(const UIDRef &doc, int32_t uiFlags) override;
    bool16 CanClose(const UIDRef &doc) override;
    void Close(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel, int32_t cmdMode) override;
    int32_t AskOnClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel) override;
    void GetCopyDefaultName(const UIDRef &doc, PMString *name, bool16 &useSystemDefaultDir) override;

    // How often the save question of a close is asked at most (at least once).
    int32_t GetCloseQuestionLimit() const { return m_closeQuestionLimit; }
    void SetCloseQuestionLimit(int32_t limit) { m_closeQuestionLimit = limit < 1 ? 1 : limit; }

protected:
    // The host's standard handler (class 0xE19), made afresh for each call; false when there is none.
    virtual bool HasStandardHandler();
    virtual bool16 StandardCanSave(const UIDRef &doc);
    virtual void StandardSave(const UIDRef &doc, int32_t uiFlags);
    virtual bool16 StandardCanSaveAs(const UIDRef &doc);
    virtual void StandardSaveAs(const UIDRef &doc, const IDFile *destination, int32_t uiFlags, bool16 asStationery,
                                uint32_t fileType);
    virtual bool16 StandardCanSaveACopy(const UIDRef &doc);
    virtual void StandardSaveACopy(const UIDRef &doc, const IDFile *destination, int32_t uiFlags, bool16 asStationery,
                                   uint32_t fileType);
    virtual bool16 StandardCanRevert(const UIDRef &doc);
    virtual void StandardRevert(const UIDRef &doc, int32_t uiFlags);
    virtual bool16 StandardCanClose(const UIDRef &doc);
    virtual int32_t StandardAskOnClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel);
    virtual void StandardGetCopyDefaultName(const UIDRef &doc, PMString *name, bool16 &useSystemDefaultDir);

    // The file the document is open from, through the application's open-file list (0xE11).
    virtual bool FindOpenFile(const UIDRef &doc, IDFile &file);
    // The document's layout windows (0x16436), closed one by one with command 0x16444.
    virtual int32_t CountLayoutWindows(const UIDRef &doc);
    virtual void CloseLayoutWindow(const UIDRef &doc, int32_t index);
    // The host's document utility 0x16309: closes the document, or schedules its close command.
    virtual void CloseThroughUtility(const UIDRef &doc, int32_t uiFlags);
    virtual void ScheduleCloseCommand(const UIDRef &doc, int32_t uiFlags);

    virtual bool IsRecovered(const UIDRef &doc);
    virtual bool IsOnMasterPage(const UIDRef &doc);
    // Makes sure the document carries the entry that lets the host ignore the plug-in's data.
    virtual void MarkPluginIgnored(const UIDRef &doc);
    virtual void ShowWarning(const PMString &text);

private:
    // The save question of a close; true when the close goes on, false when it stops with the
    // document open (the global error code says why).
    bool AskAndSaveBeforeClose(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel);

    int32_t m_closeQuestionLimit = kDefaultCloseQuestionLimit;
};
