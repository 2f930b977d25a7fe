// Base of the receivers that limit what a user may do with the text and images of database
// documents. The constructor registers the receiver with the session's limit event manager,
// which owns it from then on; the destructor unregisters it. Results are 32-bit.
#pragma once

#include "base/io/file/NonCopyable.h"

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class ZTWString;

class IxLimitEventReceiver : public zentavia::NonCopyable {
public:
    IxLimitEventReceiver();
    // Slot 0.
    ~IxLimitEventReceiver() override;

    [[nodiscard]] virtual int32_t MayEditItem(const IxUIDRef &doc, const IxUIDRef &item); // 1, 1
    // Slot 2: groups are replaced by their members; text frames go to MayEditTextFrame, other
    // frames with a frame state to MayEditGraphicFrame, the rest is skipped; the walk stops at
    // the first 0 and the last answer is returned (1 when nobody was asked).
    [[nodiscard]] virtual int32_t MayEditItems(int32_t actionId, const IxUIDRefList &objects);
    [[nodiscard]] virtual int32_t MayEditTextFrame(int32_t actionId, const IxUIDRef &object);    // 3, 1
    [[nodiscard]] virtual int32_t MayEditGraphicFrame(int32_t actionId, const IxUIDRef &object); // 4, 1
    [[nodiscard]] virtual int32_t MayModifyImage(const IxUIDRef &doc, const IxUIDRef &item);     // 5, 1
    // Slot 6: the base sets the three outputs to 0 and answers 0.
    [[nodiscard]] virtual int32_t GetImageScaleLimits(int32_t value, const IxUIDRef &item, double &minimum,
                                                      double &maximum, int32_t &equalScaling);
    virtual int32_t IsLimitTextOn();                                               // 7, 0
    virtual int32_t IsLimitLanguageOn();                                           // 8, 0
    virtual int32_t IsUserRestricted(const IxUIDRef &doc);                         // 9, 0
    virtual int32_t HasFreeEditRight(const IxUIDRef &doc);                         // 10, 0
    virtual int32_t IsDatabaseDocument(const IxUIDRef &doc);                       // 11, 0
    virtual int32_t IsLimitActive(const IxUIDRef &doc);                            // 12, 0
    [[nodiscard]] virtual int32_t Reserved13(const IxUIDRef &doc);                 // 13, 0
    virtual int32_t HasLimitDefinition(const IxUIDRef &doc, const IxUIDRef &item); // 14, 0
    virtual int32_t GetForbiddenFaceMask();                                        // 15, 0
    [[nodiscard]] virtual int32_t Reserved16(const IxUIDRef &doc);                 // 16, 0
    virtual int32_t IsParagraphStyleAllowed(const IxUIDRef &doc, const IxUIDRef &item,
                                            const ZTWString &paragraphStyle); // 17, 0
    virtual int32_t IsCharacterStyleAllowed(const IxUIDRef &doc, const IxUIDRef &item, const ZTWString &characterStyle,
                                            const ZTWString &paragraphStyle); // 18, 0
    // Slot 19: the base empties the name and answers 0.
    [[nodiscard]] virtual int32_t GetDefaultParagraphStyle(const IxUIDRef &doc, const IxUIDRef &item, ZTWString &name);
};
