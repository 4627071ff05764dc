// Writes the libFuzzer dictionary of the language to standard output: the words of the kernel's
// tables (keywords, operators, enumerations, types) and the literal texts the grammar
// definitions under the given source folder match, so that it follows both without being retyped.
//
//     fuzz_dictionary_writer <src folder> > words.dict

#include <support/Texts.hpp>

#include <lang/core/AssertType.hpp>
#include <lang/core/Keyword.hpp>
#include <lang/core/Op.hpp>
#include <lang/core/Type.hpp>
#include <vq/core/Enumerations.hpp>

#include <boost/regex.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

template <class Value>
std::string text_of(Value const& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <class Value>
std::string output_of(Value const& value) {
    std::ostringstream out;
    vq::core::output(out, value, 0);
    return out.str();
}

// Every name of an enumeration of count values, written by name_of.
template <class Enum, class NameOf>
void add_enumeration(std::set<std::string>& words, int count, NameOf name_of) {
    for (int value = 0; value < count; ++value)
        words.insert(name_of(static_cast<Enum>(value)));
}

void add_kernel_words(std::set<std::string>& words) {
    namespace lc = lang::core;
    namespace vc = vq::core;
    for (int id = 0; id < lc::keyword::count; ++id) {
        std::string const keyword = lc::literal_keyword(static_cast<lc::keyword::Id>(id));
        if (keyword.rfind("reserved_", 0) != 0)
            words.insert(keyword);
    }
    // An operator's template, split at its operands, gives its punctuation.
    boost::regex const operand("\\s*%[01]\\s*");
    for (int id = 0; id < lc::op::count; ++id) {
        auto const op = static_cast<lc::op::Id>(id);
        words.insert(text_of(op));
        std::string const format = lc::op::format(op);
        for (boost::sregex_token_iterator piece(format.begin(), format.end(), operand, -1), end;
             piece != end; ++piece)
            if (piece->length() > 0)
                words.insert(*piece);
    }
    add_enumeration<lc::accum::Id>(words, lc::accum::count, text_of<lc::accum::Id>);
    add_enumeration<lc::extrema::Id>(words, lc::extrema::count, text_of<lc::extrema::Id>);
    add_enumeration<lc::type::Id>(words, lc::type::Tuple + 1, text_of<lc::type::Id>);
    for (lc::AssertType type : lc::assert_types())
        words.insert(text_of(type));
    add_enumeration<vc::variability::Id>(words, vc::variability::count,
                                         text_of<vc::variability::Id>);
    add_enumeration<vc::FpType>(words, vc::kFpTypeCount, text_of<vc::FpType>);
    add_enumeration<vc::Priority::Type>(words, vc::Priority::count, output_of<vc::Priority::Type>);
    add_enumeration<vc::NominalSource::Type>(words, vc::NominalSource::count,
                                             output_of<vc::NominalSource::Type>);
    add_enumeration<vc::TransformType::Type>(words, vc::TransformType::count,
                                             output_of<vc::TransformType::Type>);
    add_enumeration<vc::ZcType::Type>(words, vc::ZcType::count, output_of<vc::ZcType::Type>);
    for (unsigned i = 0; i < vc::ObservableFlags::count; ++i)
        words.insert(output_of(vc::ObservableFlags::flag(i)));
}

// The text of a C++ character or string literal.
std::string unquoted(std::string const& literal) {
    std::string text;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        char c = literal[i];
        if (c == '\\' && i + 2 < literal.size()) {
            c = literal[++i];
            c = c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        }
        text += c;
    }
    return text;
}

// The character and string literals that the grammar definitions (*Def.hpp) under sources match:
// those of lit(), char_() and string(), and those next to a sequence or alternative operator.
void add_grammar_literals(std::set<std::string>& words, std::filesystem::path const& sources) {
    std::string const literal = R"re(("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])'))re";
    boost::regex const comment("//[^\n]*");
    boost::regex const matched("(?:(?:lit|char_|string)\\(\\s*" + literal +
                               "\\s*\\))|(?:(?:>>|\\||=)\\s*" + literal + ")|(?:" + literal +
                               "\\s*(?:>>|\\|))");
    for (auto const& file : std::filesystem::recursive_directory_iterator(sources)) {
        std::string const name = file.path().filename().string();
        if (name.size() < 7 || name.compare(name.size() - 7, 7, "Def.hpp") != 0)
            continue;
        std::string const code =
            boost::regex_replace(vq::testing::read_file(file.path()), comment, "");
        for (boost::sregex_iterator match(code.begin(), code.end(), matched), end; match != end;
             ++match)
            for (std::size_t group = 1; group < match->size(); ++group)
                if ((*match)[group].matched)
                    words.insert(unquoted((*match)[group]));
    }
}

// A dictionary entry: the word in quotes, with quotes, backslashes and unprintable bytes escaped.
std::string entry(std::string const& word) {
    std::string quoted = "\"";
    for (unsigned char c : word) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            quoted += hex;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + '"';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <src folder>\n";
        return 2;
    }
    std::set<std::string> words;
    add_kernel_words(words);
    add_grammar_literals(words, argv[1]);
    for (std::string const& word : words)
        if (!word.empty())
            std::cout << entry(word) << '\n';
    return std::cout ? 0 : 1;
}
