// A session with the framework's document, layout and selection event managers, and receivers
// that write every call into one shared journal and answer scripted results.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/support/ScopedSlot.h"

namespace doctest_support {

class DocEventSession {
public:
    DocEventSession() {
        s_current = this;
        IxSessionData data;
        data.docEventManager = [] { return s_current ? &s_current->docEvents : nullptr; };
        data.layoutEventManager = [] { return s_current ? &s_current->layoutEvents : nullptr; };
        data.selectEventManager = [] { return s_current ? &s_current->selectEvents : nullptr; };
        slot.Fill(data);
    }
    ~DocEventSession() {
        slot.Clear();
        s_current = nullptr;
    }
    DocEventSession(const DocEventSession &) = delete;
    DocEventSession &operator=(const DocEventSession &) = delete;

    std::vector<std::string> journal;
    IxDocEventManager docEvents;
    IxLayoutEventManager layoutEvents;
    IxSelectEventManager selectEvents;
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot};

private:
    static inline DocEventSession *s_current = nullptr;
};

// A document receiver: each call is "name.Operation"; asking operations answer from answers
// (1 when not set).
class DocReceiver : public IxDocEventReceiver {
public:
    DocReceiver(std::vector<std::string> &journal, std::string name, int32_t priority = 0)
        : IxDocEventReceiver(priority), m_journal(journal), m_name(std::move(name)) {}

    std::map<std::string, int32_t> answers;

    void OnNewDoc(const IxUIDRef &) override { Note("OnNewDoc"); }
    void OnOpenDoc(const IxUIDRef &) override { Note("OnOpenDoc"); }
    int32_t MaySaveDoc(const IxUIDRef &) override { return Ask("MaySaveDoc"); }
    void OnBeforeSaveDoc(const IxUIDRef &) override { Note("OnBeforeSaveDoc"); }
    void OnSaveDoc(const IxUIDRef &) override { Note("OnSaveDoc"); }
    int32_t MaySaveDocAs(const IxUIDRef &) override { return Ask("MaySaveDocAs"); }
    int32_t ConfirmSaveDocAs(const IxUIDRef &) override { return Ask("ConfirmSaveDocAs"); }
    void OnBeforeSaveDocAs(const IxUIDRef &) override { Note("OnBeforeSaveDocAs"); }
    void OnSaveDocAs(const IxUIDRef &) override { Note("OnSaveDocAs"); }
    int32_t MayCloseDoc(const IxUIDRef &) override { return Ask("MayCloseDoc"); }
    void OnBeforeCloseDoc(const IxUIDRef &) override { Note("OnBeforeCloseDoc"); }
    void OnCloseDoc(const IxUIDRef &) override { Note("OnCloseDoc"); }
    int32_t MaySaveDocCopy(const IxUIDRef &) override { return Ask("MaySaveDocCopy"); }
    int32_t MayRevertDoc(const IxUIDRef &) override { return Ask("MayRevertDoc"); }
    int32_t IsOwnDoc(const IxUIDRef &) override { return Ask("IsOwnDoc", 0); }
    int32_t IsOwnDocOnClose(const IxUIDRef &) override { return Ask("IsOwnDocOnClose", 0); }

protected:
    void Note(const std::string &what) { m_journal.push_back(m_name + "." + what); }
    int32_t Ask(const std::string &what, int32_t fallback = 1) {
        Note(what);
        auto found = answers.find(what);
        return found == answers.end() ? fallback : found->second;
    }

private:
    std::vector<std::string> &m_journal;
    std::string m_name;
};

// A layout receiver noting the message operations with the number of items they got.
class LayoutReceiver : public IxLayoutEventReceiver {
public:
    LayoutReceiver(std::vector<std::string> &journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}

    void OnPutIntoDoc(const IxUIDRef &, const IxUIDRefList &items) override { Note("OnPutIntoDoc", items); }
    void OnDeleteFromDoc(const IxUIDRef &, const IxUIDRefList &items) override { Note("OnDeleteFromDoc", items); }
    void OnBoxCopy(const IxUIDRefList &, const IxUIDRef &, const IxUIDRefList &copies, int32_t) override {
        Note("OnBoxCopy", copies);
    }
    void OnDeleteImageItems(const IxUIDRef &, const IxUIDRefList &items) override { Note("OnDeleteImageItems", items); }

    std::vector<IxUIDRef> lastItems;

private:
    void Note(const std::string &what, const IxUIDRefList &items) {
        m_journal.push_back(m_name + "." + what + "(" + std::to_string(items.GetCount()) + ")");
        lastItems.clear();
        for (int32_t i = 0; i < items.GetCount(); ++i)
            lastItems.push_back(*items.GetAt(i));
    }
    std::vector<std::string> &m_journal;
    std::string m_name;
};

} // namespace doctest_support
