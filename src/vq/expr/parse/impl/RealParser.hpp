#pragma once

// The one reader of real literals, the terminal `real`: it recognises the real form and converts
// the text with std::from_chars, so that every literal yields the nearest double (qi::double_ is
// off in the last bit on some inputs). Included only by grammar definition headers.

#include <boost/spirit/home/qi/detail/assign_to.hpp>
#include <boost/spirit/home/qi/meta_compiler.hpp>
#include <boost/spirit/home/qi/parser.hpp>
#include <boost/spirit/home/qi/skip_over.hpp>
#include <boost/spirit/home/support/info.hpp>
#include <boost/spirit/home/support/terminal.hpp>

#include <charconv>
#include <string>
#include <system_error>

namespace vq {
namespace parse {

// std::from_chars over a whole literal, which unlike the literal may not begin with "+".
template <class T>
std::errc from_literal(std::string const& text, T& value) {
    char const* const first = text.data() + (!text.empty() && text.front() == '+' ? 1 : 0);
    return std::from_chars(first, text.data() + text.size(), value).ec;
}

// The double of a text that scan_real accepted: correctly rounded, so a magnitude beyond the
// largest double is an infinity and one below half the smallest denormal a zero, both signed.
// A NaN keeps its sign and, when its parentheses hold a decimal or 0x-hexadecimal number that
// fits the 51 payload bits, that payload; any other text in them gives the plain quiet NaN.
double read_real(std::string const& text);

// The bytes a real literal can begin with: a sign, a digit, the point, or the first letter of nan
// or inf in either letter case.
constexpr char kRealFirstBytes[] = "+-.0123456789nNiI";

namespace detail {

// Advances it past an ASCII word (given in lower case) in any letter case; else leaves it.
template <class Iterator>
bool scan_word(Iterator& it, Iterator const& last, char const* word) {
    Iterator at = it;
    for (; *word != '\0'; ++word, ++at) {
        if (at == last || (*at | 0x20) != *word)
            return false;
    }
    it = at;
    return true;
}

// Advances it past a run of decimal digits; tells whether there was one.
template <class Iterator>
bool scan_digits(Iterator& it, Iterator const& last) {
    Iterator const start = it;
    while (it != last && *it >= '0' && *it <= '9')
        ++it;
    return it != start;
}

template <class Iterator>
bool scan_sign(Iterator& it, Iterator const& last) {
    if (it == last || (*it != '-' && *it != '+'))
        return false;
    ++it;
    return true;
}

// Advances it past the real form: an optional sign, then nan (which a parenthesised payload may
// follow), inf, infinity, or digits with an optional point and an optional exponent. An exponent
// letter without digits after it is not part of the real; a nan with "(" but no ")" is no real.
template <class Iterator>
bool scan_real(Iterator& it, Iterator const& last) {
    Iterator at = it;
    scan_sign(at, last);
    if (scan_word(at, last, "nan")) {
        if (at != last && *at == '(') {
            do {
                if (++at == last)
                    return false;
            } while (*at != ')');
            ++at;
        }
    } else if (scan_word(at, last, "inf")) {
        scan_word(at, last, "inity");
    } else {
        bool const integral = scan_digits(at, last);
        bool fractional = false;
        if (at != last && *at == '.') {
            ++at;
            fractional = scan_digits(at, last);
        }
        if (!integral && !fractional)
            return false;
        if (at != last && (*at == 'e' || *at == 'E')) {
            Iterator exponent = at;
            ++exponent;
            scan_sign(exponent, last);
            if (scan_digits(exponent, last))
                at = exponent;
        }
    }
    it = at;
    return true;
}

} // namespace detail

struct RealParser : boost::spirit::qi::primitive_parser<RealParser> {
    template <class Context, class Iterator>
    struct attribute {
        using type = double;
    };

    template <class Iterator, class Context, class Skipper, class Attribute>
    bool parse(Iterator& first, Iterator const& last, Context&, Skipper const& skipper,
               Attribute& attribute) const {
        boost::spirit::qi::skip_over(first, last, skipper);
        Iterator end = first;
        if (!detail::scan_real(end, last))
            return false;
        boost::spirit::traits::assign_to(read_real(std::string(first, end)), attribute);
        first = end;
        return true;
    }

    template <class Context>
    boost::spirit::info what(Context&) const {
        return boost::spirit::info("real");
    }
};

namespace tag {
struct real {
    BOOST_SPIRIT_IS_TAG()
};
} // namespace tag

namespace terminals {
using real_type = boost::proto::terminal<tag::real>::type;
real_type const real = {{}};
} // namespace terminals

} // namespace parse
} // namespace vq

namespace boost {
namespace spirit {

template <>
struct use_terminal<qi::domain, vq::parse::tag::real> : mpl::true_ {};

namespace qi {

template <class Modifiers>
struct make_primitive<vq::parse::tag::real, Modifiers> {
    using result_type = vq::parse::RealParser;
    result_type operator()(unused_type, unused_type) const { return result_type(); }
};

} // namespace qi
} // namespace spirit
} // namespace boost
