#include <vq/core/ExpressionPrint.hpp>

#include <lang/core/ConstantOps.hpp>
#include <lang/core/Keyword.hpp>
#include <lang/core/QuotedString.hpp>
#include <lang/core/WriteText.hpp>

#include <boost/lexical_cast.hpp>

#include <climits>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vq {
namespace core {
namespace {

using lang::core::op::Id;
using Op = lang::core::tmpl::Op<Expression, true>;

enum class OpForm { Call, Prefix, Postfix, Infix };

struct OpSyntax {
    OpForm form = OpForm::Call;
    std::string token;
};

// How each operator is written, by the tokens the expression grammar reads it by: infix where its
// template is "%0 tok %1", prefix (uminus, uplus, not only) where it is "tok%0" and postfix
// (transpose only) where it is "%0tok". An operator whose token an operator of smaller id already
// has at its level, or whose template has no such form, is written as a call of its name.
std::vector<OpSyntax> derive_op_syntax() {
    namespace op = lang::core::op;
    std::vector<OpSyntax> syntax(op::count);
    for (int i = 0; i < op::count; ++i) {
        Id const id = static_cast<Id>(i);
        op::Tokens const& tokens = op::tokens(id);
        OpSyntax& own = syntax[i];
        if (tokens.infixLevel && !tokens.infix.empty())
            own = {OpForm::Infix, tokens.infix};
        else if ((id == op::Uminus || id == op::Uplus || id == op::Not) && !tokens.prefix.empty())
            own = {OpForm::Prefix, tokens.prefix};
        else if (id == op::Transpose && !tokens.postfix.empty())
            own = {OpForm::Postfix, tokens.postfix};
        for (int earlier = 0; earlier < i && own.form != OpForm::Call; ++earlier) {
            Id const other = static_cast<Id>(earlier);
            bool const sameTable = own.form != OpForm::Infix || lang::core::op::precidence(other) ==
                                                                    lang::core::op::precidence(id);
            if (syntax[earlier].form == own.form && sameTable && syntax[earlier].token == own.token)
                own = OpSyntax();
        }
    }
    return syntax;
}

OpSyntax const& syntax_of(Id id) {
    static std::vector<OpSyntax> const syntax = derive_op_syntax();
    return syntax[id];
}

long prefix_key() {
    return lang::core::op::precidence(lang::core::op::Uminus);
}

bool is_real_scalar(Expression const& e) {
    lang::core::Constant const* constant = e.get_if<lang::core::Constant>();
    return constant && lang::core::value_type(*constant).id() == lang::core::type::Real;
}

// The form an operator node is written in: its own where it has the operand count of that form
// and reads back as this node. A sign before a real constant would fold into the constant, so
// such a node is written as a call.
OpForm form_of(Op const& op) {
    OpSyntax const& syntax = syntax_of(op.id());
    std::size_t const operands = op.operands().size();
    switch (syntax.form) {
    case OpForm::Infix:
        return operands == 2 ? OpForm::Infix : OpForm::Call;
    case OpForm::Prefix:
        if (operands != 1 ||
            (lang::core::ambiguous_op(op.id()) && is_real_scalar(op.operands()[0])))
            return OpForm::Call;
        return OpForm::Prefix;
    case OpForm::Postfix:
        return operands == 1 ? OpForm::Postfix : OpForm::Call;
    default:
        return OpForm::Call;
    }
}

// How loosely a printed expression binds: primary and postfix forms bind tightest, then the infix
// levels by key (the prefix operators at their own key), the conditionals loosest.
constexpr long kPrimaryRank = -1;
constexpr long kConditionalRank = LONG_MAX;

long rank_of(Expression const& e) {
    if (Op const* op = e.get_if<Op>()) {
        switch (form_of(*op)) {
        case OpForm::Infix:
            return lang::core::op::precidence(op->id());
        case OpForm::Prefix:
            return prefix_key();
        default:
            return kPrimaryRank;
        }
    }
    if (e.get_if<lang::core::tmpl::Conditional<Expression>>() ||
        e.get_if<lang::core::tmpl::ArrayConditional<Expression>>())
        return kConditionalRank;
    return kPrimaryRank;
}

// Where an expression stands in the text around it.
struct Slot {
    enum Kind { Whole, Condition, InfixLeft, InfixRight, PrefixOperand, PostfixOperand };
    Kind kind = Whole;
    // The key and binding of the infix operator whose operand this is.
    long key = 0;
    unsigned binding = 0;
    // The postfix rule reads the text here directly, so a leading sign belongs to a number literal;
    // elsewhere a prefix operator takes it first.
    bool signedLiteral = false;
    // A postfix element or a tighter infix operator follows, which a prefix operator would take
    // into its operand.
    bool tight = false;
    // A brace follows the whole expression, and the text of this slot runs on to it without a
    // closing parenthesis or bracket between.
    bool braceFollows = false;
};

// A slot of the kind whose text runs on to the end of the slot around it.
Slot operand_slot(Slot::Kind kind, Slot const& around) {
    Slot slot;
    slot.kind = kind;
    slot.braceFollows = around.braceFollows;
    return slot;
}

// The infix operator node of the given level and binding that e holds, or nullptr.
Op const* same_level_op(Expression const& e, long key, unsigned binding) {
    Op const* op = e.get_if<Op>();
    if (op && form_of(*op) == OpForm::Infix && lang::core::op::precidence(op->id()) == key &&
        lang::core::op::binding(op->id()) == binding)
        return op;
    return nullptr;
}

bool needs_parentheses(Expression const& e, Slot const& slot) {
    long const rank = rank_of(e);
    switch (slot.kind) {
    case Slot::Whole:
        return false;
    case Slot::Condition:
        return rank == kConditionalRank;
    case Slot::PrefixOperand:
        return rank > prefix_key();
    case Slot::PostfixOperand:
        return rank != kPrimaryRank;
    default:
        break;
    }
    if (rank == kPrimaryRank)
        return false;
    if (rank == prefix_key() && e.get_if<Op>() && form_of(*e.get_if<Op>()) == OpForm::Prefix)
        return slot.key < prefix_key();
    if (rank != slot.key)
        return rank > slot.key;
    // A chain folds to one side: only there may an operator of the same level stand unenclosed.
    bool const foldSide = (slot.kind == Slot::InfixLeft) == (slot.binding != 2);
    return !(foldSide && same_level_op(e, slot.key, slot.binding));
}

// The words that begin primary forms; a value path of one such word alone is enclosed in
// parentheses, since the form would otherwise take the text that follows the path.
bool is_form_word(lang::core::ValuePath const& path) {
    static std::set<std::string> const words = [] {
        std::set<std::string> all;
        for (int i = 0; i < lang::core::keyword::count; ++i)
            all.insert(lang::core::literal_keyword(static_cast<lang::core::keyword::Id>(i)));
        for (int i = 0; i < lang::core::op::count; ++i)
            all.insert(boost::lexical_cast<std::string>(static_cast<Id>(i)));
        for (int i = 0; i < lang::core::accum::count; ++i)
            all.insert(boost::lexical_cast<std::string>(static_cast<lang::core::accum::Id>(i)));
        for (int i = 0; i < lang::core::extrema::count; ++i)
            all.insert(boost::lexical_cast<std::string>(static_cast<lang::core::extrema::Id>(i)));
        return all;
    }();
    zvx::VxId const* id = path.tail().name().identifier();
    return path.container().empty() && !path.tail().index() && id &&
           words.count(boost::lexical_cast<std::string>(*id)) != 0;
}

// Whether the assertion form can take the text of this path as its keyword and the start of its
// condition: the first name begins with the keyword, and what follows the keyword, if anything,
// can begin an expression, which an underscore cannot. Where a brace follows, the form then reads
// the brace as its asserts block.
bool begins_as_assertion(lang::core::ValuePath const& path) {
    static std::string const keyword = lang::core::literal_keyword(lang::core::keyword::Assert);
    lang::core::PathElementName const& first =
        path.container().empty() ? path.tail().name() : path.container().begin()->name();
    zvx::VxId const* id = first.identifier();
    if (!id)
        return false;
    std::string_view const name = id->text().view();
    return name.compare(0, keyword.size(), keyword) == 0 &&
           (name.size() == keyword.size() || name[keyword.size()] != '_');
}

// The operand of a postfix form (an index, an extraction or a postfix operator), or nullptr.
Expression const* postfix_operand_of(Expression const& e) {
    if (Op const* op = e.get_if<Op>())
        return form_of(*op) == OpForm::Postfix ? &op->operands()[0] : nullptr;
    if (auto const* index = e.get_if<lang::core::tmpl::BlockIndex<Expression>>())
        return &index->operands()[0];
    if (auto const* index = e.get_if<lang::core::tmpl::ArrayIndex<Expression>>())
        return &index->indexed();
    if (auto const* index = e.get_if<lang::core::tmpl::ScalarIndex<Expression>>())
        return &index->indexed();
    if (auto const* extract = e.get_if<lang::core::tmpl::Extract<Expression>>())
        return &extract->extracted();
    return nullptr;
}

// Calls f with the alternative that e holds.
template <class F, class... Ts>
void visit_alternative(Expression const& e, F&& f, detail::TypeList<Ts...>) {
    (void)((e.get_if<Ts>() ? (f(*e.get_if<Ts>()), true) : false) || ...);
}

class Printer {
public:
    explicit Printer(std::ostream& out)
        : mOut(out) {}

