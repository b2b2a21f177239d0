#include "orvo/utils/ObjectUtil.hpp"

namespace orvo::utils {

std::string ObjectUtil::getTypeOfVector(const std::string& listTypeName) {
    size_t open = listTypeName.find('<');
    size_t close = listTypeName.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close <= open) return "";
    return listTypeName.substr(open + 1, close - open - 1);
}

}  // namespace orvo::utils
