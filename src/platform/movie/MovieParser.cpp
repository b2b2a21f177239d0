/*
 * Turns the JSON text of a movie into a MovieDescription in two passes. A SAX reader builds the
 * JSON document while it limits nesting and object width, then Parser walks that document and
 * checks keys, types and ranges. Symbols are read where they are first named, so timeline, child,
 * clip and symbol call each other in a circle and share the tables of finished and unfinished
 * symbols, the object counts and the clip depth. A chain of Ptr follows the walk, so a fault ends
 * it with a MovieFormatError that tells the place.
 */
#include "platform/movie/MovieParser.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/display/Graphics.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieFormatError.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

// In a JSON pointer a slash divides levels and a tilde starts an escape, so both are replaced
// inside a key: "a/b~c" becomes "a~1b~0c". Going one character at a time keeps the tilde of a new
// "~1" from being escaped again.
std::string escapeToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// A JSON pointer built only when a message needs it: each level refers to its parent on the stack.
class Ptr {
public:
    // The root: it has no parent and prints as an empty text, which stands for the whole document.
    Ptr() = default;
    // Parent and key are held by address only and must outlive the Ptr. A chain of temporaries is
    // good until the end of the full expression that makes it; a Ptr needed over several
    // statements is built on a named parent.
    Ptr(const Ptr* parent, std::string_view key) : _parent(parent), _key(key), _isIndex(false) {}
    Ptr(const Ptr* parent, size_t index) : _parent(parent), _index(index), _isIndex(true) {}

    std::string str() const {
        // The parent writes its part first, so "children", then 2, then "kind" under the root give
        // "/children/2/kind".
        if (!_parent) return {};
        return _parent->str() + "/" + (_isIndex ? std::to_string(_index) : escapeToken(std::string(_key)));
    }

private:
    const Ptr* _parent = nullptr;
    std::string_view _key;
    size_t _index = 0;
    bool _isIndex = false;
};

Ptr at(const Ptr& ptr, std::string_view key) {
    return Ptr(&ptr, key);
}
Ptr at(const Ptr& ptr, size_t index) {
    return Ptr(&ptr, index);
}

// Counts one level for as long as it lives. The destructor takes the level back on every way out
// of the scope, an exception included, so the counter cannot stay too high.
struct Nesting {
    explicit Nesting(int& depth) : _depth(++depth) {}
    ~Nesting() { --_depth; }
    int& _depth;
};

// Reads a single document: the symbol tables, counts and depth below belong to it, so a new Parser
// is made for the next one. The registry is held by reference and must outlive the Parser.
class Parser {
public:
    Parser(std::string file, const ClassRegistry& registry) : _file(std::move(file)), _registry(registry) {}

    // Being noreturn is part of the contract: callers go on as if their check had held, and color
    // and value end in a call of this with no return after it.
    [[noreturn]] void fail(const Ptr& ptr, const std::string& expected) const {
        throw MovieFormatError(_file, ptr.str(), expected);
    }

    MovieDescription movie(const json& j) {
        MovieDescription m;
        m.file = _file;
        if (!j.is_object()) fail(_root, "a movie description object");
        // A key outside the list is an error, so a misspelt key cannot pass for an absent one.
        // "comment" is accepted and not read.
        allowKeys(j, _root,
                  {"documentClass", "frameRate", "symbols", "frames", "children", "scripts", "script",
                   "bounds", "settingsOverride", "comment"});
        // Must come before the first timeline is read, since a child there may already name a
        // symbol. The address kept points into j, which therefore has to outlive the walk. On a
        // const document, [] with an absent key is undefined, so contains is asked first.
        if (j.contains("symbols")) {
            if (!j["symbols"].is_object()) fail(_symbolsPtr, "an object of symbols by name");
            _symbolsJson = &j["symbols"];
        }
        auto main = std::make_shared<SymbolDef>();
        main->file = _file;
        main->pointer = "";
        if (j.contains("documentClass")) {
            m.documentClass = text(j["documentClass"], at(_root, "documentClass"));
            requireClass(m.documentClass, at(_root, "documentClass"));
        }
        // Empty when the movie names no documentClass, which in a SymbolDef means a plain timeline
        // clip.
        main->className = m.documentClass;
        if (j.contains("frameRate")) {
            double fps = number(j["frameRate"], at(_root, "frameRate"));
            if (fps < 1 || fps > 1000) fail(at(_root, "frameRate"), "a frame rate from 1 to 1000");
            m.frameRate = fps;
        }
        if (j.contains("settingsOverride")) {
            // Read through value, so the settings may hold tagged constants and typed records at
            // any depth. The check below looks at the result: a top-level constant passes if it
            // resolves to a record.
            Value v = value(j["settingsOverride"], at(_root, "settingsOverride"));
            if (!v.isRecord()) fail(at(_root, "settingsOverride"), "an object of settings");
            m.settingsOverride = v.asRecord();
        }
        // The document's own timeline is read first and pulls in the symbols it places. The loop
        // after it reads the rest, so that a fault in a symbol nobody places is reported as well;
        // those already read come straight back from _symbols.
        timeline(j, _root, *main, false);
        if (_symbolsJson)
            for (const auto& [name, _] : _symbolsJson->items()) symbol(name, _symbolsPtr);
        m.main = main;
        for (auto& [name, s] : _symbols) m.symbols[name] = s;
        return m;
    }

