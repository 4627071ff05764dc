/*
 * Lists the assert severities and prints them as words.
 */
#include <lang/core/AssertType.hpp>

#include <ostream>

namespace lang {
namespace core {

std::vector<AssertType> const& assert_types() {
    static std::vector<AssertType> const types = {AssertType::Error, AssertType::Warning,
                                                  AssertType::Info};
    return types;
}

std::ostream& operator<<(std::ostream& out, AssertType const& type) {
    // Indexed by the enumerator's value, so the names must keep the enum's order: Warning is 1,
    // hence "warning".
    static char const* const names[] = {"error", "warning", "info"};
    return out << names[static_cast<int>(type)];
}

} // namespace core
} // namespace lang
