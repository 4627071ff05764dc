#pragma once

// An ordered choice of rules that is tried only where the next byte can begin a form. Included
// only by grammar definition headers.

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/ParseSession.hpp>
#include <vq/expr/parse/impl/Rule.hpp>

#include <boost/spirit/home/qi/parser.hpp>
#include <boost/spirit/home/qi/skip_over.hpp>
#include <boost/spirit/home/support/info.hpp>
#include <boost/spirit/home/support/unused.hpp>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vq {
namespace parse {

// The ordered choice of forms, each a rule whose attribute is Attribute or converts to it, and
// each of which can begin, after whitespace, only with one of the bytes it is filed under. The
// next byte is read once; only the forms filed under it are tried, in the order they were added,
// from the position where the choice stands, and the first that matches gives the result. This
// accepts, yields and throws exactly what the alternative of all forms would, each behind a test
// of its first byte, without the tests of the forms that cannot match. In a session that shares
// nothing it is that alternative: every form is tried, in the order they were added.
template <class Attribute>
class FirstByteChoice : public qi::primitive_parser<FirstByteChoice<Attribute>> {
public:
    template <class Context, class It>
    struct attribute {
        using type = Attribute;
    };

    // Files form, as the last of the choice, under each of firstBytes.
    template <class T>
    void add(lang::core::RuleBase<T()> const& form, std::string const& firstBytes) {
        file(form, firstBytes, std::string());
    }
    // Files form, whose first element is the keyword text (after whitespace), as the last of the
    // choice: it is tried only where the whole text follows.
    template <class T>
    void add_keyword(lang::core::RuleBase<T()> const& form, std::string const& keyword) {
        file(form, FirstBytes().of(keyword), keyword);
    }

    template <class Context, class ChoiceSkipper, class Target>
    bool parse(Iterator& first, Iterator const& last, Context&, ChoiceSkipper const& skipper,
               Target& target) const {
        static_assert(std::is_same<Target, Attribute>::value, "the choice parses its attribute");
        ParseSession const* const session = ParseSession::current();
        if (session && !session->shares()) {
            for (Form const& form : mEveryForm)
                if (form.parse(form.rule, first, last, skipper, target))
                    return true;
            return false;
        }
        Iterator next = first;
        qi::skip_over(next, last, skipper);
        if (next == last)
            return false;
        for (Form const& form : mForms[static_cast<unsigned char>(*next)])
            if (begins(next, last, form.keyword) &&
                form.parse(form.rule, first, last, skipper, target))
                return true;
        return false;
    }

    template <class Context>
    boost::spirit::info what(Context&) const {
        return boost::spirit::info("first-byte-choice");
    }

private:
    // The skipper as the rules receive it.
    using RuleSkipper = typename lang::core::RuleBase<Attribute()>::skipper_type;
    using Parse = bool (*)(void const*, Iterator&, Iterator const&, RuleSkipper const&, Attribute&);
    struct Form {
        void const* rule;
        Parse parse;
        std::string keyword; // "" where the form begins with no keyword
    };

    template <class T>
    void file(lang::core::RuleBase<T()> const& form, std::string const& firstBytes,
              std::string const& keyword) {
        // A rule's operator& is Spirit's and-predicate.
        void const* const rule = std::addressof(form);
        Form const entry{rule, &parse_form<T>, keyword};
        mEveryForm.push_back(entry);
        for (char const byte : firstBytes) {
            std::vector<Form>& forms = mForms[static_cast<unsigned char>(byte)];
            if (forms.empty() || forms.back().rule != rule)
                forms.push_back(entry);
        }
    }

    static bool begins(Iterator at, Iterator const& last, std::string const& text) {
        for (char const byte : text) {
            if (at == last || *at != byte)
                return false;
            ++at;
        }
        return true;
    }

    // Parses one form into the target, as an alternative hands its attribute to each branch: a
    // form of another attribute parses into a new object of its own, which the rule converts into
    // the target only when it matched.
    template <class T>
    static bool parse_form(void const* rule, Iterator& first, Iterator const& last,
                           RuleSkipper const& skipper, Attribute& target) {
        auto const& form = *static_cast<lang::core::RuleBase<T()> const*>(rule);
        return form.parse(first, last, boost::spirit::unused, skipper, target);
    }

    std::array<std::vector<Form>, 256> mForms;
    std::vector<Form> mEveryForm; // in the order they were added
};

} // namespace parse
} // namespace vq
