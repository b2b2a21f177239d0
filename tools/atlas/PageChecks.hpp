#pragma once

#include <map>
#include <string>
#include <vector>

#include "course/CourseDriver.hpp"

namespace atlas {

// What a child would run into on the page on show, each finding one line of plain words.
class PageChecks {
public:
    // Shown texts wider or taller than their fields: the field cuts them off.
    static std::vector<std::string> textsThatDoNotFit(const course_test::CourseDriver& driver);
    // Shown objects of the movie that answer taps but stand partly off the stage or under the bar.
    static std::vector<std::string> targetsOutOfReach(const course_test::CourseDriver& driver);
    // Shown texts with a sentence that begins with a small letter: after . ! or ?, or a whole text that
    // ends like a sentence and begins small. A word alone ("nut") is a label, not a sentence.
    static std::vector<std::string> sentencesInSmallLetters(const course_test::CourseDriver& driver);
    // Short words of the movie standing right beside something that answers taps, outside it: a child taps
    // the word and nothing happens.
    static std::vector<std::string> labelsOutsideTheirTargets(const course_test::CourseDriver& driver);
    // Shown targets, of the movie, the bar and the page player, less than 60 pixels one way or the other.
    static std::vector<std::string> smallTargets(const course_test::CourseDriver& driver);
    // Shown texts of the movie that `area` (the open page player, `what`) covers.
    static std::vector<std::string> textsUnder(const course_test::CourseDriver& driver,
                                               const platform::Rect& area, const std::string& what);
    // Whether a text has a sentence that begins with a small letter; the first such word in `word`.
    static bool beginsASentenceSmall(const std::string& text, std::string* word = nullptr);
    // Failures the trace holds from `from` on: errors, warnings and assets that could not be loaded.
    static std::vector<std::string> logProblems(const std::vector<std::string>& trace, size_t from);
};

// Whether the sound, picture and video files a movie names exist and hold something; each file is read once.
class FileChecks {
public:
    explicit FileChecks(std::string installation);

    // The files a movie description names, as the texts it holds that end in a file kind the course loads.
    static std::vector<std::string> namedFiles(const std::string& movieFile);
    // Problems with the files named by the movie at `moviePath` ("externalSWF/.../root.json"): a name is
    // found in the movie's own asset folder or the common one of its kind.
    std::vector<std::string> namedFileProblems(const std::string& moviePath);
    // The problem with one file of the installation (missing, unreadable, silent, blank); empty when sound.
    std::string fileProblem(const std::string& path);

private:
    std::string _installation;
    std::map<std::string, std::string> _checked;
};

}  // namespace atlas