    void expression(Expression const& e, Slot const& slot) {
        if (needs_parentheses(e, slot)) {
            mOut << '(';
            expression(e, Slot());
            mOut << ')';
            return;
        }
        visit_alternative(
            e, [&](auto const& alternative) { print(alternative, slot); },
            Expression::Alternatives());
    }

    void function(Function const& f) {
        mOut << "@(";
        lang::core::write_joined(
            mOut, f.parameters().begin(), f.parameters().end(), ", ",
            [](std::ostream& out, lang::core::ValuePath const& p) { out << p; });
        mOut << ")(";
        expression(f.body(), Slot());
        mOut << "){";
        list(f.brace_list());
        mOut << '}';
    }

    // An expression whose text a brace follows.
    void before_brace(Expression const& e) {
        Slot slot;
        slot.braceFollows = true;
        expression(e, slot);
    }

    void assert_(Assert const& a) {
        expression(a.condition(), Slot());
        mOut << ' ' << a.type() << " \"" << a.message_id().str() << "\" \""
             << lang::core::QuotedStringConversion::serialize(a.message().str()) << '"';
        for (zvx::VxId const& tag : a.tags())
            mOut << " #" << tag;
    }

private:
    template <class List>
    void list(List const& expressions) {
        lang::core::write_joined(
            mOut, expressions.begin(), expressions.end(), ", ",
            [this](std::ostream&, Expression const& e) { expression(e, Slot()); });
    }

