/*
 * Stores the parts of a function literal in one immutable shared record, read by the accessors and
 * by equality through rep().
 */
#include <vq/core/CalculusForms.hpp>

namespace vq {
namespace core {

Function::Function(lang::core::tmpl::Expressions<lang::core::ValuePath> parameters, Expression body,
                   Expressions braceList)
    : mRep(std::make_shared<Rep const>(
          Rep{std::move(parameters), std::move(body), std::move(braceList)})) {}

Function::Rep const& Function::rep() const noexcept {
    // Default functions have no record of their own and read this one, so accessors can return
    // references without a null test.
    static Rep const none{};
    return mRep ? *mRep : none;
}

lang::core::tmpl::Expressions<lang::core::ValuePath> const& Function::parameters() const noexcept {
    return rep().parameters;
}
Expression const& Function::body() const noexcept {
    return rep().body;
}
Expressions const& Function::brace_list() const noexcept {
    return rep().braceList;
}

bool operator==(Function const& a, Function const& b) {
    Function::Rep const& x = a.rep();
    Function::Rep const& y = b.rep();
    // Copies share a record and are equal without walking the body.
    return &x == &y ||
           (x.parameters == y.parameters && x.body == y.body && x.braceList == y.braceList);
}

} // namespace core
} // namespace vq
