/*
 * Reads the text tables that describe the recordings, pictures, guides and intro, and turns them
 * into one checked Catalog. load gathers the file texts and hands them to parse, which fills the
 * catalog table by table and finishes with validate. Utterances, tunes and scripts share one set
 * of ids, guarded by claim, so an id means one recording wherever a table names it. Errors are
 * thrown as TableError with the place in the table, and the first one ends the load.
 */
#include "assetgen/Catalog.hpp"

#include "assetgen/PictureDrawings.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

bool isId(const std::string& id) {
    // The cast matters because isalnum is undefined for negative char values, which bytes of UTF-8
    // text can be. Dots and slashes are refused, so an id can serve as a file name stem.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::string readAll(const fs::path& file, const std::string& shown) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw TableError({shown, 0}, "cannot read the table");
    }
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    // A folder that does not exist gives an empty list, which makes the tunes, scripts and files
    // folders optional.
    if (fs::is_directory(dir)) {
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.is_regular_file() && e.path().extension() == ext) {
                out.push_back(e.path());
            }
        }
    }
    // Directory order is unspecified; sorting makes the load order, and with it the choice of
    // which duplicate is reported, the same on every run.
    std::sort(out.begin(), out.end());
    return out;
}

// "set <key> <value>" lines of the speech table.
void setVoice(VoiceSettings& v, const TableLine& line) {
    const auto w = LineReader::words(line.text);
    // The count includes the word set itself, so in "set stretch 1.2" the name is w[1] and the
    // value w[2].
    if (w.size() != 3) {
        throw TableError(line.where, "write 'set <setting> <value>'");
    }
    const double value = LineReader::number(w[2], line.where, w[1]);
    // Both ends of a range are allowed. The check runs inside the chosen branch, so an unknown
    // name is reported as such and not as a range error.
    auto ranged = [&](double lo, double hi) {
        if (value < lo || value > hi) {
            throw TableError(line.where,
                             w[1] + " must be between " + std::to_string(lo) + " and " + std::to_string(hi));
        }
        return value;
    };
    if (w[1] == "stretch") {
        v.stretch = ranged(0.5, 2.5);
    } else if (w[1] == "phone-stretch") {
        v.phoneStretch = ranged(0.5, 4.0);
    } else if (w[1] == "pitch") {
        v.f0Shift = ranged(0.7, 1.5);
    } else if (w[1] == "pause") {
        v.pauseMs = ranged(0, 2000);
    } else if (w[1] == "loudness") {
        v.loudnessDb = ranged(-40, -6);
    } else if (w[1] == "peak") {
        v.peakDb = ranged(-20, -0.1);
    } else if (w[1] == "words-a-minute") {
        v.wordsPerMinute = ranged(60, 400);
    } else {
        throw TableError(line.where, "unknown voice setting '" + w[1] + "'");
    }
}

std::uint32_t parseColour(const std::string& text, const SourceRef& where) {
    std::string hex = text;
    // The prefix is optional: 0xD7352C and D7352C give the same colour.
    if (hex.rfind("0x", 0) == 0 || hex.rfind("0X", 0) == 0) {
        hex = hex.substr(2);
    }
    // Length and digits are checked first, so stoul below can neither fail nor stop halfway
    // through the text.
    if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), ::isxdigit)) {
        throw TableError(where, "a colour is six hex digits, not '" + text + "'");
    }
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

}  // namespace

