/*
 * Turns the host's selection messages into calls on the select receivers. A change of the
 * selection or of its attributes goes to the base class and then to Handle, which chooses the
 * update methods by the suites the message reports as affected; frequent changes stop at the base
 * class. Each update method reads its data from the selection suite and sends it through
 * IxSelectEventManager. m_textFrame carries over from one item update to the next, so that a
 * repeated text frame is not sent again.
 */
#include "host/document/observers/InSelectionObserver.h"

#include "host/core/IInSelectionSuite.h"
#include "host/document/common/InReceiverLoop.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"

void InSelectionObserver::HandleSelectionChanged(const ISelectionMessage *message) {
    ActiveSelectionObserver::HandleSelectionChanged(message);
    Handle(message);
}

void InSelectionObserver::HandleFrequentSelectionChanged(const ISelectionMessage *message) {
    ActiveSelectionObserver::HandleFrequentSelectionChanged(message);
}

void InSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage *message) {
    ActiveSelectionObserver::HandleSelectionAttributeChanged(message);
    Handle(message);
}

void InSelectionObserver::Handle(const ISelectionMessage *message) {
    if (!message)
        return;
    // The suite may be null; the update methods then still report, with empty lists, empty
    // references and zeros.
    InterfacePtr<IInSelectionSuite> suite(
        static_cast<IInSelectionSuite *>(QueryAbstractSelection(IInSelectionSuite::kDefaultIID)));
    // The three tests are independent: one message can cause up to three reports, in the order
    // items, text, tables.
    if (message->WasSuiteAffected(inid::kInterfaceItemSelectionSuite))
        UpdateItems(suite.get());
    if (message->WasSuiteAffected(inid::kInterfaceTextSelectionSuite))
        UpdateText(suite.get());
    if ((message->WasSuiteAffected(inid::kInterfaceTableSelectionSuite) & 0xFFFF) != 0)
        UpdateTables(suite.get());
}

void InSelectionObserver::UpdateItems(IInSelectionSuite *suite) {
    IxUIDRefList items;
    if (suite) {
        suite->GetSelectedItems(items);
        if (items.GetCount() > 0) {
            // Forgetting the frame makes a later caret in it count as new: text in a frame, then a
            // page item, then text in the same frame gives three reports.
            m_textFrame.Clear();
        } else if (suite->IsTextSelection()) {
            IxUIDRef frame, story;
            int32_t start = 0, end = 0, length = 0;
            (void)suite->GetTextSelection(frame, story, start, end, length);
            // The caret moved inside the frame already reported: nothing new to tell.
            if (frame == m_textFrame)
                return;
            m_textFrame = frame;
            (void)items.Add(frame);
        } else {
            m_textFrame.Clear();
        }
    }
    InTellReceivers(IxSelectEventManager::Get(),
                    [&](IxSelectEventReceiver &receiver) { receiver.OnSelectionChanged(items); });
}

void InSelectionObserver::UpdateText(IInSelectionSuite *suite) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (suite)
        (void)suite->GetTextSelection(frame, story, start, end, length);
    // Nothing is compared with the last report here, so a caret move within one frame is passed on
    // too.
    InTellReceivers(IxSelectEventManager::Get(), [&](IxSelectEventReceiver &receiver) {
        receiver.OnTextSelectionChanged(frame, story, start, end, length);
    });
}

void InSelectionObserver::UpdateTables(IInSelectionSuite *suite) {
    IxUIDRefList tables;
    if (suite)
        suite->GetSelectedTables(tables);
    InTellReceivers(IxSelectEventManager::Get(),
                    [&](IxSelectEventReceiver &receiver) { receiver.OnTableSelectionChanged(tables); });
}
