/*
 * Joins place and reason into the what() text, such as "a.txt:12: no id", and keeps both parts for
 * the accessors.
 */
#include "assetgen/TableError.hpp"

namespace assetgen {

namespace {
std::string format(const SourceRef& where, const std::string& reason) {
    return where.file + ":" + std::to_string(where.line) + ": " + reason;
}
}  // namespace

TableError::TableError(const SourceRef& where, const std::string& reason)
    : std::runtime_error(format(where, reason)), _where(where), _reason(reason) {}

}  // namespace assetgen