// Only reads files; all interpretation is left to parse, which can therefore work on texts that
// never were files. The folder must exist, but each table in it may be absent.
Catalog Catalog::load(const fs::path& dir) {
    if (!fs::is_directory(dir)) {
        throw TableError({dir.string(), 0}, "the tables folder does not exist");
    }
    TableTexts t;
    auto table = [&](const fs::path& p) { return TableText{p.string(), readAll(p, p.string())}; };
    for (const char* name : {"letters.txt", "utterances.txt", "pictures.txt", "guides.txt", "intro.txt"}) {
        if (fs::exists(dir / name)) {
            TableText text = table(dir / name);
            // The conditional picks the member to fill by file name. Its last branch takes
            // whatever is left, now intro.txt, so a name added to the list needs a branch of its
            // own.
            const std::string n = name;
            (n == "letters.txt"      ? t.letters
             : n == "utterances.txt" ? t.utterances
             : n == "pictures.txt"   ? t.pictures
             : n == "guides.txt"     ? t.guides
                                     : t.intro) = std::move(text);
        }
    }
    for (const auto& p : filesIn(dir / "tunes", ".tune")) {
        t.tunes.push_back(table(p));
    }
    for (const auto& p : filesIn(dir / "scripts", ".script")) {
        t.scripts.push_back(table(p));
    }
    for (const auto& p : filesIn(dir / "files", ".txt")) {
        t.files.push_back(table(p));
    }
    return parse(t);
}

// The order matters in two places: the intro looks up its colours in the letters, so letters come
// before it, and validate runs last because entries may name things defined further down or in
// another table.
Catalog Catalog::parse(const TableTexts& t) {
    Catalog c;
    auto lines = [](const TableText& text) { return LineReader::parse(text.text, text.shown); };
    if (t.letters) {
        c.loadLetters(lines(*t.letters));
    }
    if (t.utterances) {
        c.loadUtterances(lines(*t.utterances));
    }
    if (t.pictures) {
        c.loadPictures(lines(*t.pictures));
    }
    for (const auto& tune : t.tunes) {
        // The id is the file name without folder and extension, so tunes/march.tune defines march.
        const std::string id = fs::path(tune.shown).stem().string();
        if (!isId(id)) {
            throw TableError({tune.shown, 1}, "a tune's file name is its id: letters, digits, '_' or '-'");
        }
        // Claimed before it is stored, because emplace would silently keep the older entry when an
        // id is repeated.
        c.claim(id, {tune.shown, 1});
        c.tunes.emplace(id, Score::parse(tune.text, id, tune.shown));
    }
    for (const auto& script : t.scripts) {
        // One script file can define several scripts, each with its own id and position.
        for (auto& s : TimedScript::parseFile(lines(script))) {
            if (!isId(s.id)) {
                throw TableError(s.where, "'" + s.id + "' is not an id");
            }
            c.claim(s.id, s.where);
            // The id is copied first, since s gives up its contents in the same call that needs
            // the key.
            const std::string id = s.id;
            c.scripts.emplace(id, std::move(s));
        }
    }
    for (const auto& files : t.files) {
        c.loadFiles(lines(files));
    }
    if (t.guides) {
        std::set<std::string> files;
        for (const auto& line : lines(*t.guides)) {
            c.guides.push_back(GuideSpec::parse(line));
            // The insert reports false for a file name already seen, so no two guides share an
            // output file.
            if (!files.insert(c.guides.back().file).second) {
                throw TableError(line.where, "the guide '" + c.guides.back().file + "' is given twice");
            }
        }
    }
    if (t.intro) {
        // The intro receives its raw text besides the parsed lines and keeps it as its source.
        c.loadIntro(lines(*t.intro), t.intro->text);
    }
    c.validate();
    return c;
}

void Catalog::claim(const std::string& id, const SourceRef& where) {
    // On a repeated id emplace leaves the first entry alone and returns it, which gives the
    // message the place of the original definition.
    const auto [it, fresh] = _ids.emplace(id, where);
    if (!fresh) {
        throw TableError(where, "'" + id + "' is already defined at " + it->second.file + ":" +
                                    std::to_string(it->second.line));
    }
}

void Catalog::addUtterance(Utterance u) {
    claim(u.id, u.where);
    // Records the order of definition next to the lookup by id. The letters' utterances come
    // first, as parse loads that table first.
    poolOrder.push_back(u.id);
    const std::string id = u.id;
    utterances.emplace(id, std::move(u));
}

