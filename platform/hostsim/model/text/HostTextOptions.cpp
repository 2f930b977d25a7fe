/*
 * Stores text frame options as persistent interface objects and applies the commands that change
 * them. The value classes hold the data, some of them both on an item and as a command's payload,
 * so a command copies from the object on its own boss to the one on the item. TextOptionCommand
 * first looks up the target object of every listed item, then changes them one by one. The static
 * HostTextOptions functions use the same lookups but touch the objects directly, without a
 * command. A value class must be registered under its implementation ID before the table can
 * create it.
 */
#include "platform/hostsim/model/text/HostTextOptions.h"

#include <cstdio>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim {

namespace host_text_options {

// Reports through the global error code and then returns normally, so a caller has to leave its
// own path after calling this.
void OptionFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Carries the double of the two spacing commands, which Apply reads through IFrameOptionValue.
// Starts at 0.0, so a command whose value was never set writes zero.
class RealData final : public CPMUnknown<IFrameOptionValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const double *value) override {
        // A null pointer or an equal value leaves the object untouched, without a PreDirty call.
        if (!value || *value == fValue)
            return;
        // Runs ahead of the assignment, while the old value is still in place; the other setters
        // here keep the same order.
        PreDirty();
        fValue = *value;
    }
    double Get() const override { return fValue; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReal(fValue); }

private:
    double fValue = 0.0;
};

// On a text item its options; on command 0x3716 only the flag counts.
class TextItemOptions final : public CPMUnknown<IFrameIgnoreWrap> {
public:
    using CPMUnknown::CPMUnknown;
    void SetIgnoreWrap(int16_t value) override {
        PreDirty();
        fValues.ignoreWrap = value;
    }
    int16_t GetIgnoreWrap() const override { return fValues.ignoreWrap; }
    // One routine serves both directions, so the order and width of these calls are the stored
    // format. Moving, adding or dropping one shifts all the fields after it in data already
    // written.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fValues.firstLineOffsetMethod);
        s.XferReal(fValues.minFirstLineOffset);
        s.XferInt32(fValues.verticalJustification);
        s.XferReal(fValues.maxVJSpacing);
        s.XferInt16(fValues.ignoreWrap);
        s.XferBool(fValues.fixedColumn);
        s.XferReal(fValues.fixedWidth);
    }
    // Replaces all the fields at once. A caller that means to change one must start from a copy of
    // fValues, or the others fall back to whatever its struct holds.
    void Set(const TextItemOptionValues &values) {
        PreDirty();
        fValues = values;
    }
    TextItemOptionValues fValues;
};

// On a text item this is the grid itself; on the grid command it is a set of proposed values, of
// which fFlags says which ones count.
class BaselineGrid final : public CPMUnknown<IFrameBaselineGrid> {
public:
    using CPMUnknown::CPMUnknown;
    void SetUseGrid(const int16_t *value) override { Put(fValues.useGrid, value); }
    int16_t GetUseGrid() const override { return fValues.useGrid; }
    void SetStartOffset(const double *value) override { Put(fValues.startOffset, value); }
    double GetStartOffset() const override { return fValues.startOffset; }
    // The reference travels widened to 32 bits.
    void SetReference(const int32_t *value) override {
        if (!value)
            return;
        // Put deduces T from both arguments, so the value needs a local of the member's own type.
        // Values from -32768 to 32767 pass unchanged.
        const int16_t narrow = static_cast<int16_t>(*value);
        Put(fValues.reference, &narrow);
    }
    int16_t GetReference() const override { return fValues.reference; }
    void SetIncrement(const double *value) override { Put(fValues.increment, value); }
    double GetIncrement() const override { return fValues.increment; }
    UID GetColor() const override { return fValues.color; }
    void SetColor(const UID *color) override { Put(fValues.color, color); }
    // The value setters do not raise their bits. Whoever fills a command's data must pass the
    // flags too, or Apply ignores the values.
    void SetValidFlags(const int32_t *flags) override { Put(fFlags, flags); }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fValues.useGrid);
        s.XferReal(fValues.startOffset);
        s.XferInt16(fValues.reference);
        s.XferReal(fValues.increment);
        s.XferReference(fValues.color);
        s.XferInt32(fFlags);
    }
    // Leaves fFlags alone, since the flags describe a command's data and not the grid.
    void Set(const BaselineGridValues &values) {
        PreDirty();
        fValues = values;
    }
    BaselineGridValues fValues;
    int32_t fFlags = 0;

