// What the table and its rows, columns and cells share about their open attribute lists:
// each attribute travels as its kind (a long) and then itself (a nested value), and the
// setters find the attribute with an id or make one of the setter's class.
#pragma once

#include <cstdint>

class IxAttribute;
class IxAttributeArr;
class InColorData;
class InGradientData;
class ZTTagReader;
class ZTTagWriter;
class ZTWString;

class InTableAttributes {
public:
    // Reading: a kind member makes an empty attribute of that kind through the factory,
    // appends it and keeps it pending for the next attribute member. A kind that cannot be
    // read or that no class serves is dropped, not an error: the value after it is skipped.
    class Reader {
    public:
        explicit Reader(IxAttributeArr &list) : m_list(list) {}
        // 0, or 0x70019 when the made attribute cannot be appended.
        int32_t ReadKind(ZTTagReader &reader);
        // Into the pending attribute, or skips the value when none is pending.
        int32_t ReadAttribute(ZTTagReader &reader);

    private:
        IxAttributeArr &m_list;
        IxAttribute *m_pending = nullptr;
    };

    // Kind under kindId, then the attribute under valueId, for each in list order.
    static int32_t Write(const IxAttributeArr &list, ZTTagWriter &writer, uint16_t kindId, uint16_t valueId);
    // Replaces the list by clones of the source's, in order; stops at the first that cannot be
    // cloned or appended (0x70019).
    static int32_t Copy(IxAttributeArr &to, const IxAttributeArr &from);
    // Same length, and each pair at equal positions compares 0.
    static bool Equal(const IxAttributeArr &a, const IxAttributeArr &b);

    // The first attribute with the id, or null.
    static IxAttribute *Find(const IxAttributeArr &list, int32_t id);

    // Each finds the attribute with the id and sets its value in place, or makes one of its
    // class, appends and sets it. An attribute of another class under the id is left as it is.
    // 0x70019 when the new one cannot be made; a failed append discards it and is returned.
    static int32_t SetShort(IxAttributeArr &list, int32_t id, int16_t value);
    static int32_t SetLong(IxAttributeArr &list, int32_t id, int32_t value);
    static int32_t SetReal(IxAttributeArr &list, int32_t id, double value);
    static int32_t SetColor(IxAttributeArr &list, int32_t id, const ZTWString &name, const InColorData &color);
    static int32_t SetTintColor(IxAttributeArr &list, int32_t id, const ZTWString &name, double tint);
    static int32_t SetGradient(IxAttributeArr &list, int32_t id, const ZTWString &name, const InGradientData &gradient);
    static int32_t SetName(IxAttributeArr &list, int32_t id, const ZTWString &name, int32_t number);
};
