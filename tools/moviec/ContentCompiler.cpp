/*
 * Turns a source tree of JSON movie descriptions into the movie files of an installation folder,
 * the library first and the content nodes after it. Each description becomes one JSON text, either
 * read as it stands, merged from several library files or expanded from a template. That text goes
 * through check() before write() compares it with what is installed. Faults found in the sources
 * become lines in _problems and the work moves on, so one run can report many of them. Pruning
 * comes last, after the content folders have been walked.
 */
#include "ContentCompiler.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieFormatError.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/movie/MovieValidator.hpp"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace moviec {

namespace {

constexpr const char* MOVIE_FILE = "root.json";
constexpr const char* NODE_FILE = "node.json";
constexpr const char* LIBRARY_FILE = "library.json";
constexpr const char* TEMPLATES_DIR = "_templates";

// Binary mode keeps the file's exact bytes, which the comparison in write() relies on. A file that
// cannot be opened throws; node() and the merge in library() turn that into a problem line.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A directory iterator promises no order. Sorting gives the same merge order, and so the same
// library text, on each run over the same files.
std::vector<fs::path> sortedEntries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Replaces "${key}" in the template: a text that is exactly one placeholder takes the value as it is (any
// JSON), a placeholder inside a longer text takes the value's text.
json substitute(const json& j, const json& values, const std::string& shown,
                std::vector<std::string>& missing) {
    // Only an object's values are filled in; its keys are copied unchanged and in their order.
    if (j.is_object()) {
        json out = json::object();
        for (const auto& [k, v] : j.items()) out[k] = substitute(v, values, shown, missing);
        return out;
    }
    if (j.is_array()) {
        json out = json::array();
        for (const auto& v : j) out.push_back(substitute(v, values, shown, missing));
        return out;
    }
    if (!j.is_string()) return j;
    std::string s = j.get<std::string>();
    // The search from position 2 rules out texts such as "${a}${b}", which start and end like one
    // placeholder but hold two. A whole placeholder keeps the value's JSON type: with size = 40,
    // "${size}" becomes the number 40, not the text "40".
    if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' && s.find("${", 2) == std::string::npos) {
        std::string key = s.substr(2, s.size() - 3);
        if (!values.contains(key)) {
            missing.push_back(key);
            return j;
        }
        return values[key];
    }
    std::string out;
    // With word = "cat", "A ${word}!" has open = 2 and close = 8: "A " is copied, "cat" is added,
    // and i = 9 leaves "!" for the next round. An inserted value is not scanned again, so a "${"
    // inside it stays as text.
    for (size_t i = 0; i < s.size();) {
        size_t open = s.find("${", i);
        if (open == std::string::npos) {
            out += s.substr(i);
            break;
        }
        size_t close = s.find('}', open);
        // A "${" that is never closed is ordinary text and is copied with the rest.
        if (close == std::string::npos) {
            out += s.substr(i);
            break;
        }
        out += s.substr(i, open - i);
        std::string key = s.substr(open + 2, close - open - 2);
        // A missing key is only noted and the scan goes on, so that one pass collects the others
        // too. The caller must discard the result when the list is not empty.
        if (!values.contains(key)) {
            missing.push_back(key);
        } else if (values[key].is_string()) {
            out += values[key].get<std::string>();
        } else {
            out += values[key].dump();
        }
        i = close + 1;
    }
    return out;
}

}  // namespace

ContentCompiler::ContentCompiler(Options options, const platform::ClassRegistry& registry)
    : _options(std::move(options)), _registry(registry) {}

// Content is compiled even when the library had problems. The problems and both counters are never
// reset, so a second run on the same object would still carry those of the first; use a new
// compiler for each run.
bool ContentCompiler::run() {
    library();
    content();
    return _problems.empty();
}

bool ContentCompiler::check(const std::string& text, const std::string& shown, const std::string& soundFolder,
                            bool isLibrary) {
    // Counted before parsing, so descriptions that turn out invalid are included.
    ++_checked;
    try {
        auto movie = platform::MovieParser::parse(text, shown, _registry);
        platform::MovieValidator::SoundCheck sounds;
        // A sound may lie in the movie's own folder or directly in the sounds folder; either will
        // do. Without a sounds folder the function stays empty.
        if (!_options.soundsDir.empty()) {
            fs::path local = _options.soundsDir / soundFolder;
            fs::path global = _options.soundsDir;
            sounds = [local, global](const std::string& name) {
                return fs::is_regular_file(local / name) || fs::is_regular_file(global / name);
            };
        }
        auto found = isLibrary ? platform::MovieValidator::validateLibrary(movie, _registry)
                               : platform::MovieValidator::validate(movie, _registry, sounds);
        for (const auto& p : found) _problems.push_back(p.describe());
        return found.empty();
    } catch (const platform::MovieFormatError& e) {
        // This exception's text is recorded as it is, while other exceptions get the description's
        // name put in front.
        _problems.push_back(e.what());
    } catch (const std::exception& e) {
        _problems.push_back(shown + ": " + e.what());
    }
    return false;
}