    void keyword(lang::core::keyword::Id id) { mOut << lang::core::literal_keyword(id); }

    // A keyword and one parenthesised operand, as der<n>(x) without the angle part.
    void operand_in_parentheses(Expression const& e) {
        mOut << '(';
        expression(e, Slot());
        mOut << ')';
    }

    void sizes(lang::core::ArraySize const& size) {
        lang::core::write_joined(mOut, size.begin(), size.end(), ", ",
                                 [](std::ostream& out, unsigned long dim) { out << dim; });
    }

    void print(lang::core::Constant const& c, Slot const& slot) {
        lang::core::ScalarConstant const* scalar = c.get_if<lang::core::ScalarConstant>();
        std::string const text = boost::lexical_cast<std::string>(c);
        // A sign taken by a prefix operator still folds into a real constant, unless a postfix
        // element or tighter operator after it joins the operand first.
        bool const enclose = text[0] == '-' && !slot.signedLiteral &&
                             (slot.tight || scalar->type() != lang::core::type::Real);
        mOut << (enclose ? "(" : "") << text << (enclose ? ")" : "");
    }

    void print(lang::core::ValuePath const& path, Slot const& slot) {
        if (is_form_word(path) || (slot.braceFollows && begins_as_assertion(path)))
            mOut << '(' << path << ')';
        else
            mOut << path;
    }

    void print(SubsystemValuePath const& path, Slot const&) { mOut << path; }

    void print(Op const& op, Slot const& slot) {
        OpSyntax const& syntax = syntax_of(op.id());
        switch (form_of(op)) {
        case OpForm::Infix:
            infix_chain(op, slot);
            return;
        case OpForm::Prefix:
            mOut << syntax.token;
            expression(op.operands()[0], operand_slot(Slot::PrefixOperand, slot));
            return;
        case OpForm::Postfix:
            print_postfix(op, op.operands()[0], slot);
            return;
        default:
            mOut << op.id() << '(';
            list(op.operands());
            mOut << ')';
        }
    }

