#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Value.hpp"
#include "platform/movie/ConstructionContext.hpp"
#include "platform/movie/MovieDescription.hpp"
#include "platform/movie/ValueType.hpp"

namespace platform {

class TimelineClip;

using Factory = std::function<std::shared_ptr<Object>(const ConstructionRequest&)>;
using PropertySetter = std::function<void(Object&, const Value&)>;
// A frame-script verb the data may write ("setup", "setProp"); runs with the clip whose frame it is.
using ScriptVerb = std::function<void(TimelineClip&, const Value&)>;

// One component a page places, as the content compiler sees it: its class, its params, where it stands.
struct ComponentPlacement {
    std::string className;
    const Record* params;  // null when the set-up gives none
    std::string pointer;
};
// A rule over all the components one page places; appends (pointer, message) for each fault found.
using PageCheck = std::function<void(const std::vector<ComponentPlacement>& page,
                                     std::vector<std::pair<std::string, std::string>>& problems)>;

// A rule over the artwork a class finds in the component library: the symbol bound to it, as its code looks
// things up (children by class, their order, frames, text fields). Appends (pointer, message) per fault.
using ArtworkCheck =
    std::function<void(const SymbolDef& symbol, std::vector<std::pair<std::string, std::string>>& problems)>;

struct PropertyInfo {
    std::string name;
    ValueType type;
    PropertySetter set;
};

// What the registry knows of one class or contract, by qualified name.
struct ClassInfo {
    std::string name;
    bool isContract = false;
    std::vector<std::string> bases;      // direct bases, nearest first
    std::vector<std::string> contracts;  // contracts it declares (a contract's own: the ones it extends)
    Factory factory;                     // empty for abstract classes and contracts
    std::map<std::string, PropertyInfo> properties;  // declared here; bases add theirs
};

// Every class that can be made by name, with its bases, contracts and settable properties. Each layer fills
// it from one explicit registration function; nothing registers itself at static initialisation. Only
// registered classes can be looked up, so data can never make anything else.
class ClassRegistry {
public:
    class Builder;

    static ClassRegistry& instance();
    static void reset();  // empty again, for tests

    // Starts or extends the entry of a class made by default construction through the construction
    // context (its symbol's artwork exists before its constructor body runs).
    template <class T>
    Builder define(const std::string& name);
    // A class or contract that is never made by name.
    Builder declare(const std::string& name, bool isContract = false);

    const ClassInfo* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    bool isCreatable(const std::string& name) const;

    // Makes an instance by qualified name, with the artwork of the symbol bound to the class if any.
    // Throws ArgumentError for a name that is not registered or cannot be made.
    std::shared_ptr<Object> create(const std::string& name) const;
    std::shared_ptr<Object> create(const std::string& name, const ConstructionRequest& request) const;

    // The class itself, every base and every contract, transitively; nearest first, no repeats.
    std::vector<std::string> ancestry(const std::string& name) const;
    bool isA(const std::string& className, const std::string& typeName) const;
    bool isA(const Object& object, const std::string& typeName) const;

    // A property by name on the class or any base; null when there is none.
    const PropertyInfo* property(const std::string& className, const std::string& key) const;
    // Assigns through the setter of the object's class; false when the class has no such property. A value
    // of the wrong type raises ArgumentError naming the key.
    bool setProperty(Object& object, const std::string& key, const Value& value) const;
    // Every field of `params` that names a property; the others are ignored.
    void setProperties(Object& object, const Record& params) const;

    // Named constants the data may refer to: enumeration members ("Letter.N"), colours ("Colors.GREEN"),
    // component identifiers ("Library.TAP_SLOT").
    void addConstant(const std::string& qualifiedName, Value value);
    const Value* constant(const std::string& qualifiedName) const;
    const std::map<std::string, Value>& constants() const { return _constants; }

    // Record types the data may tag ("$record"), with their fields in constructor order.
    void addRecordType(const std::string& name, std::vector<std::pair<std::string, ValueType>> fields);
    const std::vector<std::pair<std::string, ValueType>>* recordType(const std::string& name) const;

