/*
 * Walks a parsed movie and collects every problem it finds as a file, pointer and message instead
 * of stopping at the first. One pass follows the main timeline and the symbol table, sending each
 * frame script through the set-up and sound rules. A second pass gathers the components placed on
 * each page and hands them to the page checks held by the registry. Library validation runs both
 * passes, then adds the artwork checks for each registered class. An empty result means no rule
 * objected.
 */
#include "platform/movie/MovieValidator.hpp"

#include <set>

#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"

namespace platform {

namespace {

// Holds the state of one validation. It keeps references to its constructor arguments, so they
// must outlive it, and run() is meant to be called once because it moves the collected problems
// out.
class Checker {
public:
    Checker(const MovieDescription& movie, const ClassRegistry& registry,
            const MovieValidator::SoundCheck& sounds)
        : _movie(movie), _registry(registry), _sounds(sounds) {}

    // Problems come out in walk order: main timeline, then named symbols, then pages. The page
    // pass is skipped when no page checks are registered, since its gathered placements would have
    // no reader.
    std::vector<MovieValidator::Problem> run() {
        timeline(*_movie.main);
        for (const auto& [name, symbol] : _movie.symbols) timeline(*symbol);
        if (!_registry.pageChecks().empty()) pages();
        return std::move(_problems);
    }

private:
    void problem(const std::string& pointer, const std::string& message) {
        _problems.push_back({_movie.file, pointer, message});
    }

    // Checks the scripts of one symbol, both those on its frames and those on its placed children.
    // Symbols are remembered by address, so one reached twice reports its problems once.
    void timeline(const SymbolDef& s) {
        if (!_seen.insert(&s).second) return;
        for (const auto& [frame, script] : s.timeline.scripts) calls(script);
        for (const ChildDef& c : s.timeline.children) {
            if (c.script) calls(*c.script);
            // Named symbols are checked once from the symbol table; inline ones here.
            if (c.symbol && c.symbol->name.empty()) timeline(*c.symbol);
        }
    }

    // Every frame from 2 on is a page: the components it places, at any depth, go through the page rules.
    void pages() {
        const TimelineDef& t = _movie.main->timeline;
        // Frame 1 is not a page, so messages number pages from frame - 1: with a frameCount of 3,
        // frames 2 and 3 are reported as page 1 and page 2, and a frameCount of 1 yields no pages.
        for (int frame = 2; frame <= t.frameCount; ++frame) {
            std::vector<ComponentPlacement> page;
            for (const ChildDef& c : t.children)
                if (c.onFrame(frame)) placements(c, page, 0);
            std::vector<std::pair<std::string, std::string>> found;
            for (const auto& check : _registry.pageChecks()) check(page, found);
            for (auto& [pointer, message] : found)
                problem(pointer, "page " + std::to_string(frame - 1) + ": " + message);
        }
    }

    // Adds the components set up by this child, then those nested in its symbol, so a parent
    // precedes its contents in the list.
    void placements(const ChildDef& c, std::vector<ComponentPlacement>& page, int depth) {
        if (depth > 64) return;  // symbols cannot contain themselves; this only bounds the walk
        // A script on the placement replaces the symbol's own frame 1 script here; the two are not
        // merged.
        const FrameScript* script = c.script ? &*c.script : nullptr;
        if (!script && c.symbol) {
            auto it = c.symbol->timeline.scripts.find(1);
            if (it != c.symbol->timeline.scripts.end()) script = &it->second;
        }
        if (script)
            for (const ScriptCall& call : *script) {
                if (call.verb != "setup" || !call.arg.isRecord()) continue;
                const Record& r = call.arg.asRecord();
                const Value* type = r.find("type");
                const Value* params = r.find("params");
                // The entry is added even when the type or params are unusable, with an empty
                // class name or a null pointer, so page checks must accept both. The params
                // pointer refers into the movie and is not owned.
                page.push_back(
                    {type && type->isText() ? _registry.componentClass(type->asText()) : std::string(),
                     params && params->isRecord() ? &params->asRecord() : nullptr, call.pointer});
            }
        // Nested symbols are looked at as they stand on their first frame, whichever page of the
        // main timeline is being gathered.
        if (c.symbol)
            for (const ChildDef& inner : c.symbol->timeline.children)
                if (inner.onFrame(1)) placements(inner, page, depth + 1);
    }

    void calls(const FrameScript& script) {
        for (const ScriptCall& call : script) {
            // Arguments of any other verb are searched for sound names, with the verb added to the
            // pointer; set-up problems are placed under the call's own pointer.
            if (call.verb == "setup")
                setup(call);
            else
                sounds(call.arg, call.pointer + "/" + call.verb);
        }
    }

