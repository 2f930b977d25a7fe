// Text, paragraph, table and cell attributes as objects: each of the class that names the
// attribute, with the value interface of its family and the interface that tells a text attribute
// (0x232, the paragraph flag) from a table or cell attribute (0xB61B). The classes and the
// registration are written from host/document/documents/text/TextAttributes.table; the values are here.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"

namespace hostsim {

class ClassTable;

void RegisterTextAttributeImplementations(ImplementationTable &table);
void AddTextAttributeClasses(ClassTable &classes);

namespace text_attributes {

// The table's kind of a class: 1 paragraph, 0 character, 2 table or cell, -1 not in the table.
int32_t KindOfClass(ClassID cls);

class ParagraphFlagValue final : public CPMUnknown<IParagraphFlagValue> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetParagraphFlag() const override;
};

class TableAttributeMark final : public CPMUnknown<ITableAttrMarker> {
public:
    using CPMUnknown::CPMUnknown;
};

// The saved form of each value, so that attribute lists keep their values through undo and files.
inline void Xfer(IPMStream &s, double &v) {
    // The stream's Xfer calls take the value by reference and serve both directions, so one
    // function both saves and loads.
    s.XferReal(v);
}
inline void Xfer(IPMStream &s, int16_t &v) {
    s.XferInt16(v);
}
inline void Xfer(IPMStream &s, uint16_t &v) {
    // The stream takes signed 16-bit numbers, so the value passes through one and back with its
    // bits kept: 40000 travels as -25536 and becomes 40000 again.
    auto x = static_cast<int16_t>(v);
    s.XferInt16(x);
    v = static_cast<uint16_t>(x);
}
inline void Xfer(IPMStream &s, int32_t &v) {
    s.XferInt32(v);
}
// A UID names an object of the same database.
inline void Xfer(IPMStream &s, UID &v) {
    s.XferReference(v);
}
inline void Xfer(IPMStream &s, PMPoint &v) {
    // The coordinates are passed through locals because the stream needs variables it can
    // overwrite; the point is then rebuilt from them, which on writing gives back the same point.
    double x = v.X(), y = v.Y();
    s.XferReal(x);
    s.XferReal(y);
    v = PMPoint(x, y);
}
inline void Xfer(IPMStream &s, PMString &v) {
    s.XferString(v);
}
inline void Xfer(IPMStream &s, WideString &v) {
    // Saved in the form of a PMString, so both string types share one layout in the stream. The
    // value is rebuilt from that string in both directions.
    PMString text{std::u16string_view(v.GetUTF16())};
    s.XferString(text);
    v = WideString(text.GetUTF16().c_str(), text.CharCount());
}
// The count of the items that follow, each at least bytesEach bytes long; reading, 0 with the stream
// failed when it cannot fit the bytes left.
int32_t XferCount(IPMStream &s, size_t count, int32_t bytesEach);

// Holds one value of type T for the interface Face and saves it. The overload of Xfer is picked by
// T at compile time, so a new value type needs its own overload above. The classes below add the
// getter and setter under the names their interface asks for.
template <class Face, class T> class ScalarValue : public CPMUnknown<Face> {
public:
    using CPMUnknown<Face>::CPMUnknown;
    void ReadWrite(IPMStream &s, ImplementationID) { Xfer(s, fValue); }

protected:
    // The braces value-initialize the field, so a number that was never set reads as 0 and not as
    // an indeterminate value.
    T fValue{};
};

template <class Face> class RealValue final : public ScalarValue<Face, double> {
public:
    using ScalarValue<Face, double>::ScalarValue;
    // The base depends on Face, so fValue must be reached through this; the bare name would not be
    // looked up there.
    double GetRealValue() const override { return this->fValue; }
    void SetRealValue(double value) override { this->fValue = value; }
};

// Differs from ShortValue in how the same 16 bits are read: 0xFFFF is 65535 here and -1 there.
// Both save the same two bytes.
template <class Face> class UShortValue final : public ScalarValue<Face, uint16_t> {
public:
    using ScalarValue<Face, uint16_t>::ScalarValue;
    uint16_t GetValue16() const override { return this->fValue; }
    void SetValue16(uint16_t value) override { this->fValue = value; }
};

template <class Face> class ShortValue final : public ScalarValue<Face, int16_t> {
public:
    using ScalarValue<Face, int16_t>::ScalarValue;
    int16_t GetValue16() const override { return this->fValue; }
    void SetValue16(int16_t value) override { this->fValue = value; }
};

template <class Face> class LongValue final : public ScalarValue<Face, int32_t> {
public:
    using ScalarValue<Face, int32_t>::ScalarValue;
    int32_t GetLongValue() const override { return this->fValue; }
    void SetLongValue(int32_t value) override { this->fValue = value; }
};

// Kept apart from LongValue because T selects the saved form: a UID goes out through
// XferReference, a plain number through XferInt32.
template <class Face> class UIDValue final : public ScalarValue<Face, UID> {
public:
    using ScalarValue<Face, UID>::ScalarValue;
    UID GetUIDValue() const override { return this->fValue; }
    void SetUIDValue(UID value) override { this->fValue = value; }
};

template <class Face> class PointValue final : public ScalarValue<Face, PMPoint> {
public:
    using ScalarValue<Face, PMPoint>::ScalarValue;
    PMPoint GetPointValue() const override { return this->fValue; }
    void SetPointValue(const PMPoint &value) override { this->fValue = value; }
};

template <class Face> class WideValue final : public ScalarValue<Face, WideString> {
public:
    using ScalarValue<Face, WideString>::ScalarValue;
    WideString GetWideValue() const override { return this->fValue; }
    void SetWideValue(const WideString &value) override { this->fValue = value; }
};

template <class Face> class StringValue final : public ScalarValue<Face, PMString> {
public:
    using ScalarValue<Face, PMString>::ScalarValue;
    PMString GetStringValue() const override { return this->fValue; }
    void SetStringValue(const PMString &value) override { this->fValue = value; }
};

// A class and a UID that are set, read and saved as a pair, which is why this does not build on
// the single-value base.
template <class Face> class ClassUIDValue final : public CPMUnknown<Face> {
public:
    using CPMUnknown<Face>::CPMUnknown;
    // Both halves are handed out even when nothing was set; the caller then gets kInvalidClass and
    // kInvalidUID.
    ClassID GetClassUIDValue(UID &uid) const override {
        uid = fUID;
        return fClass;
    }
    void SetClassUIDValue(ClassID cls, UID uid) override {
        fClass = cls;
        fUID = uid;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // The class travels as a 32-bit number through a local and is cast back, since the stream
        // needs an int32_t to overwrite. The class comes before the UID, and reading depends on
        // that order.
        auto cls = static_cast<int32_t>(fClass);
        s.XferInt32(cls);
        fClass = static_cast<ClassID>(cls);
        s.XferReference(fUID);
    }

private:
    ClassID fClass = kInvalidClass;
    UID fUID = kInvalidUID;
};

class FontFaceValue final : public CPMUnknown<IAttrFontFaceValue> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetFaceName() const override { return fName; }
    // The integer argument is ignored; the name alone is kept.
    void SetFaceName(const PMString &name, int32_t) override { fName = name; }
    void SetFaceNumbers(int32_t count, const int32_t *numbers) override;
    int32_t CountFaceNumbers() const override { return static_cast<int32_t>(fNumbers.size()); }
    // Points into the vector, so it goes with CountFaceNumbers and stays good only while fNumbers
    // is unchanged and this object lives. With a count of 0 it must not be read through.
    const int32_t *GetFaceNumbers() const override { return fNumbers.data(); }
    void SetFaceShort(int16_t value) override { fShort = value; }
    int16_t GetFaceShort() const override { return fShort; }
    void ReadWrite(IPMStream &s, ImplementationID);

private:
    PMString fName;
    std::vector<int32_t> fNumbers;
    int16_t fShort = 0;
};

