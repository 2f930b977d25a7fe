#include "platform/hostsim/runtime/ClassTable.h"

#include <algorithm>
#include <sstream>

namespace hostsim {

namespace {
bool ReadHexId(const std::string &word, uint32_t &value) {
    if (word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X'))
        return false;
    try {
        size_t used = 0;
        unsigned long v = std::stoul(word.substr(2), &used, 16);
        if (used != word.size() - 2 || v > 0xFFFFFFFFul)
            return false;
        value = static_cast<uint32_t>(v);
        return true;
    } catch (...) {
        return false;
    }
}
} // namespace

bool ParseClassResource(const std::string &text, std::vector<ClassEdit> &edits, std::string &error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty())
            continue;
        auto fail = [&](const std::string &why) {
            error = "class resource line " + std::to_string(number) + ": " + why;
            return false;
        };
        uint32_t a = 0, b = 0;
        if (words[0] == "class" && words.size() == 3 && ReadHexId(words[1], a) && a != kInvalidClass) {
            edits.push_back({false, a, words[2], {}});
        } else if (words[0] == "addin" && words.size() == 2 && ReadHexId(words[1], a)) {
            edits.push_back({true, a, {}, {}});
        } else if (words[0] == "interface" && words.size() == 4 && words[2] == "implementation" &&
                   ReadHexId(words[1], a) && ReadHexId(words[3], b) && a != kInvalidInterfaceID) {
            if (edits.empty())
                return fail("an interface before any class");
            auto &list = edits.back().interfaces;
            if (std::any_of(list.begin(), list.end(), [&](const auto &e) { return e.first == a; }))
                return fail("interface given twice");
            list.emplace_back(a, b);
        } else {
            return fail("cannot read \"" + line + "\"");
        }
    }
    return true;
}

const ClassDef *ClassTable::Find(ClassID cls) const {
    auto it = fClasses.find(cls);
    if (it != fClasses.end())
        return &it->second;
    return fBase ? fBase->Find(cls) : nullptr;
}

void ClassTable::StartFrom(std::shared_ptr<const ClassTable> base) {
    fClassesOf.clear();
    fClasses.clear();
    fOrder = base ? base->fOrder : std::vector<ClassID>();
    fBase = std::move(base);
}

ClassDef &ClassTable::Own(ClassID cls) {
    // The caller may change the class's owner.
    fClassesOf.clear();
    auto it = fClasses.find(cls);
    if (it != fClasses.end())
        return it->second;
    if (const ClassDef *shared = fBase ? fBase->Find(cls) : nullptr)
        return fClasses.emplace(cls, *shared).first->second;
    fOrder.push_back(cls);
    return fClasses[cls];
}

void ClassTable::Apply(const ClassEdit &edit, PluginID owner) {
    ClassDef &def = Own(edit.cls);
    if (!edit.addIn) {
        def.name = edit.name;
        def.owner = owner;
    }
    for (const auto &entry : edit.interfaces) {
        auto same = [&](const auto &e) { return e.first == entry.first; };
        if (std::none_of(def.interfaces.begin(), def.interfaces.end(), same))
            def.interfaces.push_back(entry);
    }
}

bool ClassTable::DropInterface(ClassID cls, PMIID iid) {
    const ClassDef *def = Find(cls);
    auto same = [&](const auto &e) { return e.first == iid; };
    if (!def || std::none_of(def->interfaces.begin(), def->interfaces.end(), same))
        return false;
    return std::erase_if(Own(cls).interfaces, same) > 0;
}

std::vector<ClassID> ClassTable::ClassesOf(PluginID owner) const {
    if (auto known = fClassesOf.find(owner); known != fClassesOf.end())
        return known->second;
    std::vector<ClassID> &found = fClassesOf[owner];
    for (ClassID cls : fOrder) {
        const ClassDef *def = Find(cls);
        if (owner == 0 ? def->owner != 0 : def->owner == owner)
            found.push_back(cls);
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace hostsim
