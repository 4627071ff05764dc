#pragma once

// The parsers through which a grammar uses the parse session, written around a parser
// expression where a rule is defined, so that the rule's definition shows them:
//
//   mExpression = parse::memoized(...);         read at most once per position in a parse call
//   '(' >> parse::nesting_counted(...) >> ')'   what it reads is one level deeper in the text
//   mPathExpression = parse::path_expression_of(valuePath);  a path read before is found by its
//                                                             text instead of being read again
//
// One level is one construct that holds a nested text: parentheses, a call or keyword form, a
// prefix operator, an index bracket, a bracket or brace of a constant, join braces, to-array
// brackets, a tuple type, a tag, an assertion and its asserts block, each branch of a
// conditional, and an event (its condition, equations, nested events and else branch). The
// counting parser stands where the construct's contents are read, after its opening token, so
// that a construct tried and refused at its first token counts nothing.
//
// Outside a session each parses exactly as the parser it wraps; in a session that shares nothing
// (ParseSession::SharingOff), all but the counting one do.

#include <vq/expr/parse/impl/ParseSession.hpp>
#include <vq/expr/parse/impl/Rule.hpp>

#include <zvx/CharClass.hpp>

#include <boost/proto/traits.hpp>
#include <boost/spirit/home/qi/meta_compiler.hpp>
#include <boost/spirit/home/qi/parser.hpp>
#include <boost/spirit/home/qi/skip_over.hpp>
#include <boost/spirit/home/support/handles_container.hpp>
#include <boost/spirit/home/support/has_semantic_action.hpp>
#include <boost/spirit/home/support/info.hpp>

#include <iterator>
#include <type_traits>

namespace vq {
namespace parse {

// Where a parser can nest, and so be worth remembering; null for everywhere.
using NestsAt = bool (*)(Iterator, Iterator);

// The text's next byte after whitespace, or -1 at its end.
inline int next_byte(Iterator first, Iterator last) {
    qi::skip_over(first, last, boost::spirit::compile<qi::domain>(Skipper()));
    return first == last ? -1 : static_cast<unsigned char>(*first);
}

// Whether the text continues, after whitespace, with a bracket or a brace: the only places where
// a constant nests.
inline bool opens_bracket_or_brace(Iterator first, Iterator last) {
    int const next = next_byte(first, last);
    return next == '[' || next == '{';
}

// Whether the text continues, after whitespace, with a bracket: the only place where a bracket
// list nests. Elsewhere it fails at once, which costs less to find again than to remember.
inline bool opens_bracket(Iterator first, Iterator last) {
    return next_byte(first, last) == '[';
}

enum class Remember { Results, Failures };

// A match shorter than this is read again rather than remembered: reading it again costs a few
// bytes, while a list as long as its text of such elements would cost a memo slot each.
constexpr long kShortestRememberedMatch = 8;

// Runs its subject at most once per position within a parse call. Remember::Results keeps what
// the subject read; Remember::Failures, for a subject that adds to an attribute handed in, whose
// result therefore depends on more than the position, keeps only that it failed there.
template <class Subject, Remember What>
struct MemoizedParser : qi::unary_parser<MemoizedParser<Subject, What>> {
    using subject_type = Subject;

    template <class Context, class It>
    struct attribute : boost::spirit::traits::attribute_of<Subject, Context, It> {};

    MemoizedParser(Subject const& subject, NestsAt nestsAt)
        : subject(subject)
        , nestsAt(nestsAt) {}

    template <class It, class Context, class Skipper, class Attribute>
    bool parse(It& first, It const& last, Context& context, Skipper const& skipper,
               Attribute& attribute) const {
        ParseSession* session = ParseSession::current();
        if (!session || !session->shares() || (nestsAt && !nestsAt(first, last)))
            return subject.parse(first, last, context, skipper, attribute);
        using Value = std::remove_const_t<Attribute>;
        char const* const position = first == last ? nullptr : &*first;
        ParseSession::Key const key(this, position);
        if constexpr (What == Remember::Results) {
            if (auto const* entry = session->find<Value>(key)) {
                if (!entry->matched)
                    return false;
                attribute = entry->value;
                first += entry->end - position;
                return true;
            }
        } else if (session->failed(key)) {
            return false;
        }
        struct Running {
            ParseSession& session;
            explicit Running(ParseSession& s)
                : session(s) {
                session.enter_memoized();
            }
            ~Running() { session.leave_memoized(); }
        } const running(*session);
        It const start = first;
        bool const matched = subject.parse(first, last, context, skipper, attribute);
        if (position) {
            if constexpr (What == Remember::Results) {
                if (!matched || first - start >= kShortestRememberedMatch)
                    session->store<Value>(key, {matched, position + (first - start),
                                                matched ? Value(attribute) : Value()});
            } else if (!matched) {
                session->store_failure(key);
            }
        }
        return matched;
    }

    template <class Context>
    boost::spirit::info what(Context& context) const {
        return boost::spirit::info("memoized", subject.what(context));
    }

    Subject subject;
    NestsAt nestsAt;
};

// Counts one level of nesting while its subject runs; throws NestingLimitReached when the text
// is already kMaxNesting levels deep.
template <class Subject>
struct NestingCountedParser : qi::unary_parser<NestingCountedParser<Subject>> {
    using subject_type = Subject;

    template <class Context, class It>
    struct attribute : boost::spirit::traits::attribute_of<Subject, Context, It> {};

