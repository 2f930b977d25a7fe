/*
 * Keeps the text frame options of an object style and the list of interface colours of a document.
 * Each option pairs a value with a state: the Set methods change the value alone, the Define
 * methods also raise the state to 2, and the getters return the two separately. The colours are
 * ten objects listed on the document's root object and made on first request; a colour's position
 * in that list is its index in the name array, and InterfaceColorUtils translates between index,
 * name and object on that basis.
 */
#include "platform/hostsim/model/styles/StyleTextFrame.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace style_text_frame {

// Each option remembers whether it was set on the object (state 2); the "Define" setters mark it.
template <class T> struct Option {
    // Braces make the value zero unless a field below gives its own start.
    T value{};
    int32_t state = 0;
    // Picks the stream call by the value's type at compile time. Whatever is not one of the three
    // number types is treated as an object reference, so an option of a new plain type needs its
    // own branch before the last one. The state follows its value in the stream.
    void Xfer(IPMStream &s) {
        if constexpr (std::is_same_v<T, int16_t>)
            s.XferInt16(value);
        else if constexpr (std::is_same_v<T, int32_t>)
            s.XferInt32(value);
        else if constexpr (std::is_same_v<T, double>)
            s.XferReal(value);
        else
            s.XferReference(value);
        s.XferInt32(state);
    }
};

