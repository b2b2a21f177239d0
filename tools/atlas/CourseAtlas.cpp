/*
 * Walks through the movies of an installed course, draws each page to a PNG and gathers what is
 * wrong with it. One CourseDriver serves the whole tour, so its sounds, trace and errors pile up;
 * run() clears or counts them off between pages to put each finding on the page that caused it. A
 * page is left to settle, checked and drawn, and only then is the audio player opened over it.
 * writeIndex turns the resulting records into a single HTML page.
 */
#include "atlas/CourseAtlas.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "atlas/PageChecks.hpp"
#include "course/CourseDriver.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/utils/AssetsManager.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"

namespace atlas {

namespace fs = std::filesystem;
using course_test::CourseDriver;

namespace {

constexpr const char* HOME = "externalSWF/root.json";
// A page counts as settled once nothing has moved or been fetched for this long.
constexpr int QUIET_TICKS = 18;

bool quiet() {
    using orvo::vellix::utils::AssetsManager;
    // There may be no tween engine yet; that counts as nothing moving.
    auto tweens = platform::TweenEngine::existing();
    return (!tweens || tweens->size() == 0) && !AssetsManager::isOccupied() &&
           AssetsManager::waitingRequests() == 0;
}

// Steps one tick at a time until QUIET_TICKS quiet ticks have come in a row. One busy tick sets
// the count back to 0, so a short gap between two animations is not taken for the end. The limit
// is in the driver's time, and false means it ran out first, as on a page with an endless
// animation.
bool settle(CourseDriver& driver, double limitMs) {
    const double end = driver.nowMs() + limitMs;
    int still = 0;
    driver.settle(0);
    while (driver.nowMs() < end) {
        driver.advanceTicks(1);
        still = quiet() ? still + 1 : 0;
        if (still >= QUIET_TICKS) return true;
    }
    return false;
}

// "externalSWF/{Unit 1}/Lesson 1/root.json" is drawn to "Unit-1_Lesson-1_p<N>.png".
std::string pngName(const std::string& movie, int page) {
    std::string folder = fs::path(movie).parent_path().generic_string();
    // "externalSWF/" is 12 characters long, so substr(12) leaves the path below it. The home
    // movie's folder is the bare 11 of "externalSWF" and has nothing to cut.
    folder = folder.size() > 11 ? folder.substr(12) : "home";
    std::string name;
    for (char c : folder) {
        if (c == '{' || c == '}') continue;
        name += c == '/' ? '_' : c == ' ' ? '-' : c;
    }
    return name + "_p" + std::to_string(page) + ".png";
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Each sound a page played, checked like a named file: a file that plays silence is as bad as none.
std::vector<std::string> playedSoundProblems(const CourseDriver& driver, FileChecks& files) {
    std::vector<std::string> found, seen;
    for (const auto& entry : driver.soundLog()) {
        if (entry.kind != platform::Mixer::LogEntry::Kind::Started) continue;
        // A sound started several times on a page is checked and reported once.
        if (std::find(seen.begin(), seen.end(), entry.path) != seen.end()) continue;
        seen.push_back(entry.path);
        if (std::string problem = files.fileProblem(entry.path); !problem.empty())
            found.push_back("sound " + fs::path(entry.path).filename().string() + " plays but is " + problem);
    }
    return found;
}

}  // namespace

CourseAtlas::CourseAtlas(Options options) : _options(std::move(options)) {}

std::vector<std::string> CourseAtlas::movies(const std::string& installation) {
    std::vector<std::string> found;
    const fs::path root = fs::path(installation) / "externalSWF";
    // Without this test the iterator below would throw on a missing folder; so the list is just
    // empty.
    if (!fs::is_directory(root)) return found;
    for (const auto& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink))
        if (entry.is_regular_file() && entry.path().filename() == "root.json")
            found.push_back(entry.path().lexically_relative(installation).generic_string());
    // Home comes first, the rest by path. Plain order would put "externalSWF/Lesson 1/root.json"
    // before it, since 'L' sorts below 'r'.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        if ((a == HOME) != (b == HOME)) return a == HOME;
        return a < b;
    });
    return found;
}