    // A chain of one level is printed along the side it folds to without recursion, so that long
    // chains print at any length.
    void infix_chain(Op const& top, Slot const& slot) {
        long const key = lang::core::op::precidence(top.id());
        unsigned const binding = lang::core::op::binding(top.id());
        bool const high = key < prefix_key();
        Slot left{Slot::InfixLeft,  key, binding, high && slot.signedLiteral, high,
                  slot.braceFollows};
        Slot const right{Slot::InfixRight, key, binding, high, false, slot.braceFollows};
        if (binding == 2) {
            Op const* node = &top;
            for (;;) {
                expression(node->operands()[0], left);
                mOut << ' ' << syntax_of(node->id()).token << ' ';
                Op const* next = same_level_op(node->operands()[1], key, binding);
                if (!next)
                    break;
                node = next;
                left.signedLiteral = high;
            }
            expression(node->operands()[1], right);
            return;
        }
        std::vector<Op const*> chain{&top};
        while (Op const* next = same_level_op(chain.back()->operands()[0], key, binding))
            chain.push_back(next);
        expression(chain.back()->operands()[0], left);
        for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
            mOut << ' ' << syntax_of((*node)->id()).token << ' ';
            expression((*node)->operands()[1], right);
        }
    }

    // The operand of a postfix element and the postfix elements below it are printed from the
    // innermost operand outwards without recursion, so that long chains print at any length.
    void postfix_operand(Expression const& operand, Slot const& slot) {
        std::vector<Expression const*> chain;
        Expression const* innermost = &operand;
        while (Expression const* next = postfix_operand_of(*innermost)) {
            chain.push_back(innermost);
            innermost = next;
        }
        expression(*innermost,
                   {Slot::PostfixOperand, 0, 0, slot.signedLiteral, true, slot.braceFollows});
        for (auto element = chain.rbegin(); element != chain.rend(); ++element)
            visit_alternative(
                **element, [&](auto const& form) { postfix_element(form); },
                Expression::Alternatives());
    }

    template <class PostfixForm>
    void print_postfix(PostfixForm const& form, Expression const& operand, Slot const& slot) {
        postfix_operand(operand, slot);
        postfix_element(form);
    }
    void print(lang::core::tmpl::BlockIndex<Expression> const& index, Slot const& slot) {
        print_postfix(index, index.operands()[0], slot);
    }
    void print(lang::core::tmpl::ArrayIndex<Expression> const& index, Slot const& slot) {
        print_postfix(index, index.indexed(), slot);
    }
    void print(lang::core::tmpl::ScalarIndex<Expression> const& index, Slot const& slot) {
        print_postfix(index, index.indexed(), slot);
    }
    void print(lang::core::tmpl::Extract<Expression> const& extract, Slot const& slot) {
        print_postfix(extract, extract.extracted(), slot);
    }

    void postfix_element(Op const& op) { mOut << syntax_of(op.id()).token; }
    void postfix_element(lang::core::tmpl::BlockIndex<Expression> const& index) {
        mOut << "#[";
        expression(index.operands()[1], Slot());
        mOut << ']';
    }
    void postfix_element(lang::core::tmpl::ArrayIndex<Expression> const& index) {
        mOut << "@[";
        list(index.indices());
        mOut << ']';
    }
    void postfix_element(lang::core::tmpl::ScalarIndex<Expression> const& index) {
        mOut << '[';
        list(index.indices());
        mOut << ']';
    }
    void postfix_element(lang::core::tmpl::Extract<Expression> const& extract) {
        mOut << '{' << extract.position() << '}';
    }
    template <class Other>
    void postfix_element(Other const&) {} // only the forms above have an operand of their own

