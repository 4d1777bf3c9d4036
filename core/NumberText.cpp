#include "NumberText.h"

namespace bramur {

std::string numberText(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace bramur