    // Lists and objects are converted by recursion, each element with its own pointer. The depth
    // of that recursion is bounded by the nesting limit BoundedReader enforced when the document
    // was built.
    Value value(const json& j, const Ptr& ptr) {
        switch (j.type()) {
            case json::value_t::null:
                return Value();
            case json::value_t::boolean:
                return Value(j.get<bool>());
            case json::value_t::number_integer:
                return Value(j.get<int64_t>());
            case json::value_t::number_unsigned: {
                uint64_t u = j.get<uint64_t>();
                // The JSON library stores an integer without a minus sign as unsigned, so 5
                // arrives here and -5 in the case above. 9223372036854775807 is the largest
                // accepted; one more would not fit the signed type of the cast.
                if (u > static_cast<uint64_t>(INT64_MAX)) fail(ptr, "an integer that fits 64 bits");
                return Value(static_cast<int64_t>(u));
            }
            case json::value_t::number_float:
                return Value(j.get<double>());
            case json::value_t::string:
                return Value(j.get<std::string>());
            case json::value_t::array: {
                Value::List list;
                for (size_t i = 0; i < j.size(); ++i) list.push_back(value(j[i], at(ptr, i)));
                return Value(std::move(list));
            }
            case json::value_t::object:
                return objectValue(j, ptr);
            default:
                // JSON text yields only the kinds above; what remains are the library's binary and
                // discarded kinds.
                fail(ptr, "a text, number, boolean, list, object or null");
        }
    }

private:
    Value objectValue(const json& j, const Ptr& ptr) {
        // A constant tag stands for the whole object, so it must be the only key, and the object
        // is replaced by the registered value. {"$const": "Colors.NAME"} gives the value
        // registered as Colors.NAME. Both tags look in the same table.
        for (const char* tag : {"$enum", "$const"}) {
            if (!j.contains(tag)) continue;
            if (j.size() != 1) fail(ptr, std::string("nothing beside \"") + tag + "\"");
            std::string name = text(j[tag], at(ptr, tag));
            const Value* v = _registry.constant(name);
            if (!v) fail(at(ptr, tag), "a registered constant (Type.MEMBER), not \"" + name + "\"");
            return *v;
        }
        Record record;
        // Stays null for an object without "$record", which then takes any field name that does
        // not start with '$'. With a type, the fields present must belong to it and fit their
        // declared types.
        const std::vector<std::pair<std::string, ValueType>>* schema = nullptr;
        if (j.contains("$record")) {
            std::string type = text(j["$record"], at(ptr, "$record"));
            schema = _registry.recordType(type);
            if (!schema) fail(at(ptr, "$record"), "a registered record type, not \"" + type + "\"");
            record.setType(type);
        }
        for (const auto& [key, item] : j.items()) {
            // The tag has set the record's type already and must not become a field as well.
            if (key == "$record") continue;
            // The valid tags are dealt with by now, so a '$' here is a misspelt tag, such as
            // "$cnst". Without this check it would turn into an ordinary field.
            if (!key.empty() && key[0] == '$')
                fail(at(ptr, key), "a field name (tags are $enum, $const, $record)");
            Value v = value(item, at(ptr, key));
            if (schema) {
                // The lambda takes key through an initialiser because C++17 does not let it
                // capture a structured binding directly.
                auto field = std::find_if(schema->begin(), schema->end(),
                                          [&name = key](const auto& f) { return f.first == name; });
                if (field == schema->end()) fail(at(ptr, key), "a field of record " + record.type());
                std::string wrong = field->second.mismatch(v);
                // MovieFormatError puts "expected" in front by itself, so a leading "expected " is
                // cut off: "expected a number" is passed on as "a number". A text that starts
                // otherwise is passed on whole.
                if (!wrong.empty()) fail(at(ptr, key), wrong.substr(wrong.rfind("expected ") == 0 ? 9 : 0));
            }
            record.set(key, std::move(v));
        }
        return Value(std::move(record));
    }

    void allowKeys(const json& j, const Ptr& ptr, std::initializer_list<const char*> keys) const {
        for (const auto& [key, _] : j.items()) {
            bool ok = false;
            for (const char* k : keys) ok = ok || key == k;
            if (!ok) {
                std::string list;
                for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
                fail(at(ptr, key), "one of the keys " + list);
            }
        }
    }