void Catalog::loadLetters(const std::vector<TableLine>& lines) {
    for (const auto& line : lines) {
        // n | n | eh n | D7352C | 1.2
        std::vector<std::string> cols;
        std::size_t pos = 0;
        // Splits at each bar and keeps empty columns, so a forgotten value is still counted as a
        // column. The last column runs to the end of the line.
        while (true) {
            const std::size_t bar = line.text.find('|', pos);
            cols.push_back(LineReader::trim(
                line.text.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos)));
            if (bar == std::string::npos) {
                break;
            }
            pos = bar + 1;
        }
        if (cols.size() != 4 && cols.size() != 5) {
            throw TableError(line.where,
                             "write '<letter> | <sound phones> | <name phones> | <colour> [| <hold>]'");
        }
        // The length is tested first, so an empty column is refused before its first character is
        // read.
        if (cols[0].size() != 1 || cols[0][0] < 'a' || cols[0][0] > 'z') {
            throw TableError(line.where, "'" + cols[0] + "' is not a small letter a-z");
        }
        // The hold defaults to 1.0 and is replaced only when a fifth column is given.
        LetterEntry e{cols[0][0], cols[1], cols[2], parseColour(cols[3], line.where), 1.0, line.where};
        if (cols.size() == 5) {
            e.soundPace = LineReader::number(cols[4], line.where, "the hold");
            if (e.soundPace < 0.5 || e.soundPace > 3.0) {
                throw TableError(line.where, "the hold must be between 0.5 and 3");
            }
        }
        const std::string l(1, e.letter);
        // The letter-file convention: "x" the sound as taught, "xLetter" the name, "xLetterSound" both.
        auto sound = Spoken::parse("/" + e.sound + "/", line.where);
        // Slashes make the text parse as phones; the first segment is then marked as a taught
        // sound, which the name's phones below are not.
        sound.front().kind = SpokenSegment::Kind::Sound;
        // Only the sound carries the hold. A row for n with hold 1.2 gives "n" a pace of 1.2,
        // while "nLetter" and "nLetterSound" stay at 1.0.
        addUtterance({l, sound, e.soundPace, line.where});
        addUtterance({l + "Letter", Spoken::parse("/" + e.name + "/", line.where), 1.0, line.where});
        // Built from references and not from a copy of the phones, so for n it is "@nLetter | @n"
        // and each part keeps the pace of its own utterance.
        addUtterance(
            {l + "LetterSound", Spoken::parse("@" + l + "Letter | @" + l, line.where), 1.0, line.where});
        letters.push_back(e);
    }
}

void Catalog::loadUtterances(const std::vector<TableLine>& lines) {
    for (const auto& line : lines) {
        // Settings may stand anywhere among the words, and a later line for the same setting
        // replaces the earlier one. They apply to the catalog's one voice, not just to the words
        // below them.
        if (LineReader::head(line.text).first == "set") {
            setVoice(voice, line);
            continue;
        }
        const std::size_t colon = line.text.find(':');
        const std::string id = LineReader::trim(line.text.substr(0, colon));
        if (!isId(id)) {
            throw TableError(line.where, "'" + id + "' is not an id (letters, digits, '_' or '-')");
        }
        // Without a colon the id is also the spoken text, so the line "cat" says cat. With
        // "icecream: ice cream" the two differ, and a colon with nothing after it is refused
        // below.
        const std::string spoken =
            colon == std::string::npos ? id : LineReader::trim(line.text.substr(colon + 1));
        if (spoken.empty()) {
            throw TableError(line.where, "'" + id + "' says nothing");
        }
        addUtterance({id, Spoken::parse(spoken, line.where), 1.0, line.where});
    }
}