    void setup(const ScriptCall& call) {
        const std::string& ptr = call.pointer;
        if (!call.arg.isRecord()) return problem(ptr, "expected a set-up object");
        const Record& r = call.arg.asRecord();
        for (const auto& [key, value] : r.fields())
            if (key != "type" && key != "controller" && key != "depth" && key != "params")
                problem(ptr + "/" + key, "unknown set-up key (expected type, controller, depth or params)");
        // Stays empty when the type is missing or unknown. The checks below then skip the property
        // lookup but still examine the params for sounds.
        std::string className;
        if (const Value* t = r.find("type"); !t || !t->isText()) {
            problem(ptr + "/type", "expected a component identifier");
        } else {
            className = _registry.componentClass(t->asText());
            std::string constant = _registry.componentConstants() + "." + t->asText();
            const Value* v = _registry.constant(constant);
            // Separates two causes: the constant exists as text but its class is not registered,
            // or the identifier cannot be resolved that way.
            if (className.empty() && v && v->isText())
                problem(ptr + "/type",
                        constant + " names \"" + v->asText() + "\", which is not a registered class");
            else if (className.empty())
                problem(ptr + "/type",
                        "unknown component identifier \"" + t->asText() + "\" (no " + constant + ")");
        }
        bool controller = false;
        // The order matters, because depth is judged by the controller value read just before it.
        // With controller true, depth true passes; with controller false, absent or not a boolean,
        // depth true is a problem. Depth false is accepted either way.
        for (const char* flag : {"controller", "depth"}) {
            const Value* f = r.find(flag);
            if (!f) continue;
            if (!f->isBool())
                problem(ptr + "/" + flag, "expected true or false");
            else if (std::string(flag) == "controller")
                controller = f->asBool();
            else if (f->asBool() && !controller)
                problem(ptr + "/depth", "the depth flag is only given with the controller flag");
        }
        const Value* params = r.find("params");
        if (!params || params->isNull()) return;
        if (!params->isRecord()) return problem(ptr + "/params", "expected an object of component params");
        for (const auto& [key, value] : params->asRecord().fields()) {
            std::string kp = ptr + "/params/" + key;
            if (!className.empty()) {
                const PropertyInfo* p = _registry.property(className, key);
                if (!p) {
                    problem(kp, "unknown param key \"" + key + "\" for " + className);
                    // An unknown key gets this one problem and its value is not searched for
                    // sounds, whereas a value of the wrong type still is.
                    continue;
                }
                std::string wrong = p->type.mismatch(value);
                if (!wrong.empty()) problem(kp, wrong);
            }
            sounds(value, kp);
        }
    }

    // Sound names are bare file names that must exist.
    void sounds(const Value& v, const std::string& ptr) {
        if (v.isList()) {
            for (size_t i = 0; i < v.asList().size(); ++i)
                sounds(v.asList()[i], ptr + "/" + std::to_string(i));
        } else if (v.isRecord()) {
            for (const auto& [key, item] : v.asRecord().fields()) sounds(item, ptr + "/" + key);
        } else if (v.isText()) {
            const std::string& s = v.asText();
            // The length test must come first: for a three-character text, size() - 4 would wrap
            // around and compare() would throw out_of_range.
            if (s.size() < 4 || s.compare(s.size() - 4, 4, ".mp3") != 0) return;
            // The name rule runs before the existence check, so the callback receives only names
            // that passed it. An empty callback skips existence but not the name rule.
            std::string why = Installation::checkFileName(s);
            if (!why.empty())
                problem(ptr, "sound \"" + s + "\" is refused: " + why);
            else if (_sounds && !_sounds(s))
                problem(ptr, "sound \"" + s + "\" does not exist");
        }
    }

    const MovieDescription& _movie;
    const ClassRegistry& _registry;
    const MovieValidator::SoundCheck& _sounds;
    std::set<const SymbolDef*> _seen;
    std::vector<MovieValidator::Problem> _problems;
};

}  // namespace

std::vector<MovieValidator::Problem> MovieValidator::validate(const MovieDescription& movie,
                                                              const ClassRegistry& registry,
                                                              const SoundCheck& soundExists) {
    return Checker(movie, registry, soundExists).run();
}

std::vector<MovieValidator::Problem> MovieValidator::validateLibrary(const MovieDescription& movie,
                                                                     const ClassRegistry& registry) {
    auto problems = validate(movie, registry);
    // A library of a few symbols without a document class is a fragment for tests and tools, not the one
    // the course loads.
    if (movie.documentClass.empty()) return problems;
    for (const auto& [className, checks] : registry.artworkChecks()) {
        if (!registry.has(className)) continue;  // no code of this class looks anything up yet
        // Symbols are kept by name, so the first by name is the one that loading binds.
        std::shared_ptr<const SymbolDef> symbol;
        for (const auto& [name, s] : movie.symbols)
            if (s->className == className) {
                symbol = s;
                break;
            }
        // Without a symbol there is nothing to run the checks on, so the absence is reported once
        // for the class and the loop moves on.
        if (!symbol) {
            problems.push_back({movie.file, "/symbols", "expected a symbol of class " + className});
            continue;
        }
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& check : checks) check(*symbol, found);
        // A check may leave its pointer empty to mean the symbol as a whole; the symbol's own
        // pointer is then used.
        for (auto& [pointer, message] : found)
            problems.push_back(
                {movie.file, pointer.empty() ? symbol->pointer : pointer, symbol->name + ": " + message});
    }
    return problems;
}

}  // namespace platform
