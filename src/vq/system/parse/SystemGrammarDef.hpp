/*
 * Fills the keyword tables and defines the rules of the system grammar, from single values through
 * the sections to the whole text. Spirit rules refer to one another by reference, so a rule may be
 * used above the line that defines it, as mOptionalOrigin is, provided the constructor finishes
 * before parsing starts. Most rules here use no semantic actions and rely on Spirit passing
 * attributes on by position and type. The few with an action assign the result themselves, mainly
 * to hand out shared defaults.
 */
#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/RealParser.hpp>
#include <vq/expr/parse/impl/SessionParsers.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/system/parse/SystemGrammar.hpp>

#include <boost/fusion/include/std_pair.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

namespace vq {
namespace core {

template <class Iterator>
SystemGrammar<Iterator>::SystemGrammar()
    : SystemGrammar::base_type(mSystemFinal)
    , mAssert(mExpressionGrammar.mPrimaryExpressionGrammar->mAssertsGrammar.mAssert)
    , mDefaults() {
    using namespace parse::terminals;

    parse::fill_output(mPriority, Priority::count);
    parse::fill_output(mNominalSource, NominalSource::count);
    // The flags are listed first because their values come from flag(i), not from the index
    // itself.
    std::vector<ObservableFlags::Flag> flags;
    for (unsigned i = 0; i < ObservableFlags::count; ++i)
        flags.push_back(ObservableFlags::flag(i));
    parse::fill_table(mObservableFlag, flags, parse::output_text<ObservableFlags::Flag>);
    parse::fill_output(mTransformType, TransformType::count);

    // Short names for rules inside the member grammars. They must be references: the rules built
    // below point at the originals, which outlive this constructor.
    auto const& expression = mExpressionGrammar.mExpression;
    auto const& valuePath = mValuePathGrammar.mValuePath;
    auto const& containerPath = mContainerPathGrammar.mContainerPath;
    auto const& vxId = mVxIdPathGrammar.mVxIdGrammar.mVxId;

    // lexeme keeps blanks inside the quotes. There is no escape, so the next quote ends the text,
    // and "" gives an empty unit.
    mUnitString = lexeme['"' >> *~char_('"') >> '"'];
    mNumber = real;
    mConstantValueV = lit("ConstantValue") >> mConstantGrammar.mConstant >> mOptionalOrigin;
    mConstantValue = mConstantValueV;
    mParameterV = lit("Parameter") >> mTypeGrammar.mType >> mOptionalOrigin;
    mParameter = mParameterV;
    mDerivedParameterV = lit("DerivedParameter") >> expression >> mOptionalOrigin;
    mDerivedParameter = mDerivedParameterV;
    // The trailing parts are optional but not interchangeable: a range written after the transform
    // information is left unread, and the closing brace of the values block then fails to match.
    mContinuousV = lit("Continuous") >> mPriority >> expression >> mNumber >> *('#' >> vxId) >>
                   mOptionalOrigin >> mOptionalRange >> mOptionalTransformInfo;
    mContinuous = mContinuousV;
    mDiscreteV = lit("Discrete") >> mPriority >> expression >> mOptionalOrigin >>
                 mOptionalTransformInfo >> mOptionalRange;
    mDiscrete = mDiscreteV;
    mInputV = lit("Input") >> mTypeGrammar.mType >> mUnitString >> mOptionalOrigin;
    mInput = mInputV;
    mModeV = lit("Mode") >> expression >> -mOriginSet;
    mMode = mModeV;
    mDelayedV =
        lit("Delayed") >> expression >> expression >> expression >> expression >> mOptionalOrigin;
    mDelayed = mDelayedV;
    mDiscreteExplicitV = lit("DiscreteExplicit") >> mPriority >> expression >> expression >>
                         mOptionalOrigin >> mOptionalTransformInfo >> mOptionalRange;
    mDiscreteExplicit = mDiscreteExplicitV;
    mCacheV = lit("Cache") >> expression >> mOptionalOrigin;
    mCache = mCacheV;
    mIntermediateV = lit("Intermediate") >> expression >> mOptionalOrigin;
    mIntermediate = mIntermediateV;
    mSampleHitV = lit("SampleHit") >> real >> real;
    mSampleHit = mSampleHitV;
    // Alternatives are tried in this order and a failed one gives its input back, so
    // DiscreteExplicit is tried only after Discrete has failed on the same text.
    mValue = mConstantValue | mParameter | mDerivedParameter | mContinuous | mDiscrete | mInput |
             mMode | mDelayed | mDiscreteExplicit | mCache | mIntermediate | mSampleHit;
    mValuesV = '{' >> *(valuePath >> mValue) >> '}';
    mValues = mValuesV;

    mObservableFlagsV = *('#' >> mObservableFlag);
    mObservableFlags = mObservableFlagsV;
    // The integer keeps its 32 bits in the unsigned field, so -1 becomes 4294967295.
    mObservableV = mObservableFlags >> expression >> mUnitString >> mUnitString >> mPriority >>
                   expression >> mNumber >> -mNominalSource >> -int_ >> mOptionalOrigin;
    mObservable = mObservableV;
    mObservablesV = '{' >> *(valuePath >> mObservable) >> '}';
    mObservables = mObservablesV;

    // Expressions need no separator; the semicolon is accepted and dropped.
    mEquationV = expression >> *('#' >> vxId) >> -lit(';');
    mEquation = mEquationV;
    mEquations = '{' >> *mEquation >> '}';

    mInstanceArgumentV = valuePath >> '=' >> expression;
    mInstanceArgument = mInstanceArgumentV;
    // The % operator wants at least one element, so empty parentheses are left to the eps branch
    // below.
    mInstanceArgumentList = mInstanceArgument % ',';
    // "%=": the action of the second branch must not stop the list from filling the attribute.
    mInstanceArguments %=
        mInstanceArgumentList | eps[_val = boost::phoenix::cref(mDefaults.instanceArguments)];
    mSubsystemInstanceV =
        mVxIdPathGrammar.mVxIdPath >> '(' >> mInstanceArguments >> ')' >> mOptionalOrigin;
    mSubsystemInstance = mSubsystemInstanceV;
    // The container path in angle brackets is the key; the instance after it starts with a path of
    // its own.
    mSubsystemInstancesV = '{' >> *('<' >> containerPath >> '>' >> mSubsystemInstance) >> '}';
    mSubsystemInstances = mSubsystemInstancesV;

    // A constraint equation reads as an equation.
    mConstraintEquationV = mEquationV.alias();
    mConstraintEquation = mConstraintEquationV;
    mConstraintEquations = '{' >> *mConstraintEquation >> '}';
    mInitialEquationV = expression >> mPriority >> *('#' >> vxId) >> -lit(';');
    mInitialEquation = mInitialEquationV;
    mInitialEquations = '{' >> *mInitialEquation >> '}';
    // All that an event holds, its else branch included, is one level deeper.
    mEventV = lit("when") >> parse::nesting_counted(expression) >>
              parse::nesting_counted(mEquations) >> parse::nesting_counted(mEvents) >>
              -(lit("else") >> parse::nesting_counted(mEvent));
    mEvent = mEventV;
    mEvents = '{' >> *mEvent >> '}';

    parse::fill_output(mZcType, ZcType::count);
    // Unlike in Mode, the origin block is not optional, so a crossing without origins is written
    // with {}.
    mZcV = expression >> mZcType >> mOriginSet;
    mZc = mZcV;
    mZcs = '{' >> *mZc >> '}';

    mNoteV = int_ >> ':' >> mQuotedStringGrammar.mQuotedString;
    mNotesV = '{' >> *mNoteV >> '}';
    mNotes = mNotesV;
    // The "::" is part of the optional, so it is given back when no origin follows it.
    mOptionalOrigin = -("::" >> mOriginGrammar.mOrigin);

    mRangeV = '[' >> expression >> ',' >> expression >> ']';
    mRange = mRangeV;
    mOptionalRange = -mRange;
    // Commas between origins are optional; one after the last leaves "," where "}" must stand.
    mOriginSet = '{' >> *(-lit(',') >> mOriginGrammar.mOrigin) >> '}';

    auto const& valueTail = mValueTailGrammar.mValueTail;
    mNullNote = eps >> lit("{null}");
    // Each optional part includes its own comma. In ",PARENT:" the ANCESTOR part takes the comma,
    // fails on the keyword and gives the comma back, so the PARENT part can read it.
    mTransformInfoV =
        +(lit("<-:INFO{") >> mTransformType >> ',' >> lit("CONTAINER:") >> containerPath >> ',' >>
          lit("OBJECT_NOTE:") >> (ulong_ | mNullNote) >> -(',' >> lit("ANCESTOR:") >> valueTail) >>
          -(',' >> lit("PARENT:") >> valueTail) >>
          -(',' >> lit("SUBSYSTEM:") >> '<' >> containerPath >> '>') >>
          -(',' >> lit("EXCLUDE_RANGE:") >> ulong_) >> '}');
    mTransformInfo = mTransformInfoV;
    mOptionalTransformInfo = -mTransformInfo;

    // cref makes the action read the member at parse time; a plain value would be copied into the
    // rule.
    mNoValues = eps[_val = boost::phoenix::cref(mDefaults.values)];
    mNoObservables = eps[_val = boost::phoenix::cref(mDefaults.observables)];
    mNoSubsystemInstances = eps[_val = boost::phoenix::cref(mDefaults.subsystemInstances)];
    mNoEquations = eps[_val = boost::phoenix::cref(mDefaults.equations)];
    mNoConstraintEquations = eps[_val = boost::phoenix::cref(mDefaults.constraintEquations)];
    mNoInitialEquations = eps[_val = boost::phoenix::cref(mDefaults.initialEquations)];
    mNoEvents = eps[_val = boost::phoenix::cref(mDefaults.events)];
    mNoAsserts = eps[_val = boost::phoenix::cref(mDefaults.asserts)];
    mNoZcs = eps[_val = boost::phoenix::cref(mDefaults.zcs)];
    mNoNotes = eps[_val = boost::phoenix::cref(mDefaults.notes)];

    // If a section does not match after its keyword, the second branch matches instead and leaves
    // the keyword unread. The grammar can thus succeed with input left over, and whoever runs it
    // has to test for the end. A section out of order is left unread in the same way.
    mSystemV = (lit("values") >> mValues | mNoValues) >>
               (lit("observables") >> mObservables | mNoObservables) >>
               (lit("subsystem_instances") >> mSubsystemInstances | mNoSubsystemInstances) >>
               (lit("equations") >> mEquations | mNoEquations) >>
               (lit("constraint_equations") >> mConstraintEquations | mNoConstraintEquations) >>
               (lit("initial_equations") >> mInitialEquations | mNoInitialEquations) >>
               (lit("events") >> mEvents | mNoEvents) >> (lit("asserts") >> mAssert | mNoAsserts) >>
               (lit("zcs") >> mZcs | mNoZcs) >>
               -(lit("origin") >> "::" >> mOriginGrammar.mOrigin) >>
               (lit("notes") >> mNotes | mNoNotes);
    mSystem = mSystemV;

    // lexeme stops the skipper from swallowing the line break that ends a comment, and "\r\n" is
    // tried first so that the pair counts as one break. A rule with an action gets no automatic
    // attribute, hence the explicit assignment.
    mSystemFinal = *omit[lexeme['%' >> *(char_ - '\r' - '\n') >> (lit("\r\n") | '\r' | '\n')]] >>
                   mSystem[_val = _1];
    mSystemFinal.name("mSystemFinal");
}

} // namespace core
} // namespace vq