// Set and Define exist side by side for most options. After Define the state stays 2, even when a
// plain Set changes the value later, because no method here lowers it again.
class TextFrameOptions final : public CPMUnknown<IStyleTextFrameOptions> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetColumnCountState() const override { return fColumns.state; }
    int32_t GetColumnCount() const override { return fColumns.value; }
    void SetColumnCount(int32_t v) override { Set(fColumns, v, false); }
    void DefineColumnCount(int32_t v) override { Set(fColumns, v, true); }
    // The flag and the width share one state: the higher of the two counts. If only the width was
    // defined, the states are 0 and 2 and the result is 2.
    int32_t GetFixedColumnState() const override { return std::max(fFixed.state, fFixedWidth.state); }
    int16_t GetFixedColumn() const override { return fFixed.value; }
    void SetFixedColumn(int16_t v) override { Set(fFixed, v, false); }
    void DefineFixedColumn(int16_t v) override { Set(fFixed, v, true); }
    int32_t GetGutterState() const override { return fGutter.state; }
    void GetFixedWidth(double &v) const override { v = fFixedWidth.value; }
    void SetFixedWidth(double v) override { Set(fFixedWidth, v, false); }
    void DefineFixedWidth(double v) override { Set(fFixedWidth, v, true); }
    void GetGutter(double &v) const override { v = fGutter.value; }
    void SetGutter(double v) override { Set(fGutter, v, false); }
    void DefineGutter(double v) override { Set(fGutter, v, true); }
    int32_t GetVerticalJustificationState() const override { return fJustification.state; }
    int32_t GetVerticalJustification() const override { return fJustification.value; }
    void SetVerticalJustification(int32_t v) override { Set(fJustification, v, false); }
    void DefineVerticalJustification(int32_t v) override { Set(fJustification, v, true); }
    int32_t GetMaxSpacingState() const override { return fMaxSpacing.state; }
    void GetMaxSpacing(double &v) const override { v = fMaxSpacing.value; }
    void SetMaxSpacing(double v) override { Set(fMaxSpacing, v, false); }
    void DefineMaxSpacing(double v) override { Set(fMaxSpacing, v, true); }
    int32_t GetFirstLineMethodState() const override { return fFirstLine.state; }
    int32_t GetFirstLineMethod() const override { return fFirstLine.value; }
    void SetFirstLineMethod(int32_t v) override { Set(fFirstLine, v, false); }
    void DefineFirstLineMethod(int32_t v) override { Set(fFirstLine, v, true); }
    int32_t GetMinFirstLineOffsetState() const override { return fMinOffset.state; }
    void GetMinFirstLineOffset(double &v) const override { v = fMinOffset.value; }
    void SetMinFirstLineOffset(double v) override { Set(fMinOffset, v, false); }
    void DefineMinFirstLineOffset(double v) override { Set(fMinOffset, v, true); }
    int32_t GetIgnoreWrapState() const override { return fIgnoreWrap.state; }
    int16_t GetIgnoreWrap() const override { return fIgnoreWrap.value; }
    void SetIgnoreWrap(int16_t v) override { Set(fIgnoreWrap, v, false); }
    void DefineIgnoreWrap(int16_t v) override { Set(fIgnoreWrap, v, true); }
    // The four sides have one state between them, so the side asked for makes no difference, and
    // defining one side marks all four as set.
    int32_t GetInsetState(int32_t) const override { return fInsetState; }
    PMRect GetInset() const override { return PMRect(fInset[0], fInset[1], fInset[2], fInset[3]); }
    // Replaces all four sides and leaves the state alone, as the other Set methods do. The array
    // order is left, top, right, bottom; GetInset, the side numbers below and the stream all rely
    // on it.
    void SetInset(const PMRect &r) override {
        PreDirty();
        fInset[0] = r.Left();
        fInset[1] = r.Top();
        fInset[2] = r.Right();
        fInset[3] = r.Bottom();
    }
    // Changes one side and marks the inset as set. Starting from 0, 0, 0, 0, a left inset of 6
    // gives 6, 0, 0, 0 with state 2.
    void DefineInsetLeft(double v) override { SetSide(0, v); }
    void DefineInsetTop(double v) override { SetSide(1, v); }
    void DefineInsetRight(double v) override { SetSide(2, v); }
    void DefineInsetBottom(double v) override { SetSide(3, v); }
    int32_t GetGridUseCustomState() const override { return fGrid1.state; }
    int16_t GetGridUseCustom() const override { return fGrid1.value; }
    void SetGridUseCustom(int16_t v) override { Set(fGrid1, v, false); }
    void DefineGridUseCustom(int16_t v) override { Set(fGrid1, v, true); }
    int32_t GetGridOffsetReferenceState() const override { return fGrid2.state; }
    int16_t GetGridOffsetReference() const override { return fGrid2.value; }
    void SetGridOffsetReference(int16_t v) override { Set(fGrid2, v, false); }
    void DefineGridOffsetReference(int16_t v) override { Set(fGrid2, v, true); }
    int32_t GetGridStartOffsetState() const override { return fGridReal1.state; }
    void GetGridStartOffset(double &v) const override { v = fGridReal1.value; }
    void SetGridStartOffset(double v) override { Set(fGridReal1, v, false); }
    void DefineGridStartOffset(double v) override { Set(fGridReal1, v, true); }
    int32_t GetGridIncrementState() const override { return fGridReal2.state; }
    void GetGridIncrement(double &v) const override { v = fGridReal2.value; }
    void SetGridIncrement(double v) override { Set(fGridReal2, v, false); }
    void DefineGridIncrement(double v) override { Set(fGridReal2, v, true); }
    int32_t GetGridColorState() const override { return fGridColor.state; }
    UID GetGridColor() const override { return fGridColor.value; }
    void SetGridColor(UID v) override { Set(fGridColor, v, false); }
    void DefineGridColor(UID v) override { Set(fGridColor, v, true); }

    // Reads and writes in one fixed order, which is the stored format. A field moved, dropped or
    // put in between would shift everything after it when an older document is read.
    void ReadWrite(IPMStream &s, ImplementationID) {
        fColumns.Xfer(s);
        fFixed.Xfer(s);
        fFixedWidth.Xfer(s);
        fGutter.Xfer(s);
        fJustification.Xfer(s);
        fMaxSpacing.Xfer(s);
        fFirstLine.Xfer(s);
        fMinOffset.Xfer(s);
        fIgnoreWrap.Xfer(s);
        // The inset is no Option: four bare values are followed by their single state.
        for (double &side : fInset)
            s.XferReal(side);
        s.XferInt32(fInsetState);
        fGrid1.Xfer(s);
        fGrid2.Xfer(s);
        fGridReal1.Xfer(s);
        fGridReal2.Xfer(s);
        fGridColor.Xfer(s);
    }

private:
    // PreDirty has to come before the assignment, as in every setter here. Without define the
    // state is left as it was rather than reset to 0.
    template <class T> void Set(Option<T> &option, T value, bool define) {
        PreDirty();
        option.value = value;
        if (define)
            option.state = 2;
    }
    // The side is an index into the inset array, 0 to 3, and is not checked; the four Define
    // methods above are the callers.
    void SetSide(int32_t side, double value) {
        PreDirty();
        fInset[side] = value;
        fInsetState = 2;
    }
    // A style that sets no columns has no count of its own; the gutter starts at 12 points.
    Option<int32_t> fColumns;
    // Flag and width are separate options with separate states; GetFixedColumnState joins them.
    Option<int16_t> fFixed;
    Option<double> fFixedWidth;
    Option<double> fGutter{12.0, 0};
    Option<int32_t> fJustification;
    Option<double> fMaxSpacing;
    Option<int32_t> fFirstLine;
    Option<double> fMinOffset;
    Option<int16_t> fIgnoreWrap;
    double fInset[4] = {};
    int32_t fInsetState = 0;
    Option<int16_t> fGrid1;
    Option<int16_t> fGrid2;
    Option<double> fGridReal1;
    Option<double> fGridReal2;
    // Starts with no colour named, and with a state that says nothing was set.
    Option<UID> fGridColor{kInvalidUID, 0};
};

