/*
 * Turns the catalog's tables into a list of output paths and a set of products to make, each
 * product keyed by a hash of its inputs. Plan::build walks the tables in turn: for each wanted
 * file a Builder method hashes the inputs, Builder::add stores the product under that hash, and
 * Builder::output ties a checked path to the key. Equal inputs give equal keys, so several paths
 * can share one product. A product has to be added before a path can refer to it, and a bad or
 * clashing path ends the build with a TableError.
 */
#include "assetgen/Plan.hpp"

#include "assetgen/Hash.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "assetgen_digest.hpp"

namespace assetgen {

namespace {

// Boils the voice settings down to one string for the keys of products that contain speech. A
// setting that affects the sound has to be added here, or changing it would leave the old keys in
// place.
std::string voiceText(const VoiceSettings& v) {
    Hash h;
    h.add(v.stretch).add(v.phoneStretch).add(v.f0Shift).add(v.pauseMs).add(v.loudnessDb).add(v.peakDb);
    h.add(v.wordsPerMinute);
    return h.hex();
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

Product product(Product::Kind kind, const std::string& id, const std::string& ext) {
    Product p;
    p.kind = kind;
    p.id = id;
    p.ext = ext;
    return p;
}

class Builder {
public:
    explicit Builder(const Catalog& c) : _c(c), _voice(voiceText(c.voice)) {}

    Plan plan;

    // Takes the hash by value and finishes it with the version and extension, the same way for all
    // kinds. When the key exists already, emplace keeps the stored product, so a shared product
    // carries the id that came first.
    std::string add(Product p, Hash h) {
        h.add(Plan::version()).add(p.ext);
        p.key = h.hex();
        // Copied out before the move, because p must not be read once its contents have gone to
        // the map.
        const std::string key = p.key;
        plan.products.emplace(key, std::move(p));
        return key;
    }

    // The id is not hashed itself: two ids whose speech resolves to the same thing share one
    // product.
    std::string speech(const std::string& id) {
        Hash h;
        h.add("speech").add(_voice).add(_c.resolvedSpeech({{SpokenSegment::Kind::Ref, id}}));
        return add(product(Product::Kind::Speech, id, ".mp3"), h);
    }

    std::string tune(const std::string& id) {
        const Score& s = _c.tunes.at(id);
        Hash h;
        h.add("tune").add(s.source);
        // The voice enters with each spoken part, so a tune that says nothing keeps its key when
        // the voice settings change.
        for (const auto& say : s.says) {
            h.add(_voice).add(_c.resolvedSpeech(say.segments));
        }
        return add(product(Product::Kind::Tune, id, ".mp3"), h);
    }

    std::string script(const std::string& id) {
        const TimedScript& s = _c.scripts.at(id);
        Hash h;
        h.add("script").add(_voice).add(std::to_string(s.lengthMs)).add(s.pace);
        if (!s.tune.empty()) {
            h.add("tune").add(_c.tunes.at(s.tune).source).add(s.tuneDb);
        }
        for (const auto& item : s.items) {
            // An item without an end is hashed as -1, which keeps it apart from one that ends at 0
            // ms.
            h.add(std::to_string(item.startMs)).add(std::to_string(item.endMs.value_or(-1)));
            h.add(_c.resolvedSpeech(item.segments));
        }
        return add(product(Product::Kind::Script, id, ".mp3"), h);
    }

    std::string recording(const std::string& id) {
        // value() throws when kindOf finds no kind for the id, so an unknown recording never gets
        // a key.
        switch (_c.kindOf(id).value()) {
            case Catalog::Kind::Speech:
                return speech(id);
            case Catalog::Kind::Tune:
                return tune(id);
            case Catalog::Kind::Script:
                return script(id);
        }
        throw std::logic_error("unreachable");
    }

    std::string picture(Product::Style style, const std::string& id, const std::string& text, int size,
                        std::uint32_t colour = 0) {
        Hash h;
        // The id is hashed here, unlike for sounds, so two words with the same emoji become two
        // products. The style goes in as its enum number: reordering Product::Style would change
        // picture keys.
        h.add("picture").add(static_cast<double>(style)).add(id).add(text).add(static_cast<double>(size));
        h.add(static_cast<double>(colour));
        Product p = product(Product::Kind::Picture, id, ".png");
        p.style = style;
        p.text = text;
        p.size = size;
        p.colour = colour;
        return add(p, h);
    }

    void output(const std::string& path, const std::string& key, const SourceRef& where) {
        if (const std::string why = Plan::checkOutputPath(path); !why.empty()) {
            throw TableError(where, "'" + path + "' is not a path inside the output folder: " + why);
        }
        // Nest.mp3 and nest.mp3 in one folder clash here. So does an exact repeat of a path, even
        // when both lines ask for the same product.
        const auto [it, fresh] = _paths.emplace(lower(path), where);
        if (!fresh) {
            throw TableError(where,
                             "'" + path + "' clashes with a file made for " + it->second.file + ":" +
                                 std::to_string(it->second.line) +
                                 " (names that differ only in case are the same file on some systems)");
        }
        Product& made = plan.products.at(key);
        if (made.where.line == 0) {
            made.where = where;
        }
        plan.outputs.push_back({path, key});
    }

private:
    const Catalog& _c;
    std::string _voice;
    // Lower-cased output path to the table line that claimed it, so a clash can name the earlier
    // line.
    std::map<std::string, SourceRef> _paths;
};

}  // namespace

// Goes into every key through Builder::add, so a new value gives every product a new key.
std::string Plan::version() {
    return std::string("assetgen-1/") + ASSETGEN_SOURCE_DIGEST;
}

std::string Plan::checkOutputPath(const std::string& path) {
    if (path.empty()) {
        return "it is empty";
    }
    if (path.find('\0') != std::string::npos) {
        return "it holds a NUL character";
    }
    if (path.find('\\') != std::string::npos) {
        return "it holds a backslash";
    }
    if (path.front() == '/') {
        return "it is absolute";
    }
    if (path.size() > 1 && path[1] == ':') {
        return "it names a drive";
    }
    std::size_t start = 0;
    // The <= lets the loop see the empty segment after a trailing slash: for "a/" the second round
    // starts at 2, the size of the path, and reports an empty folder name. Without a trailing
    // slash, start ends at size + 1 and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        if (segment.empty()) {
            return "it has an empty folder name";
        }
        if (segment == "..") {
            return "it climbs out with \"..\"";
        }
        if (segment == ".") {
            return "it has a \".\" folder name";
        }
        start = end + 1;
    }
    return {};
}

