/*
 * Splits a movie's address into its paths, then looks for its numbered neighbours with file
 * probes. The flow runs from init through the previous probe and the next probe to resultSet, each
 * answer starting the following step. Probes use the address as given, while the stored paths come
 * from the unescaped one. The counter propsToSet goes from 2 to 0 as the answers arrive, and the
 * callback runs at 0.
 */
#include "orvo/vellix/utils/SWFPathManager.hpp"

#include <cstdint>

#include "orvo/utils/PathResolver.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/events/Event.hpp"
#include "platform/movie/FileProbe.hpp"
#include "platform/movie/Url.hpp"

namespace orvo::vellix::utils {

namespace {

using consts::CommonProps;
using orvo::utils::PathResolver;

// Text without a match comes back unchanged, which probe relies on to notice that there is no
// neighbour address.
std::string replaceFirst(const std::string& text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    if (what.empty() || at == std::string::npos) return text;
    return text.substr(0, at) + with + text.substr(at + what.size());
}

}  // namespace

void SWFPathManager::init(const std::string& url, Callback callback) {
    completionCallBack = std::move(callback);
    _rawURL = url;
    _url = replaceFirst(platform::Url::unescape(url), platform::Url::APP_PREFIX, "");
    _folderName = AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText();
    _fileName = AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
    _path = PathResolver::getPathWithDelim(_url, _folderName);
    _index = PathResolver::getParentFolderNo(_url);
    _pathToRoot = PathResolver::getPathUntil(_url, _folderName);
    setParentPath();
    probePrevious();
}

void SWFPathManager::cancel() {
    if (_probe) _probe->close();
    _probe.reset();
    completionCallBack = nullptr;
}

// For "app/content/3/main.swf" with folder "content", cutting two parts leaves "app/content", so
// the parent is "app/content/main.swf". That movie itself leaves only "app", which lacks the
// folder name, so its parent path stays empty.
void SWFPathManager::setParentPath() {
    size_t fileCut = _url.rfind('/');
    size_t folderCut =
        fileCut == std::string::npos || fileCut == 0 ? std::string::npos : _url.rfind('/', fileCut - 1);
    std::string above = folderCut == std::string::npos ? "" : _url.substr(0, folderCut);
    if (_folderName.empty() || above.find(_folderName) == std::string::npos) return;
    _pathToParent = above + "/" + _fileName;
}

// With index 3 and step +1, "content/3/main.swf" becomes "content/4/main.swf". The sum is made in
// 64 bits so that the largest int cannot overflow.
std::string SWFPathManager::neighbour(const std::string& text, int step) const {
    std::string tail = "/" + _fileName;
    return replaceFirst(text, std::to_string(_index) + tail,
                        std::to_string(static_cast<int64_t>(_index) + step) + tail);
}

void SWFPathManager::probePrevious() {
    // Index 0 stands for an unnumbered folder: the movie is both first and last, and no probe is
    // made.
    if (_index == 0) {
        _isFirst = _isLast = true;
        propsToSet = 0;
        // The callback is copied before the call, so a cancel from inside it does not destroy the
        // function while it runs.
        if (auto callback = completionCallBack) callback();
        return;
    }
    probe(neighbour(_rawURL, -1), &SWFPathManager::previousAnswered);
}

void SWFPathManager::probeNext() {
    probe(neighbour(_rawURL, +1), &SWFPathManager::nextAnswered);
}

void SWFPathManager::probe(const std::string& address, void (SWFPathManager::*answer)(bool found)) {
    if (_probe) _probe->close();
    _probe = platform::FileProbe::create();
    std::weak_ptr<SWFPathManager> weak = weak_from_this();
    auto answerWith = [weak, answer, probe = std::weak_ptr<platform::FileProbe>(_probe)](bool found) {
        auto self = weak.lock();
        // Only the probe still awaited may answer.
        if (!self || !self->_probe || self->_probe != probe.lock()) return;
        // Released before the answer is handled, because previousAnswered starts the next probe in
        // this same member and a later reset would drop it.
        self->_probe.reset();
        ((*self).*answer)(found);
    };
    _probe->addEventListener(platform::Event::COMPLETE, [answerWith](platform::Event&) { answerWith(true); });
    _probe->addEventListener(platform::Event::IO_ERROR,
                             [answerWith](platform::Event&) { answerWith(false); });
    // An address the index cannot be found in would name this movie itself: no such neighbour.
    _probe->probe(address == _rawURL ? std::string() : address);
}

void SWFPathManager::previousAnswered(bool found) {
    _isFirst = !found;
    if (found) _pathToPrevious = neighbour(_path, -1);
    --propsToSet;
    probeNext();
}

void SWFPathManager::nextAnswered(bool found) {
    _isLast = !found;
    if (found) _pathToNext = neighbour(_path, +1);
    resultSet();
}

void SWFPathManager::resultSet() {
    if (--propsToSet > 0) return;
    if (auto callback = completionCallBack) callback();
}

}  // namespace orvo::vellix::utils
