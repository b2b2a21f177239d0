#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class FileProbe;
}

namespace orvo::vellix::utils {

// A content movie's place in the content tree, worked out from its own file address: its path from the
// content folder on, the application folder, its parent and, for a movie in a numbered folder, the
// previous and next movies, which exist only when a probe finds their files. The probes run one after
// the other and answer on later turns.
class SWFPathManager : public std::enable_shared_from_this<SWFPathManager> {
public:
    using Callback = std::function<void()>;

    static std::shared_ptr<SWFPathManager> create() { return std::make_shared<SWFPathManager>(); }

    // Works everything out and calls the callback once both neighbour results are set: inside this call
    // for an unnumbered folder, after the second probe's answer for a numbered one.
    void init(const std::string& url, Callback completionCallBack);
    // Drops a probe still under way: no result and no callback come after this.
    void cancel();
    bool isProbing() const { return propsToSet > 0 && _probe != nullptr; }

    const std::string& path() const { return _path; }
    const std::string& pathToRoot() const { return _pathToRoot; }
    const std::string& pathToParent() const { return _pathToParent; }
    const std::string& pathToPrevious() const { return _pathToPrevious; }
    const std::string& pathToNext() const { return _pathToNext; }
    bool isFirst() const { return _isFirst; }
    bool isLast() const { return _isLast; }
    const std::string& rawURL() const { return _rawURL; }
    int index() const { return _index; }

private:
    void setParentPath();
    void probePrevious();
    void probeNext();
    void probe(const std::string& address, void (SWFPathManager::*answer)(bool found));
    void previousAnswered(bool found);
    void nextAnswered(bool found);
    void resultSet();
    // `text` with the first "<index>/<file name>" changed to "<index + step>/<file name>".
    std::string neighbour(const std::string& text, int step) const;

    std::string _rawURL;
    std::string _url;
    std::string _path;
    std::string _pathToRoot;
    std::string _pathToParent;
    std::string _pathToPrevious;
    std::string _pathToNext;
    std::string _folderName;
    std::string _fileName;
    int _index = 0;
    bool _isFirst = false;
    bool _isLast = false;
    int propsToSet = 2;
    Callback completionCallBack;
    std::shared_ptr<platform::FileProbe> _probe;
};

}  // namespace orvo::vellix::utils