namespace {

// A page with sounds of its own is played with the page player open: it must hide no writing, and its
// controls are targets like any other. Every page's targets are measured, and the player is closed again.
std::vector<std::string> withThePlayerOpen(CourseDriver& driver) {
    using orvo::vellix::consts::ButtonBarButtons;
    auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver.bar());
    const auto buttons = driver.barButtons();
    // The bar is null when it is of another class, so that is tested first. The player must exist
    // and its button must be on offer, or there is nothing to tap.
    const bool audio =
        bar && bar->getAudioPlayer() &&
        std::find(buttons.begin(), buttons.end(), ButtonBarButtons::AUDIOPLAYER) != buttons.end();
    // Remembers whether the player was opened here, so that one the page already showed is not
    // closed at the end.
    const bool opened = audio && !CourseDriver::isShown(*bar->getAudioPlayer());
    if (opened) {
        driver.tapBarButton(ButtonBarButtons::AUDIOPLAYER);
        driver.settle(800);
    }
    std::vector<std::string> found;
    // Asked again after the tap: writing is measured against the player only when it really is on
    // show.
    if (audio && CourseDriver::isShown(*bar->getAudioPlayer()))
        found =
            PageChecks::textsUnder(driver, bar->getAudioPlayer()->getBounds(nullptr), "the open page player");
    for (auto& small : PageChecks::smallTargets(driver)) found.push_back(std::move(small));
    if (opened) {
        driver.tapBarButton(ButtonBarButtons::AUDIOPLAYER);
        driver.settle(800);
    }
    return found;
}

}  // namespace

// Gives one record for each page visited, in the order of movies(). A movie that does not open
// gets a single record with page 0 and no picture, and the tour goes on with the next.
std::vector<PageRecord> CourseAtlas::run() {
    std::vector<PageRecord> pages;
    fs::create_directories(_options.out);
    // Pictures of a former run would show movies that are gone.
    for (const auto& entry : fs::directory_iterator(_options.out))
        if (entry.is_regular_file() && entry.path().extension() == ".png") fs::remove(entry.path());
    CourseDriver::Options driverOptions;
    driverOptions.installation = _options.installation;
    if (_options.touchScreen) {
        // As on a tablet: what a finger must hit is what matters, and the page player drops its volume.
        driverOptions.device.manufacturer = "Android";
        driverOptions.device.touchscreen = platform::TouchscreenType::Any;
    }
    CourseDriver driver(driverOptions);
    FileChecks files(_options.installation);
    driver.start();
    driver.skipIntro();
    // These mark how much of the driver's trace and errors has been reported. logged() adds what
    // came since and moves the marks: with 2 errors told and 3 now, only the third is new.
    // Whatever start-up left behind goes to the first record made.
    size_t traced = 0, uncaught = 0;
    auto logged = [&] {
        std::vector<std::string> found = PageChecks::logProblems(driver.trace(), traced);
        for (size_t i = uncaught; i < driver.uncaughtErrors().size(); ++i)
            found.push_back("uncaught: " + driver.uncaughtErrors()[i]);
        traced = driver.trace().size();
        uncaught = driver.uncaughtErrors().size();
        return found;
    };

    // Picture names taken so far in the whole run. A second "Unit-1_p1.png" becomes
    // "Unit-1_p1+.png", the mark going in before the four characters of ".png".
    std::set<std::string> names;
    for (const std::string& movie : movies(_options.installation)) {
        // A plain search within the path: "Unit 1" also takes in "Unit 12". An empty filter takes
        // every movie.
        if (!_options.only.empty() && movie.find(_options.only) == std::string::npos) continue;
        // Cleared before the movie opens and not after, so that sounds it starts while opening
        // count for page 1.
        driver.clearSounds();
        std::vector<std::string> opening = files.namedFileProblems(movie);
        if (driver.moviePath() != movie && !driver.open(movie, _options.settleLimitMs)) {
            PageRecord failed{movie, 0, "", false, opening};
            failed.problems.push_back("the movie does not open");
            append(failed.problems, logged());
            pages.push_back(failed);
            continue;
        }
        auto shown = driver.movie();
        // A movie that reports no pages is still looked at once, as page 1.
        const int count = std::max(1, shown->numPages());
        for (int page = 1; page <= count; ++page) {
            PageRecord record{movie, page, pngName(movie, page), true, {}};
            // Folders that differ only in braces or blanks would share a name.
            while (!names.insert(record.png).second) record.png.insert(record.png.size() - 4, "+");
            // The file findings concern the movie as a whole and are told once, on page 1. That
            // page needs no turning, as the movie has just been opened or was already on show.
            if (page == 1) {
                record.problems = opening;
            } else {
                driver.clearSounds();
                // Turned as a child turns it, when the bar offers the way.
                const auto shownButtons = driver.barButtons();
                using orvo::vellix::consts::ButtonBarButtons;
                // Pages that no next button leads to are reached by gotoPage, so they are looked
                // at too.
                if (std::find(shownButtons.begin(), shownButtons.end(), ButtonBarButtons::INT_NEXT) !=
                    shownButtons.end())
                    driver.tapBarButton(ButtonBarButtons::INT_NEXT);
                else
                    shown->gotoPage(page);
            }
            // A page that does not come to rest is checked and drawn all the same; the flag lets
            // the index say so.
            record.settled = settle(driver, _options.settleLimitMs);
            // A next button may lead to another page or movie than the one expected. The checks
            // below then describe whatever is on show, and this finding says so.
            if (driver.moviePath() != movie || driver.page() != page)
                record.problems.push_back("page " + std::to_string(page) +
                                          " is not on show after turning to it");
            append(record.problems, PageChecks::textsThatDoNotFit(driver));
            append(record.problems, PageChecks::targetsOutOfReach(driver));
            append(record.problems, PageChecks::sentencesInSmallLetters(driver));
            append(record.problems, PageChecks::labelsOutsideTheirTargets(driver));
            append(record.problems, playedSoundProblems(driver, files));
            // Drawn before the player is opened, so the picture shows the page without a player
            // that the check itself opened.
            driver.capturePng((fs::path(_options.out) / record.png).string());
            append(record.problems, withThePlayerOpen(driver));
            // Read last, so that errors logged while the player opens and closes still land on
            // this page.
            append(record.problems, logged());
            pages.push_back(record);
        }
    }
    return pages;
}

