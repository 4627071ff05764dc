#pragma once

// The frame every grammar of the library is built on: the iterator, the skipper, the rule type,
// and the one conversion mechanism through which a rule whose attribute is a parsed tuple XV
// feeds a caller whose attribute is the object X built from it.

#include <boost/spirit/include/qi_char_class.hpp>
#include <boost/spirit/include/qi_grammar.hpp>
#include <boost/spirit/include/qi_rule.hpp>

#include <string>
#include <type_traits>
#include <utility>

namespace vq {
namespace parse {

namespace qi = boost::spirit::qi;

using Iterator = std::string::const_iterator;
using Skipper = boost::spirit::ascii::space_type;

namespace detail {

// Whether an overload transform(X&, XV) is reachable by argument-dependent lookup.
// Every conversion is declared in the namespace of its target type, beside its grammar.
template <class X, class XV, class = void>
struct has_transform : std::false_type {};
template <class X, class XV>
struct has_transform<X, XV,
                     std::void_t<decltype(transform(std::declval<X&>(), std::declval<XV>()))>>
    : std::true_type {};

} // namespace detail
} // namespace parse

} // namespace vq

namespace lang {
namespace core {

template <class Signature>
using RuleBase = boost::spirit::qi::rule<vq::parse::Iterator, Signature, vq::parse::Skipper>;

} // namespace core
} // namespace lang

namespace boost {
namespace spirit {
namespace qi {

// A rule with attribute XV, used where the attribute is X, parses into a value-initialised XV
// and, only when it matched, converts it with transform(X&, XV). The parsed value is handed over
// as an rvalue, since nothing reads it afterwards: a conversion may move from it.
template <class X, class XV>
struct transform_attribute<
    X, XV, typename std::enable_if<vq::parse::detail::has_transform<X, XV>::value>::type> {
    using type = XV;
    static XV pre(X&) { return XV(); }
    static void post(X& target, XV& parsed) { transform(target, std::move(parsed)); }
    static void fail(X&) {}
};

} // namespace qi
} // namespace spirit
} // namespace boost
