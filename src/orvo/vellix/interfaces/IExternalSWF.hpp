#pragma once

#include <string>

#include "orvo/interfaces/ICoreMC.hpp"
#include "platform/core/Value.hpp"

namespace orvo::vellix::interfaces {

// A content movie as the loader, the master container and the bars see it.
class IExternalSWF : public virtual orvo::interfaces::ICoreMC {
public:
    virtual std::string path() const = 0;
    virtual std::string pathToParent() const = 0;
    virtual std::string pathToPrevious() const = 0;
    virtual std::string pathToNext() const = 0;
    virtual int numPages() const = 0;
    virtual int currentPage() const = 0;
    virtual bool isFirst() const = 0;
    virtual bool isLast() const = 0;
    // The movie's own setting, from its props clip.
    virtual platform::Value getProp(const std::string& name) const = 0;
    virtual void gotoPage(int page) = 0;
};

}  // namespace orvo::vellix::interfaces