namespace {

// Findings quote a page's own text, which may hold markup characters. Each character is looked at
// once, so the '&' of an entity just written is not escaped again. Single quotes stay as they are,
// since the attributes written below use double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Paths hold blanks, slashes and braces, so a hash stands in for them in the id. std::hash need
// only agree within one run, and links and targets are written by the same call.
std::string anchor(const PageRecord& page) {
    return "p" + std::to_string(std::hash<std::string>()(page.movie)) + "-" + std::to_string(page.page);
}

}  // namespace

void writeIndex(const std::string& path, const std::vector<PageRecord>& pages, double seconds) {
    std::ofstream html(path);
    size_t problems = 0, movies = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        problems += pages[i].problems.size();
        // Counts a movie wherever the name changes, so the pages of one movie must stand together,
        // as run() leaves them. In the order A, B, A this would count 3, and the headings below
        // would repeat A.
        if (i == 0 || pages[i].movie != pages[i - 1].movie) ++movies;
    }
    char took[32];
    std::snprintf(took, sizeof took, "%.1f s", seconds);
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Course atlas</title><style>\n"
            "body{font-family:sans-serif;margin:16px;background:#f4f4f4}"
            "h2{font-size:16px;margin:24px 0 6px}figure{display:inline-block;margin:0 12px 12px 0;"
            "vertical-align:top;width:344px}img{width:340px;border:2px solid #888;background:#fff}"
            "figure.bad img{border-color:#d00}li.bad,figure.bad figcaption{color:#b00}"
            ".moving{color:#a60}\n</style></head><body>\n";
    html << "<h1>Course atlas</h1>\n<p>" << movies << " movies, " << pages.size() << " pages, " << problems
         << " findings, drawn in " << took << ".</p>\n";
    // The list of findings gathers them from all pages, each linked to its figure further down;
    // with none it is left out.
    if (problems) {
        html << "<ul>\n";
        for (const auto& page : pages)
            for (const auto& problem : page.problems)
                html << "<li class=\"bad\"><a href=\"#" << anchor(page) << "\">" << escaped(page.movie)
                     << " page " << page.page << "</a>: " << escaped(problem) << "</li>\n";
        html << "</ul>\n";
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const PageRecord& page = pages[i];
        if (i == 0 || page.movie != pages[i - 1].movie) html << "<h2>" << escaped(page.movie) << "</h2>\n";
        html << "<figure id=\"" << anchor(page) << "\"" << (page.problems.empty() ? "" : " class=\"bad\"")
             << ">";
        // A movie that did not open has no picture, so its figure holds the caption alone.
        if (!page.png.empty())
            html << "<a href=\"" << escaped(page.png) << "\"><img src=\"" << escaped(page.png)
                 << "\" alt=\"page " << page.page << "\"></a>";
        html << "<figcaption>page " << page.page;
        if (!page.settled) html << " <span class=\"moving\">(still moving when drawn)</span>";
        for (const auto& problem : page.problems) html << "<br>" << escaped(problem);
        html << "</figcaption></figure>\n";
    }
    html << "</body></html>\n";
}

}  // namespace atlas
