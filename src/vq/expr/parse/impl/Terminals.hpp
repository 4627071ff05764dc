#pragma once

// The Spirit terminals of the grammar definitions, named locally (the library builds without
// Spirit's predefined terminal objects). Included only by grammar definition headers.

#include <boost/spirit/include/qi.hpp>

namespace vq {
namespace parse {
namespace terminals {

namespace spirit = boost::spirit;

spirit::lexeme_type const lexeme = spirit::lexeme_type();
spirit::eps_type const eps = spirit::eps_type();
spirit::lit_type const lit = spirit::lit_type();
spirit::ulong_type const ulong_ = spirit::ulong_type();
spirit::int_type const int_ = spirit::int_type();
spirit::attr_type const attr = spirit::attr_type();
spirit::omit_type const omit = spirit::omit_type();
spirit::raw_type const raw = spirit::raw_type();
spirit::no_skip_type const no_skip = spirit::no_skip_type();
spirit::standard::char_type const char_ = spirit::standard::char_type();
spirit::ascii::alpha_type const alpha = spirit::ascii::alpha_type();
spirit::ascii::alnum_type const alnum = spirit::ascii::alnum_type();
spirit::ascii::digit_type const digit = spirit::ascii::digit_type();
spirit::_val_type const _val = spirit::_val_type();
spirit::_1_type const _1 = spirit::_1_type();
spirit::_2_type const _2 = spirit::_2_type();
spirit::_pass_type const _pass = spirit::_pass_type();

} // namespace terminals
} // namespace parse
} // namespace vq
