// The plug-in's data on a document and on the application, as the host keeps it: the document's
// boolean flags (0xAD010 save in progress, 0xAD028 save as counts as save, 0xAD031 ignored, 0xAD02A
// observer suppressed), its class-id data (0x16C the file-handler class, 0xAD01E the class it had
// before), the front-document reference 0xAD025 and the database's modified state. Each getter
// answers false when the object does not carry the data, so that callers skip the step.
#pragma once

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IPMUnknown;

class InDocData {
public:
    // The flags' interface ids on the document.
    static constexpr PMIID kSaveInProgress = hostid::kInterface_AD010;
    static constexpr PMIID kSaveAsIsSave = hostid::kInterface_AD028;
    static constexpr PMIID kIgnored = hostid::kInterface_AD031;
    static constexpr PMIID kObserverSuppressed = hostid::kInterface_AD02A;

    static bool GetFlag(const UIDRef &doc, PMIID flag, bool &value);
    // False when the document does not carry the flag.
    static bool SetFlag(const UIDRef &doc, PMIID flag, bool value);
    // A flag that is absent counts as false.
    static bool IsFlagSet(const UIDRef &doc, PMIID flag) {
        bool value = false;
        return GetFlag(doc, flag, value) && value;
    }

    static bool GetClassData(const UIDRef &doc, PMIID iid, ClassID &value);
    static bool SetClassData(const UIDRef &doc, PMIID iid, ClassID value);

    // The document reference 0xAD025 of the application (the session's application boss).
    static bool GetFrontDocRef(UIDRef &value);
    static bool SetFrontDocRef(const UIDRef &value);

    // The document database's modified state; false without database.
    static bool IsModified(const UIDRef &doc);
    // Bookkeeping never marks a document as changed: resets the modified state to false.
    static void ClearModified(const UIDRef &doc);
};