    std::string text(const json& j, const Ptr& ptr) const {
        if (!j.is_string()) fail(ptr, "a text");
        return j.get<std::string>();
    }
    double number(const json& j, const Ptr& ptr) const {
        // True for whole numbers too: 3 and 3.0 both pass and become a double.
        if (!j.is_number()) fail(ptr, "a number");
        double d = j.get<double>();
        if (!std::isfinite(d)) fail(ptr, "a finite number");
        return d;
    }
    int integer(const json& j, const Ptr& ptr, int lo, int hi) const {
        // True for signed and unsigned integers but not for floats, so 3.0 is refused where 3
        // passes.
        if (!j.is_number_integer())
            fail(ptr, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        // The range is compared in 64 bits, before the narrowing to int, so a large number cannot
        // wrap into range. An unsigned value above the signed maximum comes out negative and falls
        // below lo, which is at least 1 in the calls made here.
        int64_t i = j.get<int64_t>();
        if (i < lo || i > hi)
            fail(ptr, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<int>(i);
    }
    bool boolean(const json& j, const Ptr& ptr) const {
        if (!j.is_boolean()) fail(ptr, "true or false");
        return j.get<bool>();
    }
    std::vector<double> numbers(const json& j, const Ptr& ptr, size_t minCount, size_t maxCount) const {
        // The wording fits one count or two neighbouring ones: 4 and 4 give "a list of 4 numbers",
        // 5 and 6 give "a list of 5 or 6 numbers".
        std::string what = "a list of " + std::to_string(minCount) +
                           (maxCount != minCount ? " or " + std::to_string(maxCount) : std::string()) +
                           " numbers";
        if (!j.is_array() || j.size() < minCount || j.size() > maxCount) fail(ptr, what);
        std::vector<double> out;
        for (size_t i = 0; i < j.size(); ++i) out.push_back(number(j[i], at(ptr, i)));
        return out;
    }
    Rect rect(const json& j, const Ptr& ptr) const {
        auto n = numbers(j, ptr, 4, 4);
        if (n[2] < 0 || n[3] < 0) fail(ptr, "[x, y, width, height] with a width and height of at least 0");
        return Rect::of(n[0], n[1], n[2], n[3]);
    }
    // Not const, unlike the readers around it, because whatever is not a text goes through value,
    // where a tagged constant is resolved.
    uint32_t color(const json& j, const Ptr& ptr) {
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            // Exactly '#' and six hex digits: "#1E90FF" becomes 0x1E90FF, or 2003199. The short
            // form "#FFF" has four characters and is refused. With the digits checked first, stoul
            // cannot throw.
            if (s.size() == 7 && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
                return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
            fail(ptr, "a colour: \"#RRGGBB\", a number or {\"$const\": \"Colors.NAME\"}");
        }
        Value v = value(j, ptr);
        // Plain numbers and resolved constants meet the same test: a whole number from 0 to
        // 16777215, so no bits above the three colour bytes get through.
        if (v.isInteger() && v.asInteger() >= 0 && v.asInteger() <= 0xFFFFFF)
            return static_cast<uint32_t>(v.asInteger());
        fail(ptr, "a colour: \"#RRGGBB\", a number or {\"$const\": \"Colors.NAME\"}");
    }
    std::string installedFile(const json& j, const Ptr& ptr) const {
        std::string path = text(j, ptr);
        // An empty answer means the path is accepted; otherwise it is the reason, which goes into
        // the message. The path is returned as written, relative to the installation folder.
        std::string why = Installation::checkRelative(path);
        if (!why.empty()) fail(ptr, "a path inside the installation folder (" + why + ")");
        return path;
    }
    void requireClass(const std::string& name, const Ptr& ptr) const {
        // Asked while parsing so that an unknown class is reported at its pointer, not later when
        // the clip is built.
        if (!_registry.isCreatable(name))
            fail(ptr, "a registered class that can be made by name, not \"" + name + "\"");
    }

    std::shared_ptr<const SymbolDef> symbol(const std::string& name, const Ptr& refPtr) {
        // A finished symbol is shared: each child that names it gets the same SymbolDef, read
        // once.
        if (auto it = _symbols.find(name); it != _symbols.end()) return it->second;
        if (!_symbolsJson || !_symbolsJson->contains(name))
            fail(refPtr, "the name of a symbol defined under /symbols, not \"" + name + "\"");
        Ptr ptr = at(_symbolsPtr, name);
        // Catches circles. If A places B and B places A, reading A marks it, reading B reaches the
        // name A again, and the fault is reported at that reference inside B. Without the mark the
        // calls would repeat until the clip depth stopped them with a less telling message.
        if (_inProgress.count(name)) fail(refPtr, "a symbol that does not contain itself (\"" + name + "\")");
        const json& j = (*_symbolsJson)[name];
        if (!j.is_object()) fail(ptr, "a symbol object");
        allowKeys(j, ptr, {"class", "frames", "children", "scripts", "script", "bounds", "comment"});
        _inProgress.insert(name);
        auto s = std::make_shared<SymbolDef>();
        s->name = name;
        s->file = _file;
        s->pointer = ptr.str();
        if (j.contains("class")) {
            s->className = text(j["class"], at(ptr, "class"));
            requireClass(s->className, at(ptr, "class"));
        }
        // Reads the children, and through them further symbols, while this name is still marked as
        // in progress.
        timeline(j, ptr, *s, false);
        _inProgress.erase(name);
        // Entered only when complete, so no child can be given a half-read symbol.
        _symbols[name] = s;
        return s;
    }

    // `childrenOnly`: the object is a child whose own "children" are a one-frame inline timeline.
    void timeline(const json& j, const Ptr& ptr, SymbolDef& s, bool childrenOnly) {
        TimelineDef& t = s.timeline;
        uint64_t objects = 0;
        // With childrenOnly, j is the child itself. Its "frames", "bounds" and "script" describe
        // the placement and are read by common and clip, so they are passed over here and the
        // inline timeline takes only the children.
        std::optional<int> declared;
        if (!childrenOnly && j.contains("frames"))
            declared = integer(j["frames"], at(ptr, "frames"), 1, 100000);
        if (!childrenOnly && j.contains("bounds")) s.bounds = rect(j["bounds"], at(ptr, "bounds"));
        // The highest frame used by a child or a script; it becomes the length when "frames" is
        // absent. A timeline has at least one frame.
        int last = 1;
        if (j.contains("children")) {
            const json& list = j["children"];
            Ptr lp = at(ptr, "children");
            if (!list.is_array()) fail(lp, "a list of children, bottom first");
            for (size_t i = 0; i < list.size(); ++i) {
                // The declared length goes along as the upper limit for the child's span. A child
                // without a span comes back with lastFrame 0 and so does not raise last.
                t.children.push_back(child(list[i], at(lp, i), declared));
                last = std::max(last, t.children.back().lastFrame);
                // What placing this timeline once builds, symbols counted as often as they are placed.
                const auto& symbol = t.children.back().symbol;
                // One for the child and, if it places a symbol, all that the symbol builds. A
                // symbol with 2 shapes counts 2; a timeline that places it twice counts 2 * (1 +
                // 2) = 6; one that places that twice counts 2 * (1 + 6) = 14. Small files can thus
                // describe huge builds. Testing after each child stops the sum soon after it
                // passes the limit.
                objects += 1 + (symbol ? _objects[symbol.get()] : 0);
                if (objects > MovieParser::MAX_OBJECTS)
                    fail(at(lp, i), "a timeline that builds at most " +
                                        std::to_string(MovieParser::MAX_OBJECTS) + " display objects");
            }
        }
        // "script" is the short way to write frame 1. It is stored first, so that a "1" under
        // "scripts" is found to be a duplicate.
        if (!childrenOnly && j.contains("script")) t.scripts[1] = script(j["script"], at(ptr, "script"));
        if (!childrenOnly && j.contains("scripts")) {
            const json& map = j["scripts"];
            Ptr sp = at(ptr, "scripts");
            if (!map.is_object()) fail(sp, "an object of frame scripts by frame number");
            for (const auto& [key, item] : map.items()) {
                int frame = 0;
                // The order matters: stoi runs last, on one to six digits only, so it can neither
                // throw nor overflow. "007" is read as frame 7 and "0" is refused.
                if (key.empty() || key.size() > 6 ||
                    key.find_first_not_of("0123456789") != std::string::npos || (frame = std::stoi(key)) < 1)
                    fail(at(sp, key), "a frame number from 1");
                if (declared && frame > *declared)
                    fail(at(sp, key), "a frame number from 1 to " + std::to_string(*declared));
                // Tested on the number, not on the key, so "1" and "01" also collide.
                if (t.scripts.count(frame))
                    fail(at(sp, key), "one script per frame (frame 1 has \"script\")");
                t.scripts[frame] = script(item, at(sp, key));
                last = std::max(last, frame);
            }
        }
        // Kept for the timelines that place this symbol. They can look it up because a child's
        // symbol is read in full before the child is counted.
        _objects[&s] = objects;
        // Without "frames" the length follows the content: spans [1, 3] and 5 with a script on
        // frame 8 give 8 frames. It has to be settled before the open spans below are closed.
        t.frameCount = declared.value_or(last);
        // Children without a span stand on every frame.
        for (auto& c : t.children)
            if (c.lastFrame == 0) c.lastFrame = t.frameCount;
    }

    FrameScript script(const json& j, const Ptr& ptr) {
        FrameScript out;
        // A single call may stand without a list. An empty list is valid and gives a script that
        // does nothing, which is not the same as having no script.
        if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) out.push_back(call(j[i], at(ptr, i)));
        } else {
            out.push_back(call(j, ptr));
        }
        return out;
    }