    void addScriptVerb(const std::string& verb, ScriptVerb fn);
    const ScriptVerb* scriptVerb(const std::string& verb) const;
    bool hasScriptVerb(const std::string& verb) const;

    // The class a child kind takes when the data names none ("placeholder" -> the placeholder class).
    void setKindClass(const std::string& kind, const std::string& className);
    std::string kindClass(const std::string& kind) const;
    // The constant prefix of component identifiers in placeholder set-ups ("Library").
    void setComponentConstants(const std::string& prefix) { _componentPrefix = prefix; }
    const std::string& componentConstants() const { return _componentPrefix; }
    // The class a set-up's component identifier names; empty when it names none.
    std::string componentClass(const std::string& identifier) const;

    // Rules the content compiler applies to every page of a content movie (frames from 2 on).
    void addPageCheck(PageCheck check) { _pageChecks.push_back(std::move(check)); }
    const std::vector<PageCheck>& pageChecks() const { return _pageChecks; }

    // Rules the content compiler applies to the component library movie, per class: a class with a rule
    // needs a symbol of its own there.
    void addArtworkCheck(const std::string& className, ArtworkCheck check) {
        _artworkChecks[className].push_back(std::move(check));
    }
    const std::map<std::string, std::vector<ArtworkCheck>>& artworkChecks() const { return _artworkChecks; }

    // The artwork a class gets when it is made by name: bound from the component library's symbols. The
    // first binding of a class wins, as classes already defined stay in force.
    bool bindSymbol(const std::string& className, std::shared_ptr<const SymbolDef> symbol);
    std::shared_ptr<const SymbolDef> symbolFor(const std::string& className) const;

private:
    ClassInfo& entry(const std::string& name);

    std::map<std::string, ClassInfo> _classes;
    std::map<std::string, Value> _constants;
    std::map<std::string, std::vector<std::pair<std::string, ValueType>>> _records;
    std::map<std::string, ScriptVerb> _verbs;
    std::map<std::string, std::string> _kindClasses;
    std::map<std::string, std::shared_ptr<const SymbolDef>> _symbols;
    std::string _componentPrefix = "Library";
    std::vector<PageCheck> _pageChecks;
    std::map<std::string, std::vector<ArtworkCheck>> _artworkChecks;
};

// Fluent registration of one class.
class ClassRegistry::Builder {
public:
    Builder(ClassRegistry& registry, ClassInfo& info) : _registry(registry), _info(info) {}

    Builder& base(const std::string& name);
    Builder& implements(const std::string& contract);
    Builder& property(const std::string& name, ValueType type, PropertySetter set);

    // A property set through a member function of T taking its value (by value or const reference).
    template <class T, class V>
    Builder& property(const std::string& name, void (T::*setter)(V)) {
        using D = std::remove_cv_t<std::remove_reference_t<V>>;
        return property(name, ValueConvert<D>::type(), [setter](Object& o, const Value& v) {
            T* self = dynamic_cast<T*>(&o);
            if (!self) throw ArgumentError("object is not of the class that declares the property");
            (self->*setter)(ValueConvert<D>::from(v));
        });
    }
    // A public field of T.
    template <class T, class F>
    Builder& field(const std::string& name, F T::*member) {
        return property(name, ValueConvert<F>::type(), [member](Object& o, const Value& v) {
            T* self = dynamic_cast<T*>(&o);
            if (!self) throw ArgumentError("object is not of the class that declares the property");
            self->*member = ValueConvert<F>::from(v);
        });
    }

    ClassRegistry& registry() { return _registry; }

private:
    ClassRegistry& _registry;
    ClassInfo& _info;
};

template <class T>
ClassRegistry::Builder ClassRegistry::define(const std::string& name) {
    static_assert(std::is_base_of_v<Object, T>, "registered classes derive from platform::Object");
    ClassInfo& info = entry(name);
    info.isContract = false;
    info.factory = [](const ConstructionRequest& request) -> std::shared_ptr<Object> {
        return ConstructionContext::make<T>(request);
    };
    return Builder(*this, info);
}

// Registers the platform's own classes: the plain display objects and their properties.
void registerPlatformClasses(ClassRegistry& registry);

}  // namespace platform