void ContentCompiler::write(const fs::path& relative, const std::string& text) {
    fs::path target = _options.outDir / relative;
    std::error_code ec;
    // An unchanged file is left untouched and does not count as written.
    if (fs::is_regular_file(target, ec) && readText(target) == text) return;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        _problems.push_back(target.string() + ": cannot be written");
        return;
    }
    ++_written;
}

void ContentCompiler::library() {
    const fs::path& dir = _options.libraryDir;
    // Having no library is not a problem: a folder that is missing, or has no .json file directly
    // in it, simply yields no library movie.
    if (dir.empty() || !fs::is_directory(dir)) return;
    // One file is taken as it is; several are merged symbol by symbol into one library movie.
    std::vector<fs::path> files;
    for (const auto& p : sortedEntries(dir))
        if (p.extension() == ".json" && fs::is_regular_file(p)) files.push_back(p);
    if (files.empty()) return;
    std::string text;
    std::string shown = "library/" + std::string(LIBRARY_FILE);
    if (files.size() == 1) {
        shown = "library/" + files[0].filename().string();
        text = readText(files[0]);
    } else {
        // Starts with an empty symbols object, so the loop below can add to it whichever file
        // comes first. A part that cannot be read or has no symbols object is reported and
        // skipped, and the remaining parts are still looked at.
        json merged = {{"symbols", json::object()}};
        std::string documentClass, documentClassFile;  // the file that declares it gives it to the merge
        for (const auto& f : files) {
            std::string fshown = "library/" + f.filename().string();
            json part;
            try {
                part = json::parse(readText(f));
            } catch (const std::exception& e) {
                _problems.push_back(fshown + ": /: expected well-formed JSON (" + e.what() + ")");
                continue;
            }
            if (!part.is_object() || !part.contains("symbols") || !part["symbols"].is_object()) {
                _problems.push_back(fshown + ": /symbols: expected an object of symbols by name");
                continue;
            }
            if (part.contains("documentClass")) {
                const json& declared = part["documentClass"];
                if (!declared.is_string()) {
                    // documentClassFile doubles as the mark that a class has been declared. The
                    // first declaring file in name order sets the class, and later files may
                    // repeat it but not change it.
                    _problems.push_back(fshown + ": /documentClass: expected a qualified class name");
                } else if (documentClassFile.empty()) {
                    documentClass = declared.get<std::string>();
                    documentClassFile = fshown;
                } else if (declared.get<std::string>() != documentClass) {
                    _problems.push_back(fshown + ": /documentClass: expected the document class of " +
                                        documentClassFile + " (\"" + documentClass + "\"), not \"" +
                                        declared.get<std::string>() + "\"");
                }
            }
            for (const auto& [name, symbol] : part["symbols"].items()) {
                if (merged["symbols"].contains(name))
                    _problems.push_back(fshown + ": /symbols/" + name +
                                        ": expected a symbol name not used elsewhere");
                merged["symbols"][name] = symbol;
            }
        }
        // The ordered JSON type writes keys in the order they were added, so the object is rebuilt
        // to put the document class ahead of the symbols.
        if (!documentClass.empty()) {
            json withClass = {{"documentClass", documentClass}};
            withClass["symbols"] = std::move(merged["symbols"]);
            merged = std::move(withClass);
        }
        text = merged.dump(1) + "\n";
    }
    if (check(text, shown, "", true)) write(LIBRARY_FILE, text);
}

void ContentCompiler::content() {
    const fs::path& dir = _options.contentDir;
    // Returning here also skips prune(): without a content folder each installed movie would look
    // stale and be deleted.
    if (dir.empty() || !fs::is_directory(dir)) return;
    std::vector<fs::path> todo{dir};
    while (!todo.empty()) {
        fs::path folder = todo.back();
        todo.pop_back();
        node(folder);
        auto entries = sortedEntries(folder);
        // Pushed in reverse because the stack hands back the last entry first; folders are thus
        // visited in name order, each parent before its children. Template folders are skipped at
        // every depth, so their files are never taken for nodes.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (fs::is_directory(*it) && it->filename() != TEMPLATES_DIR) todo.push_back(*it);
    }
    prune();
}