// The colours the host offers for guides, grids and layers, in its order.
constexpr const char16_t *kInterfaceColors[] = {u"Black",  u"Light Blue", u"Red",  u"Green", u"Blue",
                                                u"Yellow", u"Magenta",    u"Cyan", u"Gray",  u"Orange"};
// Taken from the array, so adding a name also raises the number of colour objects made for a
// document that has none yet. The valid indices are 0 to 9.
constexpr int32_t kInterfaceColorCount = static_cast<int32_t>(std::size(kInterfaceColors));
constexpr ClassID kInterfaceColorClass = hostid::kClass_7F00B0;

// The document's side of the colours: just the UIDs, in the order of the names. The names are not
// stored with the objects, so changing the order of the array would rename the colours of existing
// documents.
class InterfaceColors final : public CPMUnknown<IDocInterfaceColors> {
public:
    using CPMUnknown::CPMUnknown;
    // The document's colour objects, made the first time they are asked for.
    const std::vector<UID> &Colors() {
        // An empty list means the colours were not made yet. Once filled, by this loop or from the
        // stream, the list is reused, so a colour keeps its UID for as long as the document has
        // it. With no document the list stays empty.
        if (fColors.empty()) {
            IDataBase *db = static_cast<HostObject *>(GetBoss())->GetDataBase();
            for (int32_t i = 0; db && i < kInterfaceColorCount; ++i)
                fColors.push_back(db->NewUID(kInterfaceColorClass));
        }
        return fColors;
    }
    // The count comes first in the stream. On reading, the list must be brought to that length
    // before the loop, because the loop fills only the places that exist; with 10 read, ten places
    // are made and then overwritten one by one.
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fColors.size());
        s.XferCount(n, 4);
        if (s.IsReading())
            fColors.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fColors)
            s.XferReference(u);
    }
    std::vector<UID> fColors;
};

// The list lies on the document's root object, so there is one per document; null without a
// document.
InterfaceColors *ColorsOf(IDataBase *db) {
    return db ? ImplAt<InterfaceColors>(db, db->GetRootUID(), IDocInterfaceColors::kDefaultIID) : nullptr;
}

// Holds no data itself. Each call that deals with objects takes the document and works on that
// document's list, so the same index gives different objects in different documents.
class InterfaceColorUtils final : public CPMUnknown<IUIColorRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountColors() const override { return kInterfaceColorCount; }
    void GetColorName(PMString &name, int32_t index) const override {
        // The bounds are tested before the array is touched: -1 and 10 both take the fallback.
        name.SetString(index >= 0 && index < kInterfaceColorCount ? kInterfaceColors[index] : u"");
    }
    void GetColorRef(UIDRef &ref, int32_t index, IDataBase *db) const override {
        // Reset first, so a missing document or an index out of range leaves an empty reference
        // and not the caller's old one.
        ref = UIDRef();
        InterfaceColors *colors = ColorsOf(db);
        if (colors && index >= 0 && index < kInterfaceColorCount)
            ref = UIDRef(db, colors->Colors()[static_cast<size_t>(index)]);
    }
    // The reverse of GetColorRef. The third object of the list gives 2, which is "Red"; a UID that
    // is not in the list gives -1, as do kInvalidUID and a missing document. Asking can itself
    // make the colours, since Colors() fills an empty list.
    int32_t GetColorIndex(UID color, IDataBase *db) const override {
        InterfaceColors *colors = ColorsOf(db);
        if (!colors || color == kInvalidUID)
            return -1;
        const std::vector<UID> &all = colors->Colors();
        const auto at = std::find(all.begin(), all.end(), color);
        return at == all.end() ? -1 : static_cast<int32_t>(at - all.begin());
    }
};

} // namespace style_text_frame

// The options belong to a style, the colour list to a document, and the routines to neither; the
// three are tied together only by their interfaces and ids.
void RegisterStyleTextFrameImplementations(ImplementationTable &table) {
    using namespace style_text_frame;
    table.Add(
        MakeFactoryRecord<TextFrameOptions, IStyleTextFrameOptions>(hostid::kImpl_7F06C1, "StyleTextFrameOptions"), 0);
    table.Add(MakeFactoryRecord<InterfaceColorUtils, IUIColorRoutines>(hostid::kImpl_7F06C2, "InterfaceColorUtils"), 0);
    table.Add(MakeFactoryRecord<InterfaceColors, IDocInterfaceColors>(hostid::kImpl_7F06C3, "InterfaceColors"), 0);
}

} // namespace hostsim
