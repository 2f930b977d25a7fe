// Watches the active selection and tells the select receivers what is selected now: page items,
// a text selection or tables. A text caret that stays in one frame is reported as that frame once.
#pragma once

#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/ActiveSelectionObserver.h"

class IInSelectionSuite;

class InSelectionObserver : public ActiveSelectionObserver {
public:
    enum : PMIID { kDefaultIID = 0xAD013 };

    explicit InSelectionObserver(IPMUnknown *boss) : ActiveSelectionObserver(boss, kDefaultIID) {}
    virtual ~InSelectionObserver() = default;

protected:
    void HandleSelectionChanged(const ISelectionMessage *message) override;
    void HandleFrequentSelectionChanged(const ISelectionMessage *message) override;
    void HandleSelectionAttributeChanged(const ISelectionMessage *message) override;

private:
    void Handle(const ISelectionMessage *message);
    void UpdateItems(IInSelectionSuite *suite);
    void UpdateText(IInSelectionSuite *suite);
    void UpdateTables(IInSelectionSuite *suite);

    // The frame of the text selection last reported as the selection; empty after page items.
    IxUIDRef m_textFrame;
};