    // The middle operand is followed by the colon, so only the first and the last reach on to
    // what follows the conditional.
    template <lang::core::ConditionalId Kind>
    void print(lang::core::tmpl::ConditionalNode<Expression, Kind> const& conditional,
               Slot const& slot) {
        // The texts the conditional grammar reads.
        std::string const word = " " +
                                 (Kind == lang::core::ConditionalId::Conditional
                                      ? lang::core::conditional_keyword()
                                      : lang::core::array_conditional_keyword()) +
                                 " ";
        Expressions const& operands = conditional.operands();
        expression(operands[0], operand_slot(Slot::Condition, slot));
        mOut << word;
        expression(operands[1], Slot());
        mOut << " : ";
        expression(operands[2], operand_slot(Slot::Whole, slot));
    }

    void print(Time, Slot const&) {
        mOut << '$';
        keyword(lang::core::keyword::Time);
    }

    void print(StartTime, Slot const&) {
        mOut << '$';
        keyword(lang::core::keyword::StartTime);
    }

    void print(InitialEvent, Slot const&) { keyword(lang::core::keyword::Initial); }

    void print(lang::core::Colon const& colon, Slot const&) {
        keyword(lang::core::keyword::Colon);
        mOut << '<';
        lang::core::write_joined(mOut, colon.begin(), colon.end(), ", ",
                                 [](std::ostream& out, unsigned long n) { out << n; });
        mOut << '>';
    }

    void print(lang::core::Eye const& eye, Slot const&) {
        keyword(lang::core::keyword::Eye);
        mOut << '<' << eye.type() << ", ";
        sizes(eye.size());
        mOut << '>';
    }

    void print(lang::core::UniformArray const& array, Slot const&) {
        keyword(lang::core::keyword::Fill);
        mOut << '<' << array.value() << ", ";
        sizes(array.size());
        mOut << '>';
    }

    void print(lang::core::tmpl::Concatenate<Expression> const& cat, Slot const&) {
        keyword(lang::core::keyword::Cat);
        mOut << '<' << cat.dimension() << ">(";
        list(cat.operands());
        mOut << ')';
    }

    // The keyword form, since braces around constants alone would read as a tuple constant.
    void print(lang::core::tmpl::Join<Expression> const& join, Slot const&) {
        keyword(lang::core::keyword::Join);
        mOut << '(';
        list(join.operands());
        mOut << ')';
    }

    template <class Tag>
    void print(lang::core::tmpl::SizedOperand<Expression, Tag> const& sized, Slot const&) {
        keyword(std::is_same<Tag, lang::core::tmpl::ReshapeTag>::value
                    ? lang::core::keyword::Reshape
                    : lang::core::keyword::Repmat);
        mOut << '<';
        sizes(sized.size());
        mOut << '>';
        operand_in_parentheses(sized.operand());
    }

    void print(lang::core::tmpl::Conversion<Expression> const& conversion, Slot const&) {
        keyword(lang::core::keyword::Cast);
        mOut << '<' << conversion.type() << '>';
        operand_in_parentheses(conversion.operand());
    }

    // The keyword form, since brackets around a constant would read as an array constant.
    void print(lang::core::tmpl::ToArray<Expression> const& toArray, Slot const&) {
        keyword(lang::core::keyword::ToArray);
        operand_in_parentheses(toArray.operand());
    }

    template <class Kind>
    void print(lang::core::tmpl::Reduction<Expression, Kind> const& reduction, Slot const&) {
        mOut << reduction.kind() << '<' << reduction.dimension() << '>';
        operand_in_parentheses(reduction.operand());
    }

    void print(Der const& der, Slot const&) {
        keyword(lang::core::keyword::Der);
        mOut << '<' << der.order() << '>';
        operand_in_parentheses(der.operand());
    }

    void print(Dot const& dot, Slot const&) {
        keyword(lang::core::keyword::Dot);
        mOut << '<';
        if (lang::core::ValuePath const* path = dot.path().get_if<lang::core::ValuePath>())
            mOut << *path;
        else
            mOut << *dot.path().get_if<SubsystemValuePath>();
        mOut << ", " << dot.order() << '>';
    }

    void print(Integ const& integ, Slot const&) {
        keyword(lang::core::keyword::Integ);
        mOut << '(';
        list(integ.operands());
        mOut << ')';
    }

    void print(Delay const& delay, Slot const&) {
        keyword(lang::core::keyword::Delay);
        mOut << '(';
        list(delay.operands());
        mOut << ')';
    }

