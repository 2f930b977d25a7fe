// The cases of the facade tables: a facade call and the same call on its host routine, each
// giving its result and outputs as one text, so that a table compares them with one check.
#pragma once

#include <functional>
#include <string>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxGuideInfo.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace facadecases {

inline std::string Text(int32_t v) {
    return std::to_string(v);
}
inline std::string Text(double v) {
    return std::to_string(v);
}
inline std::string Text(const IxUIDRef &h) {
    return std::to_string(h.GetDatabase()) + ":" + std::to_string(h.GetId());
}
inline std::string Text(const IxUIDRefList &list) {
    std::string out = "[";
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out += Text(*list.GetAt(i)) + " ";
    return out + "]";
}
inline std::string Text(const ZTRealRect &r) {
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right);
}
inline std::string Text(const ZTRealPoint &p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}
inline std::string Text(const ZTWString &s) {
    return std::string(s.GetText(), s.GetText() + s.GetLength());
}
inline std::string Text(const IxGuideInfo &g) {
    return std::to_string(g.GetPosition()) + "/" + std::to_string(g.GetTag());
}
inline std::string Text(const IxLayObjInfo &i) {
    return Text(i.GetSpread()) + "/" + Text(i.GetPage()) + "/" + std::to_string(i.GetPagePos()) + "/" +
           std::to_string(i.GetPageIndex()) + "/" + std::to_string(i.GetPageNum()) + "/" +
           std::to_string(i.GetSecPgNum());
}
template <class... T> std::string Join(const T &...parts) {
    return ((Text(parts) + "|") + ...);
}

struct Case {
    const char *name;
    std::function<std::string()> facade;
    std::function<std::string()> routine;
};

// A case whose facade and routine fill one output from the same start value and give a code.
template <class Out, class F, class R> Case OutCase(const char *name, const Out &start, F facade, R routine) {
    return {name,
            [=] {
                Out out = start;
                const int32_t rc = facade(out);
                return Join(rc, out);
            },
            [=] {
                Out out = start;
                const int32_t rc = routine(out);
                return Join(rc, out);
            }};
}

} // namespace facadecases