    explicit NestingCountedParser(Subject const& subject)
        : subject(subject) {}

    template <class It, class Context, class Skipper, class Attribute>
    bool parse(It& first, It const& last, Context& context, Skipper const& skipper,
               Attribute& attribute) const {
        ParseSession* session = ParseSession::current();
        if (!session)
            return subject.parse(first, last, context, skipper, attribute);
        session->enter_level();
        struct Level {
            ParseSession& session;
            ~Level() { session.leave_level(); }
        } const level{*session};
        return subject.parse(first, last, context, skipper, attribute);
    }

    template <class Context>
    boost::spirit::info what(Context& context) const {
        return boost::spirit::info("nesting-counted", subject.what(context));
    }

    Subject subject;
};

// Reads a value path into the session's expression of it (parse::path_expression). Where the
// text, after whitespace, is a plain path (identifiers joined by dots, followed by nothing that
// would continue a path: a dot, a step or an index) equal to one read before in the call, that
// path's expression is found by the text alone, and nothing is built; anywhere else the subject
// reads the path.
template <class Subject>
struct PathExpressionParser : qi::primitive_parser<PathExpressionParser<Subject>> {
    template <class Context, class It>
    struct attribute {
        using type = core::Expression;
    };

    explicit PathExpressionParser(Subject const& subject)
        : subject(subject) {}

    template <class It, class Context, class Skipper, class Attribute>
    bool parse(It& first, It const& last, Context& context, Skipper const& skipper,
               Attribute& attribute) const {
        ParseSession* const session = ParseSession::current();
        It start = first;
        It end = first;
        PlainPathText plainPath;
        if (session && session->shares()) {
            qi::skip_over(start, last, skipper);
            end = plain_path_end(start, last, skipper);
            if (end != start) {
                plainPath = PlainPathText(&*start, &*start + (end - start));
                if (core::Expression const* found = session->find_plain_path(plainPath)) {
                    boost::spirit::traits::assign_to(*found, attribute);
                    first = end;
                    return true;
                }
            }
        }
        lang::core::ValuePath path;
        if (!subject.parse(first, last, context, skipper, path))
            return false;
        core::Expression const expression = plainPath.size != 0 && first == end
                                                ? session->path_expression(path, plainPath)
                                                : path_expression(path);
        boost::spirit::traits::assign_to(expression, attribute);
        return true;
    }

    template <class Context>
    boost::spirit::info what(Context& context) const {
        return boost::spirit::info("path-expression", subject.what(context));
    }

    Subject subject;

private:
    // The end of the plain path at first, or first where none is.
    template <class It, class Skipper>
    static It plain_path_end(It const first, It const last, Skipper const& skipper) {
        It end = first;
        for (;;) {
            if (end == last || !zvx::is_ascii_letter(*end))
                return first;
            while (++end != last && zvx::is_identifier_char(*end)) {
            }
            if (end == last || *end != '.' || std::next(end) == last ||
                !zvx::is_ascii_letter(*std::next(end)))
                break;
            ++end;
        }
        It next = end;
        qi::skip_over(next, last, skipper);
        bool const continues = next != last && (*next == '.' || *next == '(' || *next == '{');
        return continues ? first : end;
    }
};

template <class Expr>
using Compiled = typename boost::spirit::result_of::compile<qi::domain, Expr>::type;

// A parser as a term of a parser expression.
template <class Parser>
using Term = typename boost::proto::terminal<Parser>::type;

// expr, remembered per position (with nestsAt, only at the positions where it can nest).
template <Remember What = Remember::Results, class Expr>
Term<MemoizedParser<Compiled<Expr>, What>> memoized(Expr const& expr, NestsAt nestsAt = nullptr) {
    return {
        MemoizedParser<Compiled<Expr>, What>(boost::spirit::compile<qi::domain>(expr), nestsAt)};
}

// expr, read one nesting level deeper.
template <class Expr>
Term<NestingCountedParser<Compiled<Expr>>> nesting_counted(Expr const& expr) {
    return {NestingCountedParser<Compiled<Expr>>(boost::spirit::compile<qi::domain>(expr))};
}

// The expression of the value path expr reads.
template <class Expr>
Term<PathExpressionParser<Compiled<Expr>>> path_expression_of(Expr const& expr) {
    return {PathExpressionParser<Compiled<Expr>>(boost::spirit::compile<qi::domain>(expr))};
}

} // namespace parse
} // namespace vq

namespace boost {
namespace spirit {
namespace traits {

// The memoizing and the counting parsers hand their attribute to the subject unchanged, and so
// behave as it does.
template <class Subject, vq::parse::Remember What>
struct has_semantic_action<vq::parse::MemoizedParser<Subject, What>>
    : unary_has_semantic_action<Subject> {};
template <class Subject, vq::parse::Remember What, class Attribute, class Context, class Iterator>
struct handles_container<vq::parse::MemoizedParser<Subject, What>, Attribute, Context, Iterator>
    : unary_handles_container<Subject, Attribute, Context, Iterator> {};

template <class Subject>
struct has_semantic_action<vq::parse::NestingCountedParser<Subject>>
    : unary_has_semantic_action<Subject> {};
template <class Subject, class Attribute, class Context, class Iterator>
struct handles_container<vq::parse::NestingCountedParser<Subject>, Attribute, Context, Iterator>
    : unary_handles_container<Subject, Attribute, Context, Iterator> {};

} // namespace traits
} // namespace spirit
} // namespace boost