private:
    // Null means "not given": the member keeps its value and nothing is marked dirty. Unlike
    // RealData::Set, an equal value still counts as a change.
    template <class T> void Put(T &member, const T *value) {
        if (!value)
            return;
        PreDirty();
        member = *value;
    }
};

// Holds a uniform inset and a four-sided one side by side. Neither setter derives one from the
// other, so the two may differ.
class FrameInset final : public CPMUnknown<IFrameInsetValues> {
public:
    using CPMUnknown::CPMUnknown;
    void SetInset(double inset) override {
        PreDirty();
        fInset = inset;
        // Records that a value was given, which lets a command set an inset of 0 and still be told
        // apart from one that set none.
        fHasInset = true;
    }
    double GetInset() const override { return fInset; }
    void SetInsetRect(const PMRect *rect) override {
        if (!rect)
            return;
        PreDirty();
        fRect = *rect;
        fHasRect = true;
    }
    PMRect GetInsetRect() const override { return fRect; }
    // Streams the two values but not the fHas flags.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReal(fInset);
        // The sides travel through a local array because the rect exposes them by getters. When
        // writing, fRect stays as it is; when reading, it is rebuilt from the four numbers in the
        // order left, top, right, bottom.
        double sides[4] = {fRect.Left(), fRect.Top(), fRect.Right(), fRect.Bottom()};
        for (double &side : sides)
            s.XferReal(side);
        if (s.IsReading())
            fRect = PMRect(sides[0], sides[1], sides[2], sides[3]);
    }
    double fInset = 0.0;
    PMRect fRect;
    // What a command's data was given; an item's inset keeps both.
    bool fHasInset = false;
    bool fHasRect = false;
};

// Null for a null database, an invalid UID or an item of another class. The order of the tests
// matters: the class is asked for only once the UID is known to be valid.
TextItemOptions *OptionsAt(IDataBase *db, UID item) {
    return db && db->IsValidUID(item) && db->GetClass(item) == kTextContentClass
               ? ImplAt<TextItemOptions>(db, item, IFrameIgnoreWrap::kDefaultIID)
               : nullptr;
}
BaselineGrid *GridAt(IDataBase *db, UID item) {
    return db && db->IsValidUID(item) && db->GetClass(item) == kTextContentClass
               ? ImplAt<BaselineGrid>(db, item, IFrameBaselineGrid::kDefaultIID)
               : nullptr;
}
// Tests no class, unlike the two lookups above: whether the frame yields a FrameInset decides.
FrameInset *InsetAt(IDataBase *db, UID frame) {
    return db && db->IsValidUID(frame) ? ImplAt<FrameInset>(db, frame, IFrameInsetValues::kDefaultIID) : nullptr;
}

// One implementation serves all the option commands; the class of the boss it sits on selects the
// lookup, the data interface and the field.
class TextOptionCommand final : public Command {
public:
    explicit TextOptionCommand(IPMUnknown *boss) : Command(boss) {}

    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.IsEmpty()) {
            OptionFail("a text option command takes items");
            return;
        }
        const ClassID cls = GetClass(GetBoss());
        // Every item is checked before the first changes, so that a refused list changes nothing.
        for (int32_t i = 0; i < items.Length(); ++i) {
            const UID uid = items.At(i);
            // These are the lookups that Apply repeats, which is why Apply dereferences their
            // results without a test. A new command class that targets something other than text
            // item options needs a branch here as well as a case there.
            const bool ok = cls == hostid::kClass_370E   ? InsetAt(db, uid) != nullptr
                            : cls == hostid::kClass_CA0F ? GridAt(db, uid) != nullptr
                                                         : OptionsAt(db, uid) != nullptr;
            if (!ok) {
                OptionFail(cls == hostid::kClass_370E ? "the inset takes frames" : "the option takes text items");
                return;
            }
        }
        // A class without a case of its own has passed the text item check above and ends in
        // Apply's default branch, which reports the failure.
        for (int32_t i = 0; i < items.Length(); ++i)
            Apply(cls, db, items.At(i));
    }