void Catalog::loadPictures(const std::vector<TableLine>& lines) {
    std::set<std::string> seen;
    for (const auto& line : lines) {
        const auto w = LineReader::words(line.text);
        // The word set is taken as the keyword here, so it cannot have a picture line of its own.
        // The first word is read unchecked, so a table line must hold at least one.
        if (w[0] == "set") {
            if (w.size() < 3 || w[1] != "sizes") {
                throw TableError(line.where, "write 'set sizes <px> [<px> ...]'");
            }
            // A sizes line replaces the whole list, defaults included, so the last such line wins.
            pictureSizes.clear();
            for (std::size_t i = 2; i < w.size(); ++i) {
                const int px = LineReader::integer(w[i], line.where, "a size");
                if (px < 16 || px > 2048) {
                    throw TableError(line.where, "a picture size is 16 to 2048 px");
                }
                pictureSizes.push_back(px);
            }
            continue;
        }
        if (w.size() != 2) {
            throw TableError(line.where, "write '<word> <emoji>', '<word> drawn' or '<word> card'");
        }
        if (!seen.insert(w[0]).second) {
            throw TableError(line.where, "the picture of '" + w[0] + "' is given twice");
        }
        const bool card = w[1] == "card", drawn = w[1] == "drawn";
        // Checked here so that a word without a drawing is reported at its table line and not when
        // the picture is made.
        if (drawn && !PictureDrawings::has(w[0])) {
            throw TableError(line.where,
                             "there is no drawing of '" + w[0] + "' (write its emoji, or draw it)");
        }
        // Any byte outside ASCII passes as an emoji; the test is there to catch plain words, such
        // as a misspelt "drawn".
        if (!card && !drawn && std::all_of(w[1].begin(), w[1].end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            })) {
            throw TableError(line.where, "'" + w[1] + "' is not an emoji (or write 'drawn' or 'card')");
        }
        // The emoji text and the drawn flag together tell the three kinds apart: an emoji has
        // text, a drawing has no text and the flag set, a card has neither.
        pictures.push_back({w[0], card || drawn ? std::string() : w[1], drawn, line.where});
    }
}

void Catalog::loadFiles(const std::vector<TableLine>& lines) {
    for (const auto& line : lines) {
        const std::size_t colon = line.text.find(':');
        if (colon == std::string::npos) {
            throw TableError(line.where, "write '<content folder>: <file> <file>=<recording> ...'");
        }
        const std::string folder = LineReader::trim(line.text.substr(0, colon));
        // A lone slash means the top content folder. Other folders are relative with single
        // slashes, so "a/b" passes while "/a", "a/" and "a//b" do not.
        if (folder.empty() || (folder != "/" && (folder.front() == '/' || folder.back() == '/' ||
                                                 folder.find("//") != std::string::npos ||
                                                 folder.find('\\') != std::string::npos))) {
            throw TableError(line.where, "'" + folder + "' is not a content folder path ('/' or 'a/b/c')");
        }
        std::string rest = line.text.substr(colon + 1);
        std::istringstream parts(folder);
        for (std::string part; std::getline(parts, part, '/');) {
            // Dot parts are refused because they would make a placement point somewhere other than
            // the folder it spells. The exception for "/" is needed since splitting it yields one
            // empty part.
            if (part == "." || part == ".." || (folder != "/" && part.empty())) {
                throw TableError(line.where, "'" + folder + "' is not a content folder path");
            }
        }
        for (const auto& entry : LineReader::words(rest)) {
            const std::size_t eq = entry.find('=');
            // Without '=' the whole entry is the name, because substr up to npos takes everything.
            std::string name = entry.substr(0, eq);
            // The extension may be written or left out. The length test keeps a bare ".mp3" from
            // shrinking to an empty name; it then fails as an id because of its dot.
            if (name.size() > 4 && name.substr(name.size() - 4) == ".mp3") {
                name.resize(name.size() - 4);
            }
            // "cat.mp3" places recording cat as cat.mp3, and "a=cat" places the same recording as
            // a.mp3. After '=' the bare id is expected, as no extension is stripped there.
            const std::string id = eq == std::string::npos ? name : entry.substr(eq + 1);
            if (!isId(name) || !isId(id)) {
                throw TableError(line.where, "'" + entry + "' is not '<file>' or '<file>=<recording>'");
            }
            // Whether the recording exists is left to validate.
            placements.push_back({folder, name + ".mp3", id, line.where});
        }
    }
}

