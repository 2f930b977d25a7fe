// Builders of the host commands that make, copy, link, place and delete text-mark items: each
// makes one command, fills its data, runs it through the command runner and gives its result.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTBuffer.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IDataBase;

class InMarkTextCmdUtils {
public:
    // A new object of the class in the database; an invalid reference when none was made.
    static UIDRef CreateItem(ClassID cls, IDataBase *db);
    [[nodiscard]] static int32_t DeleteItem(const UIDRef &item);
    // Gives the item the buffer as its mark data.
    [[nodiscard]] static int32_t SetItemData(const UIDRef &item, const ZTBuffer &buffer);
    // A copy of the mark item in the target's database; an invalid reference when none was made.
    static UIDRef CopyItem(const UIDRef &reference, const UIDRef &target);
    // Removes the mark of the kind that lies exactly over [start, start + length); the text stays.
    [[nodiscard]] static int32_t DeleteMarkRange(const UIDRef &story, int32_t start, int32_t length, int32_t kind,
                                                 bool schedule);
    // Makes the item the story's owned item of the class at the position (kInvalidUID takes the
    // entry out).
    [[nodiscard]] static int32_t InsertItem(const UIDRef &story, int32_t position, ClassID value, const UIDRef &item,
                                            bool schedule);
    // Sets the item's partner; a reference with kInvalidUID clears it.
    [[nodiscard]] static int32_t SetPartner(const UIDRef &item, const UIDRef &partner, bool schedule);
    // Runs the host text utility's command over [start, start + length) of the story with the
    // argument (the class of the character attribute it clears).
    [[nodiscard]] static int32_t RunTextCmd(const UIDRef &item, int32_t start, int32_t length, ClassID argument,
                                            bool schedule);
};