class TabStopsValue final : public CPMUnknown<IAttrTabStopsValue> {
public:
    using CPMUnknown::CPMUnknown;
    void SetTabStops(const TabStopTable &table) override { fTable = table; }
    // The table is handed out by value. To change one stop, a caller gets the table, edits it and
    // sets the whole table again.
    TabStopTable GetTabStops() const override { return fTable; }
    void ReadWrite(IPMStream &s, ImplementationID);

private:
    TabStopTable fTable;
};

// The text and the number are independent: setting one leaves the other as it was.
class CStringValue final : public CPMUnknown<IAttrByteTextValue> {
public:
    using CPMUnknown::CPMUnknown;
    void SetCString(const std::string &text) override { fText = text; }
    std::string GetCString() const override { return fText; }
    void SetCStringNumber(int32_t value) override { fNumber = value; }
    int32_t GetCStringNumber() const override { return fNumber; }
    void ReadWrite(IPMStream &s, ImplementationID);

private:
    std::string fText;
    int32_t fNumber = 0;
};

class BulletValue final : public CPMUnknown<IAttrBulletCharValue> {
public:
    using CPMUnknown::CPMUnknown;
    void SetBulletFirst(int32_t value) override { fFirst = value; }
    void SetBulletSecond(int32_t value) override { fSecond = value; }
    int32_t GetBulletFirst() const override { return fFirst; }
    int32_t GetBulletSecond() const override { return fSecond; }
    // The two numbers have no tag in the stream, so swapping these lines would exchange them in
    // data already saved.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fFirst);
        s.XferInt32(fSecond);
    }