void Catalog::loadIntro(const std::vector<TableLine>& lines, std::string source) {
    IntroSpec s;
    // The table has no setting for the background, so it is always the course's stage colour.
    s.background = COURSE_STAGE_COLOUR;
    s.source = std::move(source);
    for (const auto& line : lines) {
        const auto w = LineReader::words(line.text);
        // Keeps the first line's position for errors that concern the intro as a whole.
        s.where = s.where.line == 0 ? line.where : s.where;
        // The count is checked only when a branch asks for its value, so size and letters can take
        // several words on a line.
        auto one = [&] {
            if (w.size() != 2) {
                throw TableError(line.where, "'" + w[0] + "' takes one value");
            }
            return w[1];
        };
        auto num = [&](double lo, double hi) {
            const double v = LineReader::number(one(), line.where, w[0]);
            if (v < lo || v > hi) {
                throw TableError(line.where, w[0] + " is out of range");
            }
            return v;
        };
        if (w[0] == "size") {
            if (w.size() != 3) {
                throw TableError(line.where, "write 'size <width> <height>'");
            }
            s.width = LineReader::integer(w[1], line.where, "the width");
            s.height = LineReader::integer(w[2], line.where, "the height");
            // Checked after both numbers are read, so one message covers an odd size and one
            // outside the limits.
            if (s.width < 64 || s.height < 64 || s.width > 4096 || s.height > 4096 || s.width % 2 ||
                s.height % 2) {
                throw TableError(line.where, "the size must be even and 64 to 4096 px");
            }
        } else if (w[0] == "fps") {
            // The cast drops any fraction, so 29.97 becomes 29.
            s.fps = static_cast<int>(num(1, 60));
        } else if (w[0] == "seconds") {
            s.seconds = num(1, 60);
        } else if (w[0] == "letters") {
            s.letters.assign(w.begin() + 1, w.end());
        } else if (w[0] == "first") {
            s.first = num(0, 60);
        } else if (w[0] == "interval") {
            s.interval = num(0.05, 10);
        } else if (w[0] == "fall") {
            s.fall = num(0.05, 5);
        } else if (w[0] == "tune") {
            s.tune = one();
        } else if (w[0] == "output") {
            s.output = one();
        } else {
            throw TableError(line.where, "unknown intro setting '" + w[0] + "'");
        }
    }
    // These checks wait until every line is read, because the settings may come in any order. The
    // empty case must be first: size() - 1 below would wrap round for an empty list.
    if (s.letters.empty()) {
        throw TableError(s.where, "the intro has no letters");
    }
    // The letter at index i arrives at first + i * interval. With first 1, interval 0.5 and 13
    // letters the last comes at 1 + 0.5 * 12 = 7 seconds, so seconds must be at least 7.
    if (s.first + s.interval * static_cast<double>(s.letters.size() - 1) > s.seconds) {
        throw TableError(s.where, "the last letter arrives after the end of the intro");
    }
    for (const auto& l : s.letters) {
        // Only the first character counts, in lower case, so "N" and "Nn" both find the row for n.
        // The question mark matches no row and sends an empty entry to the error below.
        const char small =
            static_cast<char>(std::tolower(static_cast<unsigned char>(l.empty() ? '?' : l[0])));
        auto row = std::find_if(letters.begin(), letters.end(),
                                [&](const LetterEntry& e) { return e.letter == small; });
        if (row == letters.end()) {
            throw TableError(s.where,
                             "the intro's letter '" + l + "' has no row (and colour) in letters.txt");
        }
        // One colour is added for each letter in the same order, so both lists share their
        // indexes.
        s.colours.push_back(row->colour);
    }
    // Set only after all checks have passed, so an intro that is present is complete apart from
    // its tune, which validate looks up.
    intro = s;
}

// The order of the lookups does not affect the answer, as claim lets an id into only one of the
// three groups. An unknown id gives nullopt, not an error.
std::optional<Catalog::Kind> Catalog::kindOf(const std::string& id) const {
    if (utterances.count(id) != 0) {
        return Kind::Speech;
    }
    if (tunes.count(id) != 0) {
        return Kind::Tune;
    }
    if (scripts.count(id) != 0) {
        return Kind::Script;
    }
    return std::nullopt;
}