private:
    void Apply(ClassID cls, IDataBase *db, UID uid) {
        switch (cls) {
        case hostid::kClass_28F:
        case hostid::kClass_299: {
            InterfacePtr<IInt32Value> data(GetBoss(), IInt32Value::kDefaultIID);
            // Copy, change one field, store all: with 0x299 carrying 2, verticalJustification
            // becomes 2 and the other six fields keep their values. A command without the data
            // interface writes 0.
            TextItemOptionValues values = OptionsAt(db, uid)->fValues;
            (cls == hostid::kClass_28F ? values.firstLineOffsetMethod : values.verticalJustification) =
                data ? data->Get() : 0;
            OptionsAt(db, uid)->Set(values);
            break;
        }
        case hostid::kClass_2BC:
        case hostid::kClass_29B: {
            InterfacePtr<IFrameOptionValue> data(GetBoss(), IFrameOptionValue::kDefaultIID);
            TextItemOptionValues values = OptionsAt(db, uid)->fValues;
            (cls == hostid::kClass_2BC ? values.minFirstLineOffset : values.maxVJSpacing) = data ? data->Get() : 0.0;
            OptionsAt(db, uid)->Set(values);
            break;
        }
        case hostid::kClass_3716: {
            InterfacePtr<IFrameIgnoreWrap> data(GetBoss(), IFrameIgnoreWrap::kDefaultIID);
            // A missing data interface clears the flag rather than leaving it.
            OptionsAt(db, uid)->SetIgnoreWrap(data ? data->GetIgnoreWrap() : 0);
            break;
        }
        case hostid::kClass_CA0F: {
            InterfacePtr<IFrameBaselineGrid> face(GetBoss(), IFrameBaselineGrid::kDefaultIID);
            // The cast reaches fFlags, and so requires that the command's boss implements this
            // interface with BaselineGrid.
            const auto *data = static_cast<const BaselineGrid *>(face.get());
            // Without data the grid stays as it was, where the single-value commands above would
            // write zero.
            if (!data)
                return;
            BaselineGrid *grid = GridAt(db, uid);
            BaselineGridValues values = grid->fValues;
            // Each bit admits one field. Flags of 0x5 (0x1 + 0x4) copy useGrid and reference,
            // while startOffset, increment and color keep the item's values.
            if (data->fFlags & 0x1)
                values.useGrid = data->fValues.useGrid;
            if (data->fFlags & 0x2)
                values.startOffset = data->fValues.startOffset;
            if (data->fFlags & 0x4)
                values.reference = data->fValues.reference;
            if (data->fFlags & 0x8)
                values.increment = data->fValues.increment;
            if (data->fFlags & 0x10)
                values.color = data->fValues.color;
            grid->Set(values);
            break;
        }
        case hostid::kClass_370E: {
            InterfacePtr<IFrameInsetValues> face(GetBoss(), IFrameInsetValues::kDefaultIID);
            // As with the grid, the cast relies on FrameInset being the implementation, because
            // the fHas flags are members of the class.
            const auto *data = static_cast<const FrameInset *>(face.get());
            FrameInset *inset = InsetAt(db, uid);
            if (!data)
                return;
            if (data->fHasInset)
                inset->SetInset(data->fInset);
            // A rect given alone is stored on the frame but not passed to HostText.
            if (data->fHasRect)
                inset->SetInsetRect(&data->fRect);
            // The composer knows one inset for every side.
            if (data->fHasInset)
                (void)HostText::SetInset(db, uid, data->fInset);
            break;
        }
        default:
            OptionFail("unknown text option command");
        }
    }
};

} // namespace host_text_options

using namespace host_text_options;

