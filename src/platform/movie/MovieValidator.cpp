#include "platform/movie/MovieValidator.hpp"

#include <set>

#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"

namespace platform {

namespace {

class Checker {
public:
    Checker(const MovieDescription& movie, const ClassRegistry& registry,
            const MovieValidator::SoundCheck& sounds)
        : _movie(movie), _registry(registry), _sounds(sounds) {}

    std::vector<MovieValidator::Problem> run() {
        timeline(*_movie.main);
        for (const auto& [name, symbol] : _movie.symbols) timeline(*symbol);
        return std::move(_problems);
    }

private:
    void problem(const std::string& pointer, const std::string& message) {
        _problems.push_back({_movie.file, pointer, message});
    }

    void timeline(const SymbolDef& s) {
        if (!_seen.insert(&s).second) return;
        for (const auto& [frame, script] : s.timeline.scripts) calls(script);
        for (const ChildDef& c : s.timeline.children) {
            if (c.script) calls(*c.script);
            // Named symbols are checked once from the symbol table; inline ones here.
            if (c.symbol && c.symbol->name.empty()) timeline(*c.symbol);
        }
    }

    void calls(const FrameScript& script) {
        for (const ScriptCall& call : script) {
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
        std::string className;
        if (const Value* t = r.find("type"); !t || !t->isText()) {
            problem(ptr + "/type", "expected a component identifier");
        } else {
            std::string constant = _registry.componentConstants() + "." + t->asText();
            const Value* v = _registry.constant(constant);
            if (!v && _registry.isCreatable(t->asText()))
                className = t->asText();
            else if (!v || !v->isText())
                problem(ptr + "/type",
                        "unknown component identifier \"" + t->asText() + "\" (no " + constant + ")");
            else if (!_registry.isCreatable(v->asText()))
                problem(ptr + "/type",
                        constant + " names \"" + v->asText() + "\", which is not a registered class");
            else
                className = v->asText();
        }
        bool controller = false;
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
            if (s.size() < 4 || s.compare(s.size() - 4, 4, ".mp3") != 0) return;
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

}  // namespace platform
