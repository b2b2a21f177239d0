#pragma once

#include "assetgen/Guide.hpp"
#include "assetgen/LineReader.hpp"
#include "assetgen/Score.hpp"
#include "assetgen/Spoken.hpp"
#include "assetgen/TimedScript.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct VoiceSettings {
    double stretch = 1.25;      // words and phrases, a little slower than the voice's default
    double phoneStretch = 1.6;  // isolated letter sounds, held long enough to hear
    double f0Shift = 1.06;      // a touch brighter
    double pauseMs = 250.0;     // between the pieces of one recording ("|")
    double loudnessDb = -18.0;  // RMS of the heard part
    double peakDb = -1.0;
    // Outside the timed scripts, no stretch of text is said faster than this (words a minute; 0: no limit).
    double wordsPerMinute = 0.0;
};

struct Utterance {
    std::string id;
    std::vector<SpokenSegment> segments;
    double pace = 1.0;  // multiplies the stretch of its phones (letter sounds held longer)
    SourceRef where;
};

struct LetterEntry {
    char letter = 'a';
    std::string sound;         // phones of the sound as taught
    std::string name;          // phones of the letter's name
    std::uint32_t colour = 0;  // the letter's one colour: letter pictures, the intro, the menus
    double soundPace = 1.0;
    SourceRef where;
};

struct PictureEntry {
    std::string word;
    std::string emoji;   // empty: drawn, or a card
    bool drawn = false;  // one of the picture drawings
    SourceRef where;
};

struct Placement {
    std::string folder;  // "/" for the global sounds, else a content folder path
    std::string name;    // file name as the content writes it, with ".mp3"
    std::string id;      // the recording placed there
    SourceRef where;
};

struct IntroSpec {
    int width = 1024;
    int height = 768;
    int fps = 24;
    double seconds = 8.0;
    std::uint32_t background = 0;  // the stage colour (assets/colours.txt, built in)
    std::vector<std::string> letters;
    std::vector<std::uint32_t> colours;  // of each letter, from letters.txt
    double first = 0.8;
    double interval = 0.375;
    double fall = 0.5;
    std::string tune;
    std::string output = "videos/intro.mp4";
    std::string source;
    SourceRef where;
};

// A table's text and the name its messages show (its path).
struct TableText {
    std::string shown;
    std::string text;
};

// The tables of an assets folder as read: the tunes, scripts and files tables each in file-name order.
struct TableTexts {
    std::optional<TableText> letters, utterances, pictures, guides, intro;
    std::vector<TableText> tunes, scripts, files;
};

// Every table of the assets folder, loaded and cross-checked. Table faults throw TableError.
class Catalog {
public:
    enum class Kind { Speech, Tune, Script };

    static Catalog load(const std::filesystem::path& tablesDir);
    static Catalog parse(const TableTexts& tables);

    std::optional<Kind> kindOf(const std::string& id) const;
    // The full text behind a recording with references expanded, for cache keys.
    std::string resolvedSpeech(const std::vector<SpokenSegment>& segments) const;

    VoiceSettings voice;
    std::map<std::string, Utterance> utterances;
    std::vector<std::string> poolOrder;  // utterance ids in table order
    std::vector<LetterEntry> letters;
    std::vector<PictureEntry> pictures;
    std::vector<int> pictureSizes = {256};
    std::map<std::string, Score> tunes;
    std::map<std::string, TimedScript> scripts;
    std::vector<Placement> placements;
    std::optional<IntroSpec> intro;
    std::vector<GuideSpec> guides;

private:
    void loadUtterances(const std::vector<TableLine>& lines);
    void loadLetters(const std::vector<TableLine>& lines);
    void loadPictures(const std::vector<TableLine>& lines);
    void loadFiles(const std::vector<TableLine>& lines);
    void loadIntro(const std::vector<TableLine>& lines, std::string source);
    void addUtterance(Utterance u);
    void claim(const std::string& id, const SourceRef& where);
    void validate() const;
    void checkRefs(const std::vector<SpokenSegment>& segments, const SourceRef& where) const;

    std::map<std::string, SourceRef> _ids;
};

}  // namespace assetgen