// Returns a copy, so changing the result does not affect the item.
TextItemOptionValues HostTextOptions::GetOptions(IDataBase *db, UID textItem) {
    const TextItemOptions *options = OptionsAt(db, textItem);
    return options ? options->fValues : TextItemOptionValues();
}

BaselineGridValues HostTextOptions::GetGrid(IDataBase *db, UID textItem) {
    const BaselineGrid *grid = GridAt(db, textItem);
    return grid ? grid->fValues : BaselineGridValues();
}

double HostTextOptions::GetInset(IDataBase *db, UID frame) {
    const FrameInset *inset = InsetAt(db, frame);
    return inset ? inset->fInset : 0.0;
}

PMRect HostTextOptions::GetInsetRect(IDataBase *db, UID frame) {
    const FrameInset *inset = InsetAt(db, frame);
    return inset ? inset->fRect : PMRect();
}

// Sets no global error; the false return is the only sign that the item has no options.
bool HostTextOptions::SetOptions(IDataBase *db, UID textItem, const TextItemOptionValues &values) {
    TextItemOptions *options = OptionsAt(db, textItem);
    if (!options)
        return false;
    options->Set(values);
    return true;
}

bool HostTextOptions::SetGrid(IDataBase *db, UID textItem, const BaselineGridValues &values) {
    BaselineGrid *grid = GridAt(db, textItem);
    if (!grid)
        return false;
    grid->Set(values);
    return true;
}

bool HostTextOptions::SetFixedColumn(IDataBase *db, UID textItem, bool fixed, double width) {
    TextItemOptions *options = OptionsAt(db, textItem);
    if (!options)
        return false;
    // Starts from the stored values so that the vertical options and the wrap flag survive the
    // column change.
    TextItemOptionValues values = options->fValues;
    values.fixedColumn = fixed;
    values.fixedWidth = width;
    options->Set(values);
    return true;
}

// Options and grid are read from the frame's content item, the insets and columns from the frame
// itself. If the item is not a text item, its part of the line shows defaults.
std::string HostTextOptions::Dump(IDataBase *db, UID frame) {
    const UID item = HostText::ContentOfFrame(db, frame);
    const TextItemOptionValues o = GetOptions(db, item);
    const BaselineGridValues g = GetGrid(db, item);
    const PMRect r = GetInsetRect(db, frame);
    char line[512];
    // Output is bounded by the buffer: at most 511 characters and the terminator. The format and
    // the argument list must be changed together, as they match only by position.
    std::snprintf(line, sizeof line,
                  "flom %d minflo %g vjust %d maxvjustps %g iwrap %d columns %d gutter %g fixed %d width %g "
                  "inset %g (%g %g %g %g) grid %d %g %d %g color %u",
                  o.firstLineOffsetMethod, o.minFirstLineOffset, o.verticalJustification, o.maxVJSpacing, o.ignoreWrap,
                  HostText::GetColumnCount(db, frame), HostText::GetGutter(db, frame), o.fixedColumn ? 1 : 0,
                  o.fixedWidth, GetInset(db, frame), r.Left(), r.Top(), r.Right(), r.Bottom(), g.useGrid, g.startOffset,
                  g.reference, g.increment, static_cast<unsigned>(g.color));
    return line;
}

// Ties each implementation ID to its class and the interface it is reached by. The casts in this
// code depend on these pairs.
void RegisterTextOptionImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<RealData, IFrameOptionValue>(hostid::kImpl_7F1160, "RealData"), 0);
    table.Add(MakeFactoryRecord<TextItemOptions, IFrameIgnoreWrap>(hostid::kImpl_7F1161, "TextItemOptions"), 0);
    table.Add(MakeFactoryRecord<BaselineGrid, IFrameBaselineGrid>(hostid::kImpl_7F1162, "BaselineGrid"), 0);
    table.Add(MakeFactoryRecord<FrameInset, IFrameInsetValues>(hostid::kImpl_7F1163, "FrameInset"), 0);
    table.Add(MakeFactoryRecord<TextOptionCommand, ICommand>(hostid::kImpl_7F1164, "TextOptionCommand"), 0);
}

} // namespace hostsim
