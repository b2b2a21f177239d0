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