// The folder "/" stands for the sounds folder itself. The name is used as it is, so it has to
// bring its own extension, unlike the id in poolPath.
std::string Plan::soundPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "sounds/" + name : "sounds/" + folder + "/" + name;
}

std::string Plan::poolPath(const std::string& id) {
    return "sounds/pool/" + id + ".mp3";
}

// With a primary size of 512, "nest" at 512 is images/words/nest.png and at 256 it is
// images/words/256/nest.png.
std::string Plan::wordPicturePath(const std::string& word, int size, int primarySize) {
    return size == primarySize ? "images/words/" + word + ".png"
                               : "images/words/" + std::to_string(size) + "/" + word + ".png";
}

// The letter is written as a capital in both cases and the prefix tells them apart: 'a' gives
// lowerA.png, 'A' gives upperA.png. Plain a.png and A.png would clash in Builder::output.
std::string Plan::letterPicturePath(char letter, int size, int primarySize) {
    const bool upper = letter >= 'A' && letter <= 'Z';
    const std::string name = std::string(upper ? "upper" : "lower") +
                             static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) + ".png";
    return size == primarySize ? "images/letters/" + name
                               : "images/letters/" + std::to_string(size) + "/" + name;
}

Plan Plan::build(const Catalog& c) {
    Builder b(c);
    for (const auto& id : c.poolOrder) {
        b.output(poolPath(id), b.speech(id), c.utterances.at(id).where);
    }
    for (const auto& p : c.placements) {
        b.output(soundPath(p.folder, p.name), b.recording(p.id), p.where);
    }
    // The list of sizes must not be empty, as front() on an empty vector is undefined.
    const int primary = c.pictureSizes.front();
    for (const auto& pic : c.pictures) {
        for (int size : c.pictureSizes) {
            // A drawing wins over an emoji, and a word with neither gets a card.
            const auto style = pic.drawn           ? Product::Style::Drawn
                               : pic.emoji.empty() ? Product::Style::Card
                                                   : Product::Style::Emoji;
            b.output(wordPicturePath(pic.word, size, primary), b.picture(style, pic.word, pic.emoji, size),
                     pic.where);
        }
    }
    for (const auto& l : c.letters) {
        // The table has to hold the small letter: a capital would yield the same glyph twice, and
        // the second path would clash with the first.
        for (char glyph : {static_cast<char>(std::toupper(static_cast<unsigned char>(l.letter))), l.letter}) {
            for (int size : c.pictureSizes) {
                b.output(letterPicturePath(glyph, size, primary),
                         b.picture(Product::Style::Letter, std::string(1, glyph), std::string(1, glyph), size,
                                   l.colour),
                         l.where);
            }
        }
    }
    for (const auto& g : c.guides) {
        Hash h;
        h.add("guide").add(g.canonical());
        // The file name doubles as the id, by which Producer::make finds the guide again.
        Product p = product(Product::Kind::Guide, g.file, ".png");
        b.output("images/" + g.file, b.add(p, h), g.where);
    }
    if (c.intro) {
        Hash h;
        h.add("video")
            .add(c.intro->source)
            .add(voiceText(c.voice))
            .add(static_cast<double>(c.intro->background));
        for (std::uint32_t colour : c.intro->colours) h.add(static_cast<double>(colour));
        if (!c.intro->tune.empty()) {
            const Score& tune = c.tunes.at(c.intro->tune);
            h.add(tune.source);
            // What the jingle says may refer to recordings whose text changes on its own.
            for (const auto& say : tune.says) {
                h.add(c.resolvedSpeech(say.segments));
            }
        }
        b.output(c.intro->output, b.add(product(Product::Kind::Video, "intro", ".mp4"), h), c.intro->where);
    }
    // The plan is a member of the local Builder, so without std::move it would be copied.
    return std::move(b.plan);
}

}  // namespace assetgen
