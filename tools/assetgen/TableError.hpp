#pragma once

#include <stdexcept>
#include <string>

namespace assetgen {

// Where a table entry came from, so that a later check can still name the line at fault.
struct SourceRef {
    std::string file;
    int line = 0;
};

// A fault in a table: "<file>:<line>: <reason>". The generator stops on the first one.
class TableError : public std::runtime_error {
public:
    TableError(const SourceRef& where, const std::string& reason);

    const SourceRef& where() const { return _where; }
    const std::string& reason() const { return _reason; }

private:
    SourceRef _where;
    std::string _reason;
};

}  // namespace assetgen