    ScriptCall call(const json& j, const Ptr& ptr) {
        ScriptCall c;
        c.pointer = ptr.str();
        if (j.is_string()) {
            // A bare verb leaves arg at its default, a null Value.
            c.verb = j.get<std::string>();
        } else if (j.is_object() && j.size() == 1) {
            // An object must have exactly one key, the verb, with the argument as its value:
            // {"gotoAndStop": 5} gives the verb "gotoAndStop" and the integer 5.
            c.verb = j.begin().key();
            c.arg = value(j.begin().value(), at(ptr, c.verb));
        } else {
            fail(ptr, "a frame script call: \"stop\", \"play\" or {\"verb\": argument}");
        }
        if (!_registry.hasScriptVerb(c.verb))
            fail(ptr,
                 "a known frame script verb (stop, play, gotoAndStop, gotoAndPlay or a registered one), not "
                 "\"" +
                     c.verb + "\"");
        // Both verbs need a whole number, so the bare text "gotoAndStop" fails here, its argument
        // being null.
        if ((c.verb == "gotoAndStop" || c.verb == "gotoAndPlay") && !c.arg.isInteger())
            fail(at(ptr, c.verb), "a frame number");
        return c;
    }

    ChildDef child(const json& j, const Ptr& ptr, std::optional<int> declared) {
        ChildDef c;
        c.pointer = ptr.str();
        if (!j.is_object()) fail(ptr, "a child object");
        // The pointer names the absent key, to show where it belongs.
        if (!j.contains("kind"))
            fail(at(ptr, "kind"), "a child kind: clip, instance, placeholder, shape, bitmap or text");
        std::string kind = text(j["kind"], at(ptr, "kind"));
        static const std::map<std::string, ChildDef::Kind> kinds = {
            {"clip", ChildDef::Kind::Clip},
            {"instance", ChildDef::Kind::Instance},
            {"placeholder", ChildDef::Kind::Placeholder},
            {"shape", ChildDef::Kind::Shape},
            {"bitmap", ChildDef::Kind::Bitmap},
            {"text", ChildDef::Kind::Text}};
        auto k = kinds.find(kind);
        if (k == kinds.end())
            fail(at(ptr, "kind"),
                 "a child kind: clip, instance, placeholder, shape, bitmap or text, not \"" + kind + "\"");
        c.kind = k->second;
        // Reads the keys that all kinds share. Each branch below then checks the full key list of
        // its kind, so a new shared key must be added to all of those lists too.
        common(j, ptr, c, declared);
        switch (c.kind) {
            case ChildDef::Kind::Clip:
            case ChildDef::Kind::Instance:
            case ChildDef::Kind::Placeholder:
                clip(j, ptr, c);
                break;
            case ChildDef::Kind::Shape:
                shape(j, ptr, c);
                break;
            case ChildDef::Kind::Bitmap:
                allowKeys(j, ptr,
                          {"kind", "name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                           "visible", "image", "smoothing", "comment"});
                if (!j.contains("image")) fail(at(ptr, "image"), "the path of a picture");
                c.file = installedFile(j["image"], at(ptr, "image"));
                if (j.contains("smoothing")) c.smoothing = boolean(j["smoothing"], at(ptr, "smoothing"));
                break;
            case ChildDef::Kind::Text:
                textField(j, ptr, c);
                break;
        }
        return c;
    }

    void common(const json& j, const Ptr& ptr, ChildDef& c, std::optional<int> declared) {
        if (j.contains("name")) c.name = text(j["name"], at(ptr, "name"));
        c.firstFrame = 1;
        c.lastFrame = 0;  // every frame, settled once the frame count is known
        if (j.contains("frames")) {
            const json& f = j["frames"];
            Ptr fp = at(ptr, "frames");
            // With no declared length the limit is the largest one a timeline may declare.
            int hi = declared.value_or(100000);
            if (f.is_array()) {
                if (f.size() != 2) fail(fp, "a frame number or [first, last]");
                c.firstFrame = integer(f[0], at(fp, 0), 1, hi);
                // The first frame is the lower limit of the last, so [2, 5] passes and [5, 2] is
                // refused. A single number such as 3 means the span [3, 3].
                c.lastFrame = integer(f[1], at(fp, 1), c.firstFrame, hi);
            } else {
                c.firstFrame = c.lastFrame = integer(f, fp, 1, hi);
            }
        }
        // An absent key leaves the default set in ChildDef, for example 1 for the scales and
        // alpha.
        auto num = [&](const char* key, double& out) {
            if (j.contains(key)) out = number(j[key], at(ptr, key));
        };
        num("x", c.x);
        num("y", c.y);
        num("scaleX", c.scaleX);
        num("scaleY", c.scaleY);
        num("rotation", c.rotation);
        num("alpha", c.alpha);
        if (j.contains("visible")) c.visible = boolean(j["visible"], at(ptr, "visible"));
    }

    void clip(const json& j, const Ptr& ptr, ChildDef& c) {
        // Symbols placed in symbols are read here as they are met, so the depth also bounds this recursion.
        Nesting nesting(_clipDepth);
        // The counter already includes this clip. It goes up through clip, timeline and child, and
        // through symbol when a symbol is read for the first time, and falls again as each clip
        // returns.
        if (_clipDepth > MovieParser::MAX_CLIP_DEPTH)
            fail(ptr, "clips nested at most " + std::to_string(MovieParser::MAX_CLIP_DEPTH) + " deep");
        allowKeys(j, ptr,
                  {"kind", "name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                   "bounds", "symbol", "class", "children", "timeline", "script", "setup", "comment"});
        if (j.contains("bounds")) c.bounds = rect(j["bounds"], at(ptr, "bounds"));
        if (j.contains("class")) {
            c.className = text(j["class"], at(ptr, "class"));
            requireClass(c.className, at(ptr, "class"));
        }
        // Each contains gives 0 or 1, so the sum is the number of sources named.
        int sources = j.contains("symbol") + j.contains("children") + j.contains("timeline");
        if (sources > 1) fail(ptr, "only one of \"symbol\", \"children\" and \"timeline\"");
        if (j.contains("symbol")) {
            c.symbol = symbol(text(j["symbol"], at(ptr, "symbol")), at(ptr, "symbol"));
        } else {
            // Made even when the child names no source: an empty one-frame timeline without a
            // class. So c.symbol is set on every way through here, and the tests at the end may
            // use it unchecked.
            auto inlined = std::make_shared<SymbolDef>();
            inlined->file = _file;
            inlined->pointer = ptr.str();
            if (j.contains("children")) {
                // The child's own "children" are read as the inline timeline, still at the child's
                // pointer.
                timeline(j, ptr, *inlined, true);
            } else if (j.contains("timeline")) {
                const json& t = j["timeline"];
                if (!t.is_object()) fail(at(ptr, "timeline"), "a timeline object");
                allowKeys(t, at(ptr, "timeline"),
                          {"frames", "children", "scripts", "script", "bounds", "comment"});
                // The full form is a timeline object of its own, with its own frames, scripts and
                // bounds beside those of the child.
                timeline(t, at(ptr, "timeline"), *inlined, false);
            }
            c.symbol = inlined;
        }
        // Both fill c.script, so only one may be given.
        if (j.contains("script") && j.contains("setup")) fail(ptr, "either \"script\" or \"setup\"");
        // An empty list still sets the optional, and so replaces the symbol's frame-1 script with
        // nothing.
        if (j.contains("script")) c.script = script(j["script"], at(ptr, "script"));
        if (j.contains("setup")) {
            if (c.kind != ChildDef::Kind::Placeholder)
                fail(at(ptr, "setup"), "\"setup\" only on a placeholder");
            // The verb is written by this parser, not by the data, so call does not check it and
            // it must be checked here.
            if (!_registry.hasScriptVerb("setup"))
                fail(at(ptr, "setup"), "a registered \"setup\" frame script verb (the placeholder layer)");
            Value v = value(j["setup"], at(ptr, "setup"));
            if (!v.isRecord() || !v.asRecord().has("type") || !v.asRecord().get("type").isText())
                fail(at(ptr, "setup"), "a set-up object with a component \"type\"");
            // The set-up object becomes an ordinary frame script with one call of "setup", so a
            // placeholder needs no field of its own in ChildDef.
            c.script = FrameScript{ScriptCall{"setup", std::move(v), at(ptr, "setup").str()}};
        }
        if (c.kind == ChildDef::Kind::Placeholder && !c.script) fail(ptr, "a placeholder with a \"setup\"");
        // An instance needs a class from the child or from its symbol; an inline symbol has none,
        // so there the child must give it.
        if (c.kind == ChildDef::Kind::Instance && c.className.empty() && c.symbol->className.empty())
            fail(ptr, "an instance of a class (\"class\", or a symbol that has one)");
        // A placeholder has a third source: the class registered for its kind. Only when all three
        // are empty is it refused.
        if (c.kind == ChildDef::Kind::Placeholder && c.className.empty() && c.symbol->className.empty() &&
            _registry.kindClass("placeholder").empty())
            fail(ptr, "a placeholder class (none is registered)");
    }

    void shape(const json& j, const Ptr& ptr, ChildDef& c) {
        allowKeys(j, ptr,
                  {"kind", "name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                   "items", "comment"});
        if (!j.contains("items") || !j["items"].is_array()) fail(at(ptr, "items"), "a list of drawn items");
        const json& items = j["items"];
        // The inner at makes a temporary that lives until the whole statement is done, and so
        // through the call of item that refers to it.
        for (size_t i = 0; i < items.size(); ++i) c.items.push_back(item(items[i], at(at(ptr, "items"), i)));
    }

    ShapeItemDef item(const json& j, const Ptr& ptr) {
        ShapeItemDef d;
        if (!j.is_object()) fail(ptr, "a drawn item object");
        allowKeys(j, ptr,
                  {"rect", "roundRect", "circle", "ellipse", "path", "image", "glyph", "box", "size", "font",
                   "fill", "fillAlpha", "line", "comment"});
        static const char* shapes[] = {"rect", "roundRect", "circle", "ellipse", "path", "image", "glyph"};
        int count = 0;
        std::string which;
        for (const char* s : shapes)
            if (j.contains(s)) ++count, which = s;
        // The key that is present decides the kind. None or two would leave it open, so both are
        // refused.
        if (count != 1) fail(ptr, "exactly one of rect, roundRect, circle, ellipse, path, image and glyph");
        // Refers to the characters of which, so which must not change from here on.
        Ptr wp = at(ptr, which);
        if (which == "rect" || which == "ellipse") {
            Rect r = rect(j[which], wp);
            d.kind = which == "rect" ? ShapeItemDef::Kind::Rect : ShapeItemDef::Kind::Ellipse;
            d.x = r.x, d.y = r.y, d.width = r.width, d.height = r.height;
        } else if (which == "roundRect") {
            auto n = numbers(j[which], wp, 5, 6);
            d.kind = ShapeItemDef::Kind::RoundRect;
            d.x = n[0], d.y = n[1], d.width = n[2], d.height = n[3], d.ellipseWidth = n[4];
            // The sixth number is optional: [0, 0, 100, 40, 12] has corners 12 wide and 12 high,
            // while a further 6 makes them 6 high.
            d.ellipseHeight = n.size() > 5 ? n[5] : n[4];
        } else if (which == "circle") {
            auto n = numbers(j[which], wp, 3, 3);
            if (n[2] < 0) fail(wp, "[centre x, centre y, radius] with a radius of at least 0");
            d.kind = ShapeItemDef::Kind::Circle;
            d.x = n[0], d.y = n[1], d.radius = n[2];
        } else if (which == "path") {
            d.kind = ShapeItemDef::Kind::Path;
            d.path = text(j[which], wp);
            try {
                // Drawn once into a throwaway Graphics, which does the reading of the path. Bad
                // path data is thus reported at its pointer while parsing, and the segments are
                // kept with the item.
                Graphics scratch;
                scratch.drawPath(d.path);
                for (const auto& drawn : scratch.items())
                    d.segments.insert(d.segments.end(), drawn.segments.begin(), drawn.segments.end());
            } catch (const std::exception& e) {
                fail(wp, std::string("SVG path data (") + e.what() + ")");
            }
        } else {
            d.kind = which == "image" ? ShapeItemDef::Kind::Image : ShapeItemDef::Kind::Glyph;
            if (which == "image")
                d.file = installedFile(j[which], wp);
            else
                d.text = text(j[which], wp);
            if (!j.contains("box")) fail(at(ptr, "box"), "the box [x, y, width, height] it is drawn in");
            Rect r = rect(j["box"], at(ptr, "box"));
            d.x = r.x, d.y = r.y, d.width = r.width, d.height = r.height;
            // Without "size", four fifths of the box height: a box 50 high gives 40. This runs for
            // images as well as glyphs, and a box of height 0 with no "size" gives 0 and is
            // refused.
            d.size = j.contains("size") ? number(j["size"], at(ptr, "size")) : r.height * 0.8;
            if (d.size <= 0) fail(at(ptr, "size"), "a size above 0");
            if (j.contains("font")) d.font = text(j["font"], at(ptr, "font"));
        }
        // Left unset when absent, which differs from a fill of colour 0.
        if (j.contains("fill")) d.fill = color(j["fill"], at(ptr, "fill"));
        if (j.contains("fillAlpha")) d.fillAlpha = number(j["fillAlpha"], at(ptr, "fillAlpha"));
        if (j.contains("line")) {
            const json& l = j["line"];
            Ptr lp = at(ptr, "line");
            if (!l.is_object()) fail(lp, "a line object {thickness, color, alpha, nonScaling}");
            allowKeys(l, lp, {"thickness", "color", "alpha", "nonScaling"});
            // An empty line object is valid and means thickness 1, colour 0 and alpha 1. A
            // thickness of 0 is how ShapeItemDef says that there is no line, so it cannot be asked
            // for here.
            d.lineThickness = l.contains("thickness") ? number(l["thickness"], at(lp, "thickness")) : 1;
            if (d.lineThickness <= 0) fail(at(lp, "thickness"), "a thickness above 0");
            if (l.contains("color")) d.lineColor = color(l["color"], at(lp, "color"));
            if (l.contains("alpha")) d.lineAlpha = number(l["alpha"], at(lp, "alpha"));
            if (l.contains("nonScaling")) d.lineNonScaling = boolean(l["nonScaling"], at(lp, "nonScaling"));
        }
        return d;
    }

    void textField(const json& j, const Ptr& ptr, ChildDef& c) {
        allowKeys(j, ptr,
                  {"kind",  "name",    "frames",    "x",     "y",       "scaleX",    "scaleY",   "rotation",
                   "alpha", "visible", "text",      "width", "height",  "font",      "size",     "color",
                   "bold",  "italic",  "underline", "align", "leading", "multiline", "wordWrap", "comment"});
        TextDef& t = c.text;
        // The only key a text child needs beside "kind"; an empty text is accepted. The other keys
        // leave the defaults of TextDef and its TextFormat when absent.
        if (!j.contains("text")) fail(at(ptr, "text"), "the text of the field");
        t.text = text(j["text"], at(ptr, "text"));
        if (j.contains("width")) t.width = number(j["width"], at(ptr, "width"));
        if (j.contains("height")) t.height = number(j["height"], at(ptr, "height"));
        if (t.width < 0 || t.height < 0) fail(ptr, "a width and height of at least 0");
        if (j.contains("font")) t.format.font = text(j["font"], at(ptr, "font"));
        if (j.contains("size")) {
            double size = number(j["size"], at(ptr, "size"));
            // Above 0 and up to 2000: 0 itself is refused.
            if (size <= 0 || size > 2000) fail(at(ptr, "size"), "a size from 0 to 2000 pixels");
            t.format.size = size;
        }
        if (j.contains("color")) t.format.color = color(j["color"], at(ptr, "color"));
        if (j.contains("bold")) t.format.bold = boolean(j["bold"], at(ptr, "bold"));
        if (j.contains("italic")) t.format.italic = boolean(j["italic"], at(ptr, "italic"));
        if (j.contains("underline")) t.format.underline = boolean(j["underline"], at(ptr, "underline"));
        if (j.contains("leading")) t.format.leading = number(j["leading"], at(ptr, "leading"));
        if (j.contains("align")) {
            static const std::map<std::string, TextAlign> aligns = {{"left", TextAlign::Left},
                                                                    {"center", TextAlign::Center},
                                                                    {"right", TextAlign::Right},
                                                                    {"justify", TextAlign::Justify}};
            std::string a = text(j["align"], at(ptr, "align"));
            auto it = aligns.find(a);
            if (it == aligns.end()) fail(at(ptr, "align"), "left, center, right or justify");
            t.format.align = it->second;
        }
        if (j.contains("multiline")) t.multiline = boolean(j["multiline"], at(ptr, "multiline"));
        if (j.contains("wordWrap")) t.wordWrap = boolean(j["wordWrap"], at(ptr, "wordWrap"));
    }

    std::string _file;
    const ClassRegistry& _registry;
    Ptr _root;
    // Keeps the address of _root, so _root must be declared before it, and a copied or moved
    // Parser would still point into the old one.
    Ptr _symbolsPtr{&_root, "symbols"};
    // Points into the document given to movie; null when that has no "symbols".
    const json* _symbolsJson = nullptr;
    std::map<std::string, std::shared_ptr<SymbolDef>> _symbols;
    // Names whose timeline is being read at this moment, one for each symbol on the current path.
    std::set<std::string> _inProgress;
    // Objects built by placing each timeline once, by address. The addresses stay valid because
    // the parse holds the symbols through shared pointers.
    std::map<const SymbolDef*, uint64_t> _objects;
    int _clipDepth = 0;
};

// Builds the document like the library's own reader, but knows where it stands, so that a malformed number,
// a nesting too deep or an object too wide is reported at its JSON pointer, and it stops before the
// recursion of the reading below could run out of stack.
class BoundedReader {
public:
    // The file name is kept by reference, so the reader must not outlive the text it was given.
    BoundedReader(json& result, const std::string& file) : _dom(result), _file(file) {}

    // Each finished value goes to the library's builder first and then through scalar, which moves
    // the index on. A value the lexer refuses does not get that far, so the index still points at
    // it.
    bool null() { return scalar(_dom.null()); }
    bool boolean(bool v) { return scalar(_dom.boolean(v)); }
    bool number_integer(json::number_integer_t v) { return scalar(_dom.number_integer(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return scalar(_dom.number_unsigned(v)); }
    bool number_float(json::number_float_t v, const json::string_t& s) {
        return scalar(_dom.number_float(v, s));
    }
    bool string(json::string_t& v) { return scalar(_dom.string(v)); }
    bool binary(json::binary_t& v) { return scalar(_dom.binary(v)); }
    bool start_object(std::size_t n) {
        // Before the builder is told, so that a level too deep is refused before anything is made
        // for it.
        open(false);
        return _dom.start_object(n);
    }
    bool key(json::string_t& k) {
        // A key comes only directly inside an object, so the last level is that object. Setting
        // the key before the test makes the pointer name the key that went over the limit. A
        // repeated key counts again.
        Level& top = _levels.back();
        top.key = k;
        if (++top.count > MovieParser::MAX_OBJECT_KEYS)
            fail("objects of at most " + std::to_string(MovieParser::MAX_OBJECT_KEYS) + " keys");
        return _dom.key(k);
    }
    bool end_object() { return close(_dom.end_object()); }
    bool start_array(std::size_t n) {
        open(true);
        return _dom.start_array(n);
    }
    bool end_array() { return close(_dom.end_array()); }
    // A syntax error is placed by its line and column; a number out of range by where it stands.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        const std::string expected = "well-formed JSON (" + std::string(e.what()) + ")";
        // The library reports a number too large for a double this way: in [1, 1e999] the first
        // element has moved the index to 1, so the pointer is "/1". For other faults the message
        // itself gives line and column, and the pointer stays empty.
        if (dynamic_cast<const json::out_of_range*>(&e)) fail(expected);
        throw MovieFormatError(_file, "", expected);
    }

private:
    // One open list or object. For a list, count is the position of the value now being read; for
    // an object, it is the number of keys met and key is the latest.
    struct Level {
        bool isArray;
        size_t count = 0;  // keys seen, or the index of the next element
        std::string key;
    };

    [[noreturn]] void fail(const std::string& expected) const {
        // Follows the open levels from the outside in. In {"children": [{}, {"x": 1e999}]} they
        // are the key "children", index 1 and the key "x", which gives "/children/1/x". An object
        // that has met no key yet adds nothing.
        std::string pointer;
        for (const Level& l : _levels) {
            if (l.isArray)
                pointer += "/" + std::to_string(l.count);
            else if (l.count > 0)
                pointer += "/" + escapeToken(l.key);
        }
        throw MovieFormatError(_file, pointer, expected);
    }
    void open(bool isArray) {
        // Compared before the new level is added, so exactly MAX_JSON_DEPTH levels can be open at
        // once.
        if (_levels.size() >= MovieParser::MAX_JSON_DEPTH)
            fail("lists and objects nested at most " + std::to_string(MovieParser::MAX_JSON_DEPTH) + " deep");
        _levels.push_back(Level{isArray});
    }
    bool close(bool ok) {
        // The closed list or object is itself a value of its parent, so the level goes first and
        // scalar then counts it there.
        _levels.pop_back();
        return scalar(ok);
    }
    // A value is complete: the next one in a list has the next index.
    bool scalar(bool ok) {
        // Only lists advance here; an object is advanced by its next key. At the top level no
        // level is open and nothing is counted.
        if (!_levels.empty() && _levels.back().isArray) ++_levels.back().count;
        return ok;
    }

    // Comes from the detail namespace of the JSON library, which is not its public interface, so a
    // change of library version may need a change here.
    nlohmann::detail::json_sax_dom_parser<json> _dom;
    const std::string& _file;
    std::vector<Level> _levels;
};

MovieFormatError tooLong(const std::string& file, uintmax_t size) {
    return MovieFormatError(file, "",
                            "a description of at most " + std::to_string(MovieParser::MAX_FILE_BYTES) +
                                " bytes, not " + std::to_string(size));
}

json parseJson(const std::string& text, const std::string& file) {
    // Tested here as well as in parseFile, because parse and parseValue take text that did not
    // pass through a file check.
    if (text.size() > MovieParser::MAX_FILE_BYTES) throw tooLong(file, text.size());
    json result;
    BoundedReader reader(result, file);
    try {
        // The returned bool can be ignored: parse_error throws in both of its branches, so a
        // failed read does not come back as a plain false.
        json::sax_parse(text, &reader);
    } catch (const MovieFormatError&) {
        // These already carry a pointer and an expectation, so they go on unchanged. What the
        // builder throws by itself is wrapped below and blamed on the whole file.
        throw;
    } catch (const json::exception& e) {
        throw MovieFormatError(file, "", "well-formed JSON (" + std::string(e.what()) + ")");
    }
    return result;
}

// Whatever the JSON library raises while a parsed document is read is a fault of the description.
template <typename F>
auto guarded(const std::string& file, F&& read) {
    try {
        // The faults that Parser finds are MovieFormatErrors and pass through; only the library's
        // own exceptions are translated, without a pointer, since none is known here.
        return read();
    } catch (const json::exception& e) {
        throw MovieFormatError(file, "", "a readable description (" + std::string(e.what()) + ")");
    }
}

}  // namespace

MovieDescription MovieParser::parse(const std::string& jsonText, const std::string& file,
                                    const ClassRegistry& registry) {
    // Must live until movie returns, because the Parser keeps a pointer to the symbols inside it.
    // The result holds its own copies.
    json j = parseJson(jsonText, file);
    return guarded(file, [&] { return Parser(file, registry).movie(j); });
}

MovieDescription MovieParser::parseFile(const std::string& path, const std::string& file,
                                        const ClassRegistry& registry) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // The path that was opened appears in the IOErrors, while file is the name used in format
    // errors and stored in the symbols.
    if (error || !std::filesystem::exists(status)) throw IOError("cannot open movie file \"" + path + "\"");
    // A folder or a device has no fixed length to test below, so it is refused first.
    if (!std::filesystem::is_regular_file(status))
        throw IOError("movie file \"" + path + "\" is not a regular file");
    // The length is known before anything is read: a huge file is refused without paying for it.
    const uintmax_t size = std::filesystem::file_size(path, error);
    // If the length cannot be had, reading goes on and the limits below still hold.
    if (!error && size > MAX_FILE_BYTES) throw tooLong(file, size);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("cannot open movie file \"" + path + "\"");
    // A file that grew since is read only one byte past the limit.
    std::string text;
    char block[1 << 16];
    // The last block is usually short: read then fails, but gcount still tells how many bytes
    // came, and they are appended. The next round gets 0 and ends the loop. A text that has passed
    // the limit also ends it and is refused by parseJson.
    while (text.size() <= MAX_FILE_BYTES && in.read(block, sizeof block).gcount() > 0)
        text.append(block, static_cast<size_t>(in.gcount()));
    // Reaching the end sets other flags, so bad means a real read error and not the normal end.
    if (in.bad()) throw IOError("cannot read movie file \"" + path + "\"");
    return parse(text, file, registry);
}

Value MovieParser::parseValue(const std::string& jsonText, const std::string& file,
                              const ClassRegistry& registry) {
    json j = parseJson(jsonText, file);
    // The value stands at the root, so pointers in messages start from it. Tags work as they do
    // inside a movie, and a document that is one bare text or number is accepted.
    return guarded(file, [&] { return Parser(file, registry).value(j, Ptr()); });
}

}  // namespace platform
