/*
 * Swaps a placeholder clip for a library component, and checks the script data that asks for one.
 * runSetupScript turns the record into PlaceholderSettings and calls setup, which stores them and,
 * on the stage, runs initComponent. That gets the component from LibraryManager and gives it
 * bounds, children, params and a place in the parent, in that order, before the placeholder is
 * destroyed. checkSetup tests the same record against ClassRegistry without placing anything.
 */
#include "orvo/vellix/library/Placeholder.hpp"

#include <vector>

#include "orvo/vellix/interfaces/IComponentWithPH.hpp"
#include "orvo/vellix/interfaces/IControllerWithPH.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace orvo::vellix::library {

namespace {

bool flag(const platform::Record& record, const char* key) {
    const platform::Value* v = record.find(key);
    // A missing key and an explicit null both mean false; any other value that is not a bool
    // throws, so the number 1 is refused and not read as true.
    if (!v || v->isNull()) return false;
    if (!v->isBool())
        throw platform::ArgumentError(std::string("placeholder set-up \"") + key +
                                      "\" must be true or false");
    return v->asBool();
}

}  // namespace

Placeholder::Placeholder() {
    setVisible(false);
}

void Placeholder::setup(const PlaceholderSettings& settings, const platform::Value& componentParams) {
    // Both fields are set before the stage check because initComponent takes no arguments and
    // reads them from here.
    _settings = settings;
    _componentParams = componentParams;
    if (onStage()) initComponent();
}

void Placeholder::runSetupScript(platform::TimelineClip& clip, const platform::Value& arg) {
    auto* placeholder = dynamic_cast<interfaces::IPlaceholder*>(&clip);
    if (!placeholder) throw platform::Error("a \"setup\" script on a clip that is no placeholder");
    if (!arg.isRecord()) throw platform::ArgumentError("placeholder set-up must be an object");
    const platform::Record& record = arg.asRecord();
    const platform::Value& type = record.get("type");
    if (!type.isText()) throw platform::ArgumentError("placeholder set-up \"type\" must be a class name");
    // Content names components by their library identifier ("SOUND_BUTTON") or by the class that constant
    // names.
    std::string className = platform::ClassRegistry::instance().componentClass(type.asText());
    // An empty result means the text is no known identifier, so it is used as the class name
    // itself.
    if (className.empty()) className = type.asText();
    // With {"type": "SOUND_BUTTON", "depth": true} this gives isController false and
    // addToSelfIndex true.
    PlaceholderSettings settings(className, flag(record, "controller"), flag(record, "depth"));
    const platform::Value* params = record.find("params");
    placeholder->setup(settings, params ? *params : platform::Value());
}

// Collects problems where runSetupScript would throw, so one call can report several. It returns
// early only where the later checks would lack a record, a class name or params to work on.
std::vector<std::string> Placeholder::checkSetup(const platform::Value& arg) {
    std::vector<std::string> problems;
    if (!arg.isRecord()) return {"the set-up must be an object"};
    const platform::Record& record = arg.asRecord();
    for (const auto& [key, value] : record.fields())
        if (key != "type" && key != "controller" && key != "depth" && key != "params")
            problems.push_back("\"" + key + "\": not a set-up key (type, controller, depth, params)");
    for (const char* key : {"controller", "depth"}) {
        const platform::Value* v = record.find(key);
        if (v && !v->isNull() && !v->isBool())
            problems.push_back(std::string("\"") + key + "\": true or false");
    }
    const platform::Value* type = record.find("type");
    if (!type || !type->isText()) {
        problems.push_back("\"type\": the class name of a component");
        return problems;
    }
    const auto& registry = platform::ClassRegistry::instance();
    // Resolves the name the same way as runSetupScript, so the class checked is the class that
    // would be placed.
    std::string name = registry.componentClass(type->asText());
    if (name.empty()) name = type->asText();
    if (!registry.isCreatable(name) || !registry.isA(name, "orvo.vellix.interfaces.ILibraryComponent")) {
        problems.push_back("\"type\": no library component is named \"" + name + "\"");
        return problems;
    }
    if (!registry.isA(name, "orvo.vellix.interfaces.IComponentWithPH"))
        problems.push_back("\"type\": " + name + " cannot be placed: it takes no bounds and params");
    const platform::Value* controller = record.find("controller");
    // Only a true flag needs a controller class; a value that is not a bool was reported above.
    if (controller && controller->isBool() && controller->asBool() &&
        !registry.isA(name, "orvo.vellix.interfaces.IControllerWithPH"))
        problems.push_back("\"controller\": " + name + " takes over no children");
    const platform::Value* params = record.find("params");
    if (!params || params->isNull()) return problems;
    if (!params->isRecord()) {
        problems.push_back("\"params\": an object of property values");
        return problems;
    }
    for (const auto& [key, value] : params->asRecord().fields()) {
        const platform::PropertyInfo* property = registry.property(name, key);
        if (!property) {
            problems.push_back("\"params/" + key + "\": " + name + " has no property of that name");
            // Without a property there is no type to test the value against, so the loop goes on
            // to the next param.
            continue;
        }
        std::string wrong = property->type.mismatch(value);
        if (!wrong.empty()) problems.push_back("\"params/" + key + "\": " + wrong);
    }
    return problems;
}

void Placeholder::initComponent() {
    auto self = sharedAs<Placeholder>();  // alive to the end, though it leaves its parent
    auto parent = this->parent();
    // With no parent there is nowhere to put a component: the placeholder stays as it is and sends
    // no COMPLETE.
    if (!parent) return;

    // Asks without `unique`, so placeholders naming the same class do not ask to share one
    // component. Throws when no library is held yet.
    auto component = LibraryManager::getObject(_settings.componentType);
    _component = component;
    auto placed = std::dynamic_pointer_cast<interfaces::IComponentWithPH>(component);
    auto display = std::dynamic_pointer_cast<platform::DisplayObject>(component);
    if (!placed || !display)
        throw platform::Error("component " + _settings.componentType +
                              " cannot be placed: it takes no bounds and params");

    // Position and displayed size in the parent; rotation is never passed on.
    placed->setBounds(platform::Rect::of(x(), y(), width(), height()));

    if (_settings.isController) {
        auto controller = std::dynamic_pointer_cast<interfaces::IControllerWithPH>(component);
        if (!controller)
            throw platform::Error("component " + _settings.componentType + " cannot take over children");
        // Removing index 0 until none is left yields the children bottom first, the order
        // addChildren expects: A, B, C from the bottom arrive as A, B, C.
        std::vector<std::shared_ptr<platform::DisplayObject>> taken;
        while (numChildren() > 0) taken.push_back(removeChildAt(0));
        controller->addChildren(taken);
    }

    // Comes after the bounds and children, so the component can rely on both when it receives its
    // params.
    placed->initWithParams(_componentParams);

    // The parent is compared again because the component's own code has run since it was read.
    // Inserting at the placeholder's index pushes the placeholder up by one: from index 2 it moves
    // to 3, and once it is removed below, the component holds 2 and the clips above are back at
    // their old depths.
    if (_settings.addToSelfIndex && self->parent() == parent)
        parent->addChildAt(display, parent->getChildIndex(self));
    else
        parent->addChild(display);

    if (self->parent() == parent) parent->removeChild(self);
    // Sent once the component is in the parent and the placeholder is out of it, but before
    // destroy.
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
    destroy();
}

}  // namespace orvo::vellix::library