// A node taken out of the sources (a generated page the generator no longer writes, a renamed folder) takes
// its installed movie with it, so the course cannot go on showing it.
void ContentCompiler::prune() {
    const fs::path installed = _options.outDir / "externalSWF";
    std::error_code ec;
    if (!fs::is_directory(installed, ec)) return;
    // Stale files are collected first and deleted afterwards, so the tree does not change under
    // the iterator.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(installed, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() != MOVIE_FILE || !it->is_regular_file(ec)) continue;
        const fs::path folder = _options.contentDir / fs::relative(it->path().parent_path(), installed);
        // What counts is that a source file exists, not that it is valid: a node with a fault in
        // it keeps the movie installed earlier.
        if (!fs::is_regular_file(folder / MOVIE_FILE) && !fs::is_regular_file(folder / NODE_FILE))
            stale.push_back(it->path());
    }
    for (const auto& file : stale) {
        fs::remove(file, ec);
        // The folders it leaves empty go too, up to the installed tree's top.
        for (fs::path folder = file.parent_path(); folder != installed && fs::is_empty(folder, ec) && !ec;
             folder = folder.parent_path())
            fs::remove(folder, ec);
    }
}

void ContentCompiler::node(const fs::path& folder) {
    std::string rel = fs::relative(folder, _options.contentDir).generic_string();
    // The content folder itself can be a node. Its relative path "." becomes empty, which puts its
    // movie directly in "externalSWF".
    if (rel == ".") rel.clear();
    std::string shownFolder = "content" + (rel.empty() ? std::string() : "/" + rel);
    if (!rel.empty()) {
        // Checked before looking for a movie, so a refused name is reported even for a folder that
        // only groups others.
        std::string why = platform::Installation::checkRelative(rel);
        if (!why.empty()) return _problems.push_back(shownFolder + ": folder name refused: " + why);
    }
    bool hasMovie = fs::is_regular_file(folder / MOVIE_FILE);
    bool hasNode = fs::is_regular_file(folder / NODE_FILE);
    // A folder with neither file just groups other nodes and is no problem.
    if (!hasMovie && !hasNode) return;
    if (hasMovie && hasNode)
        return _problems.push_back(shownFolder + ": expected either " + MOVIE_FILE + " or " + NODE_FILE);
    std::string shown = shownFolder + "/" + (hasMovie ? MOVIE_FILE : NODE_FILE);
    std::string text;
    try {
        text = hasMovie ? readText(folder / MOVIE_FILE) : expand(folder / NODE_FILE, shown);
    } catch (const std::exception& e) {
        return _problems.push_back(shown + ": " + e.what());
    }
    if (text.empty()) return;  // expansion failed and said why
    // Local sounds of a movie lie in the sounds folder under the movie's folder path below "externalSWF".
    std::string soundFolder = rel;
    if (check(text, shown, soundFolder, false))
        write(fs::path("externalSWF") / (rel.empty() ? fs::path(MOVIE_FILE) : fs::path(rel) / MOVIE_FILE),
              text);
}

// An empty result means failure with the problem already recorded. Only JSON parse errors are
// handled here; a file that cannot be read throws through to node(), which reports it.
std::string ContentCompiler::expand(const fs::path& nodeFile, const std::string& shown) {
    json node;
    try {
        node = json::parse(readText(nodeFile));
    } catch (const json::parse_error& e) {
        _problems.push_back(shown + ": /: expected well-formed JSON (" + e.what() + ")");
        return {};
    }
    if (!node.is_object() || !node.contains("template") || !node["template"].is_string()) {
        _problems.push_back(shown + ": /template: expected the name of a template in content/_templates");
        return {};
    }
    std::string name = node["template"].get<std::string>();
    // The name is checked before it becomes part of a path.
    if (!platform::Installation::checkFileName(name).empty()) {
        _problems.push_back(shown + ": /template: expected a bare template name");
        return {};
    }
    fs::path templ = _options.contentDir / TEMPLATES_DIR / (name + ".json");
    if (!fs::is_regular_file(templ)) {
        _problems.push_back(shown + ": /template: expected a template in content/_templates, not \"" + name +
                            "\"");
        return {};
    }
    json tj;
    try {
        tj = json::parse(readText(templ));
    } catch (const json::parse_error& e) {
        _problems.push_back("content/_templates/" + name + ".json: /: expected well-formed JSON (" +
                            e.what() + ")");
        return {};
    }
    // Values may be left out, which suits a template without placeholders. substitute() looks keys
    // up in them, so anything but an object is refused first.
    json values = node.contains("values") ? node["values"] : json::object();
    if (!values.is_object()) {
        _problems.push_back(shown + ": /values: expected an object of template values");
        return {};
    }
    // Holds one entry per unfilled placeholder, so a key used twice in the template is reported
    // twice.
    std::vector<std::string> missing;
    json expanded = substitute(tj, values, shown, missing);
    for (const auto& key : missing)
        _problems.push_back(shown + ": /values/" + key + ": expected a value for the template");
    if (!missing.empty()) return {};
    // The same sources give the same text here, which lets write() recognise an unchanged node.
    return expanded.dump(1) + "\n";
}

}  // namespace moviec