// Writes out what the segments say with every reference expanded in place, so the text changes
// when a referenced word or its pace changes. It needs a validated catalog: at() throws on an
// unknown word, and a loop of references would never end.
std::string Catalog::resolvedSpeech(const std::vector<SpokenSegment>& segments) const {
    std::string out;
    for (const auto& s : segments) {
        if (s.kind == SpokenSegment::Kind::Ref) {
            const Utterance& u = utterances.at(s.value);
            // The braces mark where a reference starts and ends, and the pace is included because
            // the segments alone do not show it. A reference to a word of pace 1.2 begins
            // "{1.200000:".
            out += "{" + std::to_string(u.pace) + ":" + resolvedSpeech(u.segments) + "}";
        } else {
            out += Spoken::canonical({s});
        }
    }
    return out;
}

void Catalog::checkRefs(const std::vector<SpokenSegment>& segments, const SourceRef& where) const {
    for (const auto& s : segments) {
        if (s.kind == SpokenSegment::Kind::Ref && utterances.count(s.value) == 0) {
            throw TableError(where, "unknown word '" + s.value + "'");
        }
    }
}

void Catalog::validate() const {
    // Every reference is checked for existence first, so the at() in the walk below cannot fail.
    for (const auto& [id, u] : utterances) {
        checkRefs(u.segments, u.where);
    }
    // References must not loop back on themselves.
    std::map<std::string, int> state;
    // Walks the references depth first. State 0 means not visited, which is also what the map
    // gives for a new id, 1 means on the path being walked, and 2 means finished. If a refers to b
    // and b back to a, visiting b finds a still at 1 and reports the loop at b's line.
    std::function<void(const Utterance&)> visit = [&](const Utterance& u) {
        state[u.id] = 1;
        for (const auto& s : u.segments) {
            if (s.kind != SpokenSegment::Kind::Ref) {
                continue;
            }
            if (state[s.value] == 1) {
                throw TableError(u.where, "'" + u.id + "' refers back to itself through '@" + s.value + "'");
            }
            // Finished words are skipped, so a word that many others use is walked once.
            if (state[s.value] == 0) {
                visit(utterances.at(s.value));
            }
        }
        state[u.id] = 2;
    };
    for (const auto& [id, u] : utterances) {
        if (state[id] == 0) {
            visit(u);
        }
    }
    for (const auto& p : pictures) {
        if (utterances.count(p.word) == 0) {
            throw TableError(p.where,
                             "unknown word '" + p.word + "' (every picture's word is in utterances.txt)");
        }
    }
    // Words sung in tunes and spoken in scripts may refer to utterances only, not to other tunes
    // or scripts.
    for (const auto& [id, score] : tunes) {
        for (const auto& say : score.says) {
            checkRefs(say.segments, say.where);
        }
    }
    for (const auto& [id, script] : scripts) {
        // An empty tune name means that the script has none.
        if (!script.tune.empty() && tunes.count(script.tune) == 0) {
            throw TableError(script.where, "unknown tune '" + script.tune + "' under script '" + id + "'");
        }
        for (const auto& item : script.items) {
            checkRefs(item.segments, item.where);
        }
    }
    std::map<std::string, SourceRef> outputs;
    for (const auto& p : placements) {
        // A placement may name speech, a tune or a script.
        if (!kindOf(p.id)) {
            throw TableError(p.where, "unknown recording '" + p.id + "' for '" + p.name + "'");
        }
        // Used only as a key for finding repeats, so the double slash it gets for the top folder
        // does no harm. One recording may go to many files, but a file can be placed once.
        const std::string path = p.folder + "/" + p.name;
        const auto [it, fresh] = outputs.emplace(path, p.where);
        if (!fresh) {
            throw TableError(p.where, "'" + p.name + "' in '" + p.folder + "' is already placed at " +
                                          it->second.file + ":" + std::to_string(it->second.line));
        }
    }
    // Both the intro and its tune are optional, so only a tune that is named has to exist.
    if (intro && !intro->tune.empty() && tunes.count(intro->tune) == 0) {
        throw TableError(intro->where, "unknown tune '" + intro->tune + "' for the intro");
    }
}

}  // namespace assetgen