private:
    int32_t fFirst = 0;
    int32_t fSecond = 0;
};

// A table gradient. Every caller gives its points and lengths in the terms of the one unit
// rectangle, so they are kept as given.
class TableGradientValue final : public CPMUnknown<IAttrTableGradientValue> {
public:
    using CPMUnknown::CPMUnknown;
    // The rectangle is ignored here and in the two setters that take one, so asking with a
    // different rectangle gives the same start point.
    PMPoint GetGradientStart(const PMRect &) const override { return fStart; }
    void SetGradientStart(const PMPoint &start, const PMRect &) override { fStart = start; }
    double GetGradientLength() const override { return fLength; }
    double GetGradientAngle() const override { return fAngle; }
    double GetGradientHiliteLength() const override { return fHiliteLength; }
    double GetGradientHiliteAngle() const override { return fHiliteAngle; }
    // The angle comes first in the arguments, while the stream has the length first; keep the two
    // orders apart when editing either.
    void SetGradientHilite(double hiliteAngle, double hiliteLength, const PMRect &) override {
        fHiliteAngle = hiliteAngle;
        fHiliteLength = hiliteLength;
    }
    void SetGradientLength(double value) override { fLength = value; }
    void SetGradientAngle(double value) override { fAngle = value; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // The order is the format: start x and y, length, angle, highlight length, highlight
        // angle. Adding or moving a value changes how existing data reads.
        Xfer(s, fStart);
        s.XferReal(fLength);
        s.XferReal(fAngle);
        s.XferReal(fHiliteLength);
        s.XferReal(fHiliteAngle);
    }

private:
    PMPoint fStart;
    double fLength = 0;
    double fAngle = 0;
    double fHiliteLength = 0;
    double fHiliteAngle = 0;
};

// The entries are replaced and returned as a whole list. The class is a template over the
// interface, so any Face with these two methods can share the storage and the saved form.
template <class Face> class NestedStylesFace final : public CPMUnknown<Face> {
public:
    using CPMUnknown<Face>::CPMUnknown;
    void SetNestedStyles(const NestedStyleEntryList &entries) override { fEntries = entries; }
    NestedStyleEntryList GetNestedStyles() const override { return fEntries; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // Eight is the least number of bytes an entry takes, so a count too large for the stream
        // is caught before memory is set aside. With 40 bytes left, a count of 6 would need 48 and
        // comes back as 0.
        const int32_t n = XferCount(s, fEntries.size(), 8);
        // Reading drops the old entries and makes n blank ones for the loop to fill; writing
        // leaves the list alone and the same loop sends it out.
        if (s.IsReading())
            fEntries.assign(static_cast<size_t>(n), NestedStyleEntry());
        for (NestedStyleEntry &e : fEntries) {
            Xfer(s, e.text);
            s.XferReference(e.style);
        }
    }

private:
    NestedStyleEntryList fEntries;
};

} // namespace text_attributes

} // namespace hostsim
