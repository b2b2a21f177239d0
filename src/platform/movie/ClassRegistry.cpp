/*
 * Keeps tables, by name, of classes with their bases, contracts, properties and factories, and of
 * constants, record types, script verbs, kinds and symbols. declare() opens a class entry and its
 * Builder describes it; create() then makes objects by name and stamps them with that name, which
 * isA() and setProperty() read later to find the entry again. Inheritance is stored as names and
 * followed at each lookup, so a class may be declared before its bases. For an unknown name find()
 * gives null, while create() throws.
 */
#include "platform/movie/ClassRegistry.hpp"

#include <algorithm>
#include <deque>

#include "platform/core/Error.hpp"

namespace platform {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::reset() {
    // Assigns an empty registry over the existing one: references from instance() stay valid, but
    // pointers to entries handed out earlier do not.
    instance() = ClassRegistry();
}

ClassInfo& ClassRegistry::entry(const std::string& name) {
    if (name.empty()) throw ArgumentError("a class needs a qualified name");
    // Makes the entry on first use and returns the existing one afterwards, so declaring a name
    // again keeps its bases, properties and factory.
    ClassInfo& info = _classes[name];
    info.name = name;
    return info;
}

ClassRegistry::Builder ClassRegistry::declare(const std::string& name, bool isContract) {
    ClassInfo& info = entry(name);
    info.isContract = isContract;
    return Builder(*this, info);
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
    auto it = _classes.find(name);
    return it == _classes.end() ? nullptr : &it->second;
}

bool ClassRegistry::isCreatable(const std::string& name) const {
    const ClassInfo* info = find(name);
    // A class can be declared without a factory; it then counts for isA() and property() but
    // cannot be made by name.
    return info && info->factory;
}

std::shared_ptr<Object> ClassRegistry::create(const std::string& name) const {
    // Passes on the symbol bound to this name, or null; the other overload uses the request as the
    // caller filled it in.
    return create(name, ConstructionRequest{symbolFor(name), nullptr, nullptr, false});
}

std::shared_ptr<Object> ClassRegistry::create(const std::string& name,
                                              const ConstructionRequest& request) const {
    const ClassInfo* info = find(name);
    if (!info) throw ArgumentError("no class is registered under the name \"" + name + "\"");
    if (!info->factory) throw ArgumentError("class \"" + name + "\" cannot be made by name");
    auto object = info->factory(request);
    // Set once the factory has returned, so code running inside the factory cannot yet rely on the
    // name given here.
    object->setQualifiedClassName(name);
    return object;
}

// Lists the class itself, then its bases and contracts, level by level. If C has base B and
// contract K, and B has base A, the result is C, B, K, A. Names without an entry are listed too,
// but lead no further.
std::vector<std::string> ClassRegistry::ancestry(const std::string& name) const {
    std::vector<std::string> out;
    std::deque<std::string> todo{name};
    while (!todo.empty()) {
        std::string n = todo.front();
        todo.pop_front();
        // Skips a name reached by a second path, and also ends the walk if the declarations form a
        // circle.
        if (std::find(out.begin(), out.end(), n) != out.end()) continue;
        out.push_back(n);
        if (const ClassInfo* info = find(n)) {
            for (const auto& b : info->bases) todo.push_back(b);
            for (const auto& c : info->contracts) todo.push_back(c);
        }
    }
    return out;
}

bool ClassRegistry::isA(const std::string& className, const std::string& typeName) const {
    auto names = ancestry(className);
    return std::find(names.begin(), names.end(), typeName) != names.end();
}

bool ClassRegistry::isA(const Object& object, const std::string& typeName) const {
    // An object that was given no class name is of no type.
    return !object.qualifiedClassName().empty() && isA(object.qualifiedClassName(), typeName);
}

const PropertyInfo* ClassRegistry::property(const std::string& className, const std::string& key) const {
    // Only bases carry properties; contracts declare none.
    std::deque<std::string> todo{className};
    std::vector<std::string> seen;
    while (!todo.empty()) {
        std::string n = todo.front();
        todo.pop_front();
        if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
        seen.push_back(n);
        const ClassInfo* info = find(n);
        if (!info) continue;
        auto it = info->properties.find(key);
        // The search starts at the class and moves outward, so a property declared on it hides one
        // of the same name on a base.
        if (it != info->properties.end()) return &it->second;
        for (const auto& b : info->bases) todo.push_back(b);
    }
    return nullptr;
}

// Returns false for a property the class does not know, but throws for a value that does not fit.
// The name comes from the object, so one without a registered class has no properties here.
bool ClassRegistry::setProperty(Object& object, const std::string& key, const Value& value) const {
    const PropertyInfo* p = property(object.qualifiedClassName(), key);
    if (!p) return false;
    // mismatch() describes what is wrong; an empty text means the value fits.
    std::string wrong = p->type.mismatch(value);
    if (!wrong.empty()) throw ArgumentError("property \"" + key + "\": " + wrong);
    try {
        p->set(object, value);
    } catch (const ArgumentError& e) {
        // Adds the property name to the setter's own complaint; exceptions of other types pass
        // through unchanged.
        throw ArgumentError("property \"" + key + "\": " + e.what());
    }
    return true;
}

void ClassRegistry::setProperties(Object& object, const Record& params) const {
    // Unknown keys are passed over, as the result is not looked at. A bad value throws and ends
    // the loop, with the fields before it already set.
    for (const auto& [key, value] : params.fields()) setProperty(object, key, value);
}

void ClassRegistry::addConstant(const std::string& qualifiedName, Value value) {
    _constants[qualifiedName] = std::move(value);
}

const Value* ClassRegistry::constant(const std::string& qualifiedName) const {
    auto it = _constants.find(qualifiedName);
    return it == _constants.end() ? nullptr : &it->second;
}

void ClassRegistry::addRecordType(const std::string& name,
                                  std::vector<std::pair<std::string, ValueType>> fields) {
    _records[name] = std::move(fields);
}

const std::vector<std::pair<std::string, ValueType>>* ClassRegistry::recordType(
    const std::string& name) const {
    auto it = _records.find(name);
    return it == _records.end() ? nullptr : &it->second;
}

void ClassRegistry::addScriptVerb(const std::string& verb, ScriptVerb fn) {
    _verbs[verb] = std::move(fn);
}

const ScriptVerb* ClassRegistry::scriptVerb(const std::string& verb) const {
    auto it = _verbs.find(verb);
    return it == _verbs.end() ? nullptr : &it->second;
}

// The four built-in verbs count as known without being registered, so true here does not mean that
// scriptVerb() returns a function.
bool ClassRegistry::hasScriptVerb(const std::string& verb) const {
    static const char* builtIn[] = {"stop", "play", "gotoAndStop", "gotoAndPlay"};
    for (const char* b : builtIn)
        if (verb == b) return true;
    return scriptVerb(verb) != nullptr;
}

void ClassRegistry::setKindClass(const std::string& kind, const std::string& className) {
    _kindClasses[kind] = className;
}

std::string ClassRegistry::kindClass(const std::string& kind) const {
    auto it = _kindClasses.find(kind);
    return it == _kindClasses.end() ? std::string() : it->second;
}

// A constant under the component prefix decides first and must hold the name of a creatable class.
// The identifier itself is tried as a class name only when there is no such constant; one that
// holds something else gives an empty result.
std::string ClassRegistry::componentClass(const std::string& identifier) const {
    const Value* v = constant(_componentPrefix + "." + identifier);
    if (v && v->isText() && isCreatable(v->asText())) return v->asText();
    if (!v && isCreatable(identifier)) return identifier;
    return {};
}

bool ClassRegistry::bindSymbol(const std::string& className, std::shared_ptr<const SymbolDef> symbol) {
    // emplace keeps the first symbol bound to a class and returns false for a later one, unlike
    // addConstant() and setKindClass(), which replace.
    return _symbols.emplace(className, std::move(symbol)).second;
}

std::shared_ptr<const SymbolDef> ClassRegistry::symbolFor(const std::string& className) const {
    auto it = _symbols.find(className);
    return it == _symbols.end() ? nullptr : it->second;
}

ClassRegistry::Builder& ClassRegistry::Builder::base(const std::string& name) {
    // Adding a base twice has no effect, so repeated declarations do not lengthen the list. Its
    // order matters: property() searches the bases in the order they were added.
    if (std::find(_info.bases.begin(), _info.bases.end(), name) == _info.bases.end())
        _info.bases.push_back(name);
    return *this;
}

ClassRegistry::Builder& ClassRegistry::Builder::implements(const std::string& contract) {
    if (std::find(_info.contracts.begin(), _info.contracts.end(), contract) == _info.contracts.end())
        _info.contracts.push_back(contract);
    return *this;
}

ClassRegistry::Builder& ClassRegistry::Builder::property(const std::string& name, ValueType type,
                                                         PropertySetter set) {
    // Declaring the same property again replaces its type and setter.
    _info.properties[name] = PropertyInfo{name, std::move(type), std::move(set)};
    return *this;
}

}  // namespace platform