    void print(TransferFunction const& tf, Slot const&) {
        keyword(lang::core::keyword::Tf);
        mOut << '<' << tf.path() << ", ";
        function(tf.numerator());
        mOut << ", ";
        function(tf.denominator());
        mOut << '>';
        operand_in_parentheses(tf.operand());
    }

    void print(Edge const& edge, Slot const&) {
        keyword(lang::core::keyword::Edge);
        operand_in_parentheses(edge.operand());
    }

    void print(Last const& last, Slot const&) {
        keyword(lang::core::keyword::Last);
        operand_in_parentheses(last.operand());
    }

    void print(Update const& update, Slot const&) {
        keyword(lang::core::keyword::Update);
        mOut << '<';
        function(update.function());
        mOut << ">(";
        expression(update.first(), Slot());
        mOut << ", ";
        expression(update.second(), Slot());
        mOut << ')';
    }

    void print(Sample const& sample, Slot const&) {
        keyword(lang::core::keyword::Sample);
        mOut << '(';
        lang::core::write_scalar(mOut, sample.period().value());
        mOut << ", ";
        lang::core::write_scalar(mOut, sample.offset());
        mOut << ')';
    }

    void print(lang::core::tmpl::Call<Expression, Function> const& call, Slot const&) {
        function(call.callee());
        mOut << '(';
        list(call.arguments());
        mOut << ')';
    }

    void print(lang::core::tmpl::Call<Expression, zvx::BasicVxIdPath<1>> const& call, Slot const&) {
        mOut << '@' << call.callee() << '(';
        list(call.arguments());
        mOut << ')';
    }

    void print(Assertion const& assertion, Slot const&) {
        keyword(lang::core::keyword::Assert);
        mOut << ' ';
        before_brace(assertion.condition());
        mOut << " {";
        lang::core::write_joined(mOut, assertion.asserts().begin(), assertion.asserts().end(), " ",
                                 [this](std::ostream&, Assert const& a) { assert_(a); });
        mOut << '}';
    }

    void print(Tag const& tag, Slot const&) {
        mOut << '(';
        expression(tag.expression(), Slot());
        mOut << ")$[";
        tag_data(tag.data());
        mOut << ']';
    }

    void tag_data(TagData const& data) {
        if (data.get_if<NoEvent>()) {
            keyword(lang::core::keyword::NoEvent);
        } else if (data.get_if<Timerep>()) {
            keyword(lang::core::keyword::Timerep);
        } else if (data.get_if<ChartTransition>()) {
            keyword(lang::core::keyword::ChartTransition);
        } else if (Origin const* origin = data.get_if<Origin>()) {
            mOut << *origin;
        } else if (Origins1 const* origins = data.get_if<Origins1>()) {
            mOut << '<';
            lang::core::write_joined(mOut, origins->begin(), origins->end(), ", ",
                                     [](std::ostream& out, Origin const& o) { out << o; });
            mOut << '>';
        } else if (RequireVariability const* required = data.get_if<RequireVariability>()) {
            mOut << "require<" << required->variability() << '>';
        } else {
            keyword(lang::core::keyword::NoImplicitAsserts);
            mOut << '<' << data.get_if<NoImplicitAsserts>()->fp_type() << '>';
        }
    }

    std::ostream& mOut;
};

} // namespace

std::ostream& operator<<(std::ostream& out, Expression const& expression) {
    return lang::core::write_whole(out, expression, [](std::ostream& text, Expression const& e) {
        Printer(text).expression(e, Slot());
    });
}

std::ostream& write_before_brace(std::ostream& out, Expression const& expression) {
    return lang::core::write_whole(out, expression, [](std::ostream& text, Expression const& e) {
        Printer(text).before_brace(e);
    });
}

std::ostream& operator<<(std::ostream& out, Function const& function) {
    return lang::core::write_whole(
        out, function, [](std::ostream& text, Function const& f) { Printer(text).function(f); });
}

std::ostream& operator<<(std::ostream& out, Assert const& assert) {
    return lang::core::write_whole(
        out, assert, [](std::ostream& text, Assert const& a) { Printer(text).assert_(a); });
}

std::string separated_text(Expression const& expression) {
    std::string const text = boost::lexical_cast<std::string>(expression);
    if (text.find_first_of("-+[{<") == 0)
        return '(' + text + ')';
    return text;
}

} // namespace core
} // namespace vq
